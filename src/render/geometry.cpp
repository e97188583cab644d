/*
 * Supplies the plane geometry the drawing code builds on: turning points, measuring directions and
 * distances, testing polygons and finding points of tilted ellipses. The functions keep no state;
 * the point forms rest on RotX and RotY, and the tangent search works around the origin before
 * turning and moving its result into place.
 */
#include "render/geometry.h"

#include <cmath>
#include <numbers>

namespace renvola {

double RotX(double x, double y, double cx, double cy, double angle) {
  return cx + std::cos(angle) * (x - cx) - std::sin(angle) * (y - cy);
}

double RotY(double x, double y, double cx, double cy, double angle) {
  return cy + std::sin(angle) * (x - cx) + std::cos(angle) * (y - cy);
}

WorldPoint RotPoint(double x, double y, double cx, double cy, double angle) {
  return {RotX(x, y, cx, cy, angle), RotY(x, y, cx, cy, angle)};
}

WorldPoint RotPointDeg(double x, double y, double cx, double cy, double degrees) {
  return RotPoint(x, y, cx, cy, degrees * std::numbers::pi / 180.0);
}

// atan2 answers in −π..π, so a negative angle gains a full turn: (0, −1) gives −π/2 and returns
// 3π/2.
double VecAngle(double dx, double dy) {
  if (std::fabs(dx) < 1e-14 && std::fabs(dy) < 1e-14) return 0;
  const double a = std::atan2(dy, dx);
  return a < 0 ? a + 2 * std::numbers::pi : a;
}

double Dist2P(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

bool SamePoint(double x1, double y1, double x2, double y2) {
  return std::fabs(x2 - x1) <= 1e-12 && std::fabs(y2 - y1) <= 1e-12;
}

bool PointInPolygon(const WorldPoint* pts, int n, double x, double y) {
  bool inside = false;
  for (int i = 0, j = n - 1; i < n; j = i++) {
    const WorldPoint& a = pts[i];
    const WorldPoint& b = pts[j];
    // Counts the edges crossed to the right of the point. An edge with both ends on the same side
    // of y is skipped, so a level edge never divides by zero and a repeated closing corner changes
    // nothing.
    if ((a.Y > y) != (b.Y > y) && x < a.X + (y - a.Y) * (b.X - a.X) / (b.Y - a.Y)) inside = !inside;
  }
  return inside;
}

WorldPoint EllipsePoint(double cx, double cy, double r, double h, double tilt, double t) {
  const double u = r * std::cos(t), v = r * h * std::sin(t);
  const double c = std::cos(tilt), s = std::sin(tilt);
  return {cx + c * u - s * v, cy + s * u + c * v};
}

WorldPoint ArcEndTangentPoint(double cx, double cy, double r, double h, double start, double sweep, double tilt) {
  // Work on the untilted ellipse around the origin: the point at parameter t
  // is (r cos t, r h sin t) and its tangent runs along (−sin t, h cos t).
  const double t1 = start, t2 = start + sweep;
  const double x1 = r * std::cos(t1), y1 = r * h * std::sin(t1);
  const double x2 = r * std::cos(t2), y2 = r * h * std::sin(t2);
  const double dx1 = -std::sin(t1), dy1 = h * std::cos(t1);
  const double dx2 = -std::sin(t2), dy2 = h * std::cos(t2);
  const bool vertical1 = std::fabs(dx1) < 1e-10, vertical2 = std::fabs(dx2) < 1e-10;
  double x, y;
  // Two vertical tangents are parallel and have no slope to divide by.
  if (vertical1 && vertical2) return {cx, cy};
  if (vertical1) {
    // The vertical tangent fixes x and the other line gives y: for a unit circle from 0 over 90°,
    // x = 1 and y = 1.
    x = x1;
    y = y2 + (x - x2) * dy2 / dx2;
  } else if (vertical2) {
    x = x2;
    y = y1 + (x - x1) * dy1 / dx1;
  } else {
    const double m1 = dy1 / dx1, m2 = dy2 / dx2;
    if (std::fabs(m1 - m2) < 1e-10) return {cx, cy};
    // Equates y1 + m1(x − x1) with y2 + m2(x − x2); the parallel test above keeps the divisor away
    // from zero.
    x = (m1 * x1 - m2 * x2 + y2 - y1) / (m1 - m2);
    y = y1 + m1 * (x - x1);
  }
  const WorldPoint p = RotPoint(x, y, 0, 0, tilt);
  return {p.X + cx, p.Y + cy};
}

}  // namespace renvola
