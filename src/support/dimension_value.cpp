/*
 * Measures a dimension line and words the result. Both ends go through the block placement, their
 * distance is scaled and turned to metres if asked, and the number is then rounded, formatted,
 * marked and given its unit. The order matters: rounding comes after the change to metres, so the
 * decimals count in the unit shown.
 */
#include "support/dimension_value.h"

#include <cmath>

#include "support/half_width.h"
#include "support/numbers.h"

namespace renvola {
namespace {

constexpr int kFullWidth = 0x08;
constexpr int kMetres = 0x10;
constexpr int kWithUnit = 0x20;
constexpr int kGrouping = 0x40;
constexpr int kKeepZeros = 0x80;
constexpr int kTruncate = 0x100;
constexpr int kRoundUp = 0x200;
constexpr int kMarkBefore = 0x400;
constexpr int kMarkAfter = 0x800;
// These two are tested in the kind word; in the format word the same bit values choose the
// rounding.
constexpr int kRadius = 0x100;
constexpr int kDiameter = 0x200;

// Both bits set count the same as neither: mode 2.
int RoundingMode(int formatWord) {
  const bool truncate = formatWord & kTruncate;
  const bool roundUp = formatWord & kRoundUp;
  if (truncate && !roundUp) return 0;
  if (roundUp && !truncate) return 1;
  return 2;
}

// Trailing zeros of the decimals go, the point itself stays ("12.00" -> "12.").
void RemoveTrailingZeros(std::u16string& text) {
  // Without a point the zeros belong to the whole number: "100" would shrink to "1".
  if (text.find(u'.') == std::u16string::npos) return;
  while (!text.empty() && text.back() == u'0') text.pop_back();
}

}  // namespace

std::u16string DimensionValueText(int formatWord, int kindWord, double x1, double y1, double x2, double y2,
                                  double groupScale, double sc, double bx, double by, double b1, double b2, double b3,
                                  double b4) {
  const double px1 = (b1 * x1 + b2 * y1 + bx) / sc;
  const double py1 = (b3 * x1 + b4 * y1 + by) / sc;
  const double px2 = (b1 * x2 + b2 * y2 + bx) / sc;
  const double py2 = (b3 * x2 + b4 * y2 + by) / sc;
  const double dx = px2 - px1;
  const double dy = py2 - py1;
  // From (0, 0) to (3, 4) under an identity placement, a group scale of 100 gives 500, or 0.5 once
  // in metres.
  double value = std::sqrt(dx * dx + dy * dy) * (groupScale > 0 ? groupScale : 1.0);
  if (formatWord & kMetres) value /= 1000;

  const int decimals = (formatWord / 4096) % 10;
  value = RoundDecimal(decimals, RoundingMode(formatWord), value);

  std::u16string text;
  if (formatWord & kGrouping) {
    text = FormatNumber(decimals, value);
    if (!(formatWord & kKeepZeros)) RemoveTrailingZeros(text);
  } else if (formatWord & kKeepZeros) {
    text = FormatFixed(decimals, value);
  } else {
    text = FloatToText(value);
  }

  const char16_t* mark = (kindWord & kRadius) ? u"R" : (kindWord & kDiameter) ? u"φ" : nullptr;
  if (mark != nullptr) {
    if (formatWord & kMarkBefore) {
      text = mark + text;
    } else if (formatWord & kMarkAfter) {
      text += mark;
    }
  }
  // The mark is widened along with the digits, but the unit is added afterwards, so "mm" stays
  // half-width.
  if (formatWord & kFullWidth) text = ToFullWidth(text);
  if (formatWord & kWithUnit) text += (formatWord & kMetres) ? u"ｍ" : u"mm";
  return text;
}

}  // namespace renvola
