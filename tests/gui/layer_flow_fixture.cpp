/*
 * Brings a window to the state the layer tests start from and plays mouse gestures on its
 * thumbnails. Targets are given as screen points, because a drop may land in another window than
 * the one it started in. Drag turns such a point back into the coordinates of the source thumbnail
 * and sends the whole gesture to that thumbnail, as Qt does while a button is held.
 */
#include "layer_flow_fixture.h"

#include <QApplication>
#include <QTest>

namespace renvola_gui_test {

renvola::MainWindow& LayerFlowTest::OpenOnGroups(const char* sample) {
  renvola::MainWindow& form = StartWindow();
  path_ = CopySample(sample, sample);
  form.OpenFile(Q(path_));
  form.tabs().setCurrentWidget(&form.layerGroupPage());
  return form;
}

QPoint LayerFlowTest::CellCentre(renvola::ThumbnailPanel& panel, int cell) {
  const renvola::ThumbImage& image = panel.image(cell);
  return image.mapToGlobal(image.rect().center());
}

void LayerFlowTest::Drag(renvola::ThumbnailPanel& panel, int cell, QPoint screen, Qt::MouseButton button) {
  renvola::ThumbImage& image = panel.image(cell);
  const QPoint from = image.rect().center();
  // May lie outside the thumbnail or be negative; that is normal for a drag that leaves it.
  const QPoint to = image.mapFromGlobal(screen);
  SendMouse(&image, QEvent::MouseButtonPress, from, button, button);
  // Out of the press point's reach first: a drag, not a click, also when it comes back.
  SendMouse(&image, QEvent::MouseMove, from + QPoint(QApplication::startDragDistance() + 2, 0), Qt::NoButton, button);
  // A point halfway, so the drag passes through an intermediate position before it reaches its
  // target.
  SendMouse(&image, QEvent::MouseMove, (from + to) / 2, Qt::NoButton, button);
  SendMouse(&image, QEvent::MouseMove, to, Qt::NoButton, button);
  SendMouse(&image, QEvent::MouseButtonRelease, to, button, Qt::NoButton);
}

// Follows the order in which Qt reports a real double click: the second press arrives as
// MouseButtonDblClick, between two releases.
void LayerFlowTest::DoubleClick(renvola::ThumbnailPanel& panel, int cell) {
  renvola::ThumbImage& image = panel.image(cell);
  const QPoint at = image.rect().center();
  SendMouse(&image, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
  SendMouse(&image, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
  SendMouse(&image, QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
  SendMouse(&image, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

}  // namespace renvola_gui_test
