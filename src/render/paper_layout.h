// A sheet of paper and the part of the world printed on it. On paper the
// drawing surface's pixel is a hundredth of a millimetre of the sheet, so that
// the whole-pixel primitives keep every point to 0.01 mm and a pen width in
// detailed display mode (millimetres times the view scale) stays millimetres.
#pragma once

#include "render/view_values.h"

namespace renvola {

// Pixels of a paper target per millimetre of the sheet.
inline constexpr double kPaperPixelsPerMm = 100;

// A text cell larger than this many paper pixels (10 m) is not drawn; a
// screen's safeguard of a few thousand pixels would refuse a 30 mm title.
inline constexpr double kPaperMaxTextPixels = 1e6;

struct PaperLayout {
  double pageWidth = 297, pageHeight = 210;  // the sheet in mm, as it lies (landscape: wider than high)
  double worldLeft = 0, worldBottom = 0;     // the world point at the sheet's bottom-left corner, mm
  double paperPerWorld = 1;                  // sheet mm per world mm: 1 at true scale
};

// The view values of the sheet: the world window the sheet covers, its size
// in paper pixels and the scale, paper pixels per world millimetre. The
// drawing extents, the background and the interrupt flag are kept.
void SetPaperView(ViewValues& v, const PaperLayout& layout);

}  // namespace renvola
