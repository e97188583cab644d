#include "dxf/arc_shapes.h"

#include <cmath>
#include <numbers>

#include "render/geometry.h"

namespace renvola::dxf {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kRadToDeg = 180 / kPi;

bool IsCircular(double h) { return std::abs(h - 1) <= 1e-12; }

double Normalised(double angle) {
  angle = std::fmod(angle, 2 * kPi);
  return angle < 0 ? angle + 2 * kPi : angle;
}

// The arc from its start over its sweep, as vertices: circular arcs as at
// most two bulged edges, elliptic ones as 72 chords (73 points); the last
// point ends the arc (bulge 0).
void AppendArc(std::vector<BoundaryVertex>& out, const EllipticArc& a, double start, double sweep) {
  if (IsCircular(a.h)) {
    const int pieces = std::abs(sweep) > kPi ? 2 : 1;
    const double step = sweep / pieces;
    for (int i = 0; i <= pieces; ++i) {
      const WorldPoint p = EllipsePoint(a.cx, a.cy, a.r, 1, a.tilt, start + step * i);
      out.push_back({p.X, p.Y, i < pieces ? std::tan(step / 4) : 0});
    }
    return;
  }
  for (int i = 0; i <= 72; ++i) {
    const WorldPoint p = EllipsePoint(a.cx, a.cy, a.r, a.h, a.tilt, start + sweep * i / 72);
    out.push_back({p.X, p.Y, 0});
  }
}

}  // namespace

EllipticArc EllipticArc::Scaled(double factor) const {
  EllipticArc s = *this;
  s.cx *= factor, s.cy *= factor, s.r *= factor;
  return s;
}

void WriteArc(DxfDrawing& out, const EntityProps& p, const EllipticArc& a) {
  double start = a.whole ? 0 : a.start, sweep = a.whole ? 2 * kPi : a.sweep;
  if (sweep < 0) start += sweep, sweep = -sweep;
  const bool whole = a.whole || sweep >= 2 * kPi;
  if (IsCircular(a.h)) {
    const double r = std::abs(a.r);
    if (whole) {
      out.Circle(p, a.cx, a.cy, r);
    } else {
      const double from = Normalised(a.tilt + start);
      out.Arc(p, a.cx, a.cy, r, from * kRadToDeg, Normalised(from + sweep) * kRadToDeg);
    }
    return;
  }
  // DXF wants the major axis: a flattening above 1 makes the axis across the
  // major one, and the parameters turn by a quarter with it.
  double major = std::abs(a.r), axis = a.tilt, ratio = std::abs(a.h);
  if (ratio > 1) {
    major *= ratio;
    ratio = 1 / ratio;
    axis += kPi / 2;
    start -= kPi / 2;
  }
  ratio = std::max(ratio, 1e-6);
  const double from = whole ? 0 : Normalised(start);
  const double to = whole ? 2 * kPi : from + sweep;
  out.Ellipse(p, a.cx, a.cy, major * std::cos(axis), major * std::sin(axis), ratio, from, to);
}

std::vector<BoundaryVertex> ArcSolidBoundary(int style, const EllipticArc& a, double zf, double factor) {
  std::vector<BoundaryVertex> v;
  const bool wholeEllipse = std::abs(zf - 100) <= 1e-14;
  if (style == 101) {
    if (wholeEllipse) {
      AppendArc(v, a, 0, 2 * kPi);
      v.pop_back();  // the start again
      return v;
    }
    AppendArc(v, a, a.start, a.sweep);
    if (std::abs(zf) <= 1e-14) {
      v.push_back({a.cx, a.cy, 0});
    } else if (std::abs(zf - 5) > 1e-14) {
      const WorldPoint t = ArcEndTangentPoint(a.cx, a.cy, a.r, a.h, a.start, a.sweep, a.tilt);
      v.push_back({t.X, t.Y, 0});
    }
    return v;
  }
  if (style == 105 || style == 106) {
    AppendArc(v, a, a.start, a.sweep);
    EllipticArc inner = a;
    inner.r = zf * factor;
    if (style == 106 && inner.r != 0) inner.h = (a.h * a.r - a.r) / inner.r + 1;
    AppendArc(v, inner, a.start + a.sweep, -a.sweep);
  }
  return v;
}

}  // namespace renvola::dxf
