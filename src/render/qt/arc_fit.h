// Arcs of circles and ellipses recovered from the polylines the drawing
// surface flattens them into (73 points at equal steps of the ellipse's
// angle), so that a vector page carries a few curves instead of 72 segments:
// far fewer bytes, and no facets when zoomed in.
//
// Points at equal steps d of an ellipse's angle, p(k) = c + U cos(t0 + k d) +
// V sin(t0 + k d), satisfy p(k - 1) + p(k + 1) = 2 cos d p(k) + 2 (1 - cos d) c
// whatever c, U and V are: a least-squares solution for cos d and c, then for
// U and V, gives the ellipse, and it is taken only when every point lies on it
// within the rounding to whole canvas pixels and the steps are small enough
// that the chords hug the curve. Anything else stays a polyline.
#pragma once

#include <optional>
#include <span>

#include "render/canvas.h"

namespace renvola {

// The arc through the points, in the canvas's form of an arc.
using FittedArc = CanvasArc;

inline constexpr std::size_t kMinArcPoints = 9;
// The arc through the points, or none; at least kMinArcPoints are needed.
std::optional<FittedArc> FitEllipticArc(std::span<const CanvasPoint> points);

}  // namespace renvola
