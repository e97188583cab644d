/*
 * Shows a shrunken picture and caption beside the cursor during a drag. StartDrag prepares the
 * contents and size, Follow moves the window, Highlight marks the target cell, and EndDrag clears
 * the mark and hides the window, which can then be used again.
 */
#include "app/drag_window.h"

#include <QPainter>

#include "app/thumbnail_panel.h"

namespace renvola {

DragWindow::DragWindow()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus),
      status_(new QLabel(this)) {
  setObjectName(QStringLiteral("FormA1"));
  // Showing the window must not take activation from the window where the drag began.
  setAttribute(Qt::WA_ShowWithoutActivating);
  // Where the window system composes windows, the target shows through.
  setWindowOpacity(kOpacity);
  // A label does not fill its background by default, so the silver would not appear without this.
  status_->setAutoFillBackground(true);
  QPalette silver = status_->palette();
  silver.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
  silver.setColor(QPalette::WindowText, Qt::black);
  status_->setPalette(silver);
  QFont font;
  font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"), QStringLiteral("IPAGothic")});
  font.setPixelSize(11);
  status_->setFont(font);
}

void DragWindow::StartDrag(const QImage& picture, const QString& caption, QPoint cursor) {
  status_->setText(caption);
  // The thumbnail shrunk to fit the carried size, in the device pixels of the screen.
  const double ratio = devicePixelRatioF();
  // At a ratio of 2 this is 240 × 180; a 400 × 200 picture becomes 240 × 120, drawn as 120 × 60
  // logical pixels.
  const QSize fit = QSize(kPictureWidth, kPictureHeight) * ratio;
  picture_ = picture.isNull() ? QImage(fit, QImage::Format_RGB32)
                              : picture.scaled(fit, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  // A new QImage has uninitialised pixels.
  if (picture.isNull()) picture_.fill(Qt::white);
  picture_.setDevicePixelRatio(ratio);
  const QSize size = (QSizeF(picture_.size()) / ratio).toSize().expandedTo(QSize(1, 1));
  setFixedSize(size.width(), size.height() + kStatusHeight);
  status_->setGeometry(0, size.height(), size.width(), kStatusHeight);
  // Forgets the previous drag, so that starting at its last point still places the window.
  lastCursor_ = QPoint(-1, -1);
  Follow(cursor);
  show();
  raise();
}

void DragWindow::Follow(QPoint cursor) {
  if (cursor == lastCursor_) return;
  move(cursor + QPoint(kCursorOffset, kCursorOffset));
  lastCursor_ = cursor;
}

void DragWindow::Highlight(ThumbnailPanel* panel, std::optional<int> cell) {
  // The same panel needs no clearing, as the call below replaces its cell. The pointer is not
  // owned: a highlighted panel must live until the highlight is moved or cleared.
  if (highlighted_ != nullptr && highlighted_ != panel) highlighted_->SetDropHighlight(std::nullopt);
  highlighted_ = cell ? panel : nullptr;
  if (panel != nullptr) panel->SetDropHighlight(cell);
}

void DragWindow::EndDrag() {
  Highlight(nullptr, std::nullopt);
  hide();
}

void DragWindow::paintEvent(QPaintEvent*) {
  if (!picture_.isNull()) QPainter(this).drawImage(0, 0, picture_);
}

}  // namespace renvola
