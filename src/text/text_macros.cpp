/*
 * Swaps a text that is wholly a macro code for its current value, asking the memo and scale codes
 * first, then the file codes, then the date codes, so the first lookup that knows a code wins. A
 * width suffix on a date code is cut off before the lookup and afterwards changes only the
 * spacing. Text that no lookup knows comes back unchanged.
 */
#include "text/text_macros.h"

#include <string_view>

#include "jww/document_values.h"
#include "support/half_width.h"
#include "support/numbers.h"
#include "text/macro_clock.h"
#include "text/macro_codes.h"

namespace renvola {

namespace {

constexpr std::size_t kMaxWidthSuffix = 6;

bool IsDateWidthCode(std::u16string_view twoChars) {
  return twoChars.size() == 2 && kMacroPrefixes.find(twoChars[0]) != std::u16string_view::npos &&
         (twoChars[1] == u'J' || twoChars[1] == u'j');
}

// File times have a resolution of two seconds on the reference platform; an
// unset file date (nothing opened) is the current time.
LocalDateTime FileDate(const LocalDateTime& now) {
  LocalDateTime t = DocValues.CurFileDate.value_or(now);
  t.second -= t.second % 2;
  return t;
}

std::optional<std::u16string> CodeValue(const std::u16string& code) {
  if (auto v = MemoOrScaleCodeValue(code, DocValues)) return v;
  // The clock is read once, so the current date and an unset file date come from the same instant.
  const LocalDateTime now = MacroNow();
  const LocalDateTime fileDate = FileDate(now);
  if (auto v = FileCodeValue(code, DocValues.CurFileName, fileDate)) return v;
  return DateCodeValue(code, {now, fileDate}, DocValues.CurDrawTime);
}

}  // namespace

MacroSubstitution SubstituteTextMacro(const std::u16string& s, double w, double sp) {
  MacroSubstitution out{s, sp, false};
  if (!MayBeTextMacro(s)) return out;
  if (s.starts_with(u"%%")) {
    out.isMacro = true;
    return out;
  }
  std::u16string code = s;
  int widen = 0;
  if (IsDateWidthCode(std::u16string_view(s).substr(0, 2)) && s.size() > 2 && s.size() - 2 <= kMaxWidthSuffix) {
    const int d = StrToIntZero(s.substr(2));
    // The suffix is dropped whether or not it widens: "$J12" gives d = 12, leaves widen at 0 and
    // is looked up as "$J".
    if (d >= 1 && d <= 9) widen = d;
    code = s.substr(0, 2);
  }
  std::optional<std::u16string> value = CodeValue(code);
  if (!value) return out;
  out.text = std::move(*value);
  out.isMacro = true;
  if (widen > 0) {
    // Spread D half-width cells over the gaps of the date.
    const double gaps = TextUnits(out.text, sp, 0);
    const int units = HalfWidthUnits(out.text);
    // A value without units keeps sp as it was, since the division needs at least one.
    if (units > 0) out.sp = 2 * (gaps + widen * (w + sp) / 2) / units;
  }
  return out;
}

}  // namespace renvola
