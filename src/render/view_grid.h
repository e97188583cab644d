// Views moved by whole pixels at one scale, on the pixel grid of the view
// they started from (render/view_values.h's PixelGrid): the part two such
// views share is drawn the same, pixel for pixel, in either, so that a pan can
// keep what it still shows and draw only what came into view.
#pragma once

#include "render/view_values.h"

namespace renvola {

// The view becomes the first of its grid: its pixels stay as they are, and
// lines and outlines are cut at its window grown by `reach` pixels each way
// (cut at the edges of a view moved further than that, they would be cut
// where they show).
void StartGrid(ViewValues& v, double reach);

// The view moved by (dx, dy) whole pixels on its grid (x right, y down): its
// pixel (0, 0) shows what v's pixel (dx, dy) shows. v must have a grid.
ViewValues MovedView(const ViewValues& v, int dx, int dy);

// The world window that v's pixels from (x, y), w by h, show.
ClipWindow WindowOfPixels(const ViewValues& v, int x, int y, int w, int h);

// The view lies wholly within the window its grid cuts at.
bool InsideGridCut(const ViewValues& v);

}  // namespace renvola
