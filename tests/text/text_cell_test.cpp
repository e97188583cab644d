// DrawTextCell: one character cell.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "text/text_surface.h"

namespace renvola {
namespace {

using renvola_test::RecordingTextSurface;

constexpr double kPi = std::numbers::pi;

// A 10 × 10 cell anchored at (20, 20) at scale 1 over a 100-pixel view:
// screen y = 100 - world y.
struct AnchorCase {
  // Becomes the test's name suffix, so it must be unique and hold only letters, digits or
  // underscores.
  const char* name;
  std::u16string s;
  int Fm;
  double h;
  double a;
  int x, y;  // top-left corner written
};

class CellAnchorTest : public ::testing::TestWithParam<AnchorCase> {};

// The anchor lies at screen (20, 80), because world y 20 is 80 rows down a 100-pixel view.
// ASSERT_EQ stops the test before element 0 of an empty list could be read.
TEST_P(CellAnchorTest, TopLeftCorner) {
  const AnchorCase& c = GetParam();
  RecordingTextSurface s;
  EXPECT_EQ(s.g.DrawTextCell(20, 20, c.h, 10, c.a, c.Fm, c.s), 0);
  ASSERT_EQ(s.rec.texts.size(), 1u);
  EXPECT_EQ(s.rec.texts[0].x, c.x);
  EXPECT_EQ(s.rec.texts[0].y, c.y);
}

// A full cell standing on its anchor reaches 10 pixels up, so its top is row 70; centred on the
// anchor it is row 75. "A" is only 5 pixels wide, so anchored at the right it starts at 20 - 5 =
// 15. After a quarter turn the cell's up direction points left, which moves the corner to x = 10
// on row 80.
INSTANTIATE_TEST_SUITE_P(Anchors, CellAnchorTest,
                         ::testing::Values(AnchorCase{"BottomLeft", u"あ", 0, 10, 0, 20, 70},
                                           AnchorCase{"BottomCentre", u"あ", 1, 10, 0, 15, 70},
                                           AnchorCase{"BottomRight", u"あ", 2, 10, 0, 10, 70},
                                           AnchorCase{"Middle", u"あ", 4, 10, 0, 15, 75},
                                           AnchorCase{"TopLeft", u"あ", 6, 10, 0, 20, 80},
                                           AnchorCase{"TopRight", u"あ", 8, 10, 0, 10, 80},
                                           AnchorCase{"UnknownCodeIsBottomLeft", u"あ", 9, 10, 0, 20, 70},
                                           AnchorCase{"NegativeHeightFlipsBottomToTop", u"あ", 0, -10, 0, 20, 80},
                                           AnchorCase{"NegativeHeightFlipsTopToBottom", u"あ", 7, -10, 0, 15, 70},
                                           AnchorCase{"HalfWidthCellIsHalf", u"A", 2, 10, 0, 15, 70},
                                           AnchorCase{"TurnedQuarter", u"あ", 0, 10, kPi / 2, 10, 80}),
                         [](const auto& info) { return std::string(info.param.name); });

// The weight, slant and face come from the font already set on the canvas; the cell replaces the
// size and the angle.
TEST(DrawTextCell, FontOfTheCell) {
  RecordingTextSurface s;
  LogicalFont bold;
  bold.weight = 700;
  bold.italic = true;
  // Longer than a Windows LOGFONT can hold: 31 characters and a terminator.
  bold.faceName = std::u16string(40, u'F');
  s.rec.SetFont(bold);
  s.g.DrawTextCell(50, 50, 12.4, 10.6, kPi / 2, 4, u"あ");
  s.g.DrawTextCell(50, 50, 12.4, 10.6, -kPi / 2, 4, u"A");
  // One character made of two UTF-16 units, which must still be written as a single cell.
  s.g.DrawTextCell(50, 50, 12.4, 10.6, 0, 4, u"\U00020B9F");
  ASSERT_EQ(s.rec.texts.size(), 3u);
  const LogicalFont& full = s.rec.texts[0].font;
  EXPECT_EQ(full.height, 12);
  EXPECT_EQ(full.width, 5);  // 10.6 pixels round to 11, halved towards zero: the half-width width
  // In tenths of a degree, counter-clockwise, so a turn of pi / 2 gives 900 and the negative turn
  // below gives -900.
  EXPECT_EQ(full.escapement, 900);
  EXPECT_EQ(full.weight, 700);
  EXPECT_TRUE(full.italic);
  EXPECT_EQ(full.faceName.size(), 31u);
  EXPECT_EQ(full.charSet, 1);
  const LogicalFont& half = s.rec.texts[1].font;
  EXPECT_EQ(half.width, 5);  // 5.3 pixels
  EXPECT_EQ(half.escapement, -900);
  EXPECT_EQ(s.rec.texts[2].font.charSet, 77);  // beyond the basic plane
}

struct CullCase {
  const char* name;
  double x, y, size;
  // The return code: 0 when the cell is written, 1 when it is dropped as outside.
  int expected;
};

class CellCullTest : public ::testing::TestWithParam<CullCase> {};

// A square cell anchored at its bottom-left corner over the 100 × 100 view.
TEST_P(CellCullTest, DrawnUnlessBeyondOneEdge) {
  const CullCase& c = GetParam();
  RecordingTextSurface s;
  EXPECT_EQ(s.g.DrawTextCell(c.x, c.y, c.size, c.size, 0, 0, u"あ"), c.expected);
  EXPECT_EQ(s.rec.texts.size(), c.expected == 0 ? 1u : 0u);
}

// A cell is dropped when it lies wholly past one edge. AboveView spans x from -50 to 150 but
// starts at y 101, above the top at 100. Testing whether some corner is inside would wrongly drop
// CoversTheView, whose corners run from -10 to 190.
INSTANTIATE_TEST_SUITE_P(Culling, CellCullTest,
                         ::testing::Values(CullCase{"Inside", 40, 40, 10, 0}, CullCase{"RightOfView", 101, 40, 10, 1},
                                           CullCase{"AboveView", -50, 101, 200, 1},
                                           CullCase{"OverOneCorner", 95, 95, 10, 0},
                                           // Every corner outside, the view inside the cell.
                                           CullCase{"CoversTheView", -10, -10, 200, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DrawTextCell, BlankDrawsNothingTinyIsADot) {
  RecordingTextSurface s;
  for (const std::u16string blank : {u"", u" ", u"\u3000"}) EXPECT_EQ(s.g.DrawTextCell(50, 50, 10, 10, 0, 0, blank), 2);
  // Checked before the tiny cell is drawn, since that call does reach the canvas.
  EXPECT_TRUE(s.rec.calls.empty());
  EXPECT_EQ(s.g.DrawTextCell(50, 50, 10, 4, 0, 0, u"A"), 2);  // a 2-pixel half-width cell
  EXPECT_TRUE(s.rec.texts.empty());
  ASSERT_EQ(s.rec.lines.size(), 1u);
  EXPECT_EQ(s.rec.lines[0].from.x, 50);
  // The dot sits at the cell's top-left corner: the anchor is on row 50 and the cell is 10 high.
  EXPECT_EQ(s.rec.lines[0].from.y, 40);
}

// Every ordered comparison with NaN is false, so a check for "outside" alone would let such a cell
// through. An infinite angle leads to the same place, as its sine and cosine are NaN.
TEST(DrawTextCell, NotANumberDrawsNothing) {
  RecordingTextSurface s;
  EXPECT_EQ(s.g.DrawTextCell(NAN, 50, 10, 10, 0, 0, u"A"), 1);
  EXPECT_EQ(s.g.DrawTextCell(50, 50, 10, 10, INFINITY, 0, u"A"), 1);
  EXPECT_TRUE(s.rec.calls.empty());
}

}  // namespace
}  // namespace renvola
