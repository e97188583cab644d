// The 4 × 4 grid of thumbnails on the "LayerGroup" page and in the layer
// windows: where each cell's label and picture go in a panel, and which cell
// a dropped point lies on. Cell k stands for group or layer k, in column
// k mod 4 and row k div 4.
#pragma once

#include <optional>

namespace renvola {

constexpr int kGridCells = 16;

struct CellRect {
  int left = 0, top = 0, width = 0, height = 0;
  bool operator==(const CellRect&) const = default;
};

// The grid of a panel of the given client size whose labels are labelHeight
// pixels high. A quarter of the width of 0 or less gives cells 4 pixels wide;
// a quarter of the height not above the label gives cells 4 pixels higher
// than the label.
class LayerGrid {
 public:
  LayerGrid(int clientWidth, int clientHeight, int labelHeight);

  int cellWidth() const { return cellWidth_; }
  int cellHeight() const { return cellHeight_; }
  // The size every thumbnail is drawn at: the cell below its label.
  int pictureWidth() const { return cellWidth_; }
  int pictureHeight() const { return cellHeight_ - labelHeight_; }

  CellRect Label(int cell) const;
  CellRect Picture(int cell) const;
  // The picture as the full refresh of a layer window places it: at least
  // 4 pixels wide and high.
  CellRect PictureAtLeastFourPixels(int cell) const;

 private:
  int cellWidth_, cellHeight_, labelHeight_;
};

// The cell under the point (x, y) of a panel with client origin (originX,
// originY) and the given size, all in screen pixels; none outside the panel.
// A point right of the last column or below the last row of a panel whose
// size is not a multiple of 4 falls on the last one. A panel narrower or
// lower than 4 pixels has no cells and ignores every point.
std::optional<int> CellUnderPoint(int originX, int originY, int width, int height, int x, int y);

}  // namespace renvola
