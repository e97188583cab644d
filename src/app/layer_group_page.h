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
#include "app/thumbnail_drawing.h"

namespace renvola {

class LayerWindow;
class TFormA1;
class ThumbnailPanel;

class LayerGroupPage final : public QWidget {
 public:
  struct MainWindow {
    QWidget* window;  // owner of the layer windows
    Prompts& prompts;
    DocumentSession& session;
    const Settings& settings;                    // LGray and BKCol
    std::function<const ZoomState&()> zoom;      // bai, px, py of the "ALL" page
    std::function<void(const QString&)> status;  // the main window's status text, shown at once
    std::function<void()> moved;                 // the document holds a new move
  };

  explicit LayerGroupPage(MainWindow main);
  ~LayerGroupPage() override;

  // All 16 group thumbnails.
  void PageControl1Change();
  // Some group thumbnails again.
  void LayerDisplay(const std::vector<int>& groups);
  // Opens a group in a free layer window, or raises the one showing it.
  void Image1DblClick(int group);
  // A group dropped at a screen point.
  void LayerChange(int src, QPoint screen);
  // Closes both layer windows.
  void CloseLayerWindows();

  // The group shown by layer window A and B, -1 while closed.
  int FmLay2 = -1, FmLay3 = -1;
  int& FmLayOf(const LayerWindow& window);

  ThumbnailPanel& panel() { return *panel_; }
  LayerWindow& form2() { return *form2_; }
  LayerWindow& form3() { return *form3_; }
  TFormA1& formA1() { return *formA1_; }
  Prompts& prompts() { return main_.prompts; }
  DocumentSession& session() { return main_.session; }
  void Status(const QString& text) { main_.status(text); }
  void Moved() { main_.moved(); }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  ThumbnailLook Look() const;
  void CloseLayerWindow(LayerWindow& window);

  MainWindow main_;
  // Created in the order of the design: window A, the drag window, window B.
  LayerWindow* form2_;
  std::unique_ptr<TFormA1> formA1_;
  LayerWindow* form3_;
  ThumbnailPanel* panel_;
};

}  // namespace renvola
