#include "app/all_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "app/core/document_draw.h"
#include "app/core/ui_texts.h"
#include "app/drawing_pass.h"
#include "render/color.h"
#include "render/qt/qt_canvas.h"
#include "render/surface.h"
#include "render/view_values.h"

namespace renvola {

namespace {

QString Text(const char16_t* text) { return QString::fromUtf16(text); }
QString Text(const std::u16string& text) { return QString::fromStdU16String(text); }

int ButtonBits(Qt::MouseButtons buttons, Qt::KeyboardModifiers keys) {
  int bits = 0;
  if (buttons & Qt::LeftButton) bits |= kMouseLeft;
  if (buttons & Qt::RightButton) bits |= kMouseRight;
  if (buttons & Qt::MiddleButton) bits |= kMouseMiddle;
  if (keys & Qt::ShiftModifier) bits |= kMouseShift;
  if (keys & Qt::AltModifier) bits |= kMouseAlt;
  if (keys & Qt::ControlModifier) bits |= kMouseCtrl;
  return bits;
}

constexpr int kWheelStep = 120;  // angle units of one notch

}  // namespace

AllView::AllView(DocumentSession& session, std::function<void(const QString&)> status, QWidget* parent)
    : QWidget(parent), session_(session), status_(std::move(status)) {
  setObjectName(QStringLiteral("Panel1"));
  setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void AllView::ShowNewDocument() {
  ResetZoom(z_);
  RedrawAll();
}

void AllView::Clear() {
  drawWhenSized_ = false;
  im_ = QImage();
  lastPicture_ = QImage();
  bandShown_ = false;
  update();
}

void AllView::RedrawAll() {
  if (!session_.IsOpen() || DrawingPass::Running()) return;
  // A page without area can show nothing: it is fitted and drawn once it has a size.
  drawWhenSized_ = !FitWindow(View, z_, width(), height());
  if (!drawWhenSized_) DrawDocument();
}

void AllView::DrawDocument() {
  bandShown_ = false;
  status_(Text(ui_text::kDrawing));
  QImage picture(static_cast<int>(std::lround(View.ViewWidth)), static_cast<int>(std::lround(View.ViewHeight)),
                 QImage::Format_RGB32);
  {
    DrawingPass pass;
    QtCanvas canvas(picture);
    DrawingSurface g(canvas, session_.displayAttributes);
    DrawAllPicture(g, *session_.document());
  }
  im_ = picture;
  lastPicture_ = picture.copy();
  update();
  status_(View.DrawInterrupted ? Text(ui_text::kDrawInterrupted) : QString());
  if (pendingResize_) KeepWindowOnResize();
}

void AllView::KeepWindowOnResize() {
  // The picture is being drawn: its size changes once the drawing is done.
  if (DrawingPass::Running()) {
    pendingResize_ = true;
    return;
  }
  pendingResize_ = false;
  if (!session_.IsOpen()) return;
  ResizeWindow(View, width(), height());
  if (width() < 1 || height() < 1) return;
  if (drawWhenSized_) {
    RedrawAll();
    return;
  }
  QImage picture(width(), height(), QImage::Format_RGB32);
  picture.fill(QColor::fromRgb(session_.displayAttributes.BackgroundColor()));
  if (!lastPicture_.isNull()) QPainter(&picture).drawImage(0, 0, lastPicture_);
  im_ = picture;
  bandShown_ = false;
  update();
}

void AllView::paintEvent(QPaintEvent*) {
  if (im_.isNull()) return;
  QPainter(this).drawImage(0, 0, im_);
}

void AllView::resizeEvent(QResizeEvent*) { KeepWindowOnResize(); }

void AllView::Press(QMouseEvent* event, int extraBits) {
  if (!session_.IsOpen()) return;
  const QPoint p = event->position().toPoint();
  gesture_.Press(ButtonBits(event->buttons(), event->modifiers()) | extraBits, p.x(), p.y());
}

void AllView::mousePressEvent(QMouseEvent* event) { Press(event, 0); }

void AllView::mouseDoubleClickEvent(QMouseEvent* event) { Press(event, kMouseDouble); }

void AllView::mouseMoveEvent(QMouseEvent* event) {
  if (!session_.IsOpen() || !gesture_.Active()) return;
  const QPoint p = event->position().toPoint();
  status_(Text(GestureHint(ClassifyDrag(gesture_.MouseBtnX, gesture_.MouseBtnY, p.x(), p.y()))));
  if (bandShown_) DrawRubberBand();
  bandX1_ = gesture_.MouseBtnX;
  bandY1_ = gesture_.MouseBtnY;
  bandX2_ = p.x();
  bandY2_ = p.y();
  DrawRubberBand();
  bandShown_ = true;
}

void AllView::mouseReleaseEvent(QMouseEvent* event) {
  if (!session_.IsOpen()) return;
  const bool active = gesture_.Active();
  gesture_.Reset();
  if (!active) return;
  if (bandShown_) DrawRubberBand();
  bandShown_ = false;
  const QPoint p = event->position().toPoint();
  const double x1 = PixelToWorldX(View, gesture_.MouseBtnX), y1 = PixelToWorldY(View, gesture_.MouseBtnY);
  const double x2 = PixelToWorldX(View, p.x()), y2 = PixelToWorldY(View, p.y());
  Act(ClassifyRelease(x1, y1, x2, y2, View.ViewScale), x1, y1, x2, y2);
}

void AllView::Act(GestureAction action, double x1, double y1, double x2, double y2) {
  switch (action) {
    case GestureAction::kPan:
      PanTo(View, z_, x2, y2);
      break;
    case GestureAction::kZoomIn:
      ZoomRect(View, z_, x1, y1, x2, y2);
      break;
    case GestureAction::kZoomOut:
      ZoomOut(View, z_, x1, y1, x2, y2);
      break;
    case GestureAction::kFullView:
      ResetZoom(z_);
      break;
    case GestureAction::kPaperView:
      if (const std::optional<ExtentBox> paper = PaperRect(*session_.document())) {
        FitBox(View, z_, *paper);
      } else {
        ResetZoom(z_);
      }
      break;
  }
  RedrawAll();
}

void AllView::DrawRubberBand() {
  if (im_.isNull()) return;
  {
    QtCanvas canvas(im_);
    canvas.SetPen({RGBToColorRef(0, 255, 255), 3, PenStyle::Solid});
    canvas.SetBrush({0, BrushStyle::Hollow});
    canvas.SetMode(RasterMode::Xor);
    canvas.Rectangle(std::min(bandX1_, bandX2_), std::min(bandY1_, bandY2_), std::max(bandX1_, bandX2_),
                     std::max(bandY1_, bandY2_));
  }
  update();
}

void AllView::wheelEvent(QWheelEvent* event) {
  event->accept();
  if (!session_.IsOpen()) return;
  wheelDelta_ += event->angleDelta().y();
  const QPointF p = event->position();
  while (std::abs(wheelDelta_) >= kWheelStep) {
    // Up zooms out, down zooms in, by wheelZoomFactor_ a notch.
    const bool up = wheelDelta_ > 0;
    wheelDelta_ -= up ? kWheelStep : -kWheelStep;
    bandShown_ = false;
    if (WheelZoom(View, z_, p.x(), p.y(), up ? 1 / wheelZoomFactor_ : wheelZoomFactor_, width(), height()))
      DrawDocument();
  }
}

}  // namespace renvola
