/*
 * Checks how point markers are drawn: which primitives a marker code leads to, and where their
 * points fall for a given angle, scale, pen and view. Most tests draw on a recording canvas and
 * read back its list of calls and its points, so they need no image; the last one paints on a real
 * image and reads pixels. The view is a global that the drawing reads at each call, so a test sets
 * it before drawing and may change it between two markers on the same surface.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "render/qt/qt_canvas.h"
#include "render/qt_test_support.h"
#include "render/recording_canvas.h"
#include "render/surface.h"
#include "render/view_values.h"

namespace renvola {
namespace {

using renvola_test::InkedPixels;
using renvola_test::RecordingCanvas;
using renvola_test::WhiteImage;

constexpr double kPi = std::numbers::pi;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The view is square and starts from reset values, so nothing of an earlier test's view is left.
// Scale 10 with 200 pixels shows 20 mm each way.
void SetView(double scale, int size) {
  ResetViewValues();
  View.ViewScale = scale;
  View.ViewWidth = View.ViewHeight = size;
  View.ViewMaxX = View.ViewMaxY = size / scale;
}

// A recording surface at 10 pixels per mm over 200 × 200 pixels, the marker at (10, 10) mm.
struct Recorder {
  Recorder() : g(rec, att) {
    SetView(10, 200);
    g.Begin();
  }
  int Draw(int pc, double a = 0, double ba = 1, int kf = 0) {
    // (10, 10) mm falls on pixel (100, 100), the middle of the view, which FarthestPoint takes as
    // its origin. The 2 is the pen whose colour the fills are compared with.
    return g.DrawPointMarker(10, 10, kf, pc, a, ba, 0, 2, 0, 0);
  }
  // The surface is built on the canvas and the attributes, so it is declared after both and
  // destroyed before them.
  RecordingCanvas rec;
  DisplayAttributes att;
  DrawingSurface g;
};

struct MarkerRow {
  const char* name;
  int code;
  int fills;            // polygon fills
  bool backgroundFill;  // the first fill is in the background colour
  int polylines;        // outlines and circles
  int lines;            // single lines (LineTo)
};

class MarkerShape : public ::testing::TestWithParam<MarkerRow> {};

TEST_P(MarkerShape, DrawsItsPrimitives) {
  const MarkerRow& r = GetParam();
  Recorder m;
  m.Draw(r.code);
  int polylines = 0, lines = 0;
  for (const std::string& c : m.rec.calls) {
    polylines += c == "Polyline";
    lines += c == "Line";
  }
  // An assertion rather than an expectation, because polygonColors[0] is read below once a fill is
  // expected.
  ASSERT_EQ(static_cast<int>(m.rec.polygons.size()), r.fills);
  EXPECT_EQ(polylines, r.polylines);
  EXPECT_EQ(lines, r.lines);
  if (r.fills > 0) {
    const std::uint32_t pen = m.att.PenColor(2);
    EXPECT_EQ(m.rec.polygonColors[0], r.backgroundFill ? m.att.BackgroundColor() : pen);
    EXPECT_EQ(m.g.fillColor, pen);  // the fill colour is the pen's again afterwards
  }
}

INSTANTIATE_TEST_SUITE_P(
    Codes, MarkerShape,
    ::testing::Values(MarkerRow{"plain_point", 0, 1, false, 0, 0}, MarkerRow{"arrow_background", 1, 1, true, 1, 0},
                      MarkerRow{"square_background", 2, 1, true, 1, 0},
                      MarkerRow{"circle_background", 3, 1, true, 1, 0}, MarkerRow{"circle_outline", 4, 0, false, 1, 0},
                      MarkerRow{"square_filled", 5, 1, false, 1, 0}, MarkerRow{"arrow_filled", 6, 1, false, 1, 0},
                      MarkerRow{"circle_filled", 7, 1, false, 1, 0}, MarkerRow{"two_quarter_arcs", 8, 0, false, 2, 0},
                      MarkerRow{"open_arrow", 9, 0, false, 0, 2}, MarkerRow{"slash", 10, 0, false, 0, 1},
                      MarkerRow{"arrow_outline", 11, 0, false, 1, 0}, MarkerRow{"asterisk", -1, 0, false, 0, 3},
                      MarkerRow{"circle_minus2", -2, 0, false, 1, 0}, MarkerRow{"dot_of_pen_width", -3, 0, false, 0, 1},
                      MarkerRow{"plus", -4, 0, false, 0, 2}, MarkerRow{"square_lines", -5, 0, false, 1, 0},
                      MarkerRow{"triangle_lines", -6, 0, false, 0, 3}, MarkerRow{"cross", -7, 0, false, 0, 2},
                      MarkerRow{"unknown_code", 42, 1, false, 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The outline point farthest from the marker's position, in pixels relative to it.
std::pair<double, double> FarthestPoint(const RecordingCanvas& rec) {
  // Starting below zero lets even a point on the marker itself be taken. Of points equally far the
  // first one wins; the arrow's two tail corners are such a pair, so the tests compare the
  // sideways offset without its sign.
  double best = -1, fx = 0, fy = 0;
  for (const auto& pl : rec.polylines)
    for (const auto& p : pl) {
      const double dx = p.x - 100, dy = p.y - 100, d = std::hypot(dx, dy);
      if (d > best) best = d, fx = dx, fy = dy;
    }
  return {fx, fy};
}

TEST(DrawPointMarker, ArrowTurnsWithItsAngleAndScaleZeroIsOne) {
  Recorder right;
  right.Draw(11);
  auto [tx, ty] = FarthestPoint(right.rec);
  EXPECT_NEAR(tx, -75, 1);  // the tail lies 7.5 mm behind the tip
  EXPECT_NEAR(std::abs(ty), 12.5, 1);

  Recorder up;
  up.Draw(11, kPi / 2, 0);  // scale 0 counts as 1
  auto [ux, uy] = FarthestPoint(up.rec);
  EXPECT_NEAR(std::abs(ux), 12.5, 1);
  EXPECT_NEAR(uy, 75, 1);  // the tail points down (pixel y grows downwards)

  Recorder twice;
  twice.Draw(11, 0, 1.2);
  // 75 pixels × 1.2 = 90.
  EXPECT_NEAR(FarthestPoint(twice.rec).first, -90, 1);
}

TEST(DrawPointMarker, TemporaryPointIsThreePixelCircleWhateverItsCode) {
  for (int code : {0, 1, 7, -3}) {
    Recorder m;
    // The scale of 5 must have no effect on a temporary point. The tolerance of 0.8 leaves room
    // for rounding by half a pixel in both directions, about 0.71.
    m.Draw(code, 0, 5, 1);
    EXPECT_TRUE(m.rec.polygons.empty());
    ASSERT_EQ(m.rec.polylines.size(), 1u);
    for (const auto& p : m.rec.polylines[0]) EXPECT_NEAR(std::hypot(p.x - 100, p.y - 100), 3, 0.8);
  }
}

TEST(DrawPointMarker, ScaleOrAngleNotANumberDrawsPlainPoint) {
  for (auto [a, ba] : {std::pair{kNaN, 1.0}, {0.0, kNaN}, {0.0, std::numeric_limits<double>::infinity()}}) {
    Recorder m;
    // Code 6 would add an outline to its fill, so equal calls show that the plain point was taken
    // instead. The calls carry no coordinates, which is why the points are checked for being
    // finite as well.
    m.Draw(6, a, ba);
    Recorder plain;
    plain.Draw(0);
    EXPECT_EQ(m.rec.calls, plain.rec.calls);
    ASSERT_EQ(m.rec.polygons.size(), 1u);
    for (const auto& p : m.rec.polygons[0]) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
  }
}

TEST(DrawPointMarker, PlainPointRadiusIsHalfWidthPlusPointRadiusAtLeastTwoPixels) {
  // Pen 8: 0.5 mm wide, point radius 0.5 mm: a disc of 0.75 mm.
  RecordingCanvas rec;
  DisplayAttributes att;
  DrawingSurface g(rec, att);
  g.Begin();
  // At 1 pixel per mm the disc's 0.75 mm are 0.75 pixels, below the least radius of 2.
  SetView(1, 40);
  g.DrawPointMarker(20, 20, 0, 0, 0, 1, 0, 8, 0, 0);
  EXPECT_TRUE(rec.polygons.empty());  // raised to 2 pixels, which is a single pixel
  EXPECT_EQ(rec.calls, std::vector<std::string>{"Line"});

  SetView(4, 200);
  g.DrawPointMarker(20, 20, 0, 0, 0, 1, 0, 8, 0, 0);
  ASSERT_EQ(rec.polygons.size(), 1u);
  // At 4 pixels per mm the radius is 0.75 × 4 = 3, and (20, 20) mm lies at pixel (80, 200 - 80).
  for (const auto& p : rec.polygons[0]) EXPECT_NEAR(std::hypot(p.x - 80, p.y - 120), 3, 1e-3);
}

TEST(DrawPointMarker, OffViewPointDrawsOnlyWhenItsShapeReachesIn) {
  RecordingCanvas rec;
  DisplayAttributes att;
  DrawingSurface g(rec, att);
  g.Begin();
  SetView(1, 40);
  // An arrow left of the view pointing away from it: its tail reaches 7.5 mm back in.
  EXPECT_EQ(g.DrawPointMarker(-5, 20, 0, 11, kPi, 1, 0, 2, 0, 0), 0);
  const std::size_t drawn = rec.calls.size();
  EXPECT_GT(drawn, 0u);
  // From -20 mm the tail reaches back to -12.5 mm only, still outside. The temporary point after
  // it lies 20 mm above the view, far more than its 3 pixels. Both return 1 and record nothing.
  EXPECT_EQ(g.DrawPointMarker(-20, 20, 0, 11, kPi, 1, 0, 2, 0, 0), 1);
  EXPECT_EQ(g.DrawPointMarker(20, 60, 1, 0, 0, 1, 0, 2, 0, 0), 1);
  EXPECT_EQ(rec.calls.size(), drawn);
}

TEST(DrawPointMarker, BackgroundFilledSquareHidesLineFilledSquareShowsPen) {
  renvola_test::EnsureGuiApp();
  auto draw = [](int code) {
    QImage image = WhiteImage(100, 100);
    QtCanvas canvas(image);
    DisplayAttributes att;
    DrawingSurface g(canvas, att);
    SetView(10, 100);
    g.Begin();
    g.SetEntityPen(0, 2, 1, 0);
    // Drawn before the marker, so that the marker's fill can cover it.
    g.DrawWorldLine(0, 5, 10, 5);  // through the middle of the marker
    g.DrawPointMarker(5, 5, 0, code, 0, 2, 0, 6, 0, 0);
    return image;
  };
  const QImage hidden = draw(2), filled = draw(5);
  // Inside the square (±25 pixels) the line's pixels are gone, outside they stay.
  EXPECT_EQ(hidden.pixel(45, 50) & 0xFFFFFF, 0xFFFFFFu);
  // 40 pixels left of the middle, outside the square, where the line must have survived.
  EXPECT_EQ(hidden.pixel(10, 50) & 0xFFFFFF, 0x000000u);
  EXPECT_EQ(filled.pixel(45, 50) & 0xFFFFFF, 0x0000FFu);  // pen 6 is blue
  EXPECT_EQ(filled.pixel(60, 40) & 0xFFFFFF, 0x0000FFu);
  EXPECT_FALSE(InkedPixels(hidden).empty());
}

}  // namespace
}  // namespace renvola
