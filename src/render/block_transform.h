// The placement of a block's contents in the drawing: a local point (x, y)
// lands at ((m11·x + m12·y + dx) / divisor, (m21·x + m22·y + dy) / divisor).
// For one insert m11 = cos(rotation)·scaleX, m12 = −sin(rotation)·scaleY,
// m21 = sin(rotation)·scaleX, m22 = cos(rotation)·scaleY and (dx, dy) is the
// insertion point; nested inserts carry the composed values.
#pragma once

#include <cstdint>
#include <string>

#include "render/geometry.h"

namespace renvola {

struct BlockTransform {
  double dx = 0, dy = 0;
  double m11 = 1, m12 = 0, m21 = 0, m22 = 1;
  double divisor = 1.0;
};

WorldPoint TransformPoint(double x, double y, const BlockTransform& t);

// Both end points, in place.
void TransformLine(double& x1, double& y1, double& x2, double& y2, const BlockTransform& t);

// Position, code, angle and scale of a point entity.
struct PointPlacement {
  double x = 0, y = 0;
  int code = 0;
  double angle = 0;  // radians
  double scale = 1.0;
};

// A point of pen style 100 (a marker with code, angle and scale) keeps its code
// and scale and turns with the block's local x axis, by π more when that axis is
// mirrored; any other point becomes a plain one (code 0, angle 0, scale 1).
PointPlacement TransformPoint(int penStyle, const PointPlacement& local, const BlockTransform& t);

// Base line, text type, character width, height and spacing of a text.
struct TextPlacementInBlock {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::uint32_t type = 0;
  double sizeX = 0, sizeY = 0, spacing = 0;
};

// A placed text: exact values, and width, height and spacing rounded to four
// decimals (halves away from zero), the rounded sizes at least 0.0001.
struct PlacedText {
  TextPlacementInBlock exact;
  double roundedSizeX = 0, roundedSizeY = 0, roundedSpacing = 0;
};

// Without turning, scaling or mirroring the sizes only follow the divisor.
// Otherwise the width and spacing are measured along the placed base line and
// the height across it; a mirrored block swaps the ends of the base line, and
// the type loses its last three decimal digits.
PlacedText TransformText(const TextPlacementInBlock& local, const BlockTransform& t);

// TransformText for the text of a dimension; when the block changes the text's
// shape, the text is centred again on the middle of its placed base line with
// the width of its characters at the rounded sizes.
PlacedText TransformDimensionText(const TextPlacementInBlock& local, const std::u16string& text,
                                  const BlockTransform& t);

}  // namespace renvola
