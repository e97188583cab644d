// The two-button gestures of the "ALL" page: which buttons and keys a gesture
// has seen, the status hint its rubber band shows, and what its release does.
// Left and right held together start a gesture where the first was pressed;
// the direction of the drag chooses the action.
#pragma once

#include <string>

namespace renvola {

// Bits of the buttons and keys seen since a gesture began.
enum MouseBits : int {
  kMouseLeft = 1,
  kMouseRight = 2,
  kMouseMiddle = 4,
  kMouseDouble = 8,
  kMouseShift = 16,
  kMouseAlt = 32,
  kMouseCtrl = 64,
};

enum class GestureAction { kPan, kZoomIn, kZoomOut, kFullView, kPaperView };

class TwoButtonGesture {
 public:
  // A press: the first press of left or right records where the gesture starts.
  void Press(int bits, int x, int y);
  // Both left and right are held: moves draw the band, a release acts.
  bool Active() const;
  // The release ends the gesture, whichever button is let go.
  void Reset() { MouseBtnState = 0; }

  int MouseBtnState = 0;
  int MouseBtnX = 0, MouseBtnY = 0;
};

// The action of a drag from pixel (x1, y1) to (x2, y2), y downwards: 5 pixels
// or less across either way pans, right and down zooms in, left and up zooms
// out, right and up shows everything, left and down the paper.
GestureAction ClassifyDrag(int x1, int y1, int x2, int y2);

// The same for world points (y upwards) of a release at the given scale.
GestureAction ClassifyRelease(double x1, double y1, double x2, double y2, double scale);

// The status hint of an action: "[画面移動]", "[画面拡大]", ...
std::u16string GestureHint(GestureAction action);

}  // namespace renvola
