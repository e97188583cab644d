// The white panel of 16 thumbnails that the "LayerGroup" page and both layer
// windows show: a caption label above a picture in each cell of the 4 × 4
// grid. A double click with the left button and a drag with the right button
// are handed to the owner; while the right button is held the drag window
// follows the cursor, the cell a drop would go to is highlighted, and the
// release drops the thumbnail there. A right click without a drag, the Menu
// key and Shift+F10 ask the owner for the thumbnail's menu. The grid is one
// stop of the Tab order: the arrow keys move the focus frame from cell to
// cell and Enter acts as the double click.
#pragma once

#include <QImage>
#include <QLabel>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

#include "app/core/layer_grid.h"

namespace renvola {

class DragWindow;
class ThumbnailPanel;

// A page that becomes visible takes the keyboard focus, unless the tabs have
// it (the user is choosing a page), so that its keys work at once.
void TakeFocusWhenShown(QWidget& target);

// One picture of the grid (Image1 .. Image16, tag = cell + 1).
class ThumbImage final : public QWidget {
 public:
  ThumbImage(ThumbnailPanel& panel, int tag);

  int tag() const { return tag_; }
  const QImage& picture() const { return picture_; }
  void SetPicture(const QImage& picture);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void RequestMenu(QPoint screen);

  ThumbnailPanel& panel_;
  int tag_;
  QImage picture_;
  bool pressed_ = false;   // the right button went down here and no drag has begun
  QPoint pressPoint_;      // where, inside the picture
  bool dragging_ = false;  // the drag window follows the cursor
};

class ThumbnailPanel final : public QWidget {
 public:
  // The label height of the design: one line of the 11-pixel caption font.
  static constexpr int kLabelHeight = 13;

  struct Handlers {
    std::function<bool()> canDrag;                         // a document is open
    std::function<void(int cell)> doubleClicked;           // left double click on a picture, or Enter
    std::function<void(int cell, QPoint screen)> dropped;  // right button released at a screen point
    // The panel a drop at the screen point goes to (this one or another), or none.
    std::function<ThumbnailPanel*(QPoint screen)> dropPanel;
    std::function<void(int cell, QPoint screen)> menuRequested;  // the thumbnail's menu, at a screen point
  };

  ThumbnailPanel(DragWindow& dragWindow, QWidget* parent = nullptr);

  void SetHandlers(Handlers handlers) { handlers_ = std::move(handlers); }

  // The grid of the panel's present size.
  LayerGrid Grid() const;
  // Places the label and picture of a cell by the grid; the full refresh of a
  // layer window gives every picture at least 4 × 4 pixels.
  void PlaceCell(const LayerGrid& grid, int cell, bool atLeastFourPixels);

  QLabel& label(int cell) { return *labels_[static_cast<std::size_t>(cell)]; }
  const QLabel& label(int cell) const { return *labels_[static_cast<std::size_t>(cell)]; }
  ThumbImage& image(int cell) { return *images_[static_cast<std::size_t>(cell)]; }
  const ThumbImage& image(int cell) const { return *images_[static_cast<std::size_t>(cell)]; }

  // The cell under a screen point, none outside the panel.
  std::optional<int> CellAtScreen(QPoint screen) const;

  // The cell that has the focus frame, or takes it when Tab enters the grid.
  int currentCell() const { return current_; }
  // Gives a cell the keyboard focus and makes it the grid's Tab stop.
  void FocusCell(int cell);
  // The cell a drop would go to, marked while a drag passes over it; none clears it.
  void SetDropHighlight(std::optional<int> cell);
  std::optional<int> dropHighlight() const { return dropHighlight_; }

  // All cells were drawn completely at the panel's present size.
  bool DrawnAtThisSize() const { return drawnSize_ == size(); }
  void SetDrawnSize(QSize size) { drawnSize_ = size; }

 private:
  friend class ThumbImage;

  DragWindow& dragWindow_;
  Handlers handlers_;
  std::array<QLabel*, kGridCells> labels_{};
  std::array<ThumbImage*, kGridCells> images_{};
  QSize drawnSize_;  // of the last complete drawing of all cells
  int current_ = 0;
  std::optional<int> dropHighlight_;
};

}  // namespace renvola
