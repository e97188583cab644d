// The DXF writer's own conversions: numbers, texts and names as the file
// holds them, and the colour index readers without true colour fall back to.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "dxf/dxf_colors.h"
#include "dxf/dxf_strings.h"
#include "dxf/dxf_writer.h"

namespace renvola::dxf {
namespace {

// Gives the bytes one real value takes under group code 10. The inner block ends the writer's life
// before the bytes are read, so the result holds all it has written by its destruction.
std::string Written(double value) {
  ByteWriter bytes;
  {
    DxfWriter w(bytes);
    w.Real(10, value);
  }
  return std::string(bytes.bytes().begin(), bytes.bytes().end());
}

struct RealCase {
  // Becomes part of the test's name, so it must be unique in the list and hold only letters and
  // digits, as GoogleTest asks.
  const char* name;
  double value;
  const char* text;
};

class DxfReal : public ::testing::TestWithParam<RealCase> {};

TEST_P(DxfReal, IsWrittenToTheBillionth) {
  EXPECT_EQ(Written(GetParam().value), std::string("10\n") + GetParam().text + "\n");
}

INSTANTIATE_TEST_SUITE_P(Values, DxfReal,
                         ::testing::Values(RealCase{"Whole", 3700, "3700"},
                                           RealCase{"ProductNoise", 37.0 * 100.00000000000001, "3700"},
                                           RealCase{"Fraction", -5830.896727010971, "-5830.896727011"},
                                           RealCase{"LeadingZerosOfTheFraction", 0.000001, "0.000001"},
                                           RealCase{"RoundsUpIntoTheWholePart", 1.9999999999, "2"},
                                           RealCase{"NegativeBelowABillionth", -1e-12, "0"},
                                           RealCase{"NegativeZero", -0.0, "0"},
                                           RealCase{"NotANumber", std::numeric_limits<double>::quiet_NaN(), "0"},
                                           RealCase{"Huge", -1.5e12, "-1500000000000"},
                                           RealCase{"HugeFraction", 1234567890.5, "1234567890.5"}),
                         [](const auto& info) { return std::string(info.param.name); });

// One text with its expected form from each of the three conversions, which differ in what they
// escape.
struct TextCase {
  const char* name;
  std::u16string text;
  std::string value, mtext, table;
};

class DxfTextValue : public ::testing::TestWithParam<TextCase> {};

TEST_P(DxfTextValue, EscapesWhatReadersWouldTakeAsCodes) {
  const TextCase& c = GetParam();
  EXPECT_EQ(TextValue(c.text), c.value);
  EXPECT_EQ(MTextValue(c.text), c.mtext);
  EXPECT_EQ(TableName(c.text), c.table);
}

// A caret opens a control code in DXF, so a literal one gets a space after it, and a line feed
// (10) becomes ^J, the tenth letter. Only MTEXT escapes braces and backslashes. Table names keep
// the caret, turn each forbidden character into an underscore and lose the wide spaces at both
// ends.
INSTANTIATE_TEST_SUITE_P(Texts, DxfTextValue,
                         ::testing::Values(TextCase{"Japanese", u"壁 芯", "壁 芯", "壁 芯", "壁 芯"},
                                           TextCase{"Caret", u"x^u2", "x^ u2", "x^ u2", "x^u2"},
                                           TextCase{"LineFeed", u"a\nb", "a^Jb", "a^Jb", "a_b"},
                                           TextCase{"Braces", u"{a\\b}", "{a\\b}", "\\{a\\\\b\\}", "{a_b}"},
                                           TextCase{"ForbiddenInNames", u"　a<b>:c?　", "　a<b>:c?　", "　a<b>:c?　",
                                                    "a_b__c_"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DxfColors, NearestIndexAndLineweight) {
  EXPECT_EQ(NearestAci(0xFF0000), 1);
  EXPECT_EQ(NearestAci(0x000000), 7);  // the foreground colour, whatever the background
  EXPECT_EQ(NearestAci(0xFEFEFE), 7);
  // Each of green and blue is 27 away from 0xA5 but 63 from 0xFF.
  EXPECT_EQ(NearestAci(0x00C0C0), 132);  // 0x00A5A5, nearer than cyan 0x00FFFF
  // Millimetres go in, hundredths come out, held to the fixed DXF steps: 5.0 mm would be 500 but
  // stops at the largest, 211.
  EXPECT_EQ(NearestLineweight(0.18), 18);
  EXPECT_EQ(NearestLineweight(0.01), 0);
  EXPECT_EQ(NearestLineweight(5.0), 211);
  EXPECT_EQ(LineweightOfHundredths(52), 53);
}

}  // namespace
}  // namespace renvola::dxf
