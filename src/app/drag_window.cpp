#include "app/drag_window.h"

#include <QPainter>

namespace renvola {

DragWindow::DragWindow()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus),
      status_(new QLabel(this)) {
  setObjectName(QStringLiteral("FormA1"));
  setAttribute(Qt::WA_ShowWithoutActivating);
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

void DragWindow::StartDrag(const QImage& picture, QSize size, const QString& caption, QPoint screenTopLeft,
                           QPoint pressPoint) {
  status_->setText(caption);
  // An empty picture of the thumbnail's size with the thumbnail copied in, in
  // the device pixels of the screen.
  const double ratio = devicePixelRatioF();
  picture_ = QImage(size * ratio, QImage::Format_RGB32);
  picture_.setDevicePixelRatio(ratio);
  picture_.fill(Qt::white);
  if (!picture.isNull()) QPainter(&picture_).drawImage(0, 0, picture);
  setFixedSize(size.width(), size.height() + kStatusHeight);
  status_->setGeometry(0, size.height(), size.width(), kStatusHeight);
  move(screenTopLeft);
  grabX_ = pressPoint.x();
  grabY_ = pressPoint.y();
  lastCursorX_ = -1;
  lastCursorY_ = -1;
  show();
  raise();
}

void DragWindow::Follow(QPoint cursor) {
  if (cursor.x() == lastCursorX_ && cursor.y() == lastCursorY_) return;
  move(cursor.x() - grabX_, cursor.y() - grabY_);
  lastCursorX_ = cursor.x();
  lastCursorY_ = cursor.y();
}

void DragWindow::EndDrag() { hide(); }

void DragWindow::paintEvent(QPaintEvent*) {
  if (!picture_.isNull()) QPainter(this).drawImage(0, 0, picture_);
}

}  // namespace renvola
