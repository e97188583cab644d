// Arcs of circles and ellipses recovered from flattened polylines, and the
// polylines that must stay polylines.
#include "render/qt/arc_fit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <ostream>
#include <vector>

namespace renvola {
namespace {

constexpr double kPi = std::numbers::pi;

// count points at equal steps of the angle of an ellipse with radii r and r·h,
// tilted by tilt, from start over sweep (radians), rounded to whole pixels as
// the drawing surface rounds them.
std::vector<CanvasPoint> Flattened(double cx, double cy, double r, double h, double tilt, double start, double sweep,
                                   int count = 73) {
  std::vector<CanvasPoint> points;
  for (int k = 0; k < count; ++k) {
    const double t = start + sweep * k / (count - 1);
    const double x = r * std::cos(t), y = r * h * std::sin(t);
    points.push_back({static_cast<int>(std::lround(cx + x * std::cos(tilt) - y * std::sin(tilt))),
                      static_cast<int>(std::lround(cy + x * std::sin(tilt) + y * std::cos(tilt)))});
  }
  return points;
}

struct FitCase {
  const char* name;
  std::function<std::vector<CanvasPoint>()> points;
  bool fits;
  double sweep;        // |sweep| when it fits
  double sweepWithin;  // how closely the points fix it
};

void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

class FitEllipticArcTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitEllipticArcTest, ArcThroughEveryPointOrNone) {
  const std::vector<CanvasPoint> points = GetParam().points();
  const std::optional<FittedArc> arc = FitEllipticArc(points);
  ASSERT_EQ(arc.has_value(), GetParam().fits);
  if (!arc) return;
  EXPECT_NEAR(std::abs(arc->sweep), GetParam().sweep, GetParam().sweepWithin);
  // The curve passes every point at its own step, within the rounding.
  const std::size_t n = points.size();
  for (std::size_t k = 0; k < n; ++k) {
    const double t = arc->sweep * static_cast<double>(k) / static_cast<double>(n - 1);
    const double x = arc->cx + arc->ux * std::cos(t) + arc->vx * std::sin(t);
    const double y = arc->cy + arc->uy * std::cos(t) + arc->vy * std::sin(t);
    EXPECT_LE(std::hypot(x - points[k].x, y - points[k].y), 1.0) << "point " << k;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Polylines, FitEllipticArcTest,
    ::testing::Values(
        FitCase{"WholeCircle", [] { return Flattened(20000, 15000, 300, 1, 0, 0, 2 * kPi); }, true, 2 * kPi, 1e-3},
        FitCase{"QuarterTheOtherWay", [] { return Flattened(500, 700, 2500, 1, 0, kPi, -kPi / 2); }, true, kPi / 2,
                1e-3},
        FitCase{"TiltedEllipseArc", [] { return Flattened(9000, 4000, 800, 0.6, 0.5, 1, 4); }, true, 4, 1e-3},
        // Nearly straight: the curve still meets every point, though the points fix its bend only roughly.
        FitCase{"NarrowArcOfALargeCircle", [] { return Flattened(0, 0, 90000, 1, 0, 0.2, 0.3); }, true, 0.3, 0.1},
        FitCase{"CircleOfAFewPixels", [] { return Flattened(100, 100, 1.5, 1, 0, 0, 2 * kPi); }, false, 0, 0},
        FitCase{"TooFewPoints", [] { return Flattened(100, 100, 300, 1, 0, 0, kPi, 8); }, false, 0, 0},
        FitCase{"CoarseSteps", [] { return Flattened(100, 100, 300, 1, 0, 0, 2 * kPi, 19); }, false, 0, 0},
        FitCase{"PointsOnALine",
                [] {
                  std::vector<CanvasPoint> p;
                  for (int k = 0; k < 20; ++k) p.push_back({10 * k, 5 * k});
                  return p;
                },
                false, 0, 0},
        FitCase{"ZigZag",
                [] {
                  std::vector<CanvasPoint> p;
                  for (int k = 0; k < 20; ++k) p.push_back({10 * k, k % 2 ? 10 : 0});
                  return p;
                },
                false, 0, 0},
        FitCase{"CircleWithUnequalSteps",
                [] {
                  std::vector<CanvasPoint> p;
                  for (int k = 0; k < 40; ++k) {
                    const double t = 0.05 * k + 0.002 * k * k;
                    p.push_back({static_cast<int>(std::lround(300 * std::cos(t))),
                                 static_cast<int>(std::lround(300 * std::sin(t)))});
                  }
                  return p;
                },
                false, 0, 0},
        FitCase{"CircleWithOnePointPulledOut",
                [] {
                  std::vector<CanvasPoint> p = Flattened(0, 0, 600, 1, 0, 0, kPi);
                  p[30].x += 4;
                  return p;
                },
                false, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace renvola
