#include "app/all_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "app/core/document_draw.h"
#include "app/core/ui_texts.h"
#include "app/core/view_pan.h"
#include "app/drawing_pass.h"
#include "app/view_preview.h"
#include "render/color.h"
#include "render/qt/large_image.h"
#include "render/qt/moved_picture.h"
#include "render/qt/parallel_drawing.h"
#include "render/qt/qt_canvas.h"
#include "render/surface.h"
#include "render/view_grid.h"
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
    : QWidget(parent), session_(session), status_(std::move(status)), settle_(this, [this] { RedrawWhenSettled(); }) {
  setObjectName(QStringLiteral("Panel1"));
  setAttribute(Qt::WA_OpaquePaintEvent, false);
}

int AllView::DeviceWidth() const { return static_cast<int>(std::lround(width() * Ratio())); }

int AllView::DeviceHeight() const { return static_cast<int>(std::lround(height() * Ratio())); }

void AllView::ShowNewDocument() {
  ResetZoom(z_);
  RedrawAll();
}

void AllView::Clear() {
  drawnSize_ = QSize();
  im_ = QImage();
  lastPicture_ = QImage();
  drawn_ = DrawnPicture();
  bandShown_ = false;
  update();
}

void AllView::RedrawAll() {
  // Something shown changed: the last picture can no longer be kept by a pan.
  drawn_.complete = false;
  if (!session_.IsOpen() || DrawingPass::Running()) return;
  // A page without area can show nothing: it is fitted and drawn once it has a size.
  if (FitWindow(View, z_, DeviceWidth(), DeviceHeight())) DrawDocument();
}

void AllView::ShowViewChange() {
  if (!session_.IsOpen() || DrawingPass::Running()) return;
  if (!FitWindow(View, z_, DeviceWidth(), DeviceHeight())) return;
  const QImage preview =
      PreviewOfView(lastPicture_, drawn_.view, View, QColor::fromRgb(session_.displayAttributes.BackgroundColor()));
  if (!preview.isNull()) {
    im_ = preview;
    bandShown_ = false;
    repaint();
  }
  DrawDocument(!preview.isNull());
}

void AllView::ChangeWindow(const std::function<void(const ViewValues&, ZoomState&)>& change) {
  if (!session_.IsOpen() || DrawingPass::Running()) return;
  change(View, z_);
  ShowViewChange();
}

void AllView::PanBy(PixelPan pan) {
  if (!session_.IsOpen() || DrawingPass::Running() || (pan.dx == 0 && pan.dy == 0)) return;
  const std::optional<ViewValues> moved =
      PanOnGrid(drawn_, View, session_.document(), session_.history().Changes(), pan);
  ApplyPan(View, z_, pan);
  if (moved) {
    DrawMovedView(*moved, pan);
  } else {
    ShowViewChange();
  }
}

void AllView::DrawMovedView(const ViewValues& moved, PixelPan pan) {
  const int w = static_cast<int>(moved.ViewWidth), h = static_cast<int>(moved.ViewHeight);
  std::vector<QRect> fresh;
  for (const PixelRect& r : FreshParts(w, h, pan)) fresh.emplace_back(r.x, r.y, r.width, r.height);
  const double ratio = Ratio();
  const Document& doc = *session_.document();
  const auto entities = [ratio, &doc](DrawingSurface& g) {
    g.pixelRatio = ratio;
    DrawAll(g, doc);
  };
  View = moved;
  std::uint64_t stripVisits = 0;
  for (const QRect& part : fresh) stripVisits += RegionVisits(part, session_.displayAttributes, entities);
  if (!StripsPay(stripVisits, RegionVisits(QRect(0, 0, w, h), session_.displayAttributes, entities))) {
    // The view drawn whole costs less, on a grid of its own.
    View.Grid = PixelGrid();
    ShowViewChange();
    return;
  }
  // The last picture moved shows at once, as for every change of the view.
  const QColor background = QColor::fromRgb(session_.displayAttributes.BackgroundColor());
  im_ = PreviewOfView(lastPicture_, drawn_.view, moved, background);
  bandShown_ = false;
  repaint();
  status_(Text(ui_text::kDrawing));
  QImage picture = LargeImage(QSize(w, h), QImage::Format_RGB32);
  picture.fill(background);
  bool complete = false, resized = false;
  {
    DrawingPass pass(this);
    complete = DrawMovedPicture(
        picture, lastPicture_, pan.dx, pan.dy, fresh, session_.displayAttributes,
        [ratio](DrawingSurface& g) {
          g.pixelRatio = ratio;
          DrawPictureFrame(g);
        },
        entities);
    resized = pass.Interrupted();
  }
  KeepPicture(picture, complete, resized);
}

void AllView::DrawDocument(bool preview) {
  bandShown_ = false;
  status_(Text(ui_text::kDrawing));
  QImage picture =
      LargeImage(QSize(static_cast<int>(std::lround(View.ViewWidth)), static_cast<int>(std::lround(View.ViewHeight))),
                 QImage::Format_RGB32);
  // A whole redraw starts a pixel grid of its own, which the pans that follow keep.
  StartGrid(View, GridReach(View));
  bool complete = false, resized = false;
  {
    // On every core; while it takes longer, the picture drawn so far shows
    // every 200 ms or so.
    DrawingPass pass(this);
    const double ratio = Ratio();
    const Document& doc = *session_.document();
    ParallelOptions options;
    if (!preview) {
      options.progress = [this](const QImage& soFar) {
        im_ = soFar;
        update();
      };
    }
    complete = DrawPictureInParallel(
        picture, session_.displayAttributes,
        [ratio](DrawingSurface& g) {
          g.pixelRatio = ratio;
          DrawPictureFrame(g);
        },
        [ratio, &doc](DrawingSurface& g) {
          g.pixelRatio = ratio;
          DrawAll(g, doc);
        },
        options);
    resized = pass.Interrupted();
  }
  KeepPicture(picture, complete, resized);
}

void AllView::KeepPicture(const QImage& picture, bool complete, bool resized) {
  lastPicture_ = picture.copy();
  drawn_ = DrawnPicture{View, session_.document(), session_.history().Changes(), complete && !resized};
  // The grid is the page's alone: thumbnails and printing draw their own views.
  View.Grid = PixelGrid();
  im_ = picture;
  drawnSize_ = resized ? QSize() : picture.size();
  update();
  // A drawing stopped by a resize is made again at the new size: the page is still drawing.
  if (resized) return;
  status_(View.DrawInterrupted ? Text(ui_text::kDrawInterrupted) : QString());
}

void AllView::FollowResize() {
  settle_.Resized();
  // A drawing of the page runs with the old size: it has been stopped and
  // will be made again once the resizes settle.
  if (DrawingPass::Running() || !session_.IsOpen()) return;
  ResizeWindow(View, DeviceWidth(), DeviceHeight());
  if (width() < 1 || height() < 1) return;
  QImage picture(DeviceWidth(), DeviceHeight(), QImage::Format_RGB32);
  picture.fill(QColor::fromRgb(session_.displayAttributes.BackgroundColor()));
  if (!lastPicture_.isNull()) QPainter(&picture).drawImage(0, 0, lastPicture_);
  im_ = picture;
  bandShown_ = false;
  update();
}

void AllView::RedrawWhenSettled() {
  // The page came back to the size of its last drawing (or never left it).
  if (drawnSize_ == QSize(DeviceWidth(), DeviceHeight())) return;
  redrawWhenShown_ = !isVisible();
  if (!redrawWhenShown_) RedrawAll();
}

void AllView::showEvent(QShowEvent*) {
  if (!redrawWhenShown_) return;
  redrawWhenShown_ = false;
  RedrawAll();
}

void AllView::paintEvent(QPaintEvent*) {
  if (im_.isNull()) return;
  // The picture is in device pixels: its logical size maps it one to one.
  QPainter(this).drawImage(QRectF(QPointF(0, 0), QSizeF(im_.size()) / Ratio()), im_);
}

void AllView::resizeEvent(QResizeEvent*) { FollowResize(); }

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
  // The gesture is in logical pixels, the view in device pixels.
  const QPoint p = event->position().toPoint();
  const double r = Ratio();
  const double x1 = PixelToWorldX(View, gesture_.MouseBtnX * r), y1 = PixelToWorldY(View, gesture_.MouseBtnY * r);
  const double x2 = PixelToWorldX(View, p.x() * r), y2 = PixelToWorldY(View, p.y() * r);
  Act(ClassifyRelease(x1, y1, x2, y2, View.ViewScale / r), x1, y1, x2, y2);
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
  ShowViewChange();
}

void AllView::DrawRubberBand() {
  if (im_.isNull()) return;
  {
    // The band is kept in logical pixels and drawn on the picture's device pixels.
    const double r = Ratio();
    auto device = [r](int v) { return static_cast<int>(std::lround(v * r)); };
    QtCanvas canvas(im_);
    canvas.SetPen({RGBToColorRef(0, 255, 255), device(3), PenStyle::Solid});
    canvas.SetBrush({0, BrushStyle::Hollow});
    canvas.SetMode(RasterMode::Xor);
    canvas.Rectangle(device(std::min(bandX1_, bandX2_)), device(std::min(bandY1_, bandY2_)),
                     device(std::max(bandX1_, bandX2_)), device(std::max(bandY1_, bandY2_)));
  }
  update();
}

void AllView::wheelEvent(QWheelEvent* event) {
  event->accept();
  if (!session_.IsOpen()) return;
  wheelDelta_ += event->angleDelta().y();
  const QPointF p = event->position();
  while (std::abs(wheelDelta_) >= kWheelStep) {
    // Up zooms out, down zooms in, by wheelZoomFactor_ a notch (the other way round when reversed).
    const bool up = wheelDelta_ > 0;
    wheelDelta_ -= up ? kWheelStep : -kWheelStep;
    bandShown_ = false;
    if (WheelZoom(View, z_, p.x() * Ratio(), p.y() * Ratio(), WheelStepFactor(up, wheelZoomFactor_, wheelReversed_),
                  DeviceWidth(), DeviceHeight()))
      ShowViewChange();
  }
}

}  // namespace renvola
