#include "render/qt/arc_fit.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace renvola {

namespace {

constexpr double kPi = std::numbers::pi;
// Every point lies within this of the fitted curve: the rounding of a point
// to whole pixels moves it by up to 0.71.
constexpr double kTolerance = 1.0;
// The largest step: the drawing surface takes 72 steps for a whole ellipse
// (5 degrees); a chord of 10 degrees bulges by 0.4 % of the radius.
constexpr double kMaxStep = 10.0 * kPi / 180;
// Radii beyond 100 m of paper are taken for straight lines.
constexpr double kMaxRadius = 1e7;

// Solves the symmetric 3 × 3 system a x = b by Cramer's rule; false when singular.
bool Solve3(const double a[3][3], const double b[3], double x[3]) {
  auto det = [](const double m[3][3]) {
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
           m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
  };
  const double d = det(a);
  if (!(std::abs(d) > 1e-12)) return false;
  for (int c = 0; c < 3; ++c) {
    double m[3][3];
    for (int r = 0; r < 3; ++r)
      for (int k = 0; k < 3; ++k) m[r][k] = k == c ? b[r] : a[r][k];
    x[c] = det(m) / d;
  }
  return true;
}

}  // namespace

std::optional<FittedArc> FitEllipticArc(std::span<const CanvasPoint> points) {
  const std::size_t n = points.size();
  if (n < kMinArcPoints) return std::nullopt;
  // Coordinates about the first point keep the sums small.
  const double ox = points[0].x, oy = points[0].y;
  auto X = [&](std::size_t k) { return points[k].x - ox; };
  auto Y = [&](std::size_t k) { return points[k].y - oy; };

  // p(k-j) + p(k+j) = a p(k) + b with a = 2 cos(j d) and b = (2 - a) c:
  // unknowns a, bx, by, two equations for every point j steps from both
  // ends. A lag j of a quarter of the points makes the curvature stand out
  // of the rounding far better than neighbours do.
  const std::size_t lag = (n - 1) / 4;
  double m[3][3] = {}, r[3] = {};
  for (std::size_t k = lag; k + lag < n; ++k) {
    const double sx = X(k - lag) + X(k + lag), sy = Y(k - lag) + Y(k + lag), px = X(k), py = Y(k);
    m[0][0] += px * px + py * py;
    m[0][1] += px;
    m[0][2] += py;
    m[1][1] += 1;
    m[2][2] += 1;
    r[0] += px * sx + py * sy;
    r[1] += sx;
    r[2] += sy;
  }
  m[1][0] = m[0][1];
  m[2][0] = m[0][2];
  double abc[3];
  if (!Solve3(m, r, abc)) return std::nullopt;
  const double cosLag = abc[0] / 2;
  if (!(cosLag < 1 && cosLag > -1)) return std::nullopt;
  const double cx = abc[1] / (2 - abc[0]), cy = abc[2] / (2 - abc[0]);
  const double step = std::acos(cosLag) / static_cast<double>(lag);
  if (!(step <= kMaxStep)) return std::nullopt;

  // p(k) - c = U cos(k d') + V sin(k d') with d' = ±d: least squares for U
  // and V with both signs, the better one taken. The cosines and sines of
  // the steps are worked out once for both: the sign turns only the sines.
  thread_local std::vector<double> cosines, sines;
  cosines.resize(n);
  sines.resize(n);
  for (std::size_t k = 0; k < n; ++k) {
    cosines[k] = std::cos(static_cast<double>(k) * step);
    sines[k] = std::sin(static_cast<double>(k) * step);
  }
  std::optional<FittedArc> best;
  double bestError = kTolerance;
  for (const double sign : {1.0, -1.0}) {
    const double d = sign * step;
    double cc = 0, cs = 0, ss = 0, xc = 0, xs = 0, yc = 0, ys = 0;
    for (std::size_t k = 0; k < n; ++k) {
      const double c = cosines[k], s = sign * sines[k], x = X(k) - cx, y = Y(k) - cy;
      cc += c * c, cs += c * s, ss += s * s, xc += x * c, xs += x * s, yc += y * c, ys += y * s;
    }
    const double det = cc * ss - cs * cs;
    if (!(std::abs(det) > 1e-12)) continue;
    const double ux = (xc * ss - xs * cs) / det, vx = (xs * cc - xc * cs) / det;
    const double uy = (yc * ss - ys * cs) / det, vy = (ys * cc - yc * cs) / det;
    double worst = 0;
    for (std::size_t k = 0; k < n && worst <= bestError; ++k) {
      const double c = cosines[k], s = sign * sines[k];
      worst = std::max(worst, std::hypot(cx + ux * c + vx * s - X(k), cy + uy * c + vy * s - Y(k)));
    }
    if (worst <= bestError) {
      bestError = worst;
      best = FittedArc{cx + ox, cy + oy, ux, uy, vx, vy, d * static_cast<double>(n - 1)};
    }
  }
  if (!best || std::abs(best->sweep) > 2 * kPi + kMaxStep / 2) return std::nullopt;
  // A curve too small to matter, flat as a line, or so wide that it only
  // stands in for a straight run of points, stays as it is.
  const double u = std::hypot(best->ux, best->uy), v = std::hypot(best->vx, best->vy);
  if (u < 2 || v < 2 || u > kMaxRadius || v > kMaxRadius) return std::nullopt;
  return best;
}

}  // namespace renvola
