#include <gtest/gtest.h>

#include <limits>
#include <numbers>

#include "render/recording_canvas.h"
#include "render/surface.h"
#include "render/view_values.h"

namespace renvola {
namespace {

using renvola_test::RecordingCanvas;

constexpr double kPi = std::numbers::pi;

class Dashing : public ::testing::Test {
 protected:
  void SetView(double scale, double sizeMm) {
    ResetViewValues();
    View.ViewScale = scale;
    View.ViewWidth = View.ViewHeight = sizeMm * scale;
    View.ViewMaxX = View.ViewMaxY = sizeMm;
  }
  // Recorded lines as ((x1, y1), (x2, y2)) pixel pairs.
  std::vector<std::array<int, 4>> Lines() const {
    std::vector<std::array<int, 4>> v;
    for (const auto& l : rec.lines) v.push_back({l.from.x, l.from.y, l.to.x, l.to.y});
    return v;
  }
  RecordingCanvas rec;
  DisplayAttributes att;
  DrawingSurface g{rec, att};
};

TEST_F(Dashing, Type2SolidUntilItsGapsShowAtScale3) {
  for (double scale : {1.0, 2.0}) {
    rec.lines.clear();
    SetView(scale, 40);
    EXPECT_EQ(g.DrawDashedLine(0, 2, 1, 5, 30, 5), 0);
    EXPECT_EQ(rec.lines.size(), 1u) << scale;
  }
  rec.lines.clear();
  SetView(3, 40);
  EXPECT_EQ(g.DrawDashedLine(0, 2, 1, 5, 30, 5), 0);
  EXPECT_GT(rec.lines.size(), 10u);
}

TEST_F(Dashing, PatternContinuesIntoTheNextLine) {
  SetView(10, 20);
  g.RestartDashing();
  EXPECT_EQ(g.DrawDashedLine(0, 2, 1, 5, 2, 5), 0);
  // Dash 0.36, then 0.64 of the 0.72 gap.
  EXPECT_EQ(Lines(), (std::vector<std::array<int, 4>>{{10, 150, 14, 150}}));
  EXPECT_EQ(g.dashSegment, 1);
  EXPECT_NEAR(g.dashSegmentDone, 0.64, 1e-12);
  rec.lines.clear();
  EXPECT_EQ(g.DrawDashedLine(0, 2, 2, 5, 3, 5), 0);
  // The remaining 0.08 of the gap, the last dash 0.36, and the next round's
  // first dash 0.36 right after it.
  EXPECT_EQ(Lines(), (std::vector<std::array<int, 4>>{{21, 150, 24, 150}, {24, 150, 28, 150}}));
  EXPECT_EQ(g.dashSegment, 1);
  EXPECT_NEAR(g.dashSegmentDone, 0.2, 1e-12);

  // Another layer, or a line starting elsewhere, starts the pattern afresh.
  rec.lines.clear();
  EXPECT_EQ(g.DrawDashedLine(1, 2, 3, 5, 4, 5), 0);
  EXPECT_EQ(Lines().front(), (std::array<int, 4>{30, 150, 34, 150}));
}

TEST_F(Dashing, WavyTypeZigzagsAndEndsOnTheLine) {
  SetView(10, 20);
  g.RestartDashing();
  EXPECT_EQ(g.DrawDashedLine(0, 11, 1, 5, 2.2, 5), 0);
  // Corner 0.6 mm along and 0.3 mm to the left (up on screen), then the end point.
  EXPECT_EQ(Lines(), (std::vector<std::array<int, 4>>{{10, 150, 16, 147}, {16, 147, 22, 150}}));
}

TEST_F(Dashing, WavyTypeSolidWhenItsAmplitudeIsTiny) {
  SetView(5, 40);
  EXPECT_EQ(g.DrawDashedLine(0, 11, 1, 5, 20, 5), 0);  // 0.3 mm × 5 = 1.5 pixels
  EXPECT_EQ(rec.lines.size(), 1u);
}

TEST_F(Dashing, OutsideLineLeavesTheContinuation) {
  SetView(10, 20);
  g.DrawDashedLine(0, 2, 1, 5, 2, 5);
  const int seg = g.dashSegment;
  const double len = g.dashSegmentDone, x = g.dashEndX;
  rec.lines.clear();
  EXPECT_EQ(g.DrawDashedLine(0, 2, -5, 5, -1, 5), 1);
  EXPECT_TRUE(rec.lines.empty());
  EXPECT_EQ(g.dashSegment, seg);
  EXPECT_EQ(g.dashSegmentDone, len);
  EXPECT_EQ(g.dashEndX, x);
  EXPECT_EQ(g.DrawDashedLine(0, 2, 1, 5, 1.15, 5), 2);  // 1.5 pixels: a dot
  EXPECT_EQ(g.dashEndX, x);
}

TEST_F(Dashing, CoordinateThatIsNotANumberDrawsNothingAndEnds) {
  SetView(10, 20);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(g.DrawDashedLine(0, 2, 1, nan, 15, nan), 3);
  EXPECT_EQ(g.DrawDashedLine(0, 2, nan, 5, 15, 5), 3);
  g.DrawDashedEllipseArc(0, 2, 10, 10, 5, nan, 0, 0, 2 * kPi);  // ends, every chord left out
  EXPECT_TRUE(rec.lines.empty());
}

TEST_F(Dashing, ArcChordsFollowItsSizeOnScreen) {
  SetView(0.1, 4000);
  EXPECT_EQ(g.DrawDashedEllipseArc(0, 19, 1000, 1000, 100, 1, 0, 0, kPi / 2), 0);
  EXPECT_EQ(rec.lines.size(), 8u);  // 15.7 pixels: 8 chords, each solid (its gap is 0.3 pixel)

  rec.lines.clear();
  SetView(1, 400);
  EXPECT_EQ(g.DrawDashedEllipseArc(0, 32, 200, 200, 100, 1, 0, 0, kPi / 2), 0);
  EXPECT_EQ(rec.lines.size(), 72u);  // type 32's 1.5-pixel gaps stay shut

  rec.lines.clear();
  EXPECT_EQ(g.DrawDashedEllipseArc(0, 32, 200, 200, 0.5, 1, 0, 0, kPi / 2), 2);  // 0.8 pixel long
  EXPECT_EQ(rec.lines.size(), 1u);
  EXPECT_EQ(g.DrawDashedEllipseArc(0, 32, -500, 200, 100, 1, 0, 0, kPi / 2), 1);

  rec.lines.clear();
  EXPECT_EQ(g.DrawDashedEllipseArc(0, 1, 200, 200, 100, 1, 0, 0, kPi / 2), 0);  // solid type: one polyline
  EXPECT_EQ(rec.polylines.size(), 1u);
}

TEST_F(Dashing, BlockArcSizeIsMeasuredThroughThePlacement) {
  SetView(1, 400);
  const BlockTransform twice{100, 100, 2, 0, 0, 2, 1.0};
  // Placed size: |T(c) − T(c + (1, 1))| = 2√2 ≈ 2.8 pixels, so 2 chords.
  EXPECT_EQ(g.DrawPlacedDashedEllipseArc(0, 32, 0, 0, 1, 1, 0, 0, kPi, twice), 0);
  EXPECT_EQ(rec.lines.size(), 2u);
  rec.lines.clear();
  EXPECT_EQ(g.DrawPlacedDashedEllipseArc(0, 32, 0, 0, 0.2, 1, 0, 0, kPi, twice), 2);
  ASSERT_EQ(rec.lines.size(), 1u);
  EXPECT_EQ(rec.lines[0].from.x, 100);  // a pixel at the placed centre
  EXPECT_EQ(rec.lines[0].from.y, 300);
}

}  // namespace
}  // namespace renvola
