// Dashed and wavy line types of DrawingSurface, drawn in world millimetres.
#include <algorithm>
#include <cmath>

#include "render/clip.h"
#include "render/surface.h"
#include "render/view_values.h"

namespace renvola {

void DrawingSurface::RestartDashing() {
  dashLayer = -1;
  dashLineType = -1;
  dashEndX = 0;
  dashEndY = 0;
  dashSegmentDone = 0;
  dashSegment = 0;
}

const LineTypeAttributes* DrawingSurface::VisibleDashing(int typ) const {
  const LineTypeAttributes* t = attributes.Typ(typ);
  // Written so that a pattern length that is not a number draws solid too.
  if (!t || t->seg == 0 || !(t->pit * View.ViewScale > 2)) return nullptr;
  // A pattern whose gaps (or waves) would close up on screen is drawn solid.
  double gap = 0;
  if (t->amp != 0)
    gap = std::fabs(t->amp);
  else
    for (int k = 0; k < t->seg; ++k) gap = std::max(gap, -t->pa[k]);
  return gap * View.ViewScale >= 2 ? t : nullptr;
}

int DrawingSurface::DrawDashedLine(int lay, int typ, double x1, double y1, double x2, double y2) {
  const LineTypeAttributes* dashing = VisibleDashing(typ);
  return dashing ? WavyOrDashed(lay, typ, x1, y1, x2, y2, *dashing) : DrawWorldLine(x1, y1, x2, y2);
}

int DrawingSurface::WavyOrDashed(int lay, int typ, double x1, double y1, double x2, double y2,
                                 const LineTypeAttributes& dashing) {
  const DashPattern& pa = dashing.pa;
  const int seg = dashing.seg;
  const double amp = dashing.amp;
  if (ClipLine(x1, y1, x2, y2, View.Window()) == 2) return 1;
  // The pattern is walked along the length; a length that is not a number
  // (a coordinate of a damaged file) would never be used up.
  // hypot is many times slower than the square root of the squares, which
  // only overflow or underflow for lengths beyond 1e±150 (a damaged file's).
  double length = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
  if (!std::isfinite(length) || length < 1e-150) length = Dist2P(x1, y1, x2, y2);
  if (!std::isfinite(length)) return 3;
  double px1, py1, px2, py2;
  WorldToPixel(x1, y1, px1, py1);
  WorldToPixel(x2, y2, px2, py2);
  if (std::fabs(px2 - px1) + std::fabs(py2 - py1) <= 2) {
    DrawPixelPoint(px1, py1);
    return 2;
  }

  int k = 0;
  double c = 0;
  if (dashLayer == lay && dashLineType == typ && std::fabs(x1 - dashEndX) <= 1e-14 &&
      std::fabs(y1 - dashEndY) <= 1e-14) {
    k = dashSegment;
    c = dashSegmentDone;
  }
  if (k >= seg) {
    k = 0;
    c = 0;
  }

  double remaining = length;
  // The direction as a unit vector; a line of no length has none, and is walked as pointing along x.
  const double ux = length > 0 ? (x2 - x1) / length : 1, uy = length > 0 ? (y2 - y1) / length : 0;
  // Left of the direction is +90°: (−uy, ux).
  double px = x1, py = y1;
  double zx = x1, zy = y1;  // last corner of a wavy line
  for (;;) {
    const double d = std::min(std::fabs(pa[k]) - c, remaining);
    const double mx = px + d * ux, my = py + d * uy;
    const bool atEnd = remaining - d <= 1e-14;
    if (amp == 0) {
      if (pa[k] >= 0) DrawWorldLine(px, py, mx, my);
    } else {
      double cx = mx, cy = my;
      if (!atEnd && pa[k] > 0) {
        cx -= amp * uy;
        cy += amp * ux;
      } else if (!atEnd && pa[k] < 0) {
        cx += amp * uy;
        cy -= amp * ux;
      }
      DrawWorldLine(zx, zy, cx, cy);
      zx = cx;
      zy = cy;
    }
    px = mx;
    py = my;
    remaining -= d;
    if (remaining <= 1e-14) {
      c += d;
      break;
    }
    c = 0;
    k = (k + 1) % seg;
  }

  dashLayer = lay;
  dashLineType = typ;
  dashEndX = x2;
  dashEndY = y2;
  dashSegment = k;
  dashSegmentDone = c;
  return 0;
}

int DrawingSurface::DashedEllipseArc(int lay, int typ, double cx, double cy, double r, double h, double a, double sa,
                                     double da, const BlockTransform* bt) {
  if (attributes.DashSegmentCount(typ) == 0 || !(attributes.DashPeriod(typ) * View.ViewScale > 2))
    return EllipseArc(cx, cy, r, h, a, sa, da, bt);

  // Size on screen: the arc's length, or for a block's arc the placed distance
  // from the centre to (cx + r·h, cy + r·h).
  double size;
  WorldPoint centre{cx, cy};
  if (bt) {
    centre = TransformPoint(cx, cy, *bt);
    const WorldPoint q = TransformPoint(cx + r * h, cy + r * h, *bt);
    size = Dist2P(centre.X, centre.Y, q.X, q.Y) * View.ViewScale;
  } else {
    size = std::fabs(r * da) * (h > 1 ? h : 1) * View.ViewScale;
  }
  if (bt ? !(size > 1) : !(size > 2)) {
    if (ClipOutcode(centre.X, centre.Y, View.Window()) == 0) {
      double px, py;
      WorldToPixel(centre.X, centre.Y, px, py);
      DrawPixelPoint(px, py);
    }
    return 2;
  }

  int m = 72;
  if (size / 72 < 2) m = std::max(2, static_cast<int>(std::nearbyint(size / 2)));
  // The points of EllipsePoint at sa + i · da / m, the tilt's cosine and sine
  // taken once and the parameter's turned on by the step.
  const double cosTilt = std::cos(a), sinTilt = std::sin(a);
  const double cosStep = std::cos(da / m), sinStep = std::sin(da / m);
  double cosT = std::cos(sa), sinT = std::sin(sa);
  auto point = [&] {
    const double u = r * cosT, v = r * h * sinT;
    const WorldPoint p{cx + cosTilt * u - sinTilt * v, cy + sinTilt * u + cosTilt * v};
    return bt ? TransformPoint(p.X, p.Y, *bt) : p;
  };
  const LineTypeAttributes* dashing = VisibleDashing(typ);
  WorldPoint p = point();
  bool allOutside = true;
  for (int i = 0; i < m; ++i) {
    const double turnedCos = cosT * cosStep - sinT * sinStep;
    sinT = sinT * cosStep + cosT * sinStep;
    cosT = turnedCos;
    const WorldPoint q = point();
    const int code = dashing ? WavyOrDashed(lay, typ, p.X, p.Y, q.X, q.Y, *dashing) : DrawWorldLine(p.X, p.Y, q.X, q.Y);
    if (code != 1) allOutside = false;
    p = q;
  }
  return allOutside ? 1 : 0;
}

int DrawingSurface::DrawDashedEllipseArc(int lay, int typ, double cx, double cy, double r, double h, double a,
                                         double sa, double da) {
  return DashedEllipseArc(lay, typ, cx, cy, r, h, a, sa, da, nullptr);
}

int DrawingSurface::DrawPlacedDashedEllipseArc(int lay, int typ, double cx, double cy, double r, double h, double a,
                                               double sa, double da, const BlockTransform& bt) {
  return DashedEllipseArc(lay, typ, cx, cy, r, h, a, sa, da, &bt);
}

}  // namespace renvola
