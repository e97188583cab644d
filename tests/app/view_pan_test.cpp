// The "ALL" page's pans by pixels and by a fraction of the view, the wheel's
// direction, the status text of the cursor and zoom; the thumbnails' names for
// screen readers and the targets of their menu.
#include "app/core/view_pan.h"

#include <gtest/gtest.h>

#include "app/core/move_targets.h"
#include "app/core/pixel_pan.h"

namespace renvola {
namespace {

ViewValues Window(double minX, double minY, double maxX, double maxY, double scale) {
  ViewValues v;
  v.ViewMinX = minX, v.ViewMinY = minY, v.ViewMaxX = maxX, v.ViewMaxY = maxY, v.ViewScale = scale;
  return v;
}

TEST(ViewPan, DrawingFollowsTheDragAndArrowsMoveATenth) {
  const ViewValues v = Window(0, 0, 400, 300, 2);  // 800 × 600 pixels
  ZoomState z{2, 10, -5};
  PanByPixels(v, z, 40, -20);  // dragged right and up: the window goes left and down
  EXPECT_DOUBLE_EQ(z.px, 10 - 20);
  EXPECT_DOUBLE_EQ(z.py, -5 - 10);
  EXPECT_DOUBLE_EQ(z.factor, 2);
  ApplyPan(v, z, ViewFractionPan(800, 600, -0.1, 0.1));  // a tenth more of what lies left and above
  EXPECT_DOUBLE_EQ(z.px, -10 - 40);
  EXPECT_DOUBLE_EQ(z.py, -15 + 30);
  ZoomState still{1, 0, 0};
  PanByPixels(Window(0, 0, 0, 0, 0), still, 40, 40);  // a view without scale does not move
  EXPECT_EQ(still.px, 0);
}

TEST(ViewPan, WheelUpZoomsOutUnlessTurnedRound) {
  EXPECT_DOUBLE_EQ(WheelStepFactor(true, 2, false), 0.5);
  EXPECT_DOUBLE_EQ(WheelStepFactor(false, 2, false), 2);
  EXPECT_DOUBLE_EQ(WheelStepFactor(true, 2, true), 2);
  EXPECT_DOUBLE_EQ(WheelStepFactor(false, 2, true), 0.5);
}

TEST(ViewPan, StatusTextOfCursorAndZoom) {
  const NumberSeparators de{u".", u","};
  EXPECT_EQ(ViewStatusText(1234.567, -0.004, 2, {}), u"X 1,234.57  Y 0.00 mm  倍率 2.00");
  EXPECT_EQ(ViewStatusText(1234.5, 6, 0.5, de), u"X 1.234,50  Y 6,00 mm  倍率 0,50");
  EXPECT_EQ(ViewStatusText(std::nullopt, std::nullopt, 100000, {}), u"倍率 100,000.00");
  EXPECT_EQ(ViewStatusText(std::nullopt, std::nullopt, 0.000125, {}), u"倍率 0.000125");
}

TEST(ThumbnailNames, ReadTheKindNumberCaptionAndCount) {
  EXPECT_EQ(ThumbnailAccessibleName(ThumbnailKind::kGroup, 2, u"[2] 1/20.000 詳細図", 1234, {}),
            u"グループ 2 1/20.000 詳細図 1,234 要素");
  EXPECT_EQ(ThumbnailAccessibleName(ThumbnailKind::kGroup, 10, u"[A] ", 0, {}), u"グループ A 0 要素");
  EXPECT_EQ(ThumbnailAccessibleName(ThumbnailKind::kLayer, 3, u"(3)  壁", 1000000, {u"\u00a0", u","}),
            u"レイヤ 3 壁 1\u00a0000\u00a0000 要素");
}

TEST(MoveTargets, EveryOtherCellInOrderTheEmptyMarked) {
  std::vector<std::u16string> captions;
  std::vector<std::uint64_t> counts;
  for (int i = 0; i < 16; ++i) {
    captions.push_back(u"[" + HexNumber(i) + u"] ");
    counts.push_back(i % 3 == 0 ? 0 : 5);
  }
  const std::vector<MoveTarget> targets = MoveTargetsOf(4, captions, counts);
  ASSERT_EQ(targets.size(), 15u);
  EXPECT_EQ(targets[0].cell, 0);
  EXPECT_EQ(targets[0].text, u"[0] （空）");
  EXPECT_TRUE(targets[0].empty);
  EXPECT_EQ(targets[4].cell, 5);  // 4, the source, is left out
  EXPECT_EQ(targets[4].text, u"[5] ");
  EXPECT_FALSE(targets[4].empty);
  EXPECT_EQ(targets[14].cell, 15);
}

}  // namespace
}  // namespace renvola
