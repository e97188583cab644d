/*
 * Checks the geometry of a panel of 16 layer cells, four to a row, in both directions. LayerGrid
 * turns a cell number into the rectangles of its label and of the picture beneath it, and
 * CellUnderPoint turns a point back into a cell number. The two treat tiny panels differently: the
 * grid falls back to cells of a minimum size, while the point lookup finds no cell.
 */
#include "app/core/layer_grid.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace renvola {

// This stands outside the unnamed namespace because GoogleTest finds PrintTo through the namespace
// of CellRect itself.
void PrintTo(const CellRect& r, std::ostream* os) {
  *os << "{" << r.left << ", " << r.top << ", " << r.width << ", " << r.height << "}";
}

namespace {

struct GridCase {
  const char* name;
  int width, height, labelHeight, cell;
  // Each rectangle is written left, top, width, height.
  CellRect label, picture, pictureAtLeastFour;
};

class LayerGridTest : public ::testing::TestWithParam<GridCase> {};

TEST_P(LayerGridTest, PlacesLabelAndPicture) {
  const GridCase& c = GetParam();
  const LayerGrid grid(c.width, c.height, c.labelHeight);
  EXPECT_EQ(grid.Label(c.cell), c.label);
  EXPECT_EQ(grid.Picture(c.cell), c.picture);
  EXPECT_EQ(grid.PictureAtLeastFourPixels(c.cell), c.pictureAtLeastFour);
  // The size getters agree with Picture and not with the enlarged variant: in PictureThreePixels
  // they give 3 while the enlarged picture is 4.
  EXPECT_EQ(grid.pictureWidth(), c.picture.width);
  EXPECT_EQ(grid.pictureHeight(), c.picture.height);
}

// A panel of 603 by 444 with a label of 15 has columns of 603 / 4 = 150 and rows of 444 / 4 = 111,
// which leaves 111 - 15 = 96 for the picture. Cell 5 is column 1 of row 1, so its label starts at
// 150, 111 and its picture at 126. Only a quarter that comes to 0 is replaced by 4 columns of
// pixels: 14 / 4 = 3 stays 3.
INSTANTIATE_TEST_SUITE_P(
    Cells, LayerGridTest,
    ::testing::Values(
        GridCase{"FirstCell", 603, 444, 15, 0, {0, 0, 150, 15}, {0, 15, 150, 96}, {0, 15, 150, 96}},
        GridCase{
            "SecondRowSecondColumn", 603, 444, 15, 5, {150, 111, 150, 15}, {150, 126, 150, 96}, {150, 126, 150, 96}},
        GridCase{"LastCell", 603, 444, 15, 15, {450, 333, 150, 15}, {450, 348, 150, 96}, {450, 348, 150, 96}},
        // A window 3 pixels wide still lays out 4-pixel-wide cells.
        GridCase{"ThreePixelsWide", 3, 444, 15, 3, {12, 0, 4, 15}, {12, 15, 4, 96}, {12, 15, 4, 96}},
        GridCase{"NoWidth", 0, 444, 15, 1, {4, 0, 4, 15}, {4, 15, 4, 96}, {4, 15, 4, 96}},
        // A quarter of the height not above the label: the label plus 4 pixels.
        GridCase{"QuarterAsHighAsLabel", 400, 60, 15, 4, {0, 19, 100, 15}, {0, 34, 100, 4}, {0, 34, 100, 4}},
        GridCase{"NoHeight", 400, 0, 15, 8, {0, 38, 100, 15}, {0, 53, 100, 4}, {0, 53, 100, 4}},
        // Pictures under 4 pixels are drawn at least 4 by the full refresh of a layer window.
        GridCase{"PictureThreePixels", 14, 72, 15, 1, {3, 0, 3, 15}, {3, 15, 3, 3}, {3, 15, 4, 4}}),
    [](const auto& info) { return std::string(info.param.name); });

struct PointCase {
  const char* name;
  int originX, originY, width, height, x, y;
  // No value means that the point hits no cell.
  std::optional<int> cell;
};

class CellUnderPointTest : public ::testing::TestWithParam<PointCase> {};

TEST_P(CellUnderPointTest, FindsTheCell) {
  const PointCase& c = GetParam();
  EXPECT_EQ(CellUnderPoint(c.originX, c.originY, c.width, c.height, c.x, c.y), c.cell);
}

// Cells here are 400 / 4 = 100 by 300 / 4 = 75, so the point 200, 125 lies 100, 75 from the
// origin: column 1, row 1, cell 1 * 4 + 1 = 5. In a width of 403 the point 402 gives 402 / 100 =
// 4, which is held at column 3.
INSTANTIATE_TEST_SUITE_P(Points, CellUnderPointTest,
                         ::testing::Values(PointCase{"Origin", 100, 50, 400, 300, 100, 50, 0},
                                           PointCase{"LastPixelOfFirstColumn", 100, 50, 400, 300, 199, 124, 0},
                                           PointCase{"SecondColumnSecondRow", 100, 50, 400, 300, 200, 125, 5},
                                           PointCase{"LastPixel", 100, 50, 400, 300, 499, 349, 15},
                                           PointCase{"RightOfPanel", 100, 50, 400, 300, 500, 60, std::nullopt},
                                           PointCase{"BelowPanel", 100, 50, 400, 300, 150, 350, std::nullopt},
                                           PointCase{"LeftOfPanel", 100, 50, 400, 300, 99, 60, std::nullopt},
                                           PointCase{"AbovePanel", 100, 50, 400, 300, 150, 49, std::nullopt},
                                           // Beyond the last full column or row but inside the panel: column or row 3.
                                           PointCase{"RightOfLastColumn", 0, 0, 403, 300, 402, 0, 3},
                                           PointCase{"BelowLastRow", 0, 0, 400, 303, 0, 302, 12},
                                           PointCase{"NegativeOrigin", -400, -300, 400, 300, -1, -1, 15},
                                           // A quarter of 0 pixels has no cells: the drop is ignored.
                                           PointCase{"ThreePixelsWide", 0, 0, 3, 300, 1, 10, std::nullopt},
                                           PointCase{"ThreePixelsHigh", 0, 0, 400, 3, 10, 1, std::nullopt},
                                           PointCase{"NoSize", 0, 0, 0, 0, 0, 0, std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace renvola
