/*
 * Reduces a text entity to the plain string it shows. Layout markers come off first, then a macro
 * code is replaced, and only a text that was no macro goes through the escape walk. StringOutput
 * receives the walk's pieces in order and joins them, using Unicode characters for raised, lowered
 * and circled ones.
 */
#include "text/shown_text.h"

#include <string_view>

#include "support/half_width.h"
#include "text/inline_escapes.h"
#include "text/layout_markers.h"
#include "text/text_macros.h"

namespace renvola {

namespace {

// These must match the numbering of EscapedPiece::mode.
constexpr int kSuperscript = 1, kSubscript = 2, kHalfHeight = 7;

// The Unicode superscript or subscript of a character, 0 when there is none.
char16_t RaisedOrLowered(char16_t c, int mode) {
  static constexpr std::u16string_view kPlain = u"0123456789+-=()";
  static constexpr std::u16string_view kSuper = u"⁰¹²³⁴⁵⁶⁷⁸⁹⁺⁻⁼⁽⁾";
  static constexpr std::u16string_view kSub = u"₀₁₂₃₄₅₆₇₈₉₊₋₌₍₎";
  static constexpr std::u16string_view kSuperLetters = u"in", kSuperLettersShown = u"ⁱⁿ";
  static constexpr std::u16string_view kSubLetters = u"aehklmnopstx", kSubLettersShown = u"ₐₑₕₖₗₘₙₒₚₛₜₓ";
  // Full-width digits are folded to ASCII so that one table serves both.
  if (c >= u'０' && c <= u'９') c = static_cast<char16_t>(u'0' + (c - u'０'));
  // The three strings run in parallel: a character's index in kPlain picks its raised or lowered
  // form.
  if (const auto i = kPlain.find(c); i != std::u16string_view::npos) return (mode == kSuperscript ? kSuper : kSub)[i];
  const std::u16string_view letters = mode == kSuperscript ? kSuperLetters : kSubLetters;
  const std::u16string_view shown = mode == kSuperscript ? kSuperLettersShown : kSubLettersShown;
  if (const auto i = letters.find(c); i != std::u16string_view::npos) return shown[i];
  return 0;
}

// The circled form of a number from 1 to 50 or a Latin letter, 0 when there is none.
char16_t Circled(const std::u16string& piece) {
  std::u16string plain;
  for (char16_t c : piece) plain += (c >= u'０' && c <= u'９') ? static_cast<char16_t>(u'0' + (c - u'０')) : c;
  if (plain.size() == 1 && plain[0] >= u'A' && plain[0] <= u'Z') return static_cast<char16_t>(u'Ⓐ' + (plain[0] - u'A'));
  if (plain.size() == 1 && plain[0] >= u'a' && plain[0] <= u'z') return static_cast<char16_t>(u'ⓐ' + (plain[0] - u'a'));
  // Refusing a leading zero keeps n at 1 or more below, so "0" and "05" have no circled form.
  if (plain.empty() || plain.size() > 2 || plain[0] == u'0') return 0;
  int n = 0;
  for (char16_t c : plain) {
    if (c < u'0' || c > u'9') return 0;
    n = n * 10 + (c - u'0');
  }
  // Unicode keeps the circled numbers in three separate runs, hence three bases: 36 gives ㊱.
  if (n <= 20) return static_cast<char16_t>(u'①' + (n - 1));
  if (n <= 35) return static_cast<char16_t>(u'㉑' + (n - 21));
  if (n <= 50) return static_cast<char16_t>(u'㊱' + (n - 36));
  return 0;
}

bool IsCircle(char16_t c) { return c == u'○' || c == u'◯'; }

// The walk's pieces joined into one string.
class StringOutput final : public EscapedTextOutput {
 public:
  // Depends on the pieces before it: with "○" last in text, a piece "12" replaces it by "⑫";
  // without a circle the characters are appended.
  bool Piece(const EscapedPiece& p) override {
    if (p.mode == 0 || p.mode == kHalfHeight) {
      text += p.text;
    } else if (p.mode == kSuperscript || p.mode == kSubscript) {
      for (char16_t c : p.text) {
        const char16_t shown = RaisedOrLowered(c, p.mode);
        text += shown != 0 ? shown : c;
      }
    } else if (const char16_t circled = Circled(p.text); circled != 0 && !text.empty() && IsCircle(text.back())) {
      // A number set over the previous character, a circle: the circled number.
      text.back() = circled;
    } else {
      text += p.text;
    }
    return true;
  }
  void PenColor(int) override {}
  void EntryColor() override {}

  std::u16string text;
};

}  // namespace

ShownText TextAsShown(const std::u16string& s, double w, double sp) {
  const MarkedLayout laid = ApplyLayoutMarkers(s, w, sp);
  MacroSubstitution value = SubstituteTextMacro(laid.text, laid.w, laid.sp);
  // A macro's value is returned as it is, so a "^" inside it stays a character.
  if (value.isMacro || value.text.find(u'^') == std::u16string::npos) return {std::move(value.text), laid.w, value.sp};
  StringOutput out;
  // StringOutput ignores positions, so origin, height and face are only placeholders.
  WalkEscapedText(out, TextPlacement{0, 0, 0, 1, laid.w, value.sp, 0, u""}, value.text);
  return {std::move(out.text), laid.w, value.sp};
}

}  // namespace renvola
