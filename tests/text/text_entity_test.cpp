// DrawTextEntity: a whole text entity, its direction, markers, macros and escapes.
#include <gtest/gtest.h>

#include <numbers>

#include "jww/document_values.h"
#include "render/color.h"
#include "text/text_surface.h"

namespace renvola {
namespace {

using renvola_test::RecordedText;
using renvola_test::RecordingTextSurface;

// Also the face that the ^\" escape switches to, so tests of that escape start from the other one.
const std::u16string kGothic = u"ＭＳ ゴシック";
const std::u16string kMincho = u"ＭＳ 明朝";

// A text of 10 × 10 cells without spacing from (10, 50) to the right, at
// scale 1 over a 100-pixel view: its cells' tops are at screen row 40.
int DrawText(RecordingTextSurface& s, const std::u16string& text, const std::u16string& face = kGothic) {
  return s.g.DrawTextEntity(10, 50, 60, 50, 10, 10, 0, 0, face, text);
}

// Return codes are 2 for a text that is blank or too small to write, and 1 for one that is too
// large. The last check covers all three calls, as none of them may write a character.
TEST(DrawTextEntity, BlankTinyAndHuge) {
  RecordingTextSurface s;
  EXPECT_EQ(DrawText(s, u"  \u3000"), 2);
  EXPECT_TRUE(s.rec.calls.empty());
  // 1.5 pixels high: its start-to-end line stands in for it.
  EXPECT_EQ(s.g.DrawTextEntity(10, 50, 60, 50, 1.5, 10, 0, 0, kGothic, u"AB"), 2);
  ASSERT_EQ(s.rec.lines.size(), 1u);
  EXPECT_EQ(s.rec.lines[0].from.x, 10);
  EXPECT_EQ(s.rec.lines[0].to.x, 60);
  // One pixel row above 3000 at scale 1.
  EXPECT_EQ(s.g.DrawTextEntity(10, 50, 60, 50, 3001, 10, 0, 0, kGothic, u"AB"), 1);
  EXPECT_TRUE(s.rec.texts.empty());
}

TEST(DrawTextEntity, DirectionFromStartToEnd) {
  RecordingTextSurface s;
  EXPECT_EQ(s.g.DrawTextEntity(50, 10, 50, 90, 10, 10, 0, 0, kGothic, u"AB"), 0);
  ASSERT_EQ(s.rec.texts.size(), 2u);
  EXPECT_EQ(s.rec.texts[0].font.escapement, 900);
  // Screen rows grow downwards, so a smaller y is higher up.
  EXPECT_EQ(s.rec.texts[1].y, s.rec.texts[0].y - 5);  // upwards by a half-width cell
}

// The text starts at the end point, x = 60, and heads back at 180 degrees, so B follows 5 pixels
// to the left.
TEST(DrawTextEntity, NegativeWidthRunsBackFromTheEnd) {
  RecordingTextSurface s;
  EXPECT_EQ(s.g.DrawTextEntity(10, 50, 60, 50, 10, -10, 0, 0, kGothic, u"AB"), 0);
  ASSERT_EQ(s.rec.texts.size(), 2u);
  EXPECT_EQ(s.rec.texts[0].font.escapement, 1800);
  EXPECT_EQ(s.rec.texts[0].x, 60);
  EXPECT_EQ(s.rec.texts[1].x, 55);
}

// The half-width dot is removed, but the three cells it belonged to still measure 15. A keeps 10
// to 15 and B moves to 20 to 25.
TEST(DrawTextEntity, LayoutMarkerKeepsTheLength) {
  RecordingTextSurface s;
  DrawText(s, u"AB\uFF65");
  ASSERT_EQ(s.rec.texts.size(), 2u);
  EXPECT_EQ(s.Written(), u"AB");
  EXPECT_EQ(s.rec.texts[1].x, 20);  // B ends where the dot ended: 15 mm, then a 5 mm gap
}

TEST(DrawTextEntity, MacroValueIsDrawnWithoutEscapes) {
  ResetDocValues();
  // The value holds what would be a superscript escape; had it been parsed, b would be 5 high
  // instead of 10.
  DocValues.CurMemo = u"a^ub";
  RecordingTextSurface s;
  EXPECT_EQ(DrawText(s, u"%mm"), 0);
  EXPECT_EQ(s.Written(), u"a^ub");
  for (const RecordedText& t : s.rec.texts) EXPECT_EQ(t.font.height, 10);
  // Written joins everything recorded so far, so the first text must go before the second is
  // checked.
  s.rec.texts.clear();
  DrawText(s, u"%%^u2");
  EXPECT_EQ(s.Written(), u"%%^u2");
  // DocValues is shared by all tests in the program and this test has no fixture to restore it.
  ResetDocValues();
}

// Escapes: which characters are written, and in which order.
struct WrittenCase {
  const char* name;
  std::u16string text;
  std::u16string written;
};

class EscapeTextTest : public ::testing::TestWithParam<WrittenCase> {};

// Only the characters and their order matter here; sizes and places are checked by the tests
// further down.
TEST_P(EscapeTextTest, Written) {
  const WrittenCase& c = GetParam();
  RecordingTextSurface s;
  DrawText(s, c.text);
  EXPECT_EQ(s.Written(), c.written);
}

// An escape that lacks a valid argument is written as it stands. "^*" turns escapes off until
// "^^", so "^*^!a^^^!b" writes "^!a" literally and then obeys the second "^!". In "a^u^!b" the
// "^u" finds a caret instead of a character and stays, while "^!" still vanishes. "^\" takes the
// character after it even when that is no quote.
INSTANTIATE_TEST_SUITE_P(
    Escapes, EscapeTextTest,
    ::testing::Values(
        WrittenCase{"StyleEscapesVanish", u"a^!b^/c^_d^-e^#f", u"abcdef"},
        WrittenCase{"UnknownEscapeStands", u"a^zb", u"a^zb"}, WrittenCase{"CaretAtTheEnd", u"ab^", u"ab^"},
        WrittenCase{"ColourWithoutDigit", u"a^$x", u"a^$x"}, WrittenCase{"ColourAtTheEnd", u"a^$", u"a^$"},
        WrittenCase{"ColourZeroStands", u"a^$0b", u"a^$0b"}, WrittenCase{"EscapesOff", u"^*^u2^^", u"^u2"},
        WrittenCase{"EscapesBackOn", u"^*^!a^^^!b", u"^!ab"}, WrittenCase{"ModeBeforeCaretStands", u"a^u^!b", u"a^ub"},
        WrittenCase{"ModeAtTheEnd", u"a^u", u"a^u"}, WrittenCase{"WideModeTakesFullWidthLiterally", u"a^wあ", u"a^wあ"},
        WrittenCase{"FaceEscapeWithoutQuote", u"a^\\xb", u"ab"},
        WrittenCase{"LoneSurrogates", u"\xD800^\xDC00^w\xD800^", u"\xD800^\xDC00^w\xD800^"}),
    [](const auto& info) { return std::string(info.param.name); });

// Returns the first text that matches exactly, so a character looked up should occur once. At
// least one text must have been recorded, and the reference lasts only while the list is
// unchanged.
const RecordedText& Find(const RecordingTextSurface& s, const std::u16string& text) {
  for (const RecordedText& t : s.rec.texts)
    if (t.text == text) return t;
  // Marks the test as failed without returning, because fatal assertions need a function that
  // returns void.
  ADD_FAILURE() << "not written";
  return s.rec.texts.front();
}

// The raised 2 is half as high but keeps the top of the line, row 40, and begins where x ends: 10
// + 5 = 15.
TEST(DrawTextEntity, SuperscriptInTheUpperHalfOfTheNextCell) {
  RecordingTextSurface s;
  DrawText(s, u"x^u2");
  ASSERT_EQ(s.Written(), u"x2");
  const RecordedText& two = Find(s, u"2");
  EXPECT_EQ(two.font.height, 5);
  EXPECT_EQ(two.x, 15);
  EXPECT_EQ(two.y, 40);
}

TEST(DrawTextEntity, SubscriptInTheLowerHalf) {
  RecordingTextSurface s;
  DrawText(s, u"x^d2y");
  const RecordedText& two = Find(s, u"2");
  EXPECT_EQ(two.font.height, 5);
  EXPECT_EQ(two.x, 15);
  // Five rows below the line's top, so the half-high cell ends on the same bottom as x.
  EXPECT_EQ(two.y, 45);
  EXPECT_EQ(Find(s, u"y").x, 20);  // after the subscript's cell
}

// The exact corner of B would be (11.25, 42.5); pixel rounding is why the checks allow a
// difference of 1.
TEST(DrawTextEntity, OverCharacterCentredOnThePrevious) {
  RecordingTextSurface s;
  DrawText(s, u"A^oB");
  const RecordedText& a = Find(s, u"A");
  const RecordedText& b = Find(s, u"B");
  EXPECT_EQ(b.font.height, 5);
  // A's cell is 5 × 10, B's 2.5 × 5: their centres coincide within a pixel.
  EXPECT_NEAR(b.x + 1.25, a.x + 2.5, 1);
  EXPECT_NEAR(b.y + 2.5, a.y + 5, 1);
}

// Each letter of the pair is 2.5 wide, so both together fill the 5 pixels of X.
TEST(DrawTextEntity, WidePairOverThePrevious) {
  RecordingTextSurface s;
  DrawText(s, u"X^wabY");
  const RecordedText& a = Find(s, u"a");
  const RecordedText& b = Find(s, u"b");
  EXPECT_EQ(a.font.height, 5);
  EXPECT_EQ(a.x, 10);  // the pair spans X's cell
  EXPECT_NEAR(b.x, 12.5, 1);
  EXPECT_EQ(Find(s, u"Y").x, 15);  // the pen did not move for the pair
}

TEST(DrawTextEntity, PenColourAndBackToTheEntryColour) {
  RecordingTextSurface s;
  s.att.ResetPenColors();
  const WinColor entry = 0x123456;
  // Set on the canvas before drawing, which is what "^%" must return to, whatever pens were chosen
  // in between.
  s.rec.SetPenColor(entry);
  DrawText(s, u"a^$3b^%c^$5d");
  const WinColor pen3 = ARGBToColorRef(s.att.PenColor(3));
  // If the two colours were equal, the checks below could not tell them apart.
  ASSERT_NE(pen3, entry);
  EXPECT_EQ(Find(s, u"a").color, entry);
  EXPECT_EQ(Find(s, u"b").color, pen3);
  EXPECT_EQ(Find(s, u"c").color, entry);
  // The last colour chosen stays on the canvas.
  EXPECT_EQ(s.rec.Pen().color, ARGBToColorRef(s.att.PenColor(5)));
}

// "^#" ends the bold style but leaves the face alone, and "^&" brings back the face the text was
// drawn with.
TEST(DrawTextEntity, StyleAndFaceEscapes) {
  RecordingTextSurface s;
  DrawText(s, u"a^!b^#c^\\\"d^&e", kMincho);
  EXPECT_EQ(Find(s, u"a").font.weight, 400);
  EXPECT_EQ(Find(s, u"b").font.weight, 700);
  EXPECT_EQ(Find(s, u"c").font.weight, 400);
  EXPECT_EQ(Find(s, u"c").font.faceName, kMincho);
  EXPECT_EQ(Find(s, u"d").font.faceName, kGothic);
  EXPECT_EQ(Find(s, u"e").font.faceName, kMincho);
}

// The bold escape splits the text into two runs. The second starts after one half-width and one
// full-width cell, 5 + 10 past the start.
TEST(DrawTextEntity, RunsAdvanceOnTheirShiftJisCells) {
  RecordingTextSurface s;
  DrawText(s, u"Aあ^!B");
  EXPECT_EQ(Find(s, u"B").x, 10 + 5 + 10);
}

}  // namespace
}  // namespace renvola
