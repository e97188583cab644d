/*
 * Maps block-local points, lines and point entities into the drawing, all through BlockTransPt.
 */
#include "render/block_trans.h"

#include <numbers>

namespace renvola {

TDPoint BlockTransPt(double x, double y, const BlockTransform& t) {
  return {(t.b1 * x + t.b2 * y + t.bx) / t.sc, (t.b3 * x + t.b4 * y + t.by) / t.sc};
}

void BlockTransLine(double& x1, double& y1, double& x2, double& y2, const BlockTransform& t) {
  const TDPoint p1 = BlockTransPt(x1, y1, t), p2 = BlockTransPt(x2, y2, t);
  x1 = p1.X;
  y1 = p1.Y;
  x2 = p2.X;
  y2 = p2.Y;
}

TenPlace BlockTransTen(int penStyle, const TenPlace& local, const BlockTransform& t) {
  const TDPoint p = BlockTransPt(local.x, local.y, t);
  if (penStyle != 100) return {p.X, p.Y, 0, 0, 1.0};
  // The offset (bx, by) cancels in the difference, leaving the direction of the local x axis: b1 =
  // 0, b3 = 2, sc = 1 gives (0, 20), a quarter turn.
  const TDPoint axis = BlockTransPt(local.x + 10, local.y, t);
  double angle = local.angle + VecAngle(axis.X - p.X, axis.Y - p.Y);
  if (t.b1 < 0) angle += std::numbers::pi;
  return {p.X, p.Y, local.code, angle, local.scale};
}

}  // namespace renvola
