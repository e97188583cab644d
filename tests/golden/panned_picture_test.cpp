// Pans by whole pixels that keep the last picture, moved, and draw only the
// strips that came into view (render/qt/moved_picture.h), against a whole
// redraw of the moved view: the samples of the three formats, the real
// drawings and a generated drawing with what reaches furthest, whole and
// zoomed into, in both display modes, at two sizes and pixel ratios, over a
// table of pans made one after another; the very same pixels every time.
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <QSize>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "app/core/document.h"
#include "app/core/document_draw.h"
#include "app/core/pixel_pan.h"
#include "app/core/view_window.h"
#include "golden/drawing_fixture.h"
#include "golden/reaching_drawing.h"
#include "jww/document_values.h"
#include "render/display_attributes.h"
#include "render/qt/moved_picture.h"
#include "render/qt/parallel_drawing.h"
#include "render/view_grid.h"
#include "render/view_values.h"

namespace renvola {
namespace {

namespace fs = std::filesystem;

struct Drawing {
  std::string name;
  std::unique_ptr<Document> doc;
  DisplayAttributes att;
};

std::vector<Drawing> Drawings(bool detailed) {
  std::vector<Drawing> drawings;
  for (const fs::path& file : golden::SampleDrawings({"plan.jww", "door.jws", "site.jwc"})) {
    Drawing d{file.filename().string(), std::make_unique<Document>(*FormatOfExtension(file.extension().string())), {}};
    EXPECT_TRUE(d.doc->ReadFile(file.string())) << file;
    drawings.push_back(std::move(d));
  }
  Drawing generated{"generated", std::make_unique<Document>(DocFormat::kJww), {}};
  golden::GenerateReachingDrawing(std::get<JwwDocument>(generated.doc->data()));
  drawings.push_back(std::move(generated));
  for (Drawing& d : drawings) {
    d.att.SetShowAuxiliary(1);
    d.att.SetShowReferenceMarks(1);
    d.att.SetDetailedMode(detailed);
    SetUpDisplay(d.att, *d.doc);
    d.doc->IndexEntities(d.att);
    d.doc->Extents();
  }
  return drawings;
}

// The whole picture of View, as the "ALL" page draws it.
QImage Redraw(const Drawing& d, double ratio) {
  QImage picture(static_cast<int>(View.ViewWidth), static_cast<int>(View.ViewHeight), QImage::Format_RGB32);
  DrawPictureInParallel(
      picture, d.att,
      [ratio](DrawingSurface& g) {
        g.pixelRatio = ratio;
        DrawPictureFrame(g);
      },
      [ratio, &d](DrawingSurface& g) {
        g.pixelRatio = ratio;
        DrawAll(g, *d.doc);
      });
  return picture;
}

// The picture of View moved by the pan from the last one: kept, and the fresh strips drawn.
QImage Moved(const Drawing& d, double ratio, const QImage& last, PixelPan pan) {
  const int w = static_cast<int>(View.ViewWidth), h = static_cast<int>(View.ViewHeight);
  QImage picture(w, h, QImage::Format_RGB32);
  picture.fill(Qt::magenta);  // what no strip covers shows
  std::vector<QRect> fresh;
  for (const PixelRect& r : FreshParts(w, h, pan)) fresh.emplace_back(r.x, r.y, r.width, r.height);
  DrawMovedPicture(
      picture, last, pan.dx, pan.dy, fresh, d.att,
      [ratio](DrawingSurface& g) {
        g.pixelRatio = ratio;
        DrawPictureFrame(g);
      },
      [ratio, &d](DrawingSurface& g) {
        g.pixelRatio = ratio;
        DrawAll(g, *d.doc);
      });
  return picture;
}

int DifferentPixels(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return -1;
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
  return n;
}

class PannedPicture : public golden::DrawingTest {};

TEST_P(PannedPicture, EqualsAWholeRedrawOfTheMovedView) {
  struct ViewCase {
    double factor, px, py;  // zoom of the fitted view and offset of its centre, mm
  };
  const ViewCase views[] = {{1, 0, 0}, {2, 35, -12}, {3, 20, 10}, {10, -60, 45}, {40, 12, -7}};
  // One after another: the arrow keys' tenth, drags of every direction, a
  // pixel, and nearly the whole view.
  const PixelPan pans[] = {{32, 0},   {-32, 0}, {0, 24}, {0, -24}, {53, 0},   {13, -9},
                           {-31, 27}, {1, 1},   {-1, 0}, {0, -45}, {-300, -5}};
  // Sizes even and odd: a pan by an odd number of pixels moves a half to
  // the other side of even.
  const QSize sizes[] = {{320, 240}, {525, 457}};
  for (const Drawing& d : Drawings(GetParam())) {
    for (const ViewCase& v : views) {
      for (const QSize size : sizes) {
        const double ratio = size.width() % 2 ? 1.0 : 2.0;
        ZoomState z{v.factor, v.px, v.py};
        ASSERT_TRUE(FitWindow(View, z, size.width(), size.height()));
        StartGrid(View, GridReach(View));
        QImage last = Redraw(d, ratio);
        for (const PixelPan pan : pans) {
          View = MovedView(View, pan.dx, pan.dy);
          ASSERT_TRUE(InsideGridCut(View));
          const QImage moved = Moved(d, ratio, last, pan), whole = Redraw(d, ratio);
          const int differ = DifferentPixels(moved, whole);
          EXPECT_EQ(differ, 0) << d.name << " at zoom " << v.factor << " (" << v.px << ", " << v.py << "), ratio "
                               << ratio << ", " << size.width() << " x " << size.height() << ", pan (" << pan.dx << ", "
                               << pan.dy << ")";
          if (differ != 0 && qEnvironmentVariableIsSet("RENVOLA_PAN_DIFF")) {
            const std::string base = "/tmp/pan-" + d.name + "-" + std::to_string(v.factor) + "-" +
                                     std::to_string(pan.dx) + "_" + std::to_string(pan.dy);
            moved.save(QString::fromStdString(base + "-moved.png"));
            whole.save(QString::fromStdString(base + "-whole.png"));
          }
          last = whole;
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(DisplayModes, PannedPicture, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "detailed" : "plain"; });

}  // namespace
}  // namespace renvola
