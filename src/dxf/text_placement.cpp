#include "dxf/text_placement.h"

#include <cmath>
#include <numbers>

#include "dxf/dxf_strings.h"
#include "render/geometry.h"

namespace renvola::dxf {

void WriteTextRun(DxfDrawing& out, const EntityProps& p, const TextRun& t, double factor, const std::u16string& text) {
  const double angle = VecAngle(t.x2 - t.x1, t.y2 - t.y1) * 180 / std::numbers::pi;
  const double width = std::abs(t.width) * factor, height = std::abs(t.height) * factor;
  const double x = t.x1 * factor, y = t.y1 * factor;
  if (t.vertical) {
    // The glyph's height runs along the column, its width across it.
    out.VerticalText(p, x, y, width, angle + 90, MTextValue(text));
  } else {
    out.Text(p, x, y, height, height > 0 ? width / height : 1, angle, TextValue(text));
  }
}

}  // namespace renvola::dxf
