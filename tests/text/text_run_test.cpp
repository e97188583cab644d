// DrawTextRun: a run of characters, horizontal and vertical.
#include <gtest/gtest.h>

#include <numbers>

#include "text/text_surface.h"

namespace renvola {
namespace {

using renvola_test::RecordingTextSurface;

constexpr double kPi = std::numbers::pi;
const std::u16string kGothic = u"ＭＳ ゴシック";

TEST(DrawTextRun, CellsFollowEachOtherWithTheirSpacing) {
  RecordingTextSurface s;
  EXPECT_EQ(s.g.DrawTextRun(10, 50, 0, 10, 10, 2, 0, kGothic, u"AあB"), 0);
  ASSERT_EQ(s.rec.texts.size(), 3u);
  // A half-width cell and half a gap, then a full cell and a full gap.
  EXPECT_EQ(s.rec.texts[0].x, 10);
  EXPECT_EQ(s.rec.texts[1].x, 16);
  EXPECT_EQ(s.rec.texts[2].x, 28);
  for (const auto& t : s.rec.texts) {
    EXPECT_EQ(t.y, 40);  // the run's start is the bottom of its cells
    EXPECT_EQ(t.font.escapement, 0);
    EXPECT_EQ(t.font.faceName, kGothic);
  }
}

TEST(DrawTextRun, StyleBits) {
  RecordingTextSurface s;
  s.g.DrawTextRun(10, 50, 0, 10, 10, 0, 15, kGothic, u"A");
  s.g.DrawTextRun(10, 50, 0, 10, 10, 0, 0, kGothic, u"A");
  ASSERT_EQ(s.rec.texts.size(), 2u);
  const LogicalFont& styled = s.rec.texts[0].font;
  EXPECT_EQ(styled.weight, 700);
  EXPECT_TRUE(styled.italic && styled.underline && styled.strikeOut);
  const LogicalFont& plain = s.rec.texts[1].font;
  EXPECT_EQ(plain.weight, 400);
  EXPECT_FALSE(plain.italic || plain.underline || plain.strikeOut);
}

// A column running down the page: kanji stand upright, brackets lie along the
// column, small punctuation sits 0.4 of the height further across.
TEST(DrawTextRun, VerticalWriting) {
  RecordingTextSurface s(2, 200);
  EXPECT_EQ(s.g.DrawTextRun(50, 90, 3 * kPi / 2, 10, 10, 0, 0, u"@" + kGothic, u"漢（，"), 0);
  ASSERT_EQ(s.rec.texts.size(), 3u);
  EXPECT_EQ(s.rec.texts[0].font.escapement, 0);
  EXPECT_EQ(s.rec.texts[1].font.escapement, 2700);
  EXPECT_EQ(s.rec.texts[2].font.escapement, 0);
  EXPECT_EQ(s.rec.texts[0].font.faceName, kGothic);
  EXPECT_EQ(s.rec.texts[2].x - s.rec.texts[0].x, 8);   // 0.4 × 10 mm at 2 pixels per mm
  EXPECT_EQ(s.rec.texts[2].y - s.rec.texts[0].y, 40);  // two cells down the column
}

struct FaceCase {
  const char* name;
  std::u16string face;
  std::u16string faceUsed;
  int escapement;
};

class VerticalMarkTest : public ::testing::TestWithParam<FaceCase> {};

TEST_P(VerticalMarkTest, MarksTurnTheGlyphs) {
  const FaceCase& c = GetParam();
  RecordingTextSurface s;
  s.g.DrawTextRun(10, 50, 0, 10, 10, 0, 0, c.face, u"漢");
  ASSERT_EQ(s.rec.texts.size(), 1u);
  EXPECT_EQ(s.rec.texts[0].font.faceName, c.faceUsed);
  EXPECT_EQ(s.rec.texts[0].font.escapement, c.escapement);
}

INSTANTIATE_TEST_SUITE_P(Faces, VerticalMarkTest,
                         ::testing::Values(FaceCase{"Horizontal", u"F", u"F", 0}, FaceCase{"EmptyFace", u"", u"", 0},
                                           FaceCase{"OneMark", u"@F", u"F", 900},
                                           FaceCase{"TwoMarks", u"@@F", u"F", 1800},
                                           FaceCase{"MarkAlone", u"@", u"", 900},
                                           FaceCase{"FourMarksAtMost", u"@@@@@F", u"@F", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DrawTextRun, BlankSmallAndLarge) {
  RecordingTextSurface s;
  EXPECT_EQ(s.g.DrawTextRun(10, 50, 0, 10, 10, 0, 0, kGothic, u" \u3000 "), 2);
  EXPECT_TRUE(s.rec.calls.empty());
  EXPECT_EQ(s.g.DrawTextRun(10, 50, 0, 1.5, 10, 0, 0, kGothic, u"AB"), 2);  // 1.5 pixels high: a dot
  EXPECT_EQ(s.rec.calls, std::vector<std::string>{"Line"});
  EXPECT_EQ(s.g.DrawTextRun(10, 50, 0, 3001, 10, 0, 0, kGothic, u"AB"), 1);
  EXPECT_EQ(s.g.DrawTextRun(10, 50, 0, 10, 3001, 0, 0, kGothic, u"AB"), 1);
  EXPECT_EQ(s.g.DrawTextRun(200, 50, 0, 10, 10, 0, 0, kGothic, u"AB"), 1);  // every cell outside
  EXPECT_TRUE(s.rec.texts.empty());
}

}  // namespace
}  // namespace renvola
