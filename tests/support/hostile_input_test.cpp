// Every text routine of the support library takes any text: hostile inputs
// give some answer, never a crash, a hang or an exception.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/dimension_value.h"
#include "support/file_helpers.h"
#include "support/half_width.h"
#include "support/image_text.h"
#include "support/numbers.h"
#include "support/sjis.h"
#include "support/text_ops.h"

namespace renvola {
namespace {

struct HostileText {
  const char* name;
  std::u16string text;
};

// The prefix is put in front once and is not repeated, so Repeat(u"F", 100, u"$") is a single
// dollar sign followed by a hundred digits.
std::u16string Repeat(const std::u16string& piece, std::size_t times, const std::u16string& prefix = u"") {
  std::u16string out = prefix;
  for (std::size_t i = 0; i < times; ++i) out += piece;
  return out;
}

class HostileTextTest : public ::testing::TestWithParam<HostileText> {};

TEST_P(HostileTextTest, EveryTextRoutineAnswers) {
  const std::u16string& s = GetParam().text;
  // Calls whose result is dropped are here just to return without throwing; the rest also hold a
  // bound. ToFullWidth may shorten a text by merging voice marks but must not lengthen it, and
  // case conversion must keep the length. The Shift-JIS round trip is empty exactly when the text
  // is empty or starts with a NUL, because the text ends at the first NUL. For an empty text, size
  // - 1 is -1, so that index is tried twice.
  EXPECT_NO_THROW({
    IsHalfWidth(s);
    for (std::ptrdiff_t i : {std::ptrdiff_t{-1}, std::ptrdiff_t{0}, static_cast<std::ptrdiff_t>(s.size()) - 1,
                             static_cast<std::ptrdiff_t>(s.size())})
      SurrogateKind(s, i);
    EXPECT_TRUE(std::isfinite(SjisTextWidth(s, 2, 1)));
    EXPECT_TRUE(std::isfinite(TextUnits(s, 2, 1)));
    EXPECT_GE(HalfWidthUnits(s), 0);
    EXPECT_LE(ToFullWidth(s).size(), s.size());
    OnlySpaces(s);
    char16_t buf[8];
    CopyToCharArray(buf, sizeof buf / sizeof buf[0], s);
    EXPECT_EQ(UpperText(s).size(), s.size());
    EXPECT_EQ(LowerText(s).size(), s.size());
    TextIndexOf(s, s);
    TextIndexOf(u"ｶﾞ", s);
    TextMid(s, 3);
    TextMid(s, -5, 1000000);
    NthWord(s, 1);
    NthWord(s, 1000);
    PathParts parts;
    EXPECT_LE(SplitPath(s, parts), 80);
    TextToHex(s);
    StrToIntZero(s);
    EXPECT_TRUE(std::isfinite(StrToFloatZero(s)));
    ParseImageText(s);
    ParseImageText(u"^@BM" + s);
    ParseImageText(u"^@BM" + s + u"," + s + u"," + s);
    EXPECT_EQ(AnsiBytesToStr(StrToAnsiBytes(s)).empty(), s.empty() || s[0] == 0);
    AnsiByteLength(s);
    StripCtrl(s);
    std::uint8_t field[5];
    StrToAnsiField(s, sizeof field, field);
    const std::string path = StrToUtf8Bytes(s);
    ExtractDir(path);
    ExtractName(path);
    ExtractExtLower(path);
    ChangeExt(path, path);
    IncludePathDelim(path);
  });
}

// The text with a NUL inside passes its length of 8, since building it from the bare pointer would
// stop at the NUL. Texts that start with ^@BM carry the image marker, so the parser gets as far as
// splitting their fields. The long repeats, up to 100,000 units, would show a routine whose time
// grows too fast with length.
INSTANTIATE_TEST_SUITE_P(
    Support, HostileTextTest,
    ::testing::Values(HostileText{"Empty", u""}, HostileText{"Nul", std::u16string(1, u'\0')},
                      HostileText{"NulInside", std::u16string(u"a\0^@BM,1", 8)}, HostileText{"LoneHigh", u"\xD800"},
                      HostileText{"LoneLow", u"\xDC00"}, HostileText{"SwappedPair", u"\xDC00\xD800"},
                      HostileText{"HighAtEnd", u"ab\xDBFF"}, HostileText{"NonCharacters", u"\xFFFF\xFFFE\xFEFF"},
                      HostileText{"Controls", u"\x01\x02\t\r\n\x1b\x7f"},
                      HostileText{"OnlySeparators", Repeat(u"\\/", 500)}, HostileText{"OnlySpaces", Repeat(u" ", 1000)},
                      HostileText{"OnlyCommas", Repeat(u",", 1000, u"^@BM")},
                      HostileText{"VoicedMarksOnly", Repeat(u"ﾞﾟ", 1000)},
                      HostileText{"LongKana", Repeat(u"ｶﾞ", 50000)}, HostileText{"LongDigits", Repeat(u"9", 5000)},
                      HostileText{"Dollar", u"$"}, HostileText{"HexOverflow", Repeat(u"F", 100, u"$")},
                      HostileText{"ExponentOverflow", u"1e99999999999999999999"}, HostileText{"Signs", u"+-+-.e"},
                      HostileText{"MixedScripts", u"Ａß\U0001F600ｱ図\\"},
                      HostileText{"Unmappable", Repeat(u"\U0001F600\u0E01", 100)}),
    [](const auto& info) { return info.param.name; });

TEST(HostileNumbers, ExtremeValuesFormat) {
  // lowest() is the most negative double, while min() is the smallest positive normal one, hence
  // the minus sign in front of it. denorm_min() is smaller still.
  const double values[] = {std::numeric_limits<double>::max(),
                           std::numeric_limits<double>::lowest(),
                           std::numeric_limits<double>::denorm_min(),
                           -std::numeric_limits<double>::min(),
                           std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN(),
                           0.0,
                           -0.0};
  for (double v : values) {
    EXPECT_FALSE(FloatToText(v).empty());
    // -100 and 100 lie far outside any useful number of decimals, so the formatters must limit the
    // count themselves.
    for (int n : {-100, 0, 9, 100}) {
      EXPECT_FALSE(FormatFixed(n, v).empty());
      EXPECT_FALSE(FormatNumber(n, v).empty());
      RoundDecimal(n, 2, v);
    }
    // The same extreme value goes into all ten floating-point arguments at once. The text is not
    // checked; the call just has to return.
    for (int format : {0, 0xFFFF, 0x20C0, -1}) DimensionValueText(format, 0xFFFF, 0, 0, v, v, v, v, v, v, v, v, v, v);
  }
  // Both values are cut to 15 significant digits: the largest double, about
  // 1.7976931348623157E308, rounds to 1.79769313486232E308.
  EXPECT_EQ(FloatToText(std::numeric_limits<double>::max()), u"1.79769313486232E308");
  EXPECT_EQ(FloatToText(std::numeric_limits<double>::denorm_min()), u"4.94065645841247E-324");
}

}  // namespace
}  // namespace renvola
