/*
 * Checks how SubstituteTextMacro replaces a text that consists of one code with its value: dates
 * and times, file names, memos and scales. The fixture fills the shared DocValues with known data,
 * then each case installs its own clock and scales before the call, so no result depends on the
 * day the tests run. Clock and DocValues outlive a test, so they are reset after use. A second
 * fixture measures how far a digit after a date code widens the date through the spacing that
 * comes back.
 */
#include "text/text_macros.h"

#include <gtest/gtest.h>

#include <cmath>

#include "jww/document_values.h"
#include "support/half_width.h"
#include "text/macro_clock.h"

namespace renvola {
namespace {

// The first day of Reiwa, so the era year is 1 and may be written 元. Hour 12 is the edge of the
// 12-hour clock, shown as 0.
constexpr LocalDateTime kReiwaDay{2019, 5, 1, 12, 30, 15};  // a Wednesday, past noon
// Month, day, hour, minute and second all have one digit, which makes the padding visible.
constexpr LocalDateTime kNewYear{2025, 1, 1, 9, 5, 7};      // 令和7年
// Differs from both clocks above, so a file code that read the current time by mistake would fail.
constexpr LocalDateTime kFileDate{2024, 3, 9, 8, 7, 5};     // odd seconds: shown as 4

struct MacroCase {
  const char* name;
  std::u16string text;
  std::u16string expected;
  // False when the text is no code and comes back unchanged. It can also be true for an unchanged
  // text, as with "%%" or a scale that cannot be shown.
  bool isMacro = true;
  LocalDateTime now = kReiwaDay;
  double groupScale = 1;
  double printScale = 1;
};

// Holds the state the codes read; the values that vary by case are set in the test body.
class TextMacroTest : public ::testing::TestWithParam<MacroCase> {
 protected:
  void SetUp() override {
    ResetDocValues();
    // Two folders and a name of three words, so that counting folders and counting words each have
    // several steps to take.
    DocValues.CurFileName = u"C:\\a\\b\\plan A 2024.jww";
    DocValues.CurFileDate = kFileDate;
    DocValues.CurMemo1 = u"memo one";
    DocValues.CurMemo2 = u"memo two";
    DocValues.CurMemo = u"memo one\u3000memo two";
    // Handed out as it stands by "_T", inner spaces included.
    DocValues.CurDrawTime = u"3 : 05";
  }
  void TearDown() override {
    SetMacroClock(nullptr);
    ResetDocValues();
  }
};

TEST_P(TextMacroTest, Value) {
  const MacroCase& c = GetParam();
  // The time is captured by value, so the installed clock does not depend on the case object.
  SetMacroClock([now = c.now] { return now; });
  // The scales are set here because SetUp has just reset them and does not know the case.
  DocValues.CurGLayScale = c.groupScale;
  DocValues.CurPrtScale = c.printScale;
  const MacroSubstitution out = SubstituteTextMacro(c.text, 2, 1);
  EXPECT_EQ(out.text, c.expected);
  EXPECT_EQ(out.isMacro, c.isMacro);
  // The spacing passed in must come back untouched; only a date with a widening digit changes it.
  EXPECT_EQ(out.sp, 1);
}

// The prefix picks the source and the padding. For the month, "$" gives "5", "&" gives " 5" and
// "%" gives "05", while "=" reads the file date. Year one of an era is 元 in the G and E codes but
// "01" in "%Y". The era year is the western year less 2018, so 2025 gives 7.
INSTANTIATE_TEST_SUITE_P(
    Dates, TextMacroTest,
    ::testing::Values(
        MacroCase{"EraDateFirstYear", u"$J", u"令和元年 5月 1日"},
        MacroCase{"EraDateOfFile", u"=J", u"令和6年 3月 9日"}, MacroCase{"WesternDate", u"%j", u"2019/ 5/ 1"},
        MacroCase{"EraYearZeroPadded", u"%Y", u"07", true, kNewYear},
        MacroCase{"EraYearDollarSpaceAfter", u"$Y", u"7 ", true, kNewYear},
        MacroCase{"EraYearAmpersandSpaceBefore", u"&Y", u" 7", true, kNewYear},
        MacroCase{"EraYearOneWithoutGan", u"%Y", u"01"}, MacroCase{"EraYearGan", u"$G", u"元"},
        MacroCase{"EraYearGanNotPadded", u"%E", u"元"}, MacroCase{"EraYearE", u"%E", u"07", true, kNewYear},
        MacroCase{"EraName", u"$GＧ", u"令和"}, MacroCase{"EraNameAndYear", u"$GＧＥ", u"令和7 ", true, kNewYear},
        MacroCase{"EraNameYearNen", u"%GＧＥＥ", u"令和元年"},
        MacroCase{"EraYearCombination", u"&GGEE", u" 7", true, kNewYear},
        MacroCase{"TwoDigitYear", u"$y", u"25", true, kNewYear},
        MacroCase{"TwoDigitYearLeadingZeroDropped", u"$y", u"7", true, {2007, 1, 1}},
        MacroCase{"TwoDigitYearSpaced", u"&y", u" 7", true, {2007, 1, 1}},
        MacroCase{"TwoDigitYearZeroKept", u"%y", u"07", true, {2007, 1, 1}}, MacroCase{"MonthAsIs", u"$m", u"5"},
        MacroCase{"MonthSpaced", u"&m", u" 5"}, MacroCase{"MonthZeroPadded", u"%m", u"05"},
        MacroCase{"DayOfFile", u"=d", u"09"}, MacroCase{"Weekday", u"$w", u"水"},
        MacroCase{"WeekdayCapital", u"%W", u"水"}, MacroCase{"WeekdayEnglish", u"$wa", u"WED"},
        MacroCase{"MonthEnglish", u"&ma", u"MAY"}, MacroCase{"AmPm", u"$n", u"PM"},
        MacroCase{"AmPmKanji", u"$N", u"後"}, MacroCase{"MorningKanji", u"$N", u"前", true, kNewYear},
        MacroCase{"NoonIsHourZero", u"$h", u"0"}, MacroCase{"NoonIsHourZeroPadded", u"%h", u"00"},
        MacroCase{"Hour24", u"$H", u"9", true, kNewYear}, MacroCase{"Hour24Padded", u"%H", u"09", true, kNewYear},
        MacroCase{"Minutes", u"%M", u"05", true, kNewYear}, MacroCase{"Seconds", u"$S", u"15"},
        MacroCase{"FileSecondsEven", u"=S", u"04"}, MacroCase{"DrawingTime", u"_T", u"3 : 05"}),
    [](const auto& info) { return std::string(info.param.name); });

// The digit after F climbs from the file: 1 is its folder b, 3 the drive, and anything higher
// stays at the drive. After "&fs" it picks a word, stopping at the last one, except that 10 gives
// the whole name. After "%f" one hexadecimal digit counts characters: a is 10 and yields "plan A
// 202", and f is 15, more than the 11 there are.
INSTANTIATE_TEST_SUITE_P(
    Files, TextMacroTest,
    ::testing::Values(
        MacroCase{"FullPath", u"%F", u"C:\\a\\b\\plan A 2024.jww"}, MacroCase{"FolderOfFile", u"%F1", u"b"},
        MacroCase{"Drive", u"$F3", u"C:"}, MacroCase{"AboveDrive", u"&F5", u"C:"},
        MacroCase{"Name", u"%f", u"plan A 2024.jww"}, MacroCase{"NameWithoutExtension", u"$f", u"plan A 2024"},
        MacroCase{"Word", u"&fs2", u"A"}, MacroCase{"WordPastLast", u"&fs7", u"2024"},
        MacroCase{"WholeNameByLargeNumber", u"&fs10", u"plan A 2024"}, MacroCase{"WordZeroStays", u"&fs0", u"&fs0"},
        MacroCase{"WordNotANumberStays", u"&fsx", u"&fsx"}, MacroCase{"LeadingCharacters", u"%f3", u"pla"},
        MacroCase{"LeadingCharactersHex", u"%fa", u"plan A 202"},
        MacroCase{"LeadingCharactersPastEnd", u"%ff", u"plan A 2024"},
        MacroCase{"FileDateSpaced", u"_f", u"2024/ 3/ 9"}, MacroCase{"FileDatePadded", u"=f", u"2024/03/09"},
        MacroCase{"FileDateTimeSpaced", u"_F", u"2024/ 3/ 9 08:07:04"},
        MacroCase{"FileDateTimePadded", u"=F", u"2024/03/09 08:07:04"}),
    [](const auto& info) { return std::string(info.param.name); });

// A scale of 50 prints as 1/50, and one below 1 is inverted: 0.5 gives 2/1, and 1 / 0.3 is rounded
// to 3.3. The print codes divide by the print scale first, so 100 and 2 give 50. Where no sensible
// ratio exists, the code itself is shown and still counts as a macro. That includes 1e-320, whose
// inverse overflows a double.
INSTANTIATE_TEST_SUITE_P(
    MemoAndScale, TextMacroTest,
    ::testing::Values(MacroCase{"Memo", u"%mm", u"memo one\u3000memo two"},
                      MacroCase{"MemoFirstLine", u"%m1", u"memo one"}, MacroCase{"MemoSecondLine", u"%m2", u"memo two"},
                      MacroCase{"GroupScale", u"%SS", u"1/50", true, kReiwaDay, 50},
                      MacroCase{"GroupScaleBare", u"%ss", u"50", true, kReiwaDay, 50},
                      MacroCase{"GroupScaleEnlarging", u"%SS", u"2/1", true, kReiwaDay, 0.5},
                      MacroCase{"GroupScaleEnlargingRounded", u"%ss", u"3.3", true, kReiwaDay, 0.3},
                      MacroCase{"PrintScale", u"%SP", u"1/50", true, kReiwaDay, 100, 2},
                      MacroCase{"PrintScaleBare", u"%sp", u"50", true, kReiwaDay, 100, 2},
                      MacroCase{"PrintScaleEnlarging", u"%SP", u"2/1", true, kReiwaDay, 1, 2},
                      MacroCase{"ZeroScaleShowsCode", u"%SS", u"%SS", true, kReiwaDay, 0},
                      MacroCase{"NegativeScaleShowsCode", u"%ss", u"%ss", true, kReiwaDay, -50},
                      MacroCase{"NaNScaleShowsCode", u"%SP", u"%SP", true, kReiwaDay, NAN},
                      MacroCase{"ZeroPrintScaleShowsCode", u"%SP", u"%SP", true, kReiwaDay, 100, 0},
                      MacroCase{"TinyScaleShowsCode", u"%SS", u"%SS", true, kReiwaDay, 1e-320}),
    [](const auto& info) { return std::string(info.param.name); });

// A code must make up the whole text, so words before or after it leave everything as it was. A
// date code tolerates six further characters, and "1234567" has seven. "%%" differs from the rest:
// its text is unchanged too, yet it is reported as a macro.
INSTANTIATE_TEST_SUITE_P(NotCodes, TextMacroTest,
                         ::testing::Values(MacroCase{"CodeAmongText", u"File %F", u"File %F", false},
                                           MacroCase{"CodeFollowedByText", u"%Fx", u"%Fx", false},
                                           MacroCase{"PrefixAlone", u"$", u"$", false},
                                           MacroCase{"UnknownLetters", u"$Q", u"$Q", false},
                                           MacroCase{"ModeLetterOfOtherPrefix", u"_m1", u"_m1", false},
                                           MacroCase{"LongDateSuffix", u"$J1234567", u"$J1234567", false},
                                           MacroCase{"DoublePercentStandsAsIs", u"%%a^u2", u"%%a^u2", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A date code followed by up to six characters draws the date; a digit from 1
// to 9 widens it by about that many half-width cells over its gaps.
struct WidthCase {
  const char* name;
  std::u16string text;
  // Counted in half-width cells, each as wide as half of the cell and its gap together.
  double extraHalfCells;
};

class DateWidthTest : public ::testing::TestWithParam<WidthCase> {
 protected:
  void SetUp() override {
    SetMacroClock([] { return kReiwaDay; });
  }
  void TearDown() override { SetMacroClock(nullptr); }
};

// The suffix may alter only the spacing, never the characters of the date.
TEST_P(DateWidthTest, WidensDate) {
  const WidthCase& c = GetParam();
  const double w = 2, sp = 1;
  // Prefix and letter alone give the date without its suffix, for comparison.
  const MacroSubstitution plain = SubstituteTextMacro(c.text.substr(0, 2), w, sp);
  const MacroSubstitution out = SubstituteTextMacro(c.text, w, sp);
  EXPECT_TRUE(out.isMacro);
  EXPECT_EQ(out.text, plain.text);
  // The same text measured with the new and the old spacing, so the difference is what the suffix
  // added.
  const double grown = SjisTextWidth(out.text, w, out.sp) - SjisTextWidth(out.text, w, sp);
  // For "$J3" that is 3 × (2 + 1) / 2 = 4.5, give or take one gap width.
  EXPECT_NEAR(grown, c.extraHalfCells * (w + sp) / 2, sp);
}

// Only a single digit widens the date. "12" and letters are accepted and dropped, so "$jump" is
// read as the date code "$j".
INSTANTIATE_TEST_SUITE_P(Suffixes, DateWidthTest,
                         ::testing::Values(WidthCase{"EraDateThree", u"$J3", 3},
                                           WidthCase{"WesternDateNine", u"=j9", 9},
                                           WidthCase{"TwelveIgnored", u"$J12", 0},
                                           WidthCase{"LettersIgnored", u"$Jabc", 0},
                                           WidthCase{"WordShortened", u"$jump", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// After the reset the file date is unset, and "=f" falls back to the clock instead of showing an
// empty date.
TEST(TextMacroClock, UnsetFileDateIsNow) {
  ResetDocValues();
  SetMacroClock([] { return kReiwaDay; });
  EXPECT_EQ(SubstituteTextMacro(u"=f", 2, 1).text, u"2019/05/01");
  // This test has no fixture, so it removes its clock itself.
  SetMacroClock(nullptr);
}

}  // namespace
}  // namespace renvola
