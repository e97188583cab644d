// DragWindow, the drag window: a borderless window on top of all others that
// carries the dragged thumbnail's picture and, in a silver status line below
// it, the thumbnail's caption. It follows the cursor so that the point where
// the picture was grabbed stays under it.
#pragma once

#include <QImage>
#include <QLabel>
#include <QWidget>

namespace renvola {

class DragWindow final : public QWidget {
 public:
  // Height of the status line below the picture.
  static constexpr int kStatusHeight = 19;

  DragWindow();

  // Shows the window over the thumbnail: the picture of the given size at the
  // thumbnail's screen position, grabbed at the press point inside it.
  void StartDrag(const QImage& picture, QSize size, const QString& caption, QPoint screenTopLeft, QPoint pressPoint);
  // The cursor is at a screen point while the right button is held.
  void Follow(QPoint cursor);
  void EndDrag();

  QString StatusText() const { return status_->text(); }
  const QImage& picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
  QLabel* status_;
  int grabX_ = 0, grabY_ = 0;                // press point inside the thumbnail
  int lastCursorX_ = -1, lastCursorY_ = -1;  // last cursor position followed
};

}  // namespace renvola
