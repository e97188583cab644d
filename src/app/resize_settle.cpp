#include "app/resize_settle.h"

#include "app/drawing_pass.h"

namespace renvola {

ResizeSettle::ResizeSettle(QWidget* view, std::function<void()> redraw) : view_(view), redraw_(std::move(redraw)) {
  timer_.setSingleShot(true);
  timer_.setInterval(kSettleMs);
  QObject::connect(&timer_, &QTimer::timeout, [this] {
    // A drawing still running (ours ending, or another view's) is waited for.
    if (DrawingPass::Running()) {
      timer_.start();
      return;
    }
    redraw_();
  });
}

void ResizeSettle::Resized() {
  DrawingPass::Interrupt(view_);
  timer_.start();
}

}  // namespace renvola
