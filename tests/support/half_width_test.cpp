/*
 * Checks the routines that classify, measure and convert half-width and full-width text. A
 * half-width character takes half of the cell width w and half of the spacing sp, a full-width one
 * takes both whole, and no gap follows the last character. Table-driven suites feed literal cases
 * to the width and conversion routines. One further test compares SjisTextWidth with a plain
 * reference walk over the encoded bytes, on seeded random texts and on nearly the whole Basic
 * Multilingual Plane.
 */
#include "support/half_width.h"

#include <gtest/gtest.h>

#include <iterator>
#include <random>

#include "support/sjis.h"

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
  // 0x1F and 0x7F sit just outside printable ASCII, so together with the space and the tilde above
  // they pin both ends of the accepted range.
  EXPECT_FALSE(IsHalfWidth(u"\x1f"));
  EXPECT_FALSE(IsHalfWidth(u"\x7f"));
  EXPECT_FALSE(IsHalfWidth(u"｠"));  // U+FF60, just before the half-width katakana
}

TEST(Hankaku, SurrogateKind) {
  // The literal is split because a hex escape takes every hex digit after it: "\xD800B" would read
  // the B as part of the number. The units are A at 0, the pair at 1 and 2, the lone high
  // surrogate at 3, B at 4 and the lone low one at 5, so index 6 is just past the end.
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

// Shared by the SjisTextWidth and TextUnits suites. The name becomes the test's suffix, so
// GoogleTest needs it to be alphanumeric and unique within its suite.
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

// With w = 2 and sp = 1, "AB" gives 1 + 0.5 + 1 = 2.5 and two full-width characters give 2 + 1 + 2
// = 5. In a mixed text the gap takes its size from the character before it.
INSTANTIATE_TEST_SUITE_P(Hankaku, SjisTextWidthTest,
                         ::testing::Values(WidthCase{"HalfWidth", u"AB", 2, 1, 2.5},
                                           WidthCase{"FullWidth", u"あい", 2, 1, 5}, WidthCase{"Empty", u"", 2, 1, 0},
                                           WidthCase{"Mixed", u"Aあ", 2, 1, 1 + 0.5 + 2},
                                           WidthCase{"HalfWidthKanaIsOneByte", u"ｱ", 2, 1, 1},
                                           // Without a code page 932 form a character becomes one "?" byte.
                                           WidthCase{"UnmappableIsHalfWidth", u"\U0001F600", 2, 1, 1}),
                         [](const auto& info) { return info.param.name; });

// The width is laid out on the text's Shift-JIS bytes; worked out unit by unit
// it must come to the same sum, whatever the units and their neighbours.
TEST(Hankaku, SjisTextWidthIsTheWalkOverTheBytes) {
  const auto walk = [](const std::u16string& text, double w, double sp) {
    const Bytes bytes = StrToAnsiBytes(text);
    double width = 0;
    // The index moves on by one or two bytes inside the loop. A lead byte at the very end carries
    // it past the size, which the gap test below treats as the end, so no gap is added.
    for (std::size_t i = 0; i < bytes.size();) {
      const bool lead = IsSjisLeadByte(bytes[i]);
      width += lead ? w : w / 2;
      i += lead ? 2 : 1;
      if (i < bytes.size()) width += lead ? sp : sp / 2;
    }
    return width;
  };
  // ASCII, U+0080 (one byte in the lead range), Latin without a form, half-width kana,
  // kanji, the user-defined area, a pair, lone surrogates both ways round.
  const std::u16string units[] = {u"A",      u"\u0080",     u"\u00A5", u"\u0100", u"ｱ",  u"漢",
                                  u"\uE000", u"\U00020B9F", u"\xD800", u"\xDC00", u"　", u"\t"};
  // A fixed seed, and plain remainders instead of a library distribution, give the same 2000 texts
  // on every run, so a failure can be repeated.
  std::mt19937 random(7);
  for (int n = 0; n < 2000; ++n) {
    std::u16string text;
    const int length = static_cast<int>(random() % 6);
    for (int k = 0; k < length; ++k) text += units[random() % std::size(units)];
    // The comparison is exact although 0.7 has no exact binary form, so adding the same widths in
    // an order that rounds differently can fail here.
    EXPECT_EQ(SjisTextWidth(text, 3, 0.7), walk(text, 3, 0.7)) << StrToUtf8Bytes(text);
  }
  // Every unit of the Basic Multilingual Plane outside the surrogates, between two kanji.
  for (char32_t c = 0x80; c <= 0xFFFF; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    std::u16string text = u"漢";
    text += static_cast<char16_t>(c);
    // The A gives a character whose single byte lies in the lead range a neighbour that the walk
    // takes as its trail byte.
    text += u'A';
    ASSERT_EQ(SjisTextWidth(text, 2, 1), walk(text, 2, 1)) << static_cast<unsigned>(c);
  }
}

class MojiLengthTest : public ::testing::TestWithParam<WidthCase> {};

TEST_P(MojiLengthTest, Width) {
  const WidthCase& c = GetParam();
  EXPECT_DOUBLE_EQ(TextUnits(c.text, c.w, c.sp), c.expected);
}

// Setting w or sp to 0 isolates the gaps or the cells. For "A\tB" with both at 2, the sum is 1 for
// A, 1 for its gap, 0 for the tab, 2 for the tab's full gap and 1 for B.
INSTANTIATE_TEST_SUITE_P(Hankaku, MojiLengthTest,
                         ::testing::Values(WidthCase{"GapAfterHalfWidth", u"Aあ", 0, 1, 0.5},
                                           WidthCase{"GapAfterFullWidth", u"あA", 0, 1, 1},
                                           WidthCase{"CellsWithoutSpacing", u"Aあ", 1, 0, 1.5},
                                           WidthCase{"Empty", u"", 1, 1, 0},
                                           WidthCase{"SurrogatePairIsOneFullWidth", u"\U00020B9FA", 2, 1, 2 + 1 + 1},
                                           WidthCase{"ControlTakesNoCellButAGap", u"A\tB", 2, 2, 1 + 1 + 0 + 2 + 1}),
                         [](const auto& info) { return info.param.name; });

TEST(Hankaku, HankakuUnitsLeavesOutTheLastCharacter) {
  // A counts 1 and あ counts 2; the closing B is left out, which gives 3.
  EXPECT_EQ(HalfWidthUnits(u"AあB"), 3);
  EXPECT_EQ(HalfWidthUnits(u"Bあ"), 1);
  EXPECT_EQ(HalfWidthUnits(u""), 0);
  EXPECT_EQ(HalfWidthUnits(u"A"), 0);
  // The tab adds nothing, A adds 1 and the last B is left out.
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

// A kana and its voice mark merge into one character, so the six units of "ｶﾞ12.5" become five. A
// mark that cannot join the kana before it is converted by itself, as in "ｶﾟ".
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

TEST(Hankaku, OnlySpaces) {
  EXPECT_FALSE(OnlySpaces(u" a　b\t\r\nc "));
  // Control characters count as blank here, and so does the ideographic space.
  EXPECT_TRUE(OnlySpaces(u"　 \x01"));
  EXPECT_TRUE(OnlySpaces(u""));
}

TEST(Hankaku, CopyToCharArrayTerminates) {
  // Filling the buffer beforehand makes a missing terminator visible, since no zero is there by
  // chance. The size passed includes the terminator, so 4 leaves room for three characters.
  char16_t buf[4] = {u'x', u'x', u'x', u'x'};
  CopyToCharArray(buf, 4, u"abcdef");
  EXPECT_EQ(std::u16string(buf), u"abc");
  CopyToCharArray(buf, 4, u"a");
  EXPECT_EQ(std::u16string(buf), u"a");
  CopyToCharArray(buf, 1, u"abc");
  EXPECT_EQ(buf[0], 0);
  // The marker shows that a size of 0 writes nothing, not even the terminator.
  buf[0] = u'y';
  CopyToCharArray(buf, 0, u"abc");
  EXPECT_EQ(buf[0], u'y');
}

}  // namespace
}  // namespace renvola
