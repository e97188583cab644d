// Clipping of world points and segments against the visible world window.
#pragma once

namespace renvola {

struct ClipWindow {
  double minx = 0, miny = 0, maxx = 0, maxy = 0;
};

// Bits: 1 left of minx, 2 right of maxx, 4 below miny, 8 above maxy. A
// coordinate within 1e-12 of an edge counts as outside that edge. (In the
// header: every entity drawn asks it several times.)
inline int ClipOutcode(double x, double y, const ClipWindow& w) {
  int code = 0;
  if (x < w.minx + 1e-12) code |= 1;
  if (x > w.maxx - 1e-12) code |= 2;
  if (y < w.miny + 1e-12) code |= 4;
  if (y > w.maxy - 1e-12) code |= 8;
  return code;
}

// 0 inside the window, 2 outside.
inline int ClipPoint(double x, double y, const ClipWindow& w) { return ClipOutcode(x, y, w) ? 2 : 0; }

// Clips the segment in place in a single pass: 0 wholly inside (unchanged),
// 1 clipped, 2 wholly outside or nothing left. A segment that passes a corner
// outside the window can come back with 1 and end points outside the window;
// the canvas drops what falls outside.
int ClipLine(double& x1, double& y1, double& x2, double& y2, const ClipWindow& w);

}  // namespace renvola
