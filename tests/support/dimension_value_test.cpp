/*
 * Checks how DimensionValueText measures the distance between two points and writes it as a
 * dimension label. A table drives the format bits, kind and scale through ValueText, which holds
 * the placement at identity. The last test calls the function directly to bring in a block's
 * matrix, offset and divisor.
 */
#include "support/dimension_value.h"

#include <gtest/gtest.h>

namespace renvola {
namespace {

// A dimension line of the given length along x, with the identity placement.
std::u16string ValueText(int format, int kind, double length, double scale = 1) {
  // After the two end points come the scale, the divisor 1, the offset (0, 0) and the four matrix
  // terms. With both y values 0, the measured distance is simply length.
  return DimensionValueText(format, kind, 0, 0, length, 0, scale, 1, 0, 0, 1, 0, 0, 1);
}

struct SunpoCase {
  // Becomes part of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  int format;
  int kind;
  double length;
  double scale;
  std::u16string expected;
};

class SunpoValueTextTest : public ::testing::TestWithParam<SunpoCase> {};

TEST_P(SunpoValueTextTest, Text) {
  const SunpoCase& c = GetParam();
  EXPECT_EQ(ValueText(c.format, c.kind, c.length, c.scale), c.expected);
}

// Rows that differ by one bit show what it does: 0x40 groups thousands, 0x80 keeps trailing zeros,
// 0x20 adds the unit. 0x1000 gives one decimal, 0x2000 two and 0x3000 up to three. For example
// 0x2030 turns 1234.5 into 1.2345 metres, written as 1.23ｍ. Removing zeros leaves the point, so 12
// becomes "12.".
INSTANTIATE_TEST_SUITE_P(SunpoValue, SunpoValueTextTest,
                         ::testing::Values(SunpoCase{"GroupingZerosRemoved", 0x2040, 0, 1234.5, 1, u"1,234.5"},
                                           SunpoCase{"GroupingZerosKept", 0x20C0, 0, 1234.5, 1, u"1,234.50"},
                                           SunpoCase{"UnitMillimetres", 0x2060, 0, 1234.5, 1, u"1,234.5mm"},
                                           SunpoCase{"PointStaysWhenAllDecimalsGo", 0x2040, 0, 12, 1, u"12."},
                                           SunpoCase{"NoDecimalsNoPoint", 0x0040, 0, 1234, 1, u"1,234"},
                                           SunpoCase{"FixedWithoutGrouping", 0x2080, 0, 1234.5, 1, u"1234.50"},
                                           SunpoCase{"ShortestForm", 0x3000, 0, 1234.5678, 1, u"1234.568"},
                                           SunpoCase{"Scale", 0x0000, 0, 10, 50, u"500"},
                                           SunpoCase{"ScaleNotPositiveCountsAsOne", 0x0000, 0, 10, -2, u"10"},
                                           SunpoCase{"MetresWithUnit", 0x2030, 0, 1234.5, 1, u"1.23ｍ"},
                                           SunpoCase{"Truncate", 0x1100, 0, 1.29, 1, u"1.2"},
                                           SunpoCase{"RoundUp", 0x1200, 0, 1.21, 1, u"1.3"},
                                           SunpoCase{"BothModeBitsRoundHalf", 0x1300, 0, 1.25, 1, u"1.3"},
                                           SunpoCase{"RadiusBefore", 0x0400, 0x100, 5, 1, u"R5"},
                                           SunpoCase{"RadiusAfter", 0x0800, 0x100, 5, 1, u"5R"},
                                           SunpoCase{"RadiusWithoutPlace", 0x0000, 0x100, 5, 1, u"5"},
                                           SunpoCase{"DiameterBefore", 0x0400, 0x200, 5, 1, u"φ5"},
                                           SunpoCase{"RadiusWinsOverDiameter", 0x0400, 0x300, 5, 1, u"R5"},
                                           // Full-width conversion first, then the unit as written.
                                           SunpoCase{"FullWidthThenUnit", 0x1428, 0x100, 12.5, 1, u"Ｒ１２．５mm"}),
                         [](const auto& info) { return info.param.name; });

// The offset cancels out in the difference of the two mapped points: (3,4) is moved 8 and 6 units
// along the axes from the mapped origin, which gives 10. In the second call 5 / 4 = 1.25.
TEST(SunpoValue, EndPointsGoThroughTheBlockPlacement) {
  // Rotated by 90 degrees and scaled by 2, moved by (100, 100), divisor 1: the
  // line (0,0)-(3,4) of length 5 becomes one of length 10.
  EXPECT_EQ(DimensionValueText(0, 0, 0, 0, 3, 4, 1, 1, 100, 100, 0, -2, 2, 0), u"10");
  // The divisor shrinks the mapped points (two decimals).
  EXPECT_EQ(DimensionValueText(0x2000, 0, 0, 0, 3, 4, 1, 4, 0, 0, 1, 0, 0, 1), u"1.25");
}

}  // namespace
}  // namespace renvola
