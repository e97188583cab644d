// Arcs flattened by their size on screen against the full 72 chords: the same
// pixels once the 72 chords are needed, and never a pixel further away than
// its neighbour below that size.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "render/qt/qt_canvas.h"
#include "render/qt_test_support.h"
#include "render/recording_canvas.h"
#include "render/surface.h"
#include "render/view_values.h"

namespace renvola {
namespace {

using renvola_test::InkedPixels;
using renvola_test::PixelSet;
using renvola_test::RecordingCanvas;
using renvola_test::WhiteImage;

constexpr double kPi = std::numbers::pi;
constexpr int kSize = 300;

enum class Shape { kEllipse, kArc, kPlacedArc, kFilledCircle, kRingSector };

struct ArcRow {
  const char* name;
  Shape shape;
  double radiusPixels;  // the radius on screen (before a block's scaling)
  double scale;         // pixels per mm
  double flattening;
  double tilt;
  bool same;  // 72 chords are needed: the very same pixels
};

// The world window of a kSize square at the scale, the centre in its middle.
void SetView(double scale) {
  ResetViewValues();
  View.ViewScale = scale;
  View.ViewWidth = View.ViewHeight = kSize;
  View.ViewMaxX = View.ViewMaxY = kSize / scale;
}

// A small shape in the middle of the view; a large one with its centre off the
// view, so that the curve passes 40 pixels from the view's middle.
void Draw(DrawingSurface& g, const ArcRow& r) {
  const double centre =
      r.radiusPixels > kSize / 2 ? kSize / 2 - (r.radiusPixels - 40) / std::numbers::sqrt2 : kSize / 2;
  const double c = centre / r.scale, radius = r.radiusPixels / r.scale;
  switch (r.shape) {
    case Shape::kEllipse:
      g.DrawWorldEllipse(c, c, radius, r.flattening, r.tilt);
      break;
    case Shape::kArc:
      g.DrawWorldEllipseArc(c, c, radius, r.flattening, r.tilt, 0.3, 1.9);
      break;
    case Shape::kPlacedArc: {
      // Turned by 30 degrees and stretched 1.5 times along x about the origin.
      const double k = std::cos(kPi / 6), s = std::sin(kPi / 6);
      const BlockTransform bt{c, c, 1.5 * k, -s, 1.5 * s, k, 1.0};
      g.DrawPlacedEllipseArc(0, 0, radius, r.flattening, r.tilt, -1, 4, bt);
      break;
    }
    case Shape::kFilledCircle:
      g.FillWorldCircle(c, c, radius);
      break;
    case Shape::kRingSector:
      g.DrawArcSolid(105, c, c, radius, r.flattening, r.tilt, 0.5, 4, radius * 0.6);
      break;
  }
}

QImage Picture(const ArcRow& r, ArcChords chords) {
  QImage image = WhiteImage(kSize, kSize);
  QtCanvas canvas(image);
  DisplayAttributes att;
  DrawingSurface g(canvas, att);
  g.arcChords = chords;
  SetView(r.scale);
  g.Begin();
  Draw(g, r);
  return image;
}

// The pixels of a that have no pixel of b at most one step away, diagonals included.
int PixelsApart(const PixelSet& a, const PixelSet& b) {
  int apart = 0;
  for (const auto& [x, y] : a) {
    bool near = false;
    for (int dy = -1; dy <= 1 && !near; ++dy)
      for (int dx = -1; dx <= 1 && !near; ++dx) near = b.count({x + dx, y + dy}) > 0;
    apart += near ? 0 : 1;
  }
  return apart;
}

class ArcChordsBySize : public ::testing::TestWithParam<ArcRow> {};

TEST_P(ArcChordsBySize, MatchesTheFull72Chords) {
  const ArcRow& r = GetParam();
  renvola_test::EnsureGuiApp();
  const PixelSet bySize = InkedPixels(Picture(r, ArcChords::kBySize));
  const PixelSet all72 = InkedPixels(Picture(r, ArcChords::kAll72));
  ASSERT_FALSE(all72.empty());
  if (r.same) {
    EXPECT_EQ(bySize, all72);
    return;
  }
  EXPECT_EQ(PixelsApart(bySize, all72), 0);
  EXPECT_EQ(PixelsApart(all72, bySize), 0);
}

// Below the size that needs them, fewer points reach the canvas.
TEST_P(ArcChordsBySize, DrawsNoMoreChordsThanItNeeds) {
  const ArcRow& r = GetParam();
  const auto points = [&r](ArcChords chords) {
    RecordingCanvas rec;
    DisplayAttributes att;
    DrawingSurface g(rec, att);
    g.arcChords = chords;
    SetView(r.scale);
    g.Begin();
    Draw(g, r);
    std::size_t n = 0;
    for (const auto& line : rec.polylines) n += line.size();
    for (const auto& polygon : rec.polygons) n += polygon.size();
    return n;
  };
  if (r.same)
    EXPECT_EQ(points(ArcChords::kBySize), points(ArcChords::kAll72));
  else
    EXPECT_LT(points(ArcChords::kBySize), points(ArcChords::kAll72));
}

INSTANTIATE_TEST_SUITE_P(RadiiAndZooms, ArcChordsBySize,
                         ::testing::Values(ArcRow{"circle_1px", Shape::kEllipse, 1, 1, 1, 0, false},
                                           ArcRow{"circle_3px", Shape::kEllipse, 3, 4, 1, 0, false},
                                           ArcRow{"circle_12px_zoomed", Shape::kEllipse, 12, 40, 1, 0, false},
                                           ArcRow{"circle_60px", Shape::kEllipse, 60, 0.5, 1, 0, false},
                                           ArcRow{"circle_64px", Shape::kEllipse, 64, 3, 1, 0, false},
                                           ArcRow{"circle_70px", Shape::kEllipse, 70, 3, 1, 0, true},
                                           ArcRow{"circle_270px_beyond_the_view", Shape::kEllipse, 270, 1, 1, 0, true},
                                           ArcRow{"circle_2000px_zoomed_into", Shape::kEllipse, 2000, 100, 1, 0, true},
                                           ArcRow{"ellipse_flat_tilted", Shape::kEllipse, 50, 2, 0.3, 0.7, false},
                                           ArcRow{"ellipse_tall", Shape::kEllipse, 20, 0.25, 2.5, 0.2, false},
                                           ArcRow{"ellipse_tall_needs_all", Shape::kEllipse, 40, 1, 2.5, 0.2, true},
                                           ArcRow{"arc_8px", Shape::kArc, 8, 1, 1, 0, false},
                                           ArcRow{"arc_100px", Shape::kArc, 100, 10, 1, 0, false},
                                           ArcRow{"arc_elliptic_500px", Shape::kArc, 500, 1, 0.5, 1, false},
                                           ArcRow{"arc_3000px_needs_all", Shape::kArc, 3000, 30, 1, 0.2, true},
                                           ArcRow{"placed_arc_20px", Shape::kPlacedArc, 20, 1, 1, 0, false},
                                           ArcRow{"placed_arc_90px", Shape::kPlacedArc, 90, 1, 0.8, 0.3, false},
                                           ArcRow{"placed_arc_needs_all", Shape::kPlacedArc, 200, 1, 1, 0, true},
                                           ArcRow{"filled_circle_4px", Shape::kFilledCircle, 4, 1, 1, 0, false},
                                           ArcRow{"filled_circle_50px", Shape::kFilledCircle, 50, 5, 1, 0, false},
                                           ArcRow{"filled_circle_400px", Shape::kFilledCircle, 400, 1, 1, 0, true},
                                           ArcRow{"ring_sector_30px", Shape::kRingSector, 30, 1, 1, 0, false},
                                           ArcRow{"ring_sector_110px", Shape::kRingSector, 110, 1, 0.7, 0.4, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace renvola
