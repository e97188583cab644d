// One long drawing on the user-interface thread that stays responsive: while
// it runs, the drawing surface's stop question pumps the event queue at most
// every 30 ms so that the window repaints, an Esc press stops the drawing, and
// every other input (mouse, keys, wheel, closing, menus) is swallowed, so that
// no handler runs in the middle of a drawing. Resizes wait until the end.
#pragma once

#include <QElapsedTimer>
#include <QObject>

namespace renvola {

class DrawingPass final : public QObject {
 public:
  // Installs the event filter and the stop predicate for the lifetime of the object.
  DrawingPass();
  ~DrawingPass() override;
  DrawingPass(const DrawingPass&) = delete;
  DrawingPass& operator=(const DrawingPass&) = delete;

  // A pass runs now: its handlers must not start another or touch the picture.
  static bool Running();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool Stop();

  QElapsedTimer sincePump_;
  bool escPressed_ = false;
};

}  // namespace renvola
