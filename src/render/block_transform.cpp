/*
 * Places points, lines, point entities and texts of a block in the drawing. Everything goes
 * through the coordinate form of TransformPoint; texts pass through PlaceText, which also reports
 * whether the matrix changed their shape, and dimension texts are then centred again on that
 * answer.
 */
#include "render/block_transform.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "support/half_width.h"
#include "support/numbers.h"

namespace renvola {

WorldPoint TransformPoint(double x, double y, const BlockTransform& t) {
  return {(t.m11 * x + t.m12 * y + t.dx) / t.divisor, (t.m21 * x + t.m22 * y + t.dy) / t.divisor};
}

void TransformLine(double& x1, double& y1, double& x2, double& y2, const BlockTransform& t) {
  const WorldPoint p1 = TransformPoint(x1, y1, t), p2 = TransformPoint(x2, y2, t);
  x1 = p1.X;
  y1 = p1.Y;
  x2 = p2.X;
  y2 = p2.Y;
}

PointPlacement TransformPoint(int penStyle, const PointPlacement& local, const BlockTransform& t) {
  const WorldPoint p = TransformPoint(local.x, local.y, t);
  if (penStyle != 100) return {p.X, p.Y, 0, 0, 1.0};
  const WorldPoint axis = TransformPoint(local.x + 10, local.y, t);
  double angle = local.angle + VecAngle(axis.X - p.X, axis.Y - p.Y);
  if (t.m11 < 0) angle += std::numbers::pi;
  return {p.X, p.Y, local.code, angle, local.scale};
}

namespace {

bool KeepsShape(const BlockTransform& t) {
  // Only the matrix counts, not the offset or divisor; a pure rotation therefore also takes the
  // measuring path. The tolerance absorbs rounding in composed values.
  return std::fabs(t.m11 - 1) <= 1e-14 && std::fabs(t.m12) <= 1e-14 && std::fabs(t.m21) <= 1e-14 &&
         std::fabs(t.m22 - 1) <= 1e-14;
}

double RoundSize(double v) {
  // A size of 0.00003 rounds to 0 and is raised to 0.0001, so no rounded size is zero or negative.
  const double r = RoundDecimal(4, 2, v);
  return r < 0.0001 ? 0.0001 : r;
}

// Distance of q from the line through a and b; from a itself when a and b meet.
double DistanceFromLine(const WorldPoint& a, const WorldPoint& b, const WorldPoint& q) {
  const double dx = b.X - a.X, dy = b.Y - a.Y, len = std::hypot(dx, dy);
  // Coinciding ends give no direction, and the division below would be by zero.
  if (len < 1e-14) return Dist2P(a.X, a.Y, q.X, q.Y);
  // The cross product over the length: a (0, 0), b (4, 0), q (1, 3) gives 12 / 4 = 3.
  return std::fabs(dx * (q.Y - a.Y) - dy * (q.X - a.X)) / len;
}

// The exact placement and whether the block changed the text's shape.
PlacedText PlaceText(const TextPlacementInBlock& m, const BlockTransform& t, bool& reshaped) {
  PlacedText out;
  TextPlacementInBlock& e = out.exact;
  e = m;
  TransformLine(e.x1, e.y1, e.x2, e.y2, t);
  reshaped = !KeepsShape(t);
  if (!reshaped) {
    e.sizeX = m.sizeX / t.divisor;
    e.sizeY = m.sizeY / t.divisor;
    e.spacing = m.spacing / t.divisor;
  } else {
    // The angles come from the local base line, because the probe points below are laid out in the
    // block before being placed.
    const double theta = VecAngle(m.x2 - m.x1, m.y2 - m.y1), across = theta + std::numbers::pi / 2;
    const WorldPoint start{e.x1, e.y1}, end{e.x2, e.y2};
    auto along = [&](double dist, double angle) {
      return TransformPoint(m.x1 + dist * std::cos(angle), m.y1 + dist * std::sin(angle), t);
    };
    const WorldPoint w = along(m.sizeX, theta), k = along(m.spacing, theta), h = along(m.sizeY, across);
    e.sizeX = Dist2P(start.X, start.Y, w.X, w.Y) / t.divisor;
    e.spacing = Dist2P(start.X, start.Y, k.X, k.Y) / t.divisor;
    // Unequal scales can skew the height probe off the perpendicular, so its distance from the
    // base line is taken, not from the start.
    e.sizeY = DistanceFromLine(start, end, h) / t.divisor;
    // Unturned, scales -1 and 1 give -1 and swap the ends; -1 and -1 give 1 and leave them.
    if (t.m11 * t.m22 < 0) {
      std::swap(e.x1, e.x2);
      std::swap(e.y1, e.y2);
    }
    // Integer division drops the last three digits: 12034 becomes 12000.
    e.type = m.type / 1000 * 1000;
  }
  out.roundedSizeX = RoundSize(e.sizeX);
  out.roundedSizeY = RoundSize(e.sizeY);
  out.roundedSpacing = RoundDecimal(4, 2, e.spacing);
  return out;
}

}  // namespace

PlacedText TransformText(const TextPlacementInBlock& local, const BlockTransform& t) {
  bool reshaped;
  return PlaceText(local, t, reshaped);
}

PlacedText TransformDimensionText(const TextPlacementInBlock& local, const std::u16string& text,
                                  const BlockTransform& t) {
  bool reshaped;
  PlacedText out = PlaceText(local, t, reshaped);
  if (!reshaped) return out;
  TextPlacementInBlock& e = out.exact;
  // Taken after any swap of the ends, so the centred line keeps the mirrored direction.
  const double phi = VecAngle(e.x2 - e.x1, e.y2 - e.y1);
  const double half = SjisTextWidth(text, out.roundedSizeX, out.roundedSpacing) / 2;
  // The middle must be fixed before the ends are overwritten. With middle (10, 0), width 6 and
  // angle 0 the line runs from 7 to 13.
  const double mx = (e.x1 + e.x2) / 2, my = (e.y1 + e.y2) / 2;
  e.x1 = mx - half * std::cos(phi);
  e.y1 = my - half * std::sin(phi);
  e.x2 = mx + half * std::cos(phi);
  e.y2 = my + half * std::sin(phi);
  return out;
}

}  // namespace renvola
