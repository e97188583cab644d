// Point entities: a plain dot, the small circle of a temporary point, or one
// of the marker shapes that point codes stand for (arrowheads, squares,
// circles, ticks, crosses), sized in marker units and turned by the marker angle.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>

#include "render/clip.h"
#include "render/entity_reach.h"
#include "render/surface.h"
#include "render/view_values.h"

namespace renvola {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kDeg = kPi / 180;
constexpr double kSqrt2 = std::numbers::sqrt2;

// The marker's own frame: local (X, Y) in marker units lands at the point plus
// (X, Y)·u turned by the marker angle.
struct MarkerFrame {
  double x, y, u, angle, c, s;
  MarkerFrame(double x, double y, double u, double angle)
      : x(x), y(y), u(u), angle(angle), c(std::cos(angle)), s(std::sin(angle)) {}
  WorldPoint At(double X, double Y) const { return {x + (c * X - s * Y) * u, y + (s * X + c * Y) * u}; }
  // The point at distance r (marker units) in the local direction deg.
  WorldPoint Polar(double r, double deg) const { return At(r * std::cos(deg * kDeg), r * std::sin(deg * kDeg)); }
};

enum class Fill { None, Pen, Background };

// Fills the polygon (in the pen's colour, or in the background colour with the
// fill colour set back afterwards) and outlines it with the pen.
int MarkerPolygon(DrawingSurface& g, std::initializer_list<WorldPoint> corners, Fill fill) {
  const std::uint32_t penFill = g.fillColor;
  if (fill != Fill::None) {
    if (fill == Fill::Background) g.fillColor = g.attributes.BackgroundColor();
    g.ClearWorldPoints();
    for (const WorldPoint& p : corners) g.AddWorldPoint(p);
    g.FillWorldPolygon();
    g.fillColor = penFill;
  }
  g.ClearWorldPoints();
  for (const WorldPoint& p : corners) g.AddWorldPoint(p);
  g.AddWorldPoint(*corners.begin());
  const int code = g.DrawWorldPolyline();
  g.ClearWorldPoints();
  return code;
}

int MarkerCircle(DrawingSurface& g, const MarkerFrame& f, double r, Fill fill) {
  const std::uint32_t penFill = g.fillColor;
  if (fill != Fill::None) {
    if (fill == Fill::Background) g.fillColor = g.attributes.BackgroundColor();
    g.FillWorldCircle(f.x, f.y, r * f.u);
    g.fillColor = penFill;
  }
  return g.DrawWorldEllipse(f.x, f.y, r * f.u, 1, 0);
}

int MarkerLine(DrawingSurface& g, const WorldPoint& a, const WorldPoint& b) {
  return g.DrawWorldLine(a.X, a.Y, b.X, b.Y);
}

// True when nothing within r of the point can reach the window.
bool FarOffView(double x, double y, double r) {
  const ClipWindow w = View.Reached(2);
  return x + r < w.minx || x - r > w.maxx || y + r < w.miny || y - r > w.maxy;
}

}  // namespace

int DrawingSurface::DrawPointMarker(double x, double y, int kf, int pc, double a, double ba, int lay, int col, int wd,
                                    std::uint32_t overrideColor) {
  // Points off the view cost no pen and no shape: every marker lies within
  // 7.5 marker units of its point, a dot within its radius.
  if (kf == 1) {
    if (FarOffView(x, y, LogicalPixels(3))) return 1;
    SetEntityPen(lay, col, 1, 0, overrideColor);
    return DrawWorldEllipse(x, y, LogicalPixels(3), 1, 0);
  }
  const double w = wd != 0 ? wd * 0.01 : attributes.PenWidth(col);
  // A marker whose scale or angle is not a number (a damaged record) cannot be
  // placed: it shows as the plain point.
  if (!std::isfinite(ba) || !std::isfinite(a)) pc = 0;
  if (!(ba > 1e-8) || !std::isfinite(ba)) ba = 1;
  const double reach = MarkerReach(attributes, col, wd, ba) + LogicalPixels(2);
  if (FarOffView(x, y, reach)) return 1;
  SetEntityPen(lay, col, 1, w, overrideColor);
  const MarkerFrame f(x, y, ba, a);
  const double arrowTail = 7.5, half = 1.25;
  switch (pc) {
    case 0: {
      SetEntityPen(lay, col, 1, 0, overrideColor);
      const double r = std::max(w / 2 + attributes.PenPointRadius(col), LogicalPixels(2));
      return FillWorldCircle(x, y, r);
    }
    case 1:
    case 6:
    case 11:
      return MarkerPolygon(*this, {f.At(0, 0), f.At(-arrowTail, half), f.At(-arrowTail, -half)},
                           pc == 1   ? Fill::Background
                           : pc == 6 ? Fill::Pen
                                     : Fill::None);
    case 2:
    case 5:
    case -5:
      return MarkerPolygon(*this, {f.At(-half, -half), f.At(half, -half), f.At(half, half), f.At(-half, half)},
                           pc == 2   ? Fill::Background
                           : pc == 5 ? Fill::Pen
                                     : Fill::None);
    case 3:
      return MarkerCircle(*this, f, half, Fill::Background);
    case 4:
    case -2:
      return MarkerCircle(*this, f, half, Fill::None);
    case 7:
      return MarkerCircle(*this, f, half, Fill::Pen);
    case 8: {
      // Two quarter circles meeting at the point, like a tilde across it.
      const double r = kSqrt2 * half;
      const WorldPoint c1 = f.At(r, 0), c2 = f.At(-r, 0);
      DrawWorldEllipseArc(c1.X, c1.Y, r * ba, 1, f.angle, kPi / 2, kPi / 2);
      return DrawWorldEllipseArc(c2.X, c2.Y, r * ba, 1, f.angle, 3 * kPi / 2, kPi / 2);
    }
    case 9:
      MarkerLine(*this, f.At(0, 0), f.At(-arrowTail, half));
      return MarkerLine(*this, f.At(0, 0), f.At(-arrowTail, -half));
    case 10:
      return MarkerLine(*this, f.Polar(2.5, 45), f.Polar(2.5, 225));
    case -1:
      MarkerLine(*this, f.Polar(half, 90), f.Polar(half, 270));
      MarkerLine(*this, f.Polar(half, 30), f.Polar(half, 210));
      return MarkerLine(*this, f.Polar(half, 150), f.Polar(half, 330));
    case -3: {
      const double r = std::max(ba * attributes.PenWidth(col), 1 / View.ViewScale);
      return FillWorldCircle(x, y, r);
    }
    case -4:
      MarkerLine(*this, f.At(0, half), f.At(0, -half));
      return MarkerLine(*this, f.At(-half, 0), f.At(half, 0));
    case -6: {
      const double r = 5.0 / 3;
      const WorldPoint p1 = f.Polar(r, 90), p2 = f.Polar(r, 210), p3 = f.Polar(r, 330);
      MarkerLine(*this, p1, p2);
      MarkerLine(*this, p2, p3);
      return MarkerLine(*this, p3, p1);
    }
    case -7:
      MarkerLine(*this, f.Polar(half, 45), f.Polar(half, 225));
      return MarkerLine(*this, f.Polar(half, 135), f.Polar(half, 315));
    default:
      DrawWorldEllipse(x, y, half * ba, 1, 0);
      return FillWorldCircle(x, y, half * ba);
  }
}

}  // namespace renvola
