// Pans by whole device pixels: the rounding of the keys' and the drag's
// pans, the strips a pan draws afresh, and when a pan may keep the last picture.
#include "app/core/pixel_pan.h"

#include <gtest/gtest.h>

#include <vector>

#include "render/view_grid.h"

namespace renvola {
namespace {

TEST(PixelPan, KeysAndDragsPanByWholePixels) {
  // A tenth of 1001 × 751 device pixels (a page at a scale factor of 1.25 or so).
  EXPECT_EQ(ViewFractionPan(1001, 751, 0.1, 0).dx, 100);
  EXPECT_EQ(ViewFractionPan(1001, 751, 0, 0.1).dy, -75);       // up shows more of what lies above
  EXPECT_EQ(ViewFractionPan(1005, 755, -0.1, -0.1).dx, -101);  // halves away from zero, both ways alike
  EXPECT_EQ(ViewFractionPan(1005, 755, -0.1, -0.1).dy, 76);
  // A drag of 7 logical pixels at 1.5 is 10.5 device pixels; the view moves the other way.
  EXPECT_EQ(DragPan(10.5, -3.2).dx, -11);
  EXPECT_EQ(DragPan(10.5, -3.2).dy, 3);
  EXPECT_EQ(DragPan(1e300, 0).dx, -1000000000);  // held in int range
}

struct PartsCase {
  int dx, dy;
  std::vector<PixelRect> parts;
};

class FreshPartsTest : public ::testing::TestWithParam<PartsCase> {};

TEST_P(FreshPartsTest, CoverWhatCameIntoViewAndTheFrames) {
  const PartsCase& c = GetParam();
  EXPECT_EQ(FreshParts(100, 80, {c.dx, c.dy}), c.parts);
}

INSTANTIATE_TEST_SUITE_P(Pans, FreshPartsTest,
                         ::testing::Values(
                             // Right by 10: the new columns and the old right frame, and the new left frame.
                             PartsCase{10, 0, {{88, 0, 12, 80}, {0, 0, 2, 80}}},
                             PartsCase{-10, 0, {{0, 0, 12, 80}, {98, 0, 2, 80}}},
                             PartsCase{0, 8, {{0, 70, 100, 10}, {0, 0, 100, 2}}},
                             PartsCase{0, -1, {{0, 0, 100, 3}, {0, 78, 100, 2}}},
                             PartsCase{3, -4, {{95, 0, 5, 80}, {0, 0, 2, 80}, {0, 0, 100, 6}, {0, 78, 100, 2}}},
                             // Nothing moves, or the move keeps nothing but the frames: draw it all.
                             PartsCase{0, 0, {}}, PartsCase{96, 0, {}}, PartsCase{0, -76, {}}, PartsCase{500, 500, {}},
                             PartsCase{95, 75, {{3, 0, 97, 80}, {0, 0, 2, 80}, {0, 3, 100, 77}, {0, 0, 100, 2}}}));

TEST(PixelPan, StripsPayWhenTheyVisitAtMostHalfOfAWholeRedraw) {
  EXPECT_TRUE(StripsPay(31560, 2484145));   // the full view of a big drawing
  EXPECT_FALSE(StripsPay(301836, 226261));  // zoomed in where large entities reach across
  EXPECT_TRUE(StripsPay(50, 100));
  EXPECT_FALSE(StripsPay(51, 100));
  EXPECT_TRUE(StripsPay(0, 0));  // nothing to draw either way
}

ViewValues Drawn() {
  ViewValues v;
  v.ViewMinX = -50, v.ViewMinY = 0, v.ViewMaxX = 50, v.ViewMaxY = 80, v.ViewScale = 1;
  v.ViewWidth = 100, v.ViewHeight = 80;
  return v;
}

TEST(PixelPan, KeepsTheLastPictureOnlyWhereItShowsTheViewAsItIs) {
  ViewValues onGrid = Drawn();
  StartGrid(onGrid, GridReach(onGrid));
  int document = 0;
  const DrawnPicture drawn{onGrid, &document, 7, true};
  const ViewValues now = Drawn();  // the page's view, without the grid
  const std::optional<ViewValues> moved = PanOnGrid(drawn, now, &document, 7, {10, -5});
  ASSERT_TRUE(moved);
  EXPECT_DOUBLE_EQ(moved->ViewMinX, -40);
  EXPECT_DOUBLE_EQ(moved->ViewMaxY, 85);
  EXPECT_EQ(moved->Grid.shiftX, 10);
  // Stopped, of another document or state, for another view or size, or too far.
  DrawnPicture stopped = drawn;
  stopped.complete = false;
  EXPECT_FALSE(PanOnGrid(stopped, now, &document, 7, {10, 0}));
  int other = 0;
  EXPECT_FALSE(PanOnGrid(drawn, now, &other, 7, {10, 0}));
  EXPECT_FALSE(PanOnGrid(drawn, now, &document, 8, {10, 0}));  // a move or undo since
  ViewValues zoomed = now;
  zoomed.ViewScale = 2;
  EXPECT_FALSE(PanOnGrid(drawn, zoomed, &document, 7, {10, 0}));
  ViewValues resized = now;
  resized.ViewWidth = 120;
  EXPECT_FALSE(PanOnGrid(drawn, resized, &document, 7, {10, 0}));
  EXPECT_FALSE(PanOnGrid(drawn, now, &document, 7, {120, 0}));
  // Pans go on while the view stays within a view's size of where the grid began.
  ViewValues far = *moved;
  for (int k = 0; k < 8; ++k) far = *PanOnGrid(DrawnPicture{far, &document, 7, true}, far, &document, 7, {10, 0});
  EXPECT_DOUBLE_EQ(far.ViewMinX, 40);
  EXPECT_FALSE(PanOnGrid(DrawnPicture{far, &document, 7, true}, far, &document, 7, {20, 0}));
}

}  // namespace
}  // namespace renvola
