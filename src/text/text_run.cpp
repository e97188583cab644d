// DrawTextRun: a run of characters along a direction, each in its own cell, in
// horizontal or vertical writing.
#include <cmath>
#include <numbers>

#include "render/surface.h"
#include "render/view_values.h"
#include "support/half_width.h"
#include "support/sjis.h"
#include "text/text_chars.h"
#include "text/vertical_chars.h"

namespace renvola {

namespace {

constexpr double kPi = std::numbers::pi;
// Each leading "@" of a face name turns the glyphs a quarter turn; no more than
// four are honoured.
constexpr int kMaxVerticalMarks = 4;

}  // namespace

int DrawingSurface::DrawTextRun(double xx, double yy, double ang, double h, double w, double sp, int Ftyp,
                                const std::u16string& f, const std::u16string& s) {
  if (OnlySpaces(s)) return 2;
  if (!IsFiniteNum(xx) || !IsFiniteNum(yy) || !IsFiniteNum(ang) || !IsFiniteNum(h) || !IsFiniteNum(w) ||
      !IsFiniteNum(sp))
    return 1;
  const double scale = View.ViewScale;
  if (std::abs(h) * scale <= 2 || std::abs(SjisTextWidth(s, w, sp)) * scale <= 2) {
    DrawWorldPoint(xx, yy);
    return 2;
  }
  if (std::abs(h) * scale > View.MaxTextPixels || std::abs(w) * scale > View.MaxTextPixels) return 1;

  // Vertical writing: the face name's leading "@"s turn the glyphs against the run.
  std::u16string face = f;
  double uprightAngle = ang;
  bool vertical = false;
  for (int i = 0; i < kMaxVerticalMarks && !face.empty() && face[0] == u'@'; ++i) {
    face.erase(0, 1);
    uprightAngle += kPi / 2;
    if (uprightAngle >= 2 * kPi) uprightAngle -= 2 * kPi;
    vertical = true;
  }

  LogicalFont font = canvas.Font();
  font.faceName = face;
  font.weight = (Ftyp & 1) ? 700 : 400;
  font.italic = (Ftyp & 2) != 0;
  font.underline = (Ftyp & 4) != 0;
  font.strikeOut = (Ftyp & 8) != 0;
  canvas.SetFont(font);

  const double ca = std::cos(ang), sa = std::sin(ang);
  const double cu = std::cos(uprightAngle), su = std::sin(uprightAngle);
  double px = xx, py = yy;
  int drawn = 0;
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t n = CharUnits(s, i);
    const std::u16string c = s.substr(i, n);
    i += n;
    const bool half = IsHalfWidth(c);
    const double along = half ? std::abs(w) / 4 : std::abs(w) / 2;
    double across = std::abs(h) / 2;
    bool upright = false;
    if (vertical && !half) {
      upright = !TurnsBackInVerticalWriting(c);
      if (ShiftsAcrossInVerticalWriting(c)) across = std::abs(h) / 2 * 1.8;
    }
    const double cx = px + along * ca - across * sa, cy = py + along * sa + across * ca;
    const int code =
        upright ? TextCell(cx, cy, h, w, uprightAngle, cu, su, 4, c) : TextCell(cx, cy, h, w, ang, ca, sa, 4, c);
    if (code == 0) ++drawn;
    const double advance = half ? (w + sp) / 2 : w + sp;
    px += advance * ca;
    py += advance * sa;
  }
  return drawn > 0 ? 0 : 1;
}

}  // namespace renvola
