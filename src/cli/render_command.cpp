#include "cli/render_command.h"

#include <QGuiApplication>
#include <QImage>
#include <QSaveFile>
#include <QString>
#include <chrono>
#include <cstdint>

#include "app/core/document_draw.h"
#include "app/core/view_window.h"
#include "cli/cli_status.h"
#include "cli/group_sheet.h"
#include "cli/macro_dates.h"
#include "cli/open_document.h"
#include "cli/paper_render.h"
#include "render/display_attributes.h"
#include "render/qt/large_image.h"
#include "render/qt/parallel_drawing.h"
#include "render/surface.h"
#include "render/view_values.h"
#include "support/png_encoder.h"

namespace renvola::cli {

namespace {

// The display attributes of the program at start-up with default settings:
// auxiliary lines and reference marks shown, mid-gray for display-only
// layers, the display mode chosen.
void StartUpAttributes(DisplayAttributes& att, bool detail) {
  att.SetBackgroundNumber(0);
  att.ResetPenColors();
  att.SetShowAuxiliary(1);
  att.SetShowReferenceMarks(1);
  att.SetGrayColor(0xFF808080);
  att.SetDetailedMode(detail);
}

// A background as the settings menu chooses it after opening: the pens return
// to their defaults for it, whatever colours the drawing brought.
void ChooseBackground(DisplayAttributes& att, bool black) {
  att.SetBackgroundNumber(black ? 1 : 0);
  att.ResetPenColors();
  View.BkBlack = black ? 1 : 0;
}

// Whether the reader got nothing at all out of the file: not even one entity
// or block definition of a file it gave up on.
bool NothingRead(const OpenedDocument& opened) {
  if (opened.complete) return false;
  const EntityCounts c = opened.doc->Counts().kinds;
  for (const std::int32_t n : {c.lines, c.arcs, c.points, c.temporaryPoints, c.texts, c.dimensions, c.solids,
                               c.blockInserts, c.blockDefinitions, c.virtualPoints}) {
    if (n > 0) return false;
  }
  return true;
}

// The drawing passes poll the stop predicate between entities; past the
// deadline they stop and the picture keeps what was drawn.
void StopDrawingAfter(int budgetMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(budgetMs);
  SetStopPredicate([deadline] { return std::chrono::steady_clock::now() >= deadline; });
}

// The whole drawing in the full view or the window asked for, or one group's or layer's selection, on every core.
QImage DrawPicture(const Document& doc, const DisplayAttributes& att, const RenderOptions& options) {
  QImage image = LargeImage(QSize(options.width, options.height), QImage::Format_RGB32);
  ZoomState zoom;
  if (!options.view || !ShowWorldWindow(View, zoom, *options.view, options.width, options.height))
    FitWindow(View, zoom, options.width, options.height);
  DrawPictureInParallel(image, att, DrawPictureFrame, [&](DrawingSurface& g) {
    if (options.group < 0)
      DrawAll(g, doc);
    else
      DrawThumbnailElements(g, doc, options.group, options.layer);
  });
  return image;
}

// Written beside OUT and renamed over it only when complete, so that a failed
// write leaves an existing OUT as it was. Encoded on every core.
bool WritePng(const QImage& image, const std::string& out) {
  const QImage rgb = image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
  const std::vector<std::uint8_t> png =
      EncodePng({rgb.width(), rgb.height(), rgb.constBits(), static_cast<std::size_t>(rgb.bytesPerLine())});
  QSaveFile file(QString::fromStdString(out));
  return !png.empty() && file.open(QIODevice::WriteOnly) &&
         file.write(reinterpret_cast<const char*>(png.data()), static_cast<qint64>(png.size())) ==
             static_cast<qint64>(png.size()) &&
         file.commit();
}

}  // namespace

int RunRender(const std::string& file, const std::string& out, const RenderOptions& options) {
  OpenedDocument opened = OpenDocument(file, options.detail);
  if (!opened.doc) return opened.failure;
  if (options.needsContent && NothingRead(opened)) {
    ReportFile(file, "nothing could be read: the file is damaged or cut short; no picture written");
    return kExitRefused;
  }
  Document& doc = *opened.doc;

  // Fonts need a GUI application; no window is ever shown, so no display is
  // needed. Qt's own notices would break the rule of one line per error on stderr.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  int argc = 1;
  char name[] = "renvola-cli";
  char* argv[] = {name, nullptr};
  QGuiApplication app(argc, argv);

  ResetViewValues();
  SetMacroDates(file);
  DisplayAttributes att;
  StartUpAttributes(att, options.detail);
  SetUpDisplay(att, doc);
  if (options.black || (options.white && View.BkBlack)) ChooseBackground(att, options.black);
  doc.Extents();
  // A window of the drawing walks what the index finds in it; the whole drawing walks everything.
  if (options.view) doc.IndexEntities(att);
  if (options.budgetMs >= 0) StopDrawingAfter(options.budgetMs);

  if (options.output != RenderOutput::kPng) {
    if (!WritePaperPage(doc, att, options, file, out)) {
      ReportFile(out, "the page could not be written");
      return kExitWriteFailed;
    }
  } else {
    const QImage picture =
        options.thumbnails ? DrawGroupSheet(doc, att, options.width, options.height) : DrawPicture(doc, att, options);
    if (!WritePng(picture, out)) {
      ReportFile(out, "the picture could not be written");
      return kExitWriteFailed;
    }
  }
  if (!opened.complete) {
    ReportFile(file, "read only in part: the file is damaged or cut short; the picture shows what was read");
    return kExitPartial;
  }
  return kExitOk;
}

}  // namespace renvola::cli
