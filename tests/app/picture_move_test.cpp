// The last picture moved and scaled to a new view: a world point's pixel in
// the old picture, moved, is its pixel in the new view, after a wheel step
// about the cursor, a pan and a zoom into a rectangle; views without a usable
// scale give no move.
#include "app/core/picture_move.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "app/core/view_window.h"

namespace renvola {
namespace {

struct ChangeCase {
  const char* name;
  std::function<void(ViewValues&, ZoomState&)> change;
};

void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

class PictureMoveTest : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(PictureMoveTest, AWorldPointKeepsItsPlace) {
  ViewValues from;
  from.ExtMinX = -50, from.ExtMinY = 10, from.ExtMaxX = 150, from.ExtMaxY = 90;
  ZoomState z;
  ASSERT_TRUE(FitWindow(from, z, 640, 480));
  ViewValues to = from;
  GetParam().change(to, z);
  const std::optional<PictureMove> move = MoveOfPicture(from, to);
  ASSERT_TRUE(move);
  for (const auto [wx, wy] : {std::pair{0.0, 20.0}, {100.0, 80.0}, {-37.5, 55.25}}) {
    const double x = (wx - from.ViewMinX) * from.ViewScale, y = (from.ViewMaxY - wy) * from.ViewScale;
    EXPECT_NEAR(x * move->scale + move->dx, (wx - to.ViewMinX) * to.ViewScale, 1e-9);
    EXPECT_NEAR(y * move->scale + move->dy, (to.ViewMaxY - wy) * to.ViewScale, 1e-9);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Changes, PictureMoveTest,
    ::testing::Values(
        ChangeCase{"WheelIn", [](ViewValues& v, ZoomState& z) { WheelZoom(v, z, 100, 300, 2, 640, 480); }},
        ChangeCase{"WheelOut", [](ViewValues& v, ZoomState& z) { WheelZoom(v, z, 600, 20, 0.5, 640, 480); }},
        ChangeCase{"Pan",
                   [](ViewValues& v, ZoomState& z) {
                     PanTo(v, z, 120, 15);
                     FitWindow(v, z, 640, 480);
                   }},
        ChangeCase{"ZoomRect", [](ViewValues& v, ZoomState& z) { ZoomRect(v, z, 10, 30, 40, 50); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PictureMove, NoneWithoutAUsableScale) {
  ViewValues drawn, none;
  drawn.ViewScale = 2;
  none.ViewScale = 0;
  EXPECT_FALSE(MoveOfPicture(drawn, none));
  EXPECT_FALSE(MoveOfPicture(none, drawn));
  none.ViewScale = std::numeric_limits<double>::quiet_NaN();
  EXPECT_FALSE(MoveOfPicture(drawn, none));
}

}  // namespace
}  // namespace renvola
