#include "support/half_width.h"

#include <gtest/gtest.h>

namespace renvola {
namespace {

TEST(Hankaku, IsHankakuOfOneCharacter) {
  EXPECT_TRUE(IsHalfWidth(u"A"));
  EXPECT_TRUE(IsHalfWidth(u"ｱ"));
  EXPECT_TRUE(IsHalfWidth(u"~"));
  EXPECT_TRUE(IsHalfWidth(u" "));
  EXPECT_TRUE(IsHalfWidth(u"ﾟ"));
  EXPECT_FALSE(IsHalfWidth(u"あ"));
  EXPECT_FALSE(IsHalfWidth(u""));
  EXPECT_FALSE(IsHalfWidth(u"\U00020B9F"));  // a surrogate pair
  EXPECT_FALSE(IsHalfWidth(u"\x1f"));
  EXPECT_FALSE(IsHalfWidth(u"\x7f"));
  EXPECT_FALSE(IsHalfWidth(u"｠"));  // U+FF60, just before the half-width katakana
}

TEST(Hankaku, SurrogateKind) {
  const std::u16string text =
      u"A\U00020B9F\xD800"
      u"B\xDC00";
  EXPECT_EQ(SurrogateKind(text, -1), -1);
  EXPECT_EQ(SurrogateKind(text, 0), 0);
  EXPECT_EQ(SurrogateKind(text, 1), 1);
  EXPECT_EQ(SurrogateKind(text, 2), 2);
  EXPECT_EQ(SurrogateKind(text, 3), 0);  // a high surrogate without its low one
  EXPECT_EQ(SurrogateKind(text, 5), 0);  // a low surrogate without its high one
  EXPECT_EQ(SurrogateKind(text, 6), -1);
}

struct WidthCase {
  const char* name;
  std::u16string text;
  double w;
  double sp;
  double expected;
};

class SjisTextWidthTest : public ::testing::TestWithParam<WidthCase> {};

TEST_P(SjisTextWidthTest, Width) {
  const WidthCase& c = GetParam();
  EXPECT_DOUBLE_EQ(SjisTextWidth(c.text, c.w, c.sp), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Hankaku, SjisTextWidthTest,
                         ::testing::Values(WidthCase{"HalfWidth", u"AB", 2, 1, 2.5},
                                           WidthCase{"FullWidth", u"あい", 2, 1, 5}, WidthCase{"Empty", u"", 2, 1, 0},
                                           WidthCase{"Mixed", u"Aあ", 2, 1, 1 + 0.5 + 2},
                                           WidthCase{"HalfWidthKanaIsOneByte", u"ｱ", 2, 1, 1},
                                           // Without a code page 932 form a character becomes one "?" byte.
                                           WidthCase{"UnmappableIsHalfWidth", u"\U0001F600", 2, 1, 1}),
                         [](const auto& info) { return info.param.name; });

class MojiLengthTest : public ::testing::TestWithParam<WidthCase> {};

TEST_P(MojiLengthTest, Width) {
  const WidthCase& c = GetParam();
  EXPECT_DOUBLE_EQ(TextUnits(c.text, c.w, c.sp), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Hankaku, MojiLengthTest,
                         ::testing::Values(WidthCase{"GapAfterHalfWidth", u"Aあ", 0, 1, 0.5},
                                           WidthCase{"GapAfterFullWidth", u"あA", 0, 1, 1},
                                           WidthCase{"CellsWithoutSpacing", u"Aあ", 1, 0, 1.5},
                                           WidthCase{"Empty", u"", 1, 1, 0},
                                           WidthCase{"SurrogatePairIsOneFullWidth", u"\U00020B9FA", 2, 1, 2 + 1 + 1},
                                           WidthCase{"ControlTakesNoCellButAGap", u"A\tB", 2, 2, 1 + 1 + 0 + 2 + 1}),
                         [](const auto& info) { return info.param.name; });

TEST(Hankaku, HankakuUnitsLeavesOutTheLastCharacter) {
  EXPECT_EQ(HalfWidthUnits(u"AあB"), 3);
  EXPECT_EQ(HalfWidthUnits(u"Bあ"), 1);
  EXPECT_EQ(HalfWidthUnits(u""), 0);
  EXPECT_EQ(HalfWidthUnits(u"A"), 0);
  EXPECT_EQ(HalfWidthUnits(u"\tAB"), 1);
  EXPECT_EQ(HalfWidthUnits(u"A\U00020B9F"), 3);  // the pair ending the text still counts
}

struct ZenkakuCase {
  const char* name;
  std::u16string text;
  std::u16string expected;
};

class ToZenkakuTest : public ::testing::TestWithParam<ZenkakuCase> {};

TEST_P(ToZenkakuTest, Converts) { EXPECT_EQ(ToFullWidth(GetParam().text), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(
    Hankaku, ToZenkakuTest,
    ::testing::Values(ZenkakuCase{"VoicedKanaAndDigits", u"ｶﾞ12.5", u"ガ１２．５"},
                      ZenkakuCase{"SemiVoicedMark", u"ﾟ", u"°"}, ZenkakuCase{"VoicedMark", u"ﾞ", u"゛"},
                      ZenkakuCase{"Backslash", u"\\", u"￥"}, ZenkakuCase{"Quotes", u"\"'", u"”’"},
                      ZenkakuCase{"Space", u" ", u"　"}, ZenkakuCase{"Tilde", u"~", u"～"},
                      ZenkakuCase{"Letters", u"Az", u"Ａｚ"}, ZenkakuCase{"HalfWidthPeriod", u"｡", u"。"},
                      ZenkakuCase{"SemiVoicedPa", u"ﾊﾟ", u"パ"}, ZenkakuCase{"Vu", u"ｳﾞ", u"ヴ"},
                      ZenkakuCase{"NoSemiVoicedKa", u"ｶﾟ", u"カ°"},
                      // "ｶﾞ" then "ﾞ": pairs are matched whole, never across neighbours.
                      ZenkakuCase{"PairsNotAcrossNeighbours", u"ｶﾞﾞ", u"ガ゛"},
                      ZenkakuCase{"OutsideTablesUnchanged", u"あ\tφ\U00020B9F", u"あ\tφ\U00020B9F"},
                      ZenkakuCase{"Empty", u"", u""}),
    [](const auto& info) { return info.param.name; });

TEST(Hankaku, RemoveSpaces) {
  EXPECT_EQ(RemoveSpaces(u" a　b\t\r\nc "), u"abc");
  EXPECT_EQ(RemoveSpaces(u"　 \x01"), u"");
}

TEST(Hankaku, CopyToCharArrayTerminates) {
  char16_t buf[4] = {u'x', u'x', u'x', u'x'};
  CopyToCharArray(buf, 4, u"abcdef");
  EXPECT_EQ(std::u16string(buf), u"abc");
  CopyToCharArray(buf, 4, u"a");
  EXPECT_EQ(std::u16string(buf), u"a");
  CopyToCharArray(buf, 1, u"abc");
  EXPECT_EQ(buf[0], 0);
  buf[0] = u'y';
  CopyToCharArray(buf, 0, u"abc");
  EXPECT_EQ(buf[0], u'y');
}

}  // namespace
}  // namespace renvola
