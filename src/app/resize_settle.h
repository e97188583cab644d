// Redrawing a view once the user has stopped resizing it: every resize
// restarts a short wait, and a drawing the view is making is interrupted, so
// that one drawing at the final size follows a drag of the window's edge.
#pragma once

#include <QTimer>
#include <functional>

class QWidget;

namespace renvola {

class ResizeSettle final {
 public:
  // The wait after the last resize.
  static constexpr int kSettleMs = 150;

  // redraw runs once the resizes of view have settled and no drawing runs.
  ResizeSettle(QWidget* view, std::function<void()> redraw);

  void Resized();
  bool Waiting() const { return timer_.isActive(); }

 private:
  QWidget* view_;
  std::function<void()> redraw_;
  QTimer timer_;
};

}  // namespace renvola
