// DrawTextCell: one character in its own cell, culled by the cell's corners and
// drawn with a font of the cell's pixel size turned by the cell's angle.
#include <cmath>
#include <numbers>

#include "render/clip.h"
#include "render/surface.h"
#include "render/view_values.h"
#include "support/half_width.h"
#include "support/sjis.h"

namespace renvola {

namespace {

constexpr std::size_t kMaxFaceNameLength = 31;

// Offset from the anchor to the cell's top-left corner, in the cell's frame (x
// along the baseline, y up). Rows of Fm: bottom 0..2, middle 3..5, top 6..8;
// columns: left, centre, right.
WorldPoint AnchorToTopLeft(int Fm, double cw, double h) {
  const int column = Fm % 3, row = Fm / 3;
  return {-cw * column / 2, h * (2 - row) / 2};
}

int RoundHalfEven(double v) { return static_cast<int>(std::nearbyint(v)); }

// Tenths of a degree, brought into one turn.
int Escapement(double a) { return static_cast<int>(std::fmod(std::nearbyint(a / std::numbers::pi * 1800), 3600.0)); }

}  // namespace

int DrawingSurface::DrawTextCell(double x, double y, double h, double w, double a, int Fm, const std::u16string& s) {
  return TextCell(x, y, h, w, a, std::cos(a), std::sin(a), Fm, s);
}

int DrawingSurface::TextCell(double x, double y, double h, double w, double a, double cosA, double sinA, int Fm,
                             const std::u16string& s) {
  if (s.empty() || s == u" " || s == u"\u3000") return 2;
  if (!IsFiniteNum(x) || !IsFiniteNum(y) || !IsFiniteNum(h) || !IsFiniteNum(w) || !IsFiniteNum(a)) return 1;
  if (Fm < 0 || Fm > 8) Fm = 0;
  if (h < 0) {
    // A negative height turns the cell upside down about its anchor.
    h = -h;
    if (Fm <= 2)
      Fm += 6;
    else if (Fm >= 6)
      Fm -= 6;
  }
  const bool half = IsHalfWidth(s);
  const double cw = half ? std::abs(w) / 2 : std::abs(w);

  const double ca = cosA, sa = sinA;
  const WorldPoint off = AnchorToTopLeft(Fm, cw, h);
  const WorldPoint p0{x + off.X * ca - off.Y * sa, y + off.X * sa + off.Y * ca};
  const WorldPoint p1{p0.X + cw * ca, p0.Y + cw * sa};
  const WorldPoint down{h * sa, -h * ca};
  // A cell is outside only when all its corners lie beyond one and the same
  // edge: a large character zoomed into still covers the view.
  // (On a pixel grid, beyond the view by more than its size.)
  const ClipWindow win = View.Reached((cw + h) * View.ViewScale + 2);
  const int outside = ClipOutcode(p0.X, p0.Y, win) & ClipOutcode(p1.X, p1.Y, win) &
                      ClipOutcode(p0.X + down.X, p0.Y + down.Y, win) & ClipOutcode(p1.X + down.X, p1.Y + down.Y, win);
  if (outside != 0) return 1;

  double sx, sy;
  WorldToPixel(p0.X, p0.Y, sx, sy);
  const double cwp = cw * View.ViewScale, hp = h * View.ViewScale;
  if (cwp <= 2 || hp <= 2) {
    DrawPixelPoint(sx, sy);
    return 2;
  }
  if (cwp > View.MaxTextPixels || hp > View.MaxTextPixels) return 1;

  // The logical width is the average character width, that of a half-width
  // character: half the cell of a full-width one. Face and style stay.
  LogicalFont& font = canvas.FontToChange();
  font.height = RoundHalfEven(hp);
  font.width = half ? RoundHalfEven(cwp) : RoundHalfEven(cwp) / 2;
  font.escapement = Escapement(a);
  font.orientation = 0;
  font.weight = font.weight >= 700 ? 700 : 400;
  font.charSet = s.size() == 2 ? 77 : 1;
  if (font.faceName.size() > kMaxFaceNameLength) font.faceName.resize(kMaxFaceNameLength);
  canvas.SetBrushStyle(BrushStyle::Hollow);
  // Rounded where the first view of a pixel grid rounds it (render/view_grid.h).
  const double gx = View.Grid.shiftX, gy = View.Grid.shiftY;
  canvas.TextOut(RoundHalfEven(sx + gx) - static_cast<int>(gx), RoundHalfEven(sy + gy) - static_cast<int>(gy), s,
                 canvas.Pen().color);
  return 0;
}

}  // namespace renvola
