#include "text/layout_markers.h"

#include <gtest/gtest.h>

#include "support/half_width.h"

namespace renvola {
namespace {

// Cell width 2 and spacing 1: a half-width character is 1 long and followed by
// a gap of 0.5, a full-width one 2 long with a gap of 1.
constexpr double kW = 2, kSp = 1;

struct MarkerCase {
  const char* name;
  std::u16string text;
  std::u16string expectedText;
  double expectedLength;  // the length the text is laid out to
};

class LayoutMarkerTest : public ::testing::TestWithParam<MarkerCase> {};

TEST_P(LayoutMarkerTest, TextAndLength) {
  const MarkerCase& c = GetParam();
  const MarkedLayout out = ApplyLayoutMarkers(c.text, kW, kSp);
  EXPECT_EQ(out.text, c.expectedText);
  EXPECT_NEAR(SjisTextWidth(out.text, out.w, out.sp), c.expectedLength, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Markers, LayoutMarkerTest,
                         ::testing::Values(
                             // The dot goes, the length it gave stays: 4 + 3 gaps of 0.5.
                             MarkerCase{"EndDotKeepsLength", u"ABC\uFF65", u"ABC", 5.5},
                             // ABC and two full-width dots: 3 + 4 + gaps 0.5, 0.5, 0.5, 1.
                             MarkerCase{"TwoDotsKeepTheirLength", u"ABC・・", u"ABC", 9.5},
                             MarkerCase{"FullWidthTextBeforeDots", u"あい・", u"あい", 2 + 2 + 2 + 1 + 1},
                             // Six half-width cells become four: (6 + 2.5) × 4/6.
                             MarkerCase{"CaretDigitShrinks", u"ABCDEF^2", u"ABCDEF", 8.5 * 4 / 6},
                             // Two bytes less three leaves nothing to shrink to: the marker still goes.
                             MarkerCase{"ShrinkBeyondTextIgnored", u"AB^3", u"AB", 2.5},
                             MarkerCase{"DigitWithoutCaret", u"ABC2", u"ABC2", 5.5},
                             MarkerCase{"CaretZeroIsNoMarker", u"AB^0", u"AB^0", 5.5},
                             MarkerCase{"DotInsideText", u"A・B", u"A・B", 5.5},
                             MarkerCase{"HalfWidthDotInsideText", u"A\uFF65B", u"A\uFF65B", 4},
                             MarkerCase{"OnlyDots", u"・・", u"", 0}, MarkerCase{"PlainText", u"ABC", u"ABC", 4}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace renvola
