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

  ClipWindow Window() const { return {ViewMinX, ViewMinY, ViewMaxX, ViewMaxY}; }
};

inline thread_local ViewValues View;

inline void ResetViewValues() { View = ViewValues{}; }

}  // namespace renvola
