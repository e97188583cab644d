// Pans of the "ALL" page by whole device pixels, and what such a pan draws
// afresh: the picture drawn for the view before is kept, moved, where the two
// views overlap (on one pixel grid, render/view_grid.h, they draw the same
// pixels there), and only the strips that came into view are drawn, with the
// picture's frame along the old and the new edges.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "app/core/view_window.h"
#include "render/view_values.h"

namespace renvola {

// The view moves by (dx, dy) device pixels, x right, y down.
struct PixelPan {
  int dx = 0, dy = 0;
};

struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const PixelRect&) const = default;
};

// The arrow keys: the view moves by the fractions fx, fy (y up) of its
// width and height in device pixels, rounded to whole pixels.
PixelPan ViewFractionPan(double width, double height, double fx, double fy);
// A drag of (dx, dy) device pixels (y down): the drawing follows it, the
// view moves the other way, by whole pixels.
PixelPan DragPan(double dx, double dy);
// The window's centre follows the pan at the same zoom.
void ApplyPan(const ViewValues& v, ZoomState& z, PixelPan pan);

// The frame the picture is drawn on lies within this many pixels of its edges.
constexpr int kFramePixels = 2;

// How far, in pixels, a view's grid cuts lines beyond it: a view stays on
// the grid while it lies within its first view grown by this much.
double GridReach(const ViewValues& v);

// The parts of a width × height picture to draw afresh after the pan, the
// rest being the last picture moved: what came into view, widened by the
// frame so that the last picture's frame moved inward is drawn over, and the
// frame along the edges that moved in from the last picture. None when the
// pan keeps nothing: no move, or one across nearly the whole view or more.
std::vector<PixelRect> FreshParts(int width, int height, PixelPan pan);

// Drawing the strips pays when they visit at most half the entities a whole
// redraw of the view visits: what reaches across the view (a large circle,
// a long text) is visited by every strip.
bool StripsPay(std::uint64_t stripVisits, std::uint64_t wholeVisits);

// What the last complete picture was drawn for.
struct DrawnPicture {
  ViewValues view;  // on its grid
  const void* document = nullptr;
  std::uint64_t changes = 0;  // the document's change count then (MoveHistory::Changes)
  bool complete = false;      // not stopped by Esc or a resize
};

// The view after the pan, on the drawn picture's grid, when the pan can keep
// the picture: it is complete, of the document as it is now, drawn for the
// view shown now (same window, scale and size), and the moved view keeps
// part of it and stays on the grid. None: draw the whole view afresh.
std::optional<ViewValues> PanOnGrid(const DrawnPicture& drawn, const ViewValues& now, const void* document,
                                    std::uint64_t changes, PixelPan pan);

}  // namespace renvola
