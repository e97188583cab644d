/*
 * Sorts two-button drags into view actions. Press gathers button bits and the start point, Active
 * tells when left and right are both down, and the drag's direction then picks the action, by one
 * classifier for pixels and another for world points.
 */
#include "app/core/view_gesture.h"

#include <cmath>
#include <cstdlib>

namespace renvola {

void TwoButtonGesture::Press(int bits, int x, int y) {
  // Only the first of left and right sets the start; a middle button already down does not count.
  if ((MouseBtnState & (kMouseLeft | kMouseRight)) == 0) {
    MouseBtnX = x;
    MouseBtnY = y;
  }
  MouseBtnState |= bits;
}

bool TwoButtonGesture::Active() const {
  return (MouseBtnState & kMouseLeft) != 0 && (MouseBtnState & kMouseRight) != 0;
}

GestureAction ClassifyDrag(int x1, int y1, int x2, int y2) {
  if (std::abs(x2 - x1) <= 5 || std::abs(y2 - y1) <= 5) return GestureAction::kPan;
  if (x1 < x2 && y1 < y2) return GestureAction::kZoomIn;
  if (x1 > x2 && y1 > y2) return GestureAction::kZoomOut;
  if (x1 < x2 && y1 > y2) return GestureAction::kFullView;
  return GestureAction::kPaperView;
}

GestureAction ClassifyRelease(double x1, double y1, double x2, double y2, double scale) {
  // The 5 pixel limit in world units, 2.5 at scale 2. With y upwards, the vertical tests below are
  // those of ClassifyDrag reversed.
  if (std::abs(x2 - x1) <= 5 / scale || std::abs(y2 - y1) <= 5 / scale) return GestureAction::kPan;
  if (x1 < x2 && y1 > y2) return GestureAction::kZoomIn;
  if (x1 > x2 && y1 < y2) return GestureAction::kZoomOut;
  if (x1 < x2 && y1 < y2) return GestureAction::kFullView;
  return GestureAction::kPaperView;
}

std::u16string GestureHint(GestureAction action) {
  switch (action) {
    case GestureAction::kPan:
      return u"[画面移動]";
    case GestureAction::kZoomIn:
      return u"[画面拡大]";
    case GestureAction::kZoomOut:
      return u"[画面縮小]";
    case GestureAction::kFullView:
      return u"[全体表示]";
    case GestureAction::kPaperView:
      break;
  }
  return u"[用紙範囲表示]";
}

}  // namespace renvola
