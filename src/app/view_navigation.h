// Navigation of the "ALL" page besides its two-button gestures and the
// wheel: a drag with the middle button pans (the last picture follows the
// cursor at once, the drawing is made once at the release), the arrow keys
// pan by a tenth of the view, Home shows everything. A label for the status
// bar shows where the cursor is in the drawing (paper millimetres) and the zoom.
#pragma once

#include <QImage>
#include <QLabel>
#include <QObject>
#include <QPoint>
#include <optional>

class QKeyEvent;

namespace renvola {

class AllView;
class DocumentSession;

class ViewNavigation final : public QObject {
 public:
  ViewNavigation(AllView& view, DocumentSession& session);

  // The label to place in the status bar.
  QLabel& positionLabel() { return *label_; }
  // While the middle button is held: the drag so far, in logical pixels.
  QPoint panDrag() const { return panning_ ? panNow_ - panStart_ : QPoint(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool Mouse(QEvent* event);
  bool Key(QKeyEvent* event);
  void PaintPanned();
  void ShowPosition(std::optional<QPoint> cursor);

  AllView& view_;
  DocumentSession& session_;
  QLabel* label_;
  bool panning_ = false;
  QPoint panStart_, panNow_;
  std::optional<QPoint> cursor_;  // logical pixels in the view, none when off it
};

}  // namespace renvola
