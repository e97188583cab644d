/*
 * Divides a panel into four columns and four rows by integer division, and maps cells to
 * rectangles and points back to cells. LayerGrid repairs sizes that are too small, while
 * CellUnderPoint works from the raw size and refuses them.
 */
#include "app/core/layer_grid.h"

#include <algorithm>

namespace renvola {

namespace {

constexpr int kColumns = 4;
constexpr int kMinPictureSize = 4;

}  // namespace

LayerGrid::LayerGrid(int clientWidth, int clientHeight, int labelHeight)
    : cellWidth_(clientWidth / kColumns), cellHeight_(clientHeight / kColumns), labelHeight_(labelHeight) {
  if (cellWidth_ <= 0) cellWidth_ = kMinPictureSize;
  // Keeps pictureHeight positive: a panel 60 high gives cells of 15, so a label of 20 makes them
  // 24 and leaves 4 for the picture.
  if (labelHeight_ >= cellHeight_) cellHeight_ = labelHeight_ + kMinPictureSize;
}

CellRect LayerGrid::Label(int cell) const {
  return {cellWidth_ * (cell % kColumns), cellHeight_ * (cell / kColumns), cellWidth_, labelHeight_};
}

CellRect LayerGrid::Picture(int cell) const {
  const CellRect label = Label(cell);
  return {label.left, label.top + labelHeight_, pictureWidth(), pictureHeight()};
}

CellRect LayerGrid::PictureAtLeastFourPixels(int cell) const {
  CellRect r = Picture(cell);
  r.width = std::max(r.width, kMinPictureSize);
  r.height = std::max(r.height, kMinPictureSize);
  return r;
}

std::optional<int> CellUnderPoint(int originX, int originY, int width, int height, int x, int y) {
  const int columnWidth = width / kColumns, rowHeight = height / kColumns;
  if (columnWidth <= 0 || rowHeight <= 0) return std::nullopt;
  const long long dx = static_cast<long long>(x) - originX, dy = static_cast<long long>(y) - originY;
  if (dx < 0 || dx >= width || dy < 0 || dy >= height) return std::nullopt;
  // The cap takes up the division's remainder: at width 103 columns are 25 wide, so dx 101 gives 4
  // and becomes column 3.
  const int column = static_cast<int>(std::min<long long>(dx / columnWidth, kColumns - 1));
  const int row = static_cast<int>(std::min<long long>(dy / rowHeight, kColumns - 1));
  return column + kColumns * row;
}

}  // namespace renvola
