/*
 * Fills the view values for a printed sheet: a 297 mm wide page at paperPerWorld 0.01 becomes
 * 29700 pixels over 29700 world millimetres, with ViewScale 1. paperPerWorld must not be zero, as
 * it divides.
 */
#include "render/paper_layout.h"

namespace renvola {

void SetPaperView(ViewValues& v, const PaperLayout& layout) {
  v.ViewWidth = layout.pageWidth * kPaperPixelsPerMm;
  v.ViewHeight = layout.pageHeight * kPaperPixelsPerMm;
  v.ViewScale = layout.paperPerWorld * kPaperPixelsPerMm;
  v.ViewMinX = layout.worldLeft;
  v.ViewMinY = layout.worldBottom;
  v.ViewMaxX = layout.worldLeft + layout.pageWidth / layout.paperPerWorld;
  v.ViewMaxY = layout.worldBottom + layout.pageHeight / layout.paperPerWorld;
  v.MaxTextPixels = kPaperMaxTextPixels;
}

}  // namespace renvola
