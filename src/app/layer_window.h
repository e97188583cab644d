// The layer windows A and B: one group's 16 layers as
// thumbnails with the group's element count in the status bar. A layer
// dragged with the right button onto another layer of the same window, or
// onto a layer of the other layer window, is moved there after a question.
#pragma once

#include <QLabel>
#include <QWidget>
#include <vector>

#include "app/core/document_session.h"
#include "app/resize_settle.h"
#include "app/thumbnail_drawing.h"
#include "app/thumbnail_panel.h"

namespace renvola {

class LayerGroupPage;
class DragWindow;

class LayerWindow final : public QWidget {
 public:
  // Height of the status bar below the panel.
  static constexpr int kStatusHeight = 19;

  LayerWindow(LayerGroupPage& page, DragWindow& dragWindow, const QString& objectName, QWidget* mainWindow);

  void SetOther(LayerWindow& other) { other_ = &other; }

  // The opener's part: the group, its caption, and the main window's zoom,
  // pan, background and gray option as they are now.
  void Open(int group, const QString& groupCaption, const ThumbnailLook& look);

  int shownGroup = 0;

  // Some layer thumbnails again.
  void RedrawThumbnails(const std::vector<int>& layers);
  // All 16 layers and the group's counts again.
  void ShowThumbnailsAndCounts();
  // The group's counts in the status bar.
  void ShowElementCounts();
  // A layer of this window's group dropped at a screen point.
  void MoveDropped(int group, int layer, QPoint screen);
  // The confirmed moves of a layer onto another layer of this window's
  // group, or onto a layer of the other window's group, for a drop and the
  // menu alike.
  void MoveLayerWithin(int layer, int target);
  void MoveLayerToOther(int layer, int target);
  // The menu of a layer thumbnail at a screen point.
  void ShowLayerMenu(int layer, QPoint screen);

  ThumbnailPanel& panel() { return *panel_; }
  QString StatusText() const { return status_->text(); }

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void PlacePanelAndStatus();
  void ShowStatus(const QString& text);
  // The group of the other layer window while it shows one, else -1.
  int OtherGroup() const;
  // The panel a drop at the screen point goes to: this window's where the
  // two overlap, else the other window's while it shows a group; or none.
  ThumbnailPanel* DropPanel(QPoint screen);

  LayerGroupPage& page_;
  LayerWindow* other_ = nullptr;
  ThumbnailPanel* panel_;
  QLabel* status_;
  ThumbnailLook look_;
  ResizeSettle settle_;       // the thumbnails follow the window's size
  bool frameFitted_ = false;  // the outer size from the settings is applied once the frame is known
};

}  // namespace renvola
