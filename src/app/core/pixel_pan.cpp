/*
 * Turns key and drag movements into whole-pixel pans and decides whether the picture drawn before
 * can be kept under them. PanOnGrid compares that picture with the present view and uses
 * FreshParts to see whether the pan keeps anything. FreshParts also gives the strips to draw, and
 * StripsPay weighs their cost against a whole redraw.
 */
#include "app/core/pixel_pan.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/core/view_pan.h"
#include "render/view_grid.h"

namespace renvola {

namespace {

// Pans beyond any picture are held here, so that a huge drag stays in int range.
int WholePixels(double v) { return static_cast<int>(std::lround(std::clamp(v, -1e9, 1e9))); }

bool SameView(const ViewValues& a, const ViewValues& b) {
  return a.ViewMinX == b.ViewMinX && a.ViewMinY == b.ViewMinY && a.ViewMaxX == b.ViewMaxX && a.ViewMaxY == b.ViewMaxY &&
         a.ViewScale == b.ViewScale && a.ViewWidth == b.ViewWidth && a.ViewHeight == b.ViewHeight;
}

}  // namespace

// fy counts upward but pixel rows count downward, hence the minus: 0.25 of a height of 800 gives
// dy = -200.
PixelPan ViewFractionPan(double width, double height, double fx, double fy) {
  return {WholePixels(fx * width), WholePixels(-fy * height)};
}

PixelPan DragPan(double dx, double dy) { return {WholePixels(-dx), WholePixels(-dy)}; }

void ApplyPan(const ViewValues& v, ZoomState& z, PixelPan pan) { PanByPixels(v, z, -pan.dx, -pan.dy); }

double GridReach(const ViewValues& v) { return std::max(v.ViewWidth, v.ViewHeight); }

std::vector<PixelRect> FreshParts(int width, int height, PixelPan pan) {
  const int dx = pan.dx, dy = pan.dy;
  const int f = kFramePixels;
  // Something must remain between the two frames: at width 100 a dx of 95 passes (95 + 4 < 100),
  // 96 does not.
  if ((dx == 0 && dy == 0) || std::abs(dx) + 2 * f >= width || std::abs(dy) + 2 * f >= height) return {};
  std::vector<PixelRect> parts;
  // Moved right, the view shows new columns at its right and the last
  // picture's right frame moves in beside them; its left edge is new.
  if (dx > 0) {
    // With width 100 and dx 10 this starts at x = 88, where the old right frame (98 and 99) has
    // moved to.
    parts.push_back({width - dx - f, 0, dx + f, height});
    parts.push_back({0, 0, f, height});
  } else if (dx < 0) {
    parts.push_back({0, 0, -dx + f, height});
    parts.push_back({width - f, 0, f, height});
  }
  // A diagonal pan yields four rectangles, which overlap at the corners.
  if (dy > 0) {
    parts.push_back({0, height - dy - f, width, dy + f});
    parts.push_back({0, 0, width, f});
  } else if (dy < 0) {
    parts.push_back({0, 0, width, -dy + f});
    parts.push_back({0, height - f, width, f});
  }
  return parts;
}

bool StripsPay(std::uint64_t stripVisits, std::uint64_t wholeVisits) { return stripVisits * 2 <= wholeVisits; }

std::optional<ViewValues> PanOnGrid(const DrawnPicture& drawn, const ViewValues& now, const void* document,
                                    std::uint64_t changes, PixelPan pan) {
  const ViewValues& last = drawn.view;
  if (!drawn.complete || !last.Grid.set || drawn.document != document || drawn.changes != changes ||
      !SameView(last, now))
    return std::nullopt;
  const double w = last.ViewWidth, h = last.ViewHeight;
  // Written as a negated test so that NaN is refused too; the upper bound keeps the casts below in
  // int range.
  if (!(w >= 1 && h >= 1 && w <= 1e6 && h <= 1e6) || w != std::round(w) || h != std::round(h)) return std::nullopt;
  if (FreshParts(static_cast<int>(w), static_cast<int>(h), pan).empty()) return std::nullopt;
  ViewValues moved = MovedView(last, pan.dx, pan.dy);
  if (!InsideGridCut(moved)) return std::nullopt;
  return moved;
}

}  // namespace renvola
