// The arcs of the drawing formats in DXF terms. Both formats describe every
// arc, circle and ellipse alike: centre, radius along the ellipse's own x
// axis, flattening (radius across / radius along), tilt of that axis, start
// parameter and sweep (radians). Circles become CIRCLE and ARC, the others
// ELLIPSE; arc-shaped solids become a solid HATCH bounded by the same arc.
#pragma once

#include <vector>

#include "dxf/dxf_drawing.h"

namespace renvola::dxf {

struct EllipticArc {
  double cx = 0, cy = 0, r = 0, h = 1, tilt = 0, start = 0, sweep = 0;
  bool whole = false;

  // Every length multiplied by factor (a layer group's scale).
  EllipticArc Scaled(double factor) const;
};

void WriteArc(DxfDrawing& out, const EntityProps& p, const EllipticArc& a);

// The closed outline of an arc-shaped solid of style 101 (zf 100 the whole
// ellipse, 0 a sector, 5 the arc closed by its chord, otherwise the arc and
// the point where its end tangents meet) or 105 / 106 (a ring sector whose
// inner radius is zf; 106 flattens the inner arc to keep the ring's width).
// Circular arcs are edges with bulges, elliptic ones are the 72 chords the
// source program fills. The arc is scaled already; zf is as stored, and an
// inner radius is multiplied by factor. Empty for any other style.
std::vector<BoundaryVertex> ArcSolidBoundary(int style, const EllipticArc& a, double zf, double factor);

}  // namespace renvola::dxf
