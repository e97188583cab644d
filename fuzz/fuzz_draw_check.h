// The drawing fuzz target: a file of any of the four formats, read as the
// window program opens it and drawn on small pictures, whole and as the 16
// group thumbnails, in one pass and on two workers as the window draws them
// (the whole drawing in chunks of a few entity visits, the thumbnails shared
// out, each walking its group's entries), and zoomed in about a point the
// input chooses, walking what the index of the entities finds in the view
// and walking every entity. The display mode follows the
// input's length (odd: detailed), so that dashing, markers at size and
// pictures are drawn too. Crashes, hangs, data races that corrupt and
// undefined behaviour are reported by the sanitizers and the fuzzer; the
// check itself asks that every pass ran to its end and that the pictures of
// the workers are those of the one pass, but for the rounding of pixels that
// a picture or a large (anti-aliased) text covers in part, and that the
// index's picture is the walk's.
#pragma once

#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <cstdlib>
#include <optional>
#include <variant>
#include <vector>

#include "app/core/document.h"
#include "app/core/document_draw.h"
#include "app/core/view_window.h"
#include "fuzz_checks.h"
#include "render/display_attributes.h"
#include "render/jwc_draw.h"
#include "render/jww_draw.h"
#include "render/qt/parallel_drawing.h"
#include "render/qt/qt_canvas.h"
#include "render/surface.h"
#include "render/view_values.h"

namespace renvola::fuzz {

// Fonts need a GUI application; one on the offscreen platform lives for the run.
inline void EnsureDrawingApplication() {
  if (QGuiApplication::instance()) return;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  static int argc = 1;
  static char name[] = "fuzz_draw_any";
  static char* argv[] = {name, nullptr};
  new QGuiApplication(argc, argv);
}

// Draws the view of a picture of w × h pixels; a fault when the pass stopped early.
template <class DrawPass>
std::string DrawInto(QImage& image, const DisplayAttributes& att, DrawPass draw, const char* what) {
  QtCanvas canvas(image);
  DrawingSurface g(canvas, att);
  draw(g);
  return View.DrawInterrupted ? std::string(what) + " stopped before its end" : std::string();
}

// Two pictures alike but for a channel off by at most 2 here and there.
inline bool Alike(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return false;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      if (std::abs(qRed(p) - qRed(q)) > 2 || std::abs(qGreen(p) - qGreen(q)) > 2 || std::abs(qBlue(p) - qBlue(q)) > 2)
        return false;
    }
  return true;
}

// Two workers, chunks of a few entity visits: a small drawing is cut into many.
inline ParallelOptions TwoWorkers() {
  ParallelOptions options;
  options.threads = 2;
  options.minVisits = 0;
  options.chunkVisits = 5;
  return options;
}

// The whole drawing on its picture, walking every entity (no index).
inline void DrawEveryEntity(DrawingSurface& g, const Document& doc) {
  g.Begin();
  DrawPictureFrame(g);
  std::visit([&g](const auto& d) { DrawAll(g, d); }, doc.data());
  g.End();
}

inline std::string CheckDrawAny(const std::uint8_t* data, std::size_t size) {
  EnsureDrawingApplication();
  const std::string path = ScratchFile("draw.bin", data, size);
  for (const DocFormat format : {DocFormat::kJww, DocFormat::kJws, DocFormat::kJwc, DocFormat::kJwk}) {
    Document doc(format);
    if (doc.CheckFile(path).refusal != FileRefusal::kNone) continue;
    const bool detailed = size % 2 == 1;
    if (detailed && !doc.KeepBoundImages()) return "no folder for bound images";
    doc.ReadFile(path);
    ResetViewValues();
    DisplayAttributes att;
    att.SetShowAuxiliary(1);
    att.SetShowReferenceMarks(1);
    att.SetDetailedMode(detailed);
    SetUpDisplay(att, doc);
    doc.IndexEntities(att);
    doc.Extents();

    ZoomState full;
    FitWindow(View, full, 64, 48);
    QImage once(64, 48, QImage::Format_RGB32), chunked(64, 48, QImage::Format_RGB32);
    std::string fault = DrawInto(
        once, att, [&](DrawingSurface& g) { DrawAllPicture(g, doc); }, "whole drawing");
    if (!fault.empty()) return fault;
    if (!DrawPictureInParallel(
            chunked, att, DrawPictureFrame, [&](DrawingSurface& g) { DrawAll(g, doc); }, TwoWorkers()))
      return "whole drawing on two workers stopped before its end";
    if (!Alike(once, chunked)) return "whole drawing on two workers differs from the one pass";

    // Zoomed in 1 to 61 times about a point of the extents the input's size chooses.
    const double across = (size / 61 % 11) / 10.0, up = (size / 671 % 11) / 10.0;
    ZoomState zoomed{1.0 + static_cast<double>(size % 61), (across - 0.5) * (View.ExtMaxX - View.ExtMinX),
                     (up - 0.5) * (View.ExtMaxY - View.ExtMinY)};
    FitWindow(View, zoomed, 64, 48);
    QImage indexed(64, 48, QImage::Format_RGB32), walked(64, 48, QImage::Format_RGB32);
    fault = DrawInto(
        indexed, att, [&](DrawingSurface& g) { DrawAllPicture(g, doc); }, "zoomed drawing");
    if (fault.empty())
      fault = DrawInto(
          walked, att, [&](DrawingSurface& g) { DrawEveryEntity(g, doc); }, "zoomed drawing of every entity");
    if (!fault.empty()) return fault;
    if (indexed != walked) return "zoomed drawing with the index differs from the walk over every entity";

    FitWindow(View, full, 16, 12);
    const std::optional<GroupEntries> entries = GroupEntriesOf(doc);
    std::vector<QImage> thumbs(16), shared(16);
    std::vector<PictureJob> jobs;
    for (int group = 0; group < 16 && fault.empty(); ++group) {
      thumbs[group] = QImage(16, 12, QImage::Format_RGB32);
      shared[group] = QImage(16, 12, QImage::Format_RGB32);
      fault = DrawInto(
          thumbs[group], att, [&](DrawingSurface& g) { DrawThumbnailPicture(g, doc, group, -1); }, "thumbnail");
      jobs.push_back({&shared[group], &att, [&doc, &entries, group](DrawingSurface& g) {
                        DrawThumbnailPicture(g, doc, group, -1, entries ? &*entries : nullptr);
                      }});
    }
    if (!fault.empty()) return fault;
    if (!DrawPicturesInParallel(jobs, {}, TwoWorkers())) return "thumbnails on two workers stopped before their end";
    for (int group = 0; group < 16; ++group)
      if (!Alike(thumbs[group], shared[group])) return "a thumbnail on two workers differs from the one pass";
    return fault;
  }
  return {};
}

}  // namespace renvola::fuzz
