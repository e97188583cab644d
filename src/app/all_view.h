// The "ALL" page: the whole open document drawn into a picture of the page's
// size in device pixels (sharp on screens that scale), with the two-button
// gestures (rubber band in XOR), the wheel zoom about the cursor and Esc to
// stop a long drawing. A wheel step or a gesture's new view shows the last
// picture moved and scaled to it at once, then the sharp picture when it is
// drawn; a pan by whole pixels keeps the last picture, moved, and draws only
// the strips that came into view. A resize shows the last picture at the top-left until
// the resizes settle, then draws the view fitted to the new size. The window
// arithmetic is app/core's, in device pixels; this class turns events into it.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

#include "app/core/document_session.h"
#include "app/core/pixel_pan.h"
#include "app/core/view_gesture.h"
#include "app/core/view_window.h"
#include "app/resize_settle.h"

namespace renvola {

class AllView final : public QWidget {
 public:
  // status: shows a text in the main window's status bar at once.
  AllView(DocumentSession& session, std::function<void(const QString&)> status, QWidget* parent = nullptr);

  // Fit the window from the extents, factor, px and py, then draw.
  void RedrawAll();
  // Full view of a newly opened document.
  void ShowNewDocument();
  // No document: no picture any more.
  void Clear();
  // The page has a new size: until the resizes settle, the window keeps its
  // left and bottom edges and the last picture stays at the top-left; then
  // the view is drawn again, fitted (at once if the page is shown, else when
  // it is). A drawing of the page that runs meanwhile is stopped and made
  // again. Called also while the page is hidden, when Qt sends it no resize.
  void FollowResize();

  // The window changed at the view's present size (the full view by Home), then drawn.
  void ChangeWindow(const std::function<void(const ViewValues&, ZoomState&)>& change);
  // A pan by the keys or the middle button, by whole device pixels: where
  // the last picture can be kept, moved, and its strips cost less than the
  // whole view, only the strips that came into view are drawn; otherwise
  // the whole view, as ChangeWindow does.
  void PanBy(PixelPan pan);
  // The wheel zooms in when turned up, out when turned down.
  void SetWheelReversed(bool reversed) { wheelReversed_ = reversed; }

  const ZoomState& zoom() const { return z_; }
  // A resize has not settled yet: a drawing at the new size is still to come.
  bool ResizePending() const { return settle_.Waiting(); }
  const QImage& picture() const { return im_; }
  // What the last picture was drawn for (its view on its pixel grid).
  const DrawnPicture& drawnPicture() const { return drawn_; }
  bool HasLastPicture() const { return !lastPicture_.isNull(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  // preview: the last picture, moved and scaled to the view, is shown until
  // the new one is complete (no growing picture over the background).
  void DrawDocument(bool preview = false);
  // The view moved on the last picture's grid: the last picture moved at
  // once, then the strips the move does not keep (or the whole view, when
  // that visits fewer entities).
  void DrawMovedView(const ViewValues& moved, PixelPan pan);
  // A drawing for View ended: it becomes the picture shown and the last one.
  void KeepPicture(const QImage& picture, bool complete, bool resized);
  // The view changed by a wheel step or a gesture: the last picture moved
  // and scaled to it shows at once, then the view is drawn.
  void ShowViewChange();
  // Device pixels per logical pixel of the screen the page is on.
  double Ratio() const { return devicePixelRatioF(); }
  int DeviceWidth() const;
  int DeviceHeight() const;
  void RedrawWhenSettled();
  void Press(QMouseEvent* event, int extraBits);
  void DrawRubberBand();
  void Act(GestureAction action, double x1, double y1, double x2, double y2);

  DocumentSession& session_;
  std::function<void(const QString&)> status_;
  ZoomState z_;
  TwoButtonGesture gesture_;
  bool bandShown_ = false;
  int bandX1_ = 0, bandY1_ = 0, bandX2_ = 0, bandY2_ = 0;
  int wheelDelta_ = 0;  // wheel units not yet turned into a step
  double wheelZoomFactor_ = 2.0;
  bool wheelReversed_ = false;
  QImage im_;           // the picture shown, in device pixels
  QImage lastPicture_;  // copy of the last drawing
  DrawnPicture drawn_;  // what it was drawn for
  QSize drawnSize_;     // of the last drawing not stopped by a resize
  ResizeSettle settle_;
  bool redrawWhenShown_ = false;  // the resizes settled while the page was hidden
};

}  // namespace renvola
