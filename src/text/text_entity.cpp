// DrawTextEntity: a whole text entity from its start point towards its end point,
// with its layout markers, macro code and inline escapes.
#include <cmath>
#include <numbers>

#include "render/surface.h"
#include "render/view_values.h"
#include "support/half_width.h"
#include "support/sjis.h"
#include "text/inline_escapes.h"
#include "text/layout_markers.h"
#include "text/text_macros.h"

namespace renvola {

namespace {

constexpr double kPi = std::numbers::pi;

// Direction from the start to the end point in [0, 2π); 0 for coinciding points.
double RunDirection(double dx, double dy) {
  if (std::abs(dx) < 1e-14 && std::abs(dy) < 1e-14) return 0;
  double a = std::atan2(dy, dx);
  if (a < 0) a += 2 * kPi;
  return a;
}

}  // namespace

int DrawingSurface::DrawTextEntity(double x1, double y1, double x2, double y2, double h, double w, double sp, int Ftyp,
                                   const std::u16string& f, const std::u16string& s) {
  if (OnlySpaces(s)) return 2;
  if (!IsFiniteNum(x1) || !IsFiniteNum(y1) || !IsFiniteNum(x2) || !IsFiniteNum(y2) || !IsFiniteNum(h) ||
      !IsFiniteNum(w) || !IsFiniteNum(sp))
    return 1;
  const double scale = View.ViewScale;
  if (std::abs(h) * scale <= 2 || std::abs(SjisTextWidth(s, w, sp)) * scale <= 2) {
    DrawWorldLine(x1, y1, x2, y2);
    return 2;
  }
  if (std::abs(h) * scale > View.MaxTextPixels || std::abs(w) * scale > View.MaxTextPixels) return 1;

  double ang = RunDirection(x2 - x1, y2 - y1);
  if (w < 0) {
    // A negative width runs the text backwards from its end point.
    w = -w;
    sp = -sp;
    ang += kPi;
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  const MarkedLayout laid = ApplyLayoutMarkers(s, w, sp);
  const MacroSubstitution text = SubstituteTextMacro(laid.text, laid.w, laid.sp);
  if (text.isMacro || text.text.find(u'^') == std::u16string::npos)
    return DrawTextRun(x1, y1, ang, h, laid.w, text.sp, Ftyp, f, text.text);
  return DrawEscapedText(*this, {x1, y1, ang, h, laid.w, text.sp, Ftyp, f}, text.text);
}

}  // namespace renvola
