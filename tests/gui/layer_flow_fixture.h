// The "LayerGroup" page and the layer windows under test: a sample opened,
// the page shown, and right-button drags from one thumbnail to a screen point.
#pragma once

#include <QImage>
#include <QPoint>

#include "app/drag_window.h"
#include "app/layer_group_page.h"
#include "app/layer_window.h"
#include "app/thumbnail_panel.h"
#include "gui_fixture.h"

namespace renvola_gui_test {

class LayerFlowTest : public WindowTest {
 protected:
  // A copy of the sample opened in a new window, the "LayerGroup" page shown.
  renvola::MainWindow& OpenOnGroups(const char* sample);

  renvola::LayerGroupPage& page() { return form_->layerGroupPage(); }
  renvola::ThumbnailPanel& groups() { return page().panel(); }

  // The screen point at the middle of a cell's picture.
  static QPoint CellCentre(renvola::ThumbnailPanel& panel, int cell);
  // A drag from the middle of a cell's picture to a screen point with the
  // button, released there; it leaves the press point by more than the
  // system's drag distance first.
  static void Drag(renvola::ThumbnailPanel& panel, int cell, QPoint screen, Qt::MouseButton button = Qt::RightButton);
  static void DoubleClick(renvola::ThumbnailPanel& panel, int cell);

  std::string path_;
};

}  // namespace renvola_gui_test
