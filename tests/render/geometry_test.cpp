/*
 * Pins down the plane geometry beneath the drawing code: colour order, angles, clipping against a
 * window, and the placing of points, lines and texts through a block transform. The functions work
 * on plain values and share no state, but ClipLine and TransformLine change the coordinates passed
 * to them, so the tests hand over local variables. Angles are in radians, except in the call that
 * names degrees. Expected values are worked out by hand, with exact comparison where a function
 * must return a fixed result.
 */
#include "render/geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "render/block_transform.h"
#include "render/clip.h"
#include "render/color.h"

namespace renvola {
namespace {

constexpr double kPi = std::numbers::pi;

TEST(Colors, ConversionsSwapRedAndBlue) {
  // ARGB has red above green and blue, while a colour reference has red in the low byte, so the
  // same three parts read 0x123456 in one and 0x563412 in the other.
  EXPECT_EQ(MakeARGB(0x12, 0x34, 0x56), 0xFF123456u);
  EXPECT_EQ(RGBToColorRef(0x12, 0x34, 0x56), 0x563412u);
  EXPECT_EQ(ColorRefToARGB(0x7F563412), 0xFF123456u);  // stray high byte dropped, alpha forced
  EXPECT_EQ(ARGBToColorRef(0x80123456), 0x563412u);
  std::uint8_t a, r, g, b;
  SplitARGB(0x80123456, a, r, g, b);
  EXPECT_EQ(a, 0x80);
  EXPECT_EQ(r, 0x12);
  EXPECT_EQ(g, 0x34);
  EXPECT_EQ(b, 0x56);
}

TEST(Geometry, VecAngleEdges) {
  // Angles run from 0 up to 2π, so straight down is 3π/2 and not -π/2.
  EXPECT_DOUBLE_EQ(VecAngle(0, -1), 3 * kPi / 2);
  // Both parts are too small to give a direction; the result is exactly 0 and not π/4.
  EXPECT_EQ(VecAngle(1e-15, 1e-15), 0.0);
  EXPECT_EQ(VecAngle(1, 0), 0.0);
  EXPECT_DOUBLE_EQ(VecAngle(-1, 0), kPi);
  // Just below the x axis the angle must stay under a full turn and not round up to 2π.
  EXPECT_LT(VecAngle(1, -1e-9), 2 * kPi);
}

TEST(Geometry, RotationsAndDistances) {
  // The offset from the centre (1, 1) is (1, 0); a quarter turn makes it (0, 1), which gives (1,
  // 2).
  const WorldPoint p = RotPointDeg(2, 1, 1, 1, 90);
  EXPECT_NEAR(p.X, 1, 1e-12);
  EXPECT_NEAR(p.Y, 2, 1e-12);
  EXPECT_NEAR(RotX(2, 1, 1, 1, kPi), 0, 1e-12);
  EXPECT_NEAR(RotY(2, 1, 1, 1, kPi), 1, 1e-12);
  EXPECT_DOUBLE_EQ(Dist2P(1, 1, 4, 5), 5);
  // The tolerance lies between these two cases: 5e-13 in each coordinate still counts as the same
  // point, 3e-12 does not.
  EXPECT_TRUE(SamePoint(1, 1, 1 + 5e-13, 1 - 5e-13));
  EXPECT_FALSE(SamePoint(1, 1, 1 + 3e-12, 1));
}

TEST(Geometry, ArcEndTangentPoint) {
  // Quarter circle of radius 1 from 0° to 90°: tangents x = 1 and y = 1 meet at (1, 1).
  WorldPoint p = ArcEndTangentPoint(10, 20, 1, 1, 0, kPi / 2, 0);
  EXPECT_NEAR(p.X, 11, 1e-12);
  EXPECT_NEAR(p.Y, 21, 1e-12);
  // Tilted by 90°: the meeting point turns with the ellipse.
  p = ArcEndTangentPoint(0, 0, 2, 0.5, 0, kPi / 2, kPi / 2);
  // Radius 2 with flattening 0.5 has half axes 2 and 1, so the tangents meet at (2, 1) before the
  // tilt and at (-1, 2) after it.
  EXPECT_NEAR(p.X, -1, 1e-12);
  EXPECT_NEAR(p.Y, 2, 1e-12);
  // A half circle has parallel end tangents: the centre.
  p = ArcEndTangentPoint(3, 4, 1, 1, 0, kPi, 0);
  EXPECT_EQ(p.X, 3);
  EXPECT_EQ(p.Y, 4);
  // The sixth argument is the sweep, not the end angle. Starting at 45° and sweeping 180° gives
  // parallel tangents and so the centre; an arc that ended at 180° would have a meeting point.
  p = ArcEndTangentPoint(3, 4, 1, 1, kPi / 4, kPi, 0);
  EXPECT_EQ(p.X, 3);
  EXPECT_EQ(p.Y, 4);
}

// Code 0 means the line lies inside unchanged, 1 that it was shortened, and 2 that nothing is left
// to draw.
struct ClipRow {
  const char* name;
  double x1, y1, x2, y2;
  int code;
  double cx1, cy1, cx2, cy2;  // expected end points for codes 0 and 1
};

class ClipLineCase : public ::testing::TestWithParam<ClipRow> {};

TEST_P(ClipLineCase, AgainstWindow) {
  const ClipRow& r = GetParam();
  const ClipWindow w{0, 0, 20, 10};
  double x1 = r.x1, y1 = r.y1, x2 = r.x2, y2 = r.y2;
  ASSERT_EQ(ClipLine(x1, y1, x2, y2, w), r.code);
  // A rejected line has no end points to compare; the zeros in those rows only fill the fields.
  if (r.code == 2) return;
  EXPECT_NEAR(x1, r.cx1, 1e-12);
  EXPECT_NEAR(y1, r.cy1, 1e-12);
  EXPECT_NEAR(x2, r.cx2, 1e-12);
  EXPECT_NEAR(y2, r.cy2, 1e-12);
}

// In crosses_both_sides y rises by 1 for each 4 in x, so x = 0 gives 2.5 and x = 20 gives 7.5. In
// misses_corner_collapses the ends lie left and above, with no side in common, so only the
// clipping itself finds the miss: at x = 0 the line is already at y = 10.33, over the top.
INSTANTIATE_TEST_SUITE_P(Edges, ClipLineCase,
                         ::testing::Values(ClipRow{"enters_from_left", -10, 5, 10, 5, 1, 0, 5, 10, 5},
                                           ClipRow{"inside", 1, 1, 2, 2, 0, 1, 1, 2, 2},
                                           ClipRow{"wholly_left", -5, -5, -1, 20, 2, 0, 0, 0, 0},
                                           ClipRow{"on_left_edge", 0, 5, 0, 8, 2, 0, 0, 0, 0},
                                           ClipRow{"crosses_both_sides", -10, 0, 30, 10, 1, 0, 2.5, 20, 7.5},
                                           ClipRow{"enters_at_corner_region", -5, -5, 5, 5, 1, 0, 0, 5, 5},
                                           ClipRow{"vertical_through", 5, -3, 5, 30, 1, 5, 0, 5, 10},
                                           ClipRow{"misses_corner_collapses", -1, 9, 2, 13, 2, 0, 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Clip, OutcodeCountsEdgesAsOutside) {
  const ClipWindow w{0, 0, 20, 10};
  EXPECT_EQ(ClipOutcode(10, 5, w), 0);
  EXPECT_EQ(ClipOutcode(0, 5, w), 1);
  // The bits are 1 left, 2 right, 4 below and 8 above, and a corner point sets two of them.
  EXPECT_EQ(ClipOutcode(20, 10, w), 2 | 8);
  EXPECT_EQ(ClipOutcode(-1, -1, w), 1 | 4);
  EXPECT_EQ(ClipPoint(10, 5, w), 0);
  EXPECT_EQ(ClipPoint(10, 10, w), 2);
}

TEST(BlockTrans, PointAndLine) {
  // After the offset come the matrix rows: x' = 10 - 2y and y' = 20 + 2x, so (1, 0) goes to (10,
  // 22).
  const BlockTransform t{10, 20, 0, -2, 2, 0, 1.0};  // 90° turn, scale 2, moved by (10, 20)
  const WorldPoint p = TransformPoint(1, 0, t);
  EXPECT_DOUBLE_EQ(p.X, 10);
  EXPECT_DOUBLE_EQ(p.Y, 22);
  double x1 = 0, y1 = 0, x2 = 0, y2 = 1;
  TransformLine(x1, y1, x2, y2, t);
  EXPECT_DOUBLE_EQ(x1, 10);
  EXPECT_DOUBLE_EQ(y1, 20);
  EXPECT_DOUBLE_EQ(x2, 8);
  EXPECT_DOUBLE_EQ(y2, 20);
}

TEST(BlockTrans, TenMarkerTurnsWithBlock) {
  const BlockTransform turn{5, 5, 0, -1, 1, 0, 1.0};  // 90°
  PointPlacement t = TransformPoint(100, {1, 0, 3, 0.25, 2.0}, turn);
  EXPECT_DOUBLE_EQ(t.x, 5);
  EXPECT_DOUBLE_EQ(t.y, 6);
  EXPECT_EQ(t.code, 3);
  EXPECT_NEAR(t.angle, 0.25 + kPi / 2, 1e-12);
  EXPECT_EQ(t.scale, 2.0);
  const BlockTransform mirror{0, 0, -1, 0, 0, 1, 1.0};
  t = TransformPoint(100, {1, 0, 3, 0.25, 2.0}, mirror);
  EXPECT_NEAR(t.angle, 0.25 + 2 * kPi, 1e-12);  // axis turned by π, plus π for the mirror
  // With a first argument other than 100 here, the point is moved but its code, angle and scale
  // fall back to 0, 0 and 1.
  t = TransformPoint(1, {1, 0, 3, 0.25, 2.0}, turn);
  EXPECT_EQ(t.code, 0);
  EXPECT_EQ(t.angle, 0.0);
  EXPECT_EQ(t.scale, 1.0);
}

}  // namespace
}  // namespace renvola

namespace renvola {
namespace {

TEST(TransformText, PureMirrorKeepsSizesSwapsEndsDropsTypeDigits) {
  const BlockTransform mirror{0, 0, -1, 0, 0, 1, 1.0};
  const PlacedText m = TransformText({1, 2, 11, 2, 12345, 3, 4, 0.5}, mirror);
  // The mirror sends x = 1 to -1 and x = 11 to -11; the ends are then swapped so that the text
  // still runs towards larger x.
  EXPECT_DOUBLE_EQ(m.exact.x1, -11);
  EXPECT_DOUBLE_EQ(m.exact.x2, -1);
  EXPECT_DOUBLE_EQ(m.exact.y1, 2);
  EXPECT_DOUBLE_EQ(m.exact.sizeX, 3);
  EXPECT_DOUBLE_EQ(m.exact.sizeY, 4);
  EXPECT_DOUBLE_EQ(m.exact.spacing, 0.5);
  // The last three digits of the type are cleared, 12345 to 12000; below, type 7 becomes 0 in the
  // same way.
  EXPECT_EQ(m.exact.type, 12000u);
}

TEST(TransformText, TurnedAndScaledBlockMeasuresAlongAndAcross) {
  const double c = std::cos(0.3), s = std::sin(0.3);
  const BlockTransform t{5, 5, 2 * c, -3 * s, 2 * s, 3 * c, 1.0};  // scale 2 along x, 3 along y, turned
  const PlacedText m = TransformText({0, 0, 10, 0, 7, 1.5, 2.5, 0.25}, t);
  // Width and spacing grow with the scale along the base line, 1.5 * 2 and 0.25 * 2, and height
  // with the scale across it, 2.5 * 3.
  EXPECT_NEAR(m.exact.sizeX, 3.0, 1e-12);
  EXPECT_NEAR(m.exact.sizeY, 7.5, 1e-12);
  EXPECT_NEAR(m.exact.spacing, 0.5, 1e-12);
  EXPECT_EQ(m.exact.type, 0u);
  EXPECT_NEAR(m.exact.x2, 5 + 20 * c, 1e-12);

  // Identity shape: sizes follow only the divisor, the type stays.
  const PlacedText same = TransformText({0, 0, 10, 0, 7, 1.5, 0.00004, 0.123456}, {3, 4, 1, 0, 0, 1, 1.0});
  EXPECT_EQ(same.exact.type, 7u);
  EXPECT_DOUBLE_EQ(same.exact.x1, 3);
  EXPECT_DOUBLE_EQ(same.roundedSizeY, 0.0001);    // raised to the smallest size
  EXPECT_DOUBLE_EQ(same.roundedSpacing, 0.1235);  // half away from zero
}

TEST(TransformDimensionText, RecentresOnThePlacedBaseLine) {
  const BlockTransform turn{0, 0, 0, -2, 2, 0, 1.0};  // 90°, scale 2
  const PlacedText m = TransformDimensionText({0, 0, 10, 0, 0, 1, 1, 0}, u"123", turn);
  // Base line (0, 0)–(0, 20); three one-byte characters of width 2 / 2 = 1 each: 3 long.
  EXPECT_NEAR(m.exact.x1, 0, 1e-12);
  // The base line's middle is at y = 10, and half the text length of 3 on either side gives 8.5
  // and 11.5.
  EXPECT_NEAR(m.exact.y1, 8.5, 1e-12);
  EXPECT_NEAR(m.exact.y2, 11.5, 1e-12);
  // Unchanged shape: no re-centring.
  const PlacedText same = TransformDimensionText({0, 0, 10, 0, 0, 1, 1, 0}, u"123", {1, 1, 1, 0, 0, 1, 1.0});
  // The end is just moved, 10 + 1; centring a text 1.5 long would have put it at 6.75.
  EXPECT_DOUBLE_EQ(same.exact.x2, 11);
}

}  // namespace
}  // namespace renvola
