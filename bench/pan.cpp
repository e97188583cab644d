// Times a pan of the ALL page by the arrow keys (a tenth of the view to the
// right) at 1280 × 960: the whole moved view redrawn, as every pan drew it
// before, against the last picture kept, moved, and only the strips that came
// into view drawn (render/qt/moved_picture.h), at the full view and zoomed in
// to a tenth and a hundredth of the extents' width; the whole view drawn on
// a pixel grid, as the window draws every view now; and whether the two
// pictures of the moved view are the same, pixel for pixel.
#include <QGuiApplication>
#include <QImage>
#include <QRect>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

#include "app/core/document.h"
#include "app/core/document_draw.h"
#include "app/core/open_check.h"
#include "app/core/pixel_pan.h"
#include "app/core/view_window.h"
#include "bench.h"
#include "bench_timing.h"
#include "render/display_attributes.h"
#include "render/qt/moved_picture.h"
#include "render/qt/parallel_drawing.h"
#include "render/view_grid.h"
#include "render/view_values.h"

namespace renvola::bench {

namespace {

constexpr int kWidth = 1280, kHeight = 960;

void Whole(const Document& doc, const DisplayAttributes& att, QImage& picture) {
  DrawPictureInParallel(picture, att, DrawPictureFrame, [&doc](DrawingSurface& g) { DrawAll(g, doc); });
}

void Moved(const Document& doc, const DisplayAttributes& att, const QImage& last, PixelPan pan, QImage& picture) {
  std::vector<QRect> fresh;
  for (const PixelRect& r : FreshParts(kWidth, kHeight, pan)) fresh.emplace_back(r.x, r.y, r.width, r.height);
  DrawMovedPicture(picture, last, pan.dx, pan.dy, fresh, att, DrawPictureFrame,
                   [&doc](DrawingSurface& g) { DrawAll(g, doc); });
}

}  // namespace

int Pan(const std::string& path, int repeats) {
  const OpenCheck check = CheckOpen(path);
  if (!check.Accepted()) {
    std::fprintf(stderr, "renvola-bench: %s is no drawing that can be read\n", path.c_str());
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  int argc = 1;
  char name[] = "renvola-bench";
  char* argv[] = {name, nullptr};
  QGuiApplication app(argc, argv);

  const auto doc = std::make_unique<Document>(*check.format);
  const bool complete = doc->ReadFile(path);
  DisplayAttributes att;
  att.SetShowAuxiliary(1);
  att.SetShowReferenceMarks(1);
  SetUpDisplay(att, *doc);
  doc->IndexEntities(att);
  doc->Extents();

  std::printf("file        %s\n", path.c_str());
  std::printf("medians of %d runs, a pan of a tenth of %d x %d to the right\n", repeats, kWidth, kHeight);
  const PixelPan pan = ViewFractionPan(kWidth, kHeight, 0.1, 0);
  QImage last(kWidth, kHeight, QImage::Format_RGB32), whole = last, moved = last;
  for (const double zoom : {1.0, 10.0, 100.0}) {
    ZoomState z{zoom, 0, 0};
    FitWindow(View, z, kWidth, kHeight);
    StartGrid(View, GridReach(View));
    const ViewValues start = View;
    Whole(*doc, att, last);
    const ViewValues after = MovedView(start, pan.dx, pan.dy);
    // Before: the moved view drawn whole (on its own pixels, as a whole redraw draws it).
    ViewValues fresh = after;
    fresh.Grid = PixelGrid();
    const double wholeMs = Median(repeats, [&](int) {
      View = fresh;
      Whole(*doc, att, whole);
    });
    const double movedMs = Median(repeats, [&](int) {
      View = after;
      Moved(*doc, att, last, pan, moved);
    });
    // The window draws every whole view on a grid of its own now.
    const double gridMs = Median(repeats, [&](int) {
      View = after;
      Whole(*doc, att, whole);
    });
    View = after;
    const auto entities = [&doc](DrawingSurface& g) { DrawAll(g, *doc); };
    // The window's choice between the two, by the visits each would make.
    std::uint64_t stripVisits = 0, wholeVisits = 0;
    const double chooseMs = Median(repeats, [&](int) {
      stripVisits = 0;
      for (const PixelRect& r : FreshParts(kWidth, kHeight, pan))
        stripVisits += RegionVisits(QRect(r.x, r.y, r.width, r.height), att, entities);
      wholeVisits = RegionVisits(QRect(0, 0, kWidth, kHeight), att, entities);
    });
    std::printf(
        "zoom %-6g  whole %8.2f ms (on a grid %8.2f ms)  strips %8.2f ms  %6.3f x  (visits %llu against %llu, "
        "counted in %.2f ms: %s; same pixels: %s)\n",
        zoom, wholeMs, gridMs, movedMs, movedMs / wholeMs, static_cast<unsigned long long>(stripVisits),
        static_cast<unsigned long long>(wholeVisits), chooseMs,
        StripsPay(stripVisits, wholeVisits) ? "strips" : "whole", whole == moved ? "yes" : "NO");
  }
  return complete ? 0 : 1;
}

}  // namespace renvola::bench
