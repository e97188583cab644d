#include "dxf/text_placement.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "dxf/dxf_strings.h"
#include "render/geometry.h"
#include "support/half_width.h"
#include "text/shown_text.h"
#include "text/text_chars.h"

namespace renvola::dxf {

namespace {

// The line spacing factor of MTEXT is the distance of its lines over 5/3 of
// the text height, from 0.25 to 4.
constexpr double kMTextLineHeight = 5.0 / 3;

// The characters of a vertical text one to a line, two half-width ones
// side by side on one ("12"), as they take one full-width cell of the
// column.
std::string OneCharacterALine(const std::u16string& text) {
  std::string value;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t n = CharUnits(text, i);
    if (n == 1 && IsHalfWidth(text[i]) && i + 1 < text.size() && CharUnits(text, i + 1) == 1 &&
        IsHalfWidth(text[i + 1]))
      n = 2;
    if (!value.empty()) value += "\\P";
    value += MTextValue(text.substr(i, n));
    i += n;
  }
  return value;
}

}  // namespace

void WriteTextRun(DxfDrawing& out, const EntityProps& p, const TextRun& t, double factor, const std::u16string& text) {
  const ShownText shown = TextAsShown(text, std::abs(t.width), t.spacing);
  const double angle = VecAngle(t.x2 - t.x1, t.y2 - t.y1) * 180 / std::numbers::pi;
  const double width = shown.w * factor, height = std::abs(t.height) * factor;
  const double x = t.x1 * factor, y = t.y1 * factor;
  if (t.vertical) {
    // The glyph's height runs along the column, its width across it; a
    // full-width cell and its spacing from one line to the next.
    const double pitch = std::abs(shown.w + shown.sp) * factor;
    const double spacing = width > 0 ? std::clamp(pitch / (kMTextLineHeight * width), 0.25, 4.0) : 1;
    out.VerticalText(p, x, y, width, angle + 90, spacing, OneCharacterALine(shown.text));
  } else {
    out.Text(p, x, y, height, height > 0 ? width / height : 1, angle, TextValue(shown.text));
  }
}

}  // namespace renvola::dxf
