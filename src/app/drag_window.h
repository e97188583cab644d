// DragWindow, the drag window: a borderless, translucent window on top of all
// others that carries a small copy of the dragged thumbnail's picture beside
// the cursor, so that the cell under the cursor stays in sight, and in a
// silver status line below it the thumbnail's caption. It also keeps the
// highlight of the cell a drop would go to.
#pragma once

#include <QImage>
#include <QLabel>
#include <QWidget>
#include <optional>

namespace renvola {

class ThumbnailPanel;

class DragWindow final : public QWidget {
 public:
  // Height of the status line below the picture.
  static constexpr int kStatusHeight = 19;
  // The carried picture fits in this many logical pixels, its shape kept.
  static constexpr int kPictureWidth = 120, kPictureHeight = 90;
  // Its top-left corner lies this far right of and below the cursor.
  static constexpr int kCursorOffset = 16;
  static constexpr double kOpacity = 0.75;

  DragWindow();

  // Shows the window beside the cursor (a screen point) with the picture shrunk.
  void StartDrag(const QImage& picture, const QString& caption, QPoint cursor);
  // The cursor is at a screen point while the right button is held.
  void Follow(QPoint cursor);
  // Highlights the cell of a panel, clearing the last one; none clears it.
  void Highlight(ThumbnailPanel* panel, std::optional<int> cell);
  void EndDrag();

  QString StatusText() const { return status_->text(); }
  const QImage& picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
  QLabel* status_;
  QPoint lastCursor_{-1, -1};  // last cursor position followed
  ThumbnailPanel* highlighted_ = nullptr;
};

}  // namespace renvola
