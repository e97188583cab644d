/*
 * Checks how header fields pass between text and values. Splitting a comma-separated text must
 * give a fixed number of fields, and a single written in either the long or the short form must
 * read back as the same single. Pen colours and line types that are out of range must fall back to
 * the defaults. Those defaults sit in the global JwcDefaults, so the test that changes them has to
 * reset them for the table cases, which expect 1.
 */
#include "jwc/jwc_header_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>

#include "jwc/jwc_records.h"
#include "support/numbers.h"

namespace renvola {
namespace {

// want has n entries in each case, while wantHeld counts only the fields found in the text, so the
// two differ when fields are missing.
struct SplitCase {
  const char* name;
  std::u16string text;
  int n;
  std::vector<std::u16string> want;
  int wantHeld;
};

class SplitParamsTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitParamsTest, Splits) {
  const SplitCase& c = GetParam();
  std::vector<std::u16string> para;
  EXPECT_EQ(SplitParams(c.text, c.n, para), c.wantHeld);
  EXPECT_EQ(para, c.want);
}

// Splitting stops once n fields are reached: with n = 3, "1,2,-1,14,0" is cut at its first two
// commas and the rest stays together. A field that is present but empty stays empty; only one that
// is absent becomes "0".
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitParamsTest,
    ::testing::Values(SplitCase{"exact", u"1,2,3", 3, {u"1", u"2", u"3"}, 3},
                      SplitCase{"last_takes_the_rest", u"1,2,-1,14,0", 3, {u"1", u"2", u"-1,14,0"}, 3},
                      SplitCase{"missing_fields_stay_zero", u"7,8", 4, {u"7", u"8", u"0", u"0"}, 2},
                      SplitCase{"empty_text_is_one_empty_field", u"", 2, {u"", u"0"}, 1},
                      SplitCase{"empty_fields_between_commas", u",,5", 3, {u"", u"", u"5"}, 3}),
    [](const auto& info) { return std::string(info.param.name); });

// general shows the single widened to a double, to at most 15 significant digits, so 0.1f reveals
// its rounding error as 0.100000001490116. shortest has just enough digits to give the same single
// again.
struct RealCase {
  const char* name;
  float value;
  std::u16string general, shortest;
};

class RealTextTest : public ::testing::TestWithParam<RealCase> {};

TEST_P(RealTextTest, WritesBothForms) {
  const RealCase& c = GetParam();
  EXPECT_EQ(RealText(c.value), c.general);
  EXPECT_EQ(ShortRealText(c.value), c.shortest);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RealTextTest,
    ::testing::Values(RealCase{"one", 1.0f, u"1", u"1"}, RealCase{"zero", 0.0f, u"0", u"0"},
                      RealCase{"tenth", 0.1f, u"0.100000001490116", u"0.1"},
                      RealCase{"negative", -23.45f, u"-23.4500007629395", u"-23.45"},
                      RealCase{"millionth_in_exponent_form", 1e-6f, u"9.99999997475243E-7", u"1E-6"},
                      RealCase{"hundred_thousandth_plain", 0.0001f, u"0.0000999999974737875", u"0.0001"},
                      RealCase{"large", 1e20f, u"1.00000002004088E20", u"1E20"},
                      RealCase{"whole", 518.0f, u"518", u"518"}),
    [](const auto& info) { return std::string(info.param.name); });

// The reader parses a real as a double and narrows it to a single.
float ReadBack(const std::u16string& text) { return ToSingle(StrToFloatZero(text)); }

TEST(RealText, BothFormsReadBackAsTheSameSingle) {
  // The fixed seed repeats the same values on each run, so a failure can be reproduced.
  std::mt19937 rng(12345);
  std::uniform_int_distribution<std::uint32_t> bits;
  for (int i = 0; i < 200000; ++i) {
    // Random bit patterns reach all magnitudes and both signs, including the very small
    // subnormals, which a range of random reals would hardly hit.
    const float v = std::bit_cast<float>(bits(rng));
    // Infinities have no decimal form to read back, and a NaN never compares equal, even to
    // itself.
    if (!std::isfinite(v)) continue;
    ASSERT_EQ(ReadBack(RealText(v)), v) << std::string(RealText(v).begin(), RealText(v).end());
    ASSERT_EQ(ReadBack(ShortRealText(v)), v);
    ASSERT_LE(ShortRealText(v).size(), RealText(v).size());
  }
}

// Narrowing stops at the largest finite single and keeps the sign, so an oversized number in a
// file doesn't become infinity.
TEST(RealText, ValuesBeyondTheSingleRangeReadAsTheLargestSingle) {
  EXPECT_EQ(ToSingle(1e300), std::numeric_limits<float>::max());
  EXPECT_EQ(ToSingle(-1e39), -std::numeric_limits<float>::max());
  EXPECT_EQ(ToSingle(2.5), 2.5f);
}

struct PenCase {
  const char* name;
  std::uint8_t col, typ, wantCol, wantTyp;
};

class CheckPenColorTypeTest : public ::testing::TestWithParam<PenCase> {};

TEST_P(CheckPenColorTypeTest, KeepsRealValuesAndDefaultsTheRest) {
  const PenCase& c = GetParam();
  std::uint8_t col = c.col, typ = c.typ;
  CheckPenColorType(col, typ);
  EXPECT_EQ(col, c.wantCol);
  EXPECT_EQ(typ, c.wantTyp);
  // The colour check has overloads for 8 and 16 bits, and both must agree with the combined check.
  EXPECT_EQ(CheckPenColor(c.col), c.wantCol);
  EXPECT_EQ(CheckPenColor(static_cast<std::uint16_t>(c.col)), c.wantCol);
}

// Colours 1 to 9 are kept. For the type the low four bits decide: 0xF5 has 5 there and stays
// whole, while 0x1A has 10 and 0x20 has 0, so both become 1 and lose their upper bits too.
INSTANTIATE_TEST_SUITE_P(Cases, CheckPenColorTypeTest,
                         ::testing::Values(PenCase{"plain", 1, 1, 1, 1}, PenCase{"pen7_type_0x13", 7, 0x13, 7, 0x13},
                                           PenCase{"pen9_type9", 9, 9, 9, 9}, PenCase{"pen0_type0", 0, 0, 1, 1},
                                           PenCase{"pen10_type10", 10, 10, 1, 1},
                                           PenCase{"pen255_type_0x1A", 255, 0x1A, 1, 1},
                                           PenCase{"flag_kept_on_type5", 6, 0xF5, 6, 0xF5},
                                           PenCase{"flag_without_type", 8, 0x20, 8, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CheckPenColor, UsesTheStartUpDefaults) {
  JwcDefaults.defaultPen = 3;
  JwcDefaults.defaultLineType = 2;
  // Zero is out of range for both values, so each must take its default.
  std::uint8_t col = 0, typ = 0;
  CheckPenColorType(col, typ);
  EXPECT_EQ(col, 3);
  EXPECT_EQ(typ, 2);
  // Without the reset, tests run later in the same process would get 3 and 2 as fallbacks.
  ResetJwcDefaults();
  EXPECT_EQ(JwcDefaults.defaultPen, 1);
  EXPECT_EQ(JwcDefaults.defaultLineType, 1);
  EXPECT_EQ(JwcDefaults.defaultTextTypes[9].height, 10.0);
}

}  // namespace
}  // namespace renvola
