// Dashed and wavy line types of TGraph1, drawn in world millimetres.
#include <algorithm>
#include <cmath>

#include "render/clip.h"
#include "render/graph1.h"
#include "render/view_values.h"

namespace renvola {

void TGraph1::GLSetDT() {
  LastLay = -1;
  LastTyp = -1;
  LastX = 0;
  LastY = 0;
  LastLen = 0;
  LastSeg = 0;
}

int TGraph1::GLLineDT(int lay, int typ, double x1, double y1, double x2, double y2) {
  const int seg = Att.GetAttrTypseg(typ);
  // Written so that a pattern length that is not a number draws solid too.
  if (seg == 0 || !(Att.GetAttrTyppit(typ) * View.ViewScale > 2)) return GLLine(x1, y1, x2, y2);
  DashPattern pa{};
  Att.GetAttrTyppat(typ, pa);
  const double amp = Att.GetAttrTypamp(typ);
  // A pattern whose gaps (or waves) would close up on screen is drawn solid.
  double gap = 0;
  if (amp != 0)
    gap = std::fabs(amp);
  else
    for (int k = 0; k < seg; ++k) gap = std::max(gap, -pa[k]);
  if (!(gap * View.ViewScale >= 2)) return GLLine(x1, y1, x2, y2);
  return WavyOrDashed(lay, typ, x1, y1, x2, y2, amp, pa, seg);
}

int TGraph1::WavyOrDashed(int lay, int typ, double x1, double y1, double x2, double y2, double amp,
                          const DashPattern& pa, int seg) {
  if (ClipLine(x1, y1, x2, y2, View.Window()) == 2) return 1;
  // The pattern is walked along the length; a length that is not a number
  // (a coordinate of a damaged file) would never be used up.
  if (!std::isfinite(Dist2P(x1, y1, x2, y2))) return 3;
  double px1, py1, px2, py2;
  GLTransPt(x1, y1, px1, py1);
  GLTransPt(x2, y2, px2, py2);
  if (std::fabs(px2 - px1) + std::fabs(py2 - py1) <= 2) {
    GTen(px1, py1);
    return 2;
  }

  int k = 0;
  double c = 0;
  if (LastLay == lay && LastTyp == typ && std::fabs(x1 - LastX) <= 1e-14 && std::fabs(y1 - LastY) <= 1e-14) {
    k = LastSeg;
    c = LastLen;
  }
  if (k >= seg) {
    k = 0;
    c = 0;
  }

  double remaining = Dist2P(x1, y1, x2, y2);
  const double theta = VecAngle(x2 - x1, y2 - y1);
  const double ux = std::cos(theta), uy = std::sin(theta);
  // Left of the direction is +90°: (−uy, ux).
  double px = x1, py = y1;
  double zx = x1, zy = y1;  // last corner of a wavy line
  for (;;) {
    const double d = std::min(std::fabs(pa[k]) - c, remaining);
    const double mx = px + d * ux, my = py + d * uy;
    const bool atEnd = remaining - d <= 1e-14;
    if (amp == 0) {
      if (pa[k] >= 0) GLLine(px, py, mx, my);
    } else {
      double cx = mx, cy = my;
      if (!atEnd && pa[k] > 0) {
        cx -= amp * uy;
        cy += amp * ux;
      } else if (!atEnd && pa[k] < 0) {
        cx += amp * uy;
        cy -= amp * ux;
      }
      GLLine(zx, zy, cx, cy);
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

  LastLay = lay;
  LastTyp = typ;
  LastX = x2;
  LastY = y2;
  LastSeg = k;
  LastLen = c;
  return 0;
}

int TGraph1::EllipseArcDT(int lay, int typ, double cx, double cy, double r, double h, double a, double sa, double da,
                          const BlockTransform* bt) {
  if (Att.GetAttrTypseg(typ) == 0 || !(Att.GetAttrTyppit(typ) * View.ViewScale > 2))
    return EllipseArc(cx, cy, r, h, a, sa, da, bt);

  // Size on screen: the arc's length, or for a block's arc the placed distance
  // from the centre to (cx + r·h, cy + r·h).
  double size;
  TDPoint centre{cx, cy};
  if (bt) {
    centre = BlockTransPt(cx, cy, *bt);
    const TDPoint q = BlockTransPt(cx + r * h, cy + r * h, *bt);
    size = Dist2P(centre.X, centre.Y, q.X, q.Y) * View.ViewScale;
  } else {
    size = std::fabs(r * da) * (h > 1 ? h : 1) * View.ViewScale;
  }
  if (bt ? !(size > 1) : !(size > 2)) {
    if (ClipOutcode(centre.X, centre.Y, View.Window()) == 0) {
      double px, py;
      GLTransPt(centre.X, centre.Y, px, py);
      GTen(px, py);
    }
    return 2;
  }

  int m = 72;
  if (size / 72 < 2) m = std::max(2, static_cast<int>(std::nearbyint(size / 2)));
  const double step = da / m;
  auto point = [&](double t) {
    const TDPoint p = EllipsePoint(cx, cy, r, h, a, t);
    return bt ? BlockTransPt(p.X, p.Y, *bt) : p;
  };
  double t = sa;
  TDPoint p = point(t);
  bool allOutside = true;
  for (int i = 0; i < m; ++i) {
    t += step;
    const TDPoint q = point(t);
    if (GLLineDT(lay, typ, p.X, p.Y, q.X, q.Y) != 1) allOutside = false;
    p = q;
  }
  return allOutside ? 1 : 0;
}

int TGraph1::GLEllipseArcDT(int lay, int typ, double cx, double cy, double r, double h, double a, double sa,
                            double da) {
  return EllipseArcDT(lay, typ, cx, cy, r, h, a, sa, da, nullptr);
}

int TGraph1::GLEllipseArcBLDT(int lay, int typ, double cx, double cy, double r, double h, double a, double sa,
                              double da, const BlockTransform& bt) {
  return EllipseArcDT(lay, typ, cx, cy, r, h, a, sa, da, &bt);
}

}  // namespace renvola
