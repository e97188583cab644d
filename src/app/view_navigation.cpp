/*
 * Filters the view's events and turns middle-button drags and navigation keys into changes of the
 * part of the drawing shown. During a pan a mouse move only records the point and asks for a
 * repaint, which PaintPanned serves from the last picture; the release passes the whole drag to
 * the view. Returning true from the filter keeps an event from the view, false lets the view
 * handle it as well. The last cursor point is kept so that the status text can be renewed at a
 * repaint without a mouse move.
 */
#include "app/view_navigation.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <optional>

#include "app/all_view.h"
#include "app/core/document_session.h"
#include "app/core/pixel_pan.h"
#include "app/core/view_pan.h"
#include "app/thumbnail_drawing.h"
#include "app/thumbnail_panel.h"
#include "render/view_values.h"

namespace renvola {

namespace {

// The arrow keys move the window by a tenth of the view.
constexpr double kKeyPanFraction = 0.1;

}  // namespace

ViewNavigation::ViewNavigation(AllView& view, DocumentSession& session)
    : QObject(&view), view_(view), session_(session), label_(new QLabel) {
  label_->setObjectName(QStringLiteral("ViewPosition"));
  view_.setFocusPolicy(Qt::StrongFocus);
  // Without tracking Qt reports moves only while a button is held, and the position shown would
  // not follow the cursor.
  view_.setMouseTracking(true);
  view_.installEventFilter(this);
}

bool ViewNavigation::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &view_) return false;
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
      return Mouse(event);
    case QEvent::Leave:
      ShowPosition(std::nullopt);
      return false;
    case QEvent::KeyPress:
      return Key(static_cast<QKeyEvent*>(event));
    case QEvent::Show:
      TakeFocusWhenShown(view_);
      return false;
    case QEvent::Paint:
      // Before the first move the drag is null and the view paints itself as usual.
      if (panning_ && !panDrag().isNull()) {
        PaintPanned();
        return true;
      }
      // A drawing may have changed the zoom.
      ShowPosition(cursor_);
      return false;
    default:
      return false;
  }
}

bool ViewNavigation::Mouse(QEvent* event) {
  auto* mouse = static_cast<QMouseEvent*>(event);
  const QPoint p = mouse->position().toPoint();
  if (event->type() == QEvent::MouseMove) {
    ShowPosition(p);
    if (!panning_) return false;
    panNow_ = p;
    view_.update();
    return true;
  }
  if (mouse->button() != Qt::MiddleButton) return panning_;  // other buttons wait for the pan to end
  if (event->type() == QEvent::MouseButtonPress) {
    // The middle button alone pans; with left or right held it is part of their gesture.
    if (!session_.IsOpen() || mouse->buttons() != Qt::MiddleButton) return false;
    panning_ = true;
    panStart_ = panNow_ = p;
    return true;
  }
  // A release whose press was not taken as a pan belongs to the view.
  if (!panning_) return false;
  const QPoint drag = p - panStart_;
  // Cleared before PanBy, so that a repaint it causes is no longer taken by PaintPanned. From here
  // panDrag() gives a null point, which is why the drag was computed first.
  panning_ = false;
  if (!drag.isNull()) {
    // Mouse points are in logical pixels, the pan in device pixels: at a ratio of 1.5 a drag of 40
    // becomes 60.
    const double ratio = view_.devicePixelRatioF();
    view_.PanBy(DragPan(drag.x() * ratio, drag.y() * ratio));
  }
  view_.update();
  return true;
}

bool ViewNavigation::Key(QKeyEvent* event) {
  // Arrow keys of the numeric keypad carry KeypadModifier and count too; with Shift, Ctrl or Alt
  // the key is left to others.
  if (event->modifiers() & ~Qt::KeypadModifier) return false;
  double fx = 0, fy = 0;
  switch (event->key()) {
    case Qt::Key_Left:
      fx = -kKeyPanFraction;
      break;
    case Qt::Key_Right:
      fx = kKeyPanFraction;
      break;
    case Qt::Key_Up:
      fy = kKeyPanFraction;
      break;
    case Qt::Key_Down:
      fy = -kKeyPanFraction;
      break;
    case Qt::Key_Home:
      view_.ChangeWindow([](const ViewValues&, ZoomState& z) { ResetZoom(z); });
      return true;
    default:
      return false;
  }
  view_.PanBy(ViewFractionPan(View.ViewWidth, View.ViewHeight, fx, fy));
  return true;
}

void ViewNavigation::PaintPanned() {
  // The last picture moved with the cursor; the drawing follows at the release.
  QPainter painter(&view_);
  // The shifted picture uncovers a strip: dragged 30 to the right, it leaves 30 columns at the
  // left to the background.
  painter.fillRect(view_.rect(), QColor::fromRgb(session_.displayAttributes.BackgroundColor()));
  const QImage& picture = view_.picture();
  // The picture's size is in device pixels, so it is divided by the ratio: 1200 wide at 1.5 is
  // drawn 800 wide.
  if (!picture.isNull())
    painter.drawImage(QRectF(QPointF(panDrag()), QSizeF(picture.size()) / view_.devicePixelRatioF()), picture);
}

void ViewNavigation::ShowPosition(std::optional<QPoint> cursor) {
  // Stored even with no document open, so a later repaint can show the position once there is one.
  cursor_ = cursor;
  if (!session_.IsOpen()) {
    label_->clear();
    return;
  }
  std::optional<double> x, y;
  if (cursor) {
    const double ratio = view_.devicePixelRatioF();
    x = PixelToWorldX(View, cursor->x() * ratio);
    y = PixelToWorldY(View, cursor->y() * ratio);
  }
  label_->setText(QString::fromStdU16String(ViewStatusText(x, y, view_.zoom().factor, LocaleSeparators())));
}

}  // namespace renvola
