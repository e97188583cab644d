/*
 * Runs TextAsShown over a table of drawing codes and compares the plain characters and the cell
 * width it returns. Each case goes through one parameterised test, while the fixture resets the
 * shared DocValues before and after it, so a scale set for one case cannot leak into the next.
 * Codes with a Unicode counterpart become that character, other codes vanish, and unknown ones
 * stay in the text.
 */
#include "text/shown_text.h"

#include <gtest/gtest.h>

#include "jww/document_values.h"

namespace renvola {
namespace {

struct ShownCase {
  const char* name;
  std::u16string text;
  std::u16string shown;
  // Equal to the width passed in, so a case that leaves it out also checks that the width comes
  // back unchanged.
  double w = 4;  // the cell width after the layout markers
};

class TextAsShownTest : public ::testing::TestWithParam<ShownCase> {
 protected:
  void SetUp() override {
    ResetDocValues();
    // Read by the ScaleMacro case, where "%SS" becomes "1/50".
    DocValues.CurGLayScale = 50;
  }
  void TearDown() override { ResetDocValues(); }
};

// A fixed width of 4 goes in, so NarrowingMarker expects 4 × 6 / 14.
TEST_P(TextAsShownTest, HoldsTheCharactersThePictureShows) {
  const ShownCase& c = GetParam();
  const ShownText shown = TextAsShown(c.text, 4, 0);
  EXPECT_EQ(shown.text, c.shown);
  EXPECT_DOUBLE_EQ(shown.w, c.w);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, TextAsShownTest,
    ::testing::Values(
        ShownCase{"Plain", u"面積", u"面積"}, ShownCase{"Superscript", u"面積(mm^u2)", u"面積(mm²)"},
        ShownCase{"SuperscriptFullWidthDigit", u"m^u３", u"m³"}, ShownCase{"Subscript", u"H^d2O", u"H₂O"},
        ShownCase{"SubscriptLetter", u"V^dx", u"Vₓ"}, ShownCase{"RaisedWithoutUnicodeForm", u"x^u漢", u"x漢"},
        ShownCase{"CircledDigit", u"○^o1", u"①"}, ShownCase{"CircledTwoDigits", u"○^w12", u"⑫"},
        ShownCase{"CircledFortyTwo", u"◯^w42", u"㊷"}, ShownCase{"OverAnotherCharacter", u"A^oB", u"AB"},
        ShownCase{"HalfHeight", u"a^cb", u"ab"}, ShownCase{"ColourAndBack", u"^$3赤^%黒", u"赤黒"},
        ShownCase{"StylesAndFaces", u"^!太^/斜^#^\\\"ゴ^&元", u"太斜ゴ元"}, ShownCase{"NotACode", u"a^xb", u"a^xb"},
        ShownCase{"TrailingCaret", u"a^", u"a^"}, ShownCase{"EscapesOff", u"^*^u2^^", u"^u2"},
        // "^N" at the end: N half-width cells narrower (14 bytes
        // become 6), unless too few are left; the marker goes.
        ShownCase{"NarrowingMarker", u"水平円射影面積^8", u"水平円射影面積", 4.0 * 6 / 14},
        ShownCase{"NarrowingMarkerTooShort", u"No.^3", u"No."}, ShownCase{"DotsMarker", u"ABC・・", u"ABC"},
        ShownCase{"ScaleMacro", u"%SS", u"1/50"}, ShownCase{"TextAsItStands", u"%%^u2", u"%%^u2"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace renvola
