// The placement of a block's contents in the drawing: a local point (x, y)
// lands at ((b1·x + b2·y + bx) / sc, (b3·x + b4·y + by) / sc). For one insert
// b1 = cos(rotation)·scaleX, b2 = −sin(rotation)·scaleY, b3 = sin(rotation)·scaleX,
// b4 = cos(rotation)·scaleY and (bx, by) is the insertion point; nested inserts
// carry the composed values.
#pragma once

#include <cstdint>

#include "render/geometry.h"

namespace renvola {

struct BlockTransform {
  double bx = 0, by = 0;
  double b1 = 1, b2 = 0, b3 = 0, b4 = 1;
  double sc = 1.0;
};

TDPoint BlockTransPt(double x, double y, const BlockTransform& t);

// Both end points, in place.
void BlockTransLine(double& x1, double& y1, double& x2, double& y2, const BlockTransform& t);

// Position, code, angle and scale of a point entity.
struct TenPlace {
  double x = 0, y = 0;
  int code = 0;
  double angle = 0;  // radians
  double scale = 1.0;
};

// A point of pen style 100 (a marker with code, angle and scale) keeps its code
// and scale and turns with the block's local x axis, by π more when that axis is
// mirrored; any other point becomes a plain one (code 0, angle 0, scale 1).
TenPlace BlockTransTen(int penStyle, const TenPlace& local, const BlockTransform& t);

}  // namespace renvola
