// Memo and scale codes: the document's memo lines, and the scale of the text's
// layer group as "1/50" (or "2/1" for an enlarging scale), alone or against the
// print scale.
#include <cmath>

#include "support/numbers.h"
#include "text/macro_codes.h"

namespace renvola {

namespace {

bool IsUsableScale(double s) { return std::isfinite(s) && s > 0; }

// Rounded to one decimal, halves up.
double OneDecimal(double v) { return std::floor(v * 10 + 0.5) / 10; }

// A reduction q as "1/q"; an enlargement as "r/1", r being the inverse of q
// to one decimal. Without the "1/" or "/1" when bare. Nothing when the inverse
// is too large for a number.
std::optional<std::u16string> RatioText(double q, double inverse, bool bare) {
  if (q >= 1) return bare ? FloatToText(q) : u"1/" + FloatToText(q);
  const double r = OneDecimal(inverse);
  if (!std::isfinite(r)) return std::nullopt;
  return bare ? FloatToText(r) : FloatToText(r) + u"/1";
}

}  // namespace

std::optional<std::u16string> MemoOrScaleCodeValue(const std::u16string& code, const DocumentValues& doc) {
  if (code == u"%mm") return doc.CurMemo;
  if (code == u"%m1") return doc.CurMemo1;
  if (code == u"%m2") return doc.CurMemo2;
  const bool groupScale = code == u"%SS" || code == u"%ss";
  const bool printScale = code == u"%SP" || code == u"%sp";
  if (!groupScale && !printScale) return std::nullopt;
  // A scale of 0, negative or not a number has no ratio: the code shows as it
  // stands rather than dividing by it.
  const double s = doc.CurGLayScale;
  if (!IsUsableScale(s) || (printScale && !IsUsableScale(doc.CurPrtScale))) return code;
  const double q = groupScale ? s : s / doc.CurPrtScale;
  const double inverse = groupScale ? 1 / s : doc.CurPrtScale / s;
  if (!IsUsableScale(q)) return code;
  return RatioText(q, inverse, code[1] == u's').value_or(code);
}

}  // namespace renvola
