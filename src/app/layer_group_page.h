// The "LayerGroup" page of the main window: the 16 group thumbnails, the two
// layer windows opened from them by a double click, and the group moves made
// by dragging one thumbnail onto another with the right button.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "app/core/document_session.h"
#include "app/core/settings_file.h"
#include "app/core/view_window.h"
#include "app/prompts.h"
#include "app/resize_settle.h"
#include "app/thumbnail_drawing.h"

namespace renvola {

class LayerWindow;
class DragWindow;
class ThumbnailPanel;

class LayerGroupPage final : public QWidget {
 public:
  struct MainWindowHooks {
    QWidget* window;  // owner of the layer windows
    Prompts& prompts;
    DocumentSession& session;
    Settings& settings;                                // LGray and BKCol; the options of the last group move
    std::function<const ZoomState&()> zoom;            // factor, px, py of the "ALL" page
    std::function<void(const QString&)> status;        // the main window's status text, shown at once
    std::function<void()> moved;                       // the document holds a new move
    std::function<void(int group, int layer)> rename;  // "名前の変更" of a group (layer -1) or a layer
  };

  explicit LayerGroupPage(MainWindowHooks main);
  ~LayerGroupPage() override;

  // All 16 group thumbnails.
  void ShowAllGroups();
  // Some group thumbnails again.
  void RedrawThumbnails(const std::vector<int>& groups);
  // Opens a group in a free layer window, or raises the one showing it.
  void OpenGroupInLayerWindow(int group);
  // A group dropped at a screen point.
  void MoveDropped(int src, QPoint screen);
  // The confirmed move of a group onto another, for a drop and the menu alike:
  // the question says what the move leaves as it was and offers the options.
  void MoveGroup(int src, int dst);
  // The menu of a group thumbnail at a screen point.
  void ShowGroupMenu(int group, QPoint screen);
  // A move was undone or redone: the layer windows it touched show their
  // layers and counts again (a group move closes them, as the move did), and
  // the two group thumbnails are drawn again when the page is shown.
  void ShowMoveTaken(const LayerMove& move, bool pageShown);
  // Names changed, or a step of several moves was made, undone or redone:
  // the open layer windows show their layers and counts again, and every
  // group thumbnail is drawn again when the page is shown.
  void ShowNamesChanged(bool pageShown);
  // Closes both layer windows.
  void CloseLayerWindows();

  // The group shown by layer window A and B, -1 while closed.
  int groupInWindowA = -1, groupInWindowB = -1;
  int& GroupShownIn(const LayerWindow& window);

  ThumbnailPanel& panel() { return *panel_; }
  LayerWindow& layerWindowA() { return *layerWindowA_; }
  LayerWindow& layerWindowB() { return *layerWindowB_; }
  DragWindow& dragWindow() { return *dragWindow_; }
  Prompts& prompts() { return main_.prompts; }
  DocumentSession& session() { return main_.session; }
  void Status(const QString& text) { main_.status(text); }
  void Moved() { main_.moved(); }
  void Rename(int group, int layer) { main_.rename(group, layer); }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  ThumbnailLook Look() const;
  void CloseLayerWindow(LayerWindow& window);

  MainWindowHooks main_;
  // Created in the order of the design: window A, the drag window, window B.
  LayerWindow* layerWindowA_;
  std::unique_ptr<DragWindow> dragWindow_;
  LayerWindow* layerWindowB_;
  ThumbnailPanel* panel_;
  std::unique_ptr<ResizeSettle> settle_;  // the thumbnails follow the page's size
};

}  // namespace renvola
