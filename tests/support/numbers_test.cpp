/*
 * Checks the conversions between numbers and text, and decimal rounding. The parsing suites expect
 * 0 for any text that is not entirely a valid number in range. The formatting tests fix the
 * digits, separators and rounding of the output, and one test repeats a few conversions under a
 * comma-decimal locale. That test changes state of the whole process and has to put it back before
 * it ends.
 */
#include "support/numbers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <locale>

namespace renvola {
namespace {

struct IntCase {
  const char* name;
  std::u16string text;
  int expected;
};

class StrToIntZeroTest : public ::testing::TestWithParam<IntCase> {};

TEST_P(StrToIntZeroTest, Parses) { EXPECT_EQ(StrToIntZero(GetParam().text), GetParam().expected); }

// Hexadecimal input is read as a 32-bit pattern, so $FFFFFFFF is -1. Leading zeros do not count
// towards its length: $0000000010 is 16, while $100000000 needs 33 bits and gives 0. The smallest
// int is written as a subtraction because 2147483648 does not fit an int.
INSTANTIATE_TEST_SUITE_P(
    Numbers, StrToIntZeroTest,
    ::testing::Values(IntCase{"Plain", u"123", 123}, IntCase{"Negative", u"-45", -45}, IntCase{"Plus", u"+7", 7},
                      IntCase{"LeadingZeros", u"007", 7}, IntCase{"Hex", u"$1F", 31}, IntCase{"HexLower", u"$ff", 255},
                      IntCase{"HexAllBits", u"$FFFFFFFF", -1}, IntCase{"HexTooLong", u"$100000000", 0}, IntCase{"HexLeadingZeros", u"$0000000010", 16},
                      IntCase{"HexSign", u"$-1", 0},
                      IntCase{"DollarAlone", u"$", 0}, IntCase{"SignAlone", u"-", 0}, IntCase{"Empty", u"", 0},
                      IntCase{"Fraction", u"1.5", 0}, IntCase{"Blank", u" 1", 0}, IntCase{"Trailing", u"12a", 0},
                      IntCase{"DoubleSign", u"+-1", 0}, IntCase{"Max", u"2147483647", 2147483647},
                      IntCase{"Min", u"-2147483648", -2147483647 - 1}, IntCase{"Overflow", u"2147483648", 0},
                      IntCase{"FullWidthDigits", u"１２", 0}),
    [](const auto& info) { return info.param.name; });

struct FloatCase {
  const char* name;
  std::u16string text;
  double expected;
};

class StrToFloatZeroTest : public ::testing::TestWithParam<FloatCase> {};

TEST_P(StrToFloatZeroTest, Parses) { EXPECT_EQ(StrToFloatZero(GetParam().text), GetParam().expected); }

// Words and forms that C's strtod would accept, such as inf, nan and 0x10, count as invalid here.
// A value beyond the range of a double gives 0, not infinity.
INSTANTIATE_TEST_SUITE_P(
    Numbers, StrToFloatZeroTest,
    ::testing::Values(FloatCase{"Decimal", u"12.5", 12.5}, FloatCase{"Negative", u"-0.25", -0.25},
                      FloatCase{"Plus", u"+3", 3}, FloatCase{"Exponent", u"1.5e3", 1500},
                      FloatCase{"NoLeadingDigit", u".5", 0.5}, FloatCase{"Comma", u"12,5", 0},
                      FloatCase{"Empty", u"", 0}, FloatCase{"Garbage", u"abc", 0}, FloatCase{"Infinity", u"inf", 0},
                      FloatCase{"NaN", u"nan", 0}, FloatCase{"OutOfRange", u"1e999", 0},
                      FloatCase{"Hexadecimal", u"0x10", 0}),
    [](const auto& info) { return info.param.name; });

// A comma-decimal locale, in C (when installed) and in C++, changes nothing.
struct CommaDecimal : std::numpunct<char> {
  // Standard streams take their decimal sign from this facet, so code that formats through a
  // stream with the global locale would write 1,5.
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
};

TEST(Numbers, IndependentOfProcessLocale) {
  // The new locale owns the facet and deletes it. The previous global locale is kept because the
  // setting affects the whole process.
  const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
  // The C library's locale is set separately, since installing an unnamed C++ locale need not
  // change it. If this one is not installed, setlocale returns null and leaves things as they are,
  // and the C++ half of the test still counts.
  std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
  // These checks are EXPECT and not ASSERT, so a failure still reaches the lines that restore both
  // locales.
  EXPECT_EQ(StrToFloatZero(u"1.5"), 1.5);
  EXPECT_EQ(StrToFloatZero(u"1,5"), 0);
  EXPECT_EQ(FloatToText(1.5), u"1.5");
  EXPECT_EQ(FormatFixed(1, 2.25), u"2.3");
  EXPECT_EQ(FormatNumber(2, 1234.5), u"1,234.50");
  std::setlocale(LC_NUMERIC, "C");
  std::locale::global(previous);
}

struct FloatTextCase {
  const char* name;
  double value;
  std::u16string expected;
};

class FloatToTextTest : public ::testing::TestWithParam<FloatTextCase> {};

TEST_P(FloatToTextTest, Formats) { EXPECT_EQ(FloatToText(GetParam().value), GetParam().expected); }

// Output keeps at most 15 significant digits, which hides binary noise: 0.1 + 0.2 is stored as
// 0.30000000000000004 and prints as 0.3. An integer of 15 digits is written out, while 1e15 has 16
// and switches to an exponent. On the small side 0.00001 stays plain and 0.0000015 does not.
// Negative zero loses its sign.
INSTANTIATE_TEST_SUITE_P(
    Numbers, FloatToTextTest,
    ::testing::Values(FloatTextCase{"Zero", 0.0, u"0"}, FloatTextCase{"NegativeZero", -0.0, u"0"},
                      FloatTextCase{"Integer", 1234.0, u"1234"}, FloatTextCase{"Fraction", 1234.5, u"1234.5"},
                      FloatTextCase{"Tenth", 0.1, u"0.1"}, FloatTextCase{"SumOfTenths", 0.1 + 0.2, u"0.3"},
                      FloatTextCase{"Negative", -2.75, u"-2.75"}, FloatTextCase{"Third", 1.0 / 3, u"0.333333333333333"},
                      FloatTextCase{"Small", 0.00001, u"0.00001"}, FloatTextCase{"Smaller", 0.0000015, u"1.5E-6"},
                      FloatTextCase{"Large", 123456789012345.0, u"123456789012345"},
                      FloatTextCase{"Huge", 1e15, u"1E15"}, FloatTextCase{"RoundsAtFifteenDigits", 2.9999999999999996, u"3"},
                      FloatTextCase{"NaN", std::nan(""), u"NAN"},
                      FloatTextCase{"Infinity", -std::numeric_limits<double>::infinity(), u"-INF"}),
    [](const auto& info) { return info.param.name; });

TEST(Numbers, FormatFixedAndNumber) {
  EXPECT_EQ(FormatFixed(2, 1234.5), u"1234.50");
  EXPECT_EQ(FormatFixed(0, 2.5), u"3");  // half away from zero
  EXPECT_EQ(FormatFixed(0, -2.5), u"-3");
  // 0.125 is exact in binary and so a true tie, which goes away from zero.
  EXPECT_EQ(FormatFixed(2, 0.125), u"0.13");
  EXPECT_EQ(FormatFixed(2, 1.005), u"1.00");  // 1.00499999999999989... as a double
  EXPECT_EQ(FormatFixed(1, 0.05), u"0.1");
  EXPECT_EQ(FormatFixed(0, 0.4), u"0");
  EXPECT_EQ(FormatFixed(0, 0.5), u"1");
  EXPECT_EQ(FormatFixed(3, 0.0004), u"0.000");
  EXPECT_EQ(FormatFixed(3, 0.0005), u"0.001");
  EXPECT_EQ(FormatFixed(1, 99.96), u"100.0");
  EXPECT_EQ(FormatFixed(25, 0.5), u"0.500000000000000000");  // at most 18 decimals
  EXPECT_EQ(FormatFixed(0, 1e20), u"100000000000000000000");
  // Doubles of this size are 16 apart, so the literal is already stored as 123456789012345680
  // before it is formatted.
  EXPECT_EQ(FormatFixed(2, 123456789012345678.0), u"123456789012345680.00");
  // A negative number of decimals acts as 0.
  EXPECT_EQ(FormatFixed(-3, 2.4), u"2");
  // A value that rounds to zero drops its minus sign.
  EXPECT_EQ(FormatFixed(2, -0.001), u"0.00");
  EXPECT_EQ(FormatNumber(2, 1234.5), u"1,234.50");
  EXPECT_EQ(FormatNumber(0, -1234567), u"-1,234,567");
  EXPECT_EQ(FormatNumber(1, 123.45), u"123.5");
  EXPECT_EQ(FormatNumber(0, 100), u"100");
  // Rounding comes before grouping: the carry from 999.9999 to 1000.000 adds the digit that calls
  // for a separator.
  EXPECT_EQ(FormatNumber(3, -999.9999), u"-1,000.000");
  EXPECT_EQ(IntToText(-2147483647 - 1), u"-2147483648");
}

// Mode 0 cuts towards zero, mode 1 rounds up, and the other modes tried, 2 and 7, round half away
// from zero.
struct RoundCase {
  const char* name;
  int decimals;
  int mode;
  double value;
  double expected;
};

class RoundDecimalTest : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundDecimalTest, Rounds) {
  const RoundCase& c = GetParam();
  // The comparison allows a few units in the last place, as decimal results such as 1.23 have no
  // exact binary form.
  EXPECT_DOUBLE_EQ(RoundDecimal(c.decimals, c.mode, c.value), c.expected);
}

// With two decimals, 1.239 is cut to 1.23 and 1.231 is raised to 1.24, but a value that already
// fits, such as 2.5 with one decimal, is not raised. Counts of 12 and -2 both round to an integer,
// so -2 does not mean hundreds: 123.9 becomes 123.
INSTANTIATE_TEST_SUITE_P(
    Numbers, RoundDecimalTest,
    ::testing::Values(RoundCase{"Truncate", 2, 0, 1.239, 1.23}, RoundCase{"RoundUp", 2, 1, 1.231, 1.24},
                      RoundCase{"HalfAwayNegative", 1, 2, -1.25, -1.3}, RoundCase{"HalfAwayPositive", 0, 2, 2.5, 3},
                      RoundCase{"OtherModeIsHalfAway", 1, 7, 0.25, 0.3},
                      RoundCase{"TooManyDecimalsGivesInteger", 12, 2, 3.6, 4},
                      RoundCase{"NegativeDecimalsGivesInteger", -2, 0, 123.9, 123},
                      RoundCase{"RoundUpKeepsExactValue", 1, 1, 2.5, 2.5},
                      RoundCase{"TruncateNegative", 0, 0, -1.9, -1}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace renvola
