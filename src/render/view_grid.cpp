/*
 * Moves a view by whole pixels while its grid origin stays put, so world points round alike in
 * every moved view. StartGrid comes first and fixes origin and cut. MovedView and WindowOfPixels
 * then add to the current shift, and InsideGridCut tells whether a view still lies within the cut.
 */
#include "render/view_grid.h"

namespace renvola {

namespace {

// v placed at pixel (x, y) of its grid's first view, w by h pixels.
ViewValues Placed(const ViewValues& v, double x, double y, double w, double h) {
  ViewValues moved = v;
  const double s = v.ViewScale;
  const PixelGrid& grid = v.Grid;
  moved.Grid.shiftX = x;
  moved.Grid.shiftY = y;
  moved.ViewWidth = w;
  moved.ViewHeight = h;
  // World points map to pixels as WorldToPixel does on the grid.
  moved.ViewMinX = grid.minX + x / s;
  moved.ViewMaxX = grid.minX + (x + w) / s;
  // Pixel y grows downwards, so y gives the upper limit: with height 100, scale 2, minY 0, y 10
  // and h 20 the limits are 45 and 35.
  moved.ViewMaxY = grid.minY + (grid.height - y) / s;
  moved.ViewMinY = grid.minY + (grid.height - y - h) / s;
  return moved;
}

}  // namespace

void StartGrid(ViewValues& v, double reach) {
  // The reach is in pixels: 200 at scale 4 widens the cut by 50 world units per side.
  const double margin = reach / v.ViewScale;
  v.Grid = PixelGrid{.set = true,
                     .minX = v.ViewMinX,
                     .minY = v.ViewMinY,
                     .height = v.ViewHeight,
                     .shiftX = 0,
                     .shiftY = 0,
                     .cut = {v.ViewMinX - margin, v.ViewMinY - margin, v.ViewMaxX + margin, v.ViewMaxY + margin}};
}

ViewValues MovedView(const ViewValues& v, int dx, int dy) {
  return Placed(v, v.Grid.shiftX + dx, v.Grid.shiftY + dy, v.ViewWidth, v.ViewHeight);
}

ClipWindow WindowOfPixels(const ViewValues& v, int x, int y, int w, int h) {
  return Placed(v, v.Grid.shiftX + x, v.Grid.shiftY + y, w, h).Visible();
}

bool InsideGridCut(const ViewValues& v) {
  const ClipWindow& cut = v.Grid.cut;
  return v.Grid.set && v.ViewMinX >= cut.minx && v.ViewMaxX <= cut.maxx && v.ViewMinY >= cut.miny &&
         v.ViewMaxY <= cut.maxy;
}

}  // namespace renvola
