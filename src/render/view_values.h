// The view values shared by every drawing pass of the run: the visible world
// window and its pixel size, the drawing extents, the interrupt flag of the
// last whole-drawing pass and the background number. The view sets them before
// a paint; the drawing surface reads them. One instance, View, lives for the
// run on each thread: a thread that draws part of a picture for another takes
// a copy of that thread's values first (see render/qt/parallel_drawing.h).
// Tests reset it with ResetViewValues.
#pragma once

#include "render/clip.h"

namespace renvola {

// The pixel grid of a view that another view was moved from by whole pixels
// at the same scale (render/view_grid.h): world points map to the pixels the
// first view gave them, moved by the shift, so that the part both views show
// comes out the same in either; lines and outlines are cut at a window fixed
// with the grid, not at the view's edges, whose place would change where a
// cut line's rounded end falls.
struct PixelGrid {
  bool set = false;
  double minX = 0, minY = 0, height = 0;  // the first view's ViewMinX, ViewMinY and ViewHeight
  double shiftX = 0, shiftY = 0;          // whole pixels: the view's pixel (0, 0) is the first's (shiftX, shiftY)
  ClipWindow cut;                         // world window that lines and outlines are cut at
};

struct ViewValues {
  double ViewMinX = 0, ViewMinY = 0, ViewMaxX = 0, ViewMaxY = 0;  // visible world window, mm
  double ViewScale = 1;                                           // pixels per mm
  double ViewWidth = 0, ViewHeight = 0;                           // pixel size of the target
  double ExtMinX = 0, ExtMinY = 0, ExtMaxX = 0, ExtMaxY = 0;      // drawing extents, mm
  bool DrawInterrupted = false;  // set while a whole-drawing pass runs, left set when Esc stopped it
  int BkBlack = 0;               // 0 white, 1 black background
  // A text or character cell taller or wider than this many pixels is too
  // large to be text and is not drawn; it also keeps every pixel value in int range.
  double MaxTextPixels = 3000;

  PixelGrid Grid;  // unset: the view's own pixels, cut at its edges

  // The world window that primitives are cut at and tested against.
  ClipWindow Window() const { return Grid.set ? Grid.cut : Visible(); }
  // The visible world window: what the index of the entities is asked about.
  ClipWindow Visible() const { return {ViewMinX, ViewMinY, ViewMaxX, ViewMaxY}; }
  // A piece that lies wholly beyond one edge of this window draws no pixel of
  // the picture even when it spreads `pixels` around itself: on a grid the
  // visible window grown by that much (what is cut farther out is left
  // undrawn), else Window().
  ClipWindow Reached(double pixels) const {
    if (!Grid.set) return Window();
    const double m = pixels / ViewScale;
    return {ViewMinX - m, ViewMinY - m, ViewMaxX + m, ViewMaxY + m};
  }
};

inline thread_local ViewValues View;

inline void ResetViewValues() { View = ViewValues{}; }

}  // namespace renvola
