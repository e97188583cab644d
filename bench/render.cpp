// Times drawing against reading: the document read from its file, a full
// redraw of the ALL page at 1280 × 960 and the 16 group thumbnails of a
// LayerGroup page of 620 × 440 (cells of 155 × 110, 13 pixels of caption).
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <memory>

#include "app/core/document.h"
#include "app/core/document_draw.h"
#include "app/core/open_check.h"
#include "app/core/view_window.h"
#include "bench.h"
#include "bench_timing.h"
#include "render/display_attributes.h"
#include "render/surface.h"
#include "render/qt/qt_canvas.h"
#include "render/view_values.h"

namespace renvola::bench {

namespace {

constexpr int kPageWidth = 1280, kPageHeight = 960;
constexpr int kCellWidth = 620 / 4, kThumbHeight = 440 / 4 - 13;

void Redraw(const Document& doc, const DisplayAttributes& att, QImage& image) {
  ZoomState full;
  FitWindow(View, full, image.width(), image.height());
  QtCanvas canvas(image);
  DrawingSurface g(canvas, att);
  DrawAllPicture(g, doc);
}

void Thumbnails(const Document& doc, const DisplayAttributes& att, QImage& image) {
  ZoomState full;
  FitWindow(View, full, image.width(), image.height());
  for (int group = 0; group < 16; ++group) {
    QtCanvas canvas(image);
    DrawingSurface g(canvas, att);
    DrawThumbnailPicture(g, doc, group, -1);
  }
}

// A group move as the LayerGroup page makes it: group 2 onto 5 (back on the
// next run), the counts for the gray option, and the two cells drawn again.
void MoveAndRedraw(Document& doc, const DisplayAttributes& att, QImage& image, int run) {
  const int src = run % 2 == 0 ? 2 : 5, dst = run % 2 == 0 ? 5 : 2;
  doc.MoveLayers(LayerMove::Group(src, dst));
  doc.Counts();
  for (const int group : {src, dst}) {
    QtCanvas canvas(image);
    DrawingSurface g(canvas, att);
    DrawThumbnailPicture(g, doc, group, -1);
  }
}

}  // namespace

int Render(const std::string& path, int repeats) {
  const OpenCheck check = CheckOpen(path);
  const std::optional<DocFormat> format = check.format;
  if (!check.Accepted()) {
    std::fprintf(stderr, "renvola-bench: %s is no drawing that can be read\n", path.c_str());
    return 2;
  }
  // Fonts need a GUI application; it shows nothing and keeps its notices to itself.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  int argc = 1;
  char name[] = "renvola-bench";
  char* argv[] = {name, nullptr};
  QGuiApplication app(argc, argv);

  const auto doc = std::make_unique<Document>(*format);
  bool complete = true;
  const double readMs = Median(repeats, [&](int) { complete = doc->ReadFile(path) && complete; });
  DisplayAttributes att;
  att.SetShowAuxiliary(1);
  att.SetShowReferenceMarks(1);
  SetUpDisplay(att, *doc);
  doc->Extents();

  QImage page(kPageWidth, kPageHeight, QImage::Format_RGB32), thumb(kCellWidth, kThumbHeight, QImage::Format_RGB32);
  const double redrawMs = Median(repeats, [&](int) { Redraw(*doc, att, page); });
  const double thumbsMs = Median(repeats, [&](int) { Thumbnails(*doc, att, thumb); });
  const double moveMs = Median(repeats, [&](int run) { MoveAndRedraw(*doc, att, thumb, run); });
  att.SetDetailedMode(true);
  const double detailMs = Median(repeats, [&](int) { Redraw(*doc, att, page); });

  if (!complete) std::fprintf(stderr, "renvola-bench: %s was read only in part\n", path.c_str());
  std::printf("file        %s\n", path.c_str());
  std::printf("medians of %d runs\n", repeats);
  std::printf("read        %10.2f ms\n", readMs);
  std::printf("redraw      %10.2f ms  %6.2f x read  (1280 x 960, full view)\n", redrawMs, redrawMs / readMs);
  std::printf("thumbnails  %10.2f ms  %6.2f x redraw  (16 of 155 x 97)\n", thumbsMs, thumbsMs / redrawMs);
  std::printf("move        %10.2f ms  (group 2 onto 5, the counts and the two cells drawn again)\n", moveMs);
  std::printf("detailed    %10.2f ms  %6.2f x read  (redraw in detailed display mode)\n", detailMs, detailMs / readMs);
  std::printf("read_ms=%.2f redraw_ms=%.2f thumbs_ms=%.2f move_ms=%.2f\n", readMs, redrawMs, thumbsMs, moveMs);
  return complete ? 0 : 1;
}

}  // namespace renvola::bench
