#include "render/clip.h"

#include <cmath>

namespace renvola {

namespace {

// Moves one end point onto the window edges its outcode names, edge by edge in
// the order left, right, bottom, top, along the direction of the whole segment.
void ClipEnd(double& x, double& y, double baseX, double baseY, double dx, double dy, const ClipWindow& w) {
  int code = ClipOutcode(x, y, w);
  if ((code & 1) && std::fabs(dx) > 1e-12) {
    x = w.minx;
    y = baseY + (w.minx - baseX) * dy / dx;
    code = ClipOutcode(x, y, w);
  }
  if ((code & 2) && std::fabs(dx) > 1e-12) {
    x = w.maxx;
    y = baseY + (w.maxx - baseX) * dy / dx;
    code = ClipOutcode(x, y, w);
  }
  if ((code & 4) && std::fabs(dy) > 1e-12) {
    y = w.miny;
    x = baseX + (w.miny - baseY) * dx / dy;
    code = ClipOutcode(x, y, w);
  }
  if ((code & 8) && std::fabs(dy) > 1e-12) {
    y = w.maxy;
    x = baseX + (w.maxy - baseY) * dx / dy;
  }
}

}  // namespace

int ClipLine(double& x1, double& y1, double& x2, double& y2, const ClipWindow& w) {
  const int c1 = ClipOutcode(x1, y1, w), c2 = ClipOutcode(x2, y2, w);
  if (c1 == 0 && c2 == 0) return 0;
  if (c1 & c2) return 2;
  const double baseX = x1, baseY = y1, dx = x2 - x1, dy = y2 - y1;
  ClipEnd(x1, y1, baseX, baseY, dx, dy, w);
  ClipEnd(x2, y2, baseX, baseY, dx, dy, w);
  return (std::fabs(x2 - x1) >= 1e-12 || std::fabs(y2 - y1) >= 1e-12) ? 1 : 2;
}

}  // namespace renvola
