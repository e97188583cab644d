/*
 * Checks how window places and frame margins are stored, converted and brought onto the screens.
 * Saved states pass through a text form that has to survive damage. Places are converted between
 * outer and inside by the frame's margins, and then moved or shrunk onto the nearest screen. The
 * first start derives its places from the screen and the layer windows' sizes.
 */
#include "app/core/window_places.h"

#include <gtest/gtest.h>

#include <ostream>

namespace renvola {

// This operator and PrintTo stand outside the unnamed namespace because GoogleTest finds them by
// argument-dependent lookup, which searches the namespace of WindowPlace and ignores
// using-directives, the implicit one of an unnamed namespace included.
bool operator==(const WindowPlace& a, const WindowPlace& b) {
  return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
}
void PrintTo(const WindowPlace& p, std::ostream* os) {
  *os << p.left << "," << p.top << " " << p.width << "x" << p.height;
}

namespace {

TEST(WindowStatesTest, FormatAndParseGiveTheSameStates) {
  WindowStates states;
  states.mainMaximized = true;
  states.mainFrame = {1, 25, 1, 1};
  states.layerAFrame = {2, 20, 2, 3};
  states.layerBFrame = {0, 0, 0, 7};
  EXPECT_EQ(ParseWindowStates(FormatWindowStates(states)), states);
}

TEST(WindowStatesTest, DamagedAndUnknownLinesKeepTheDefaults) {
  // The first line has two numbers instead of four and the second an unknown key; both are
  // skipped. The valid line after them is still read, so one bad line does not end the parsing.
  const WindowStates states =
      ParseWindowStates("main-frame 1 2\r\nsomething 1 2 3 4\nlayer-b-frame 4 3 2 1\r\n\x01\x02");
  EXPECT_FALSE(states.mainMaximized);
  EXPECT_EQ(states.mainFrame, FrameMargins{});
  EXPECT_EQ(states.layerBFrame, (FrameMargins{4, 3, 2, 1}));
  EXPECT_EQ(ParseWindowStates(""), WindowStates{});
}

TEST(WindowPlacesTest, InsideAndOuterAreInverse) {
  const FrameMargins frame{1, 25, 1, 1};
  const WindowPlace outer{100, 50, 1000, 700};
  // The margins start with left and top: 100 + 1 = 101 and 50 + 25 = 75. Both sides come off the
  // size: 1000 - 2 = 998 and 700 - 26 = 674.
  EXPECT_EQ(InsideOf(outer, frame), (WindowPlace{101, 75, 998, 674}));
  EXPECT_EQ(OuterOf(InsideOf(outer, frame), frame), outer);
  // An inside is never empty, whatever a damaged file holds.
  EXPECT_EQ(InsideOf({0, 0, 10, 10}, {5, 30, 5, 5}), (WindowPlace{5, 30, 1, 1}));
}

struct ScreenCase {
  const char* name;
  WindowPlace place;
  WindowPlace expected;
};
void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

class NearestScreenTest : public ::testing::TestWithParam<ScreenCase> {};

// Two screens side by side: 1600 x 1000 at the origin, 1280 x 1024 to its right.
const std::vector<ScreenRect> kScreens = {{0, 0, 1600, 1000}, {1600, 0, 1280, 1024}};

TEST_P(NearestScreenTest, PlacesComeOntoAScreen) {
  EXPECT_EQ(OntoNearestScreen(GetParam().place, kScreens), GetParam().expected);
}

// FarRight ends at the second screen's right edge, 1600 + 1280 - 800 = 2080.
// OnlyTheBottomEdgeShows has 10 pixels in view and is still pulled down to the top. In
// HugeNumbers, 2147483000 + 2000 exceeds the largest 32-bit int.
INSTANTIATE_TEST_SUITE_P(
    Cases, NearestScreenTest,
    ::testing::Values(ScreenCase{"OnTheFirst", {100, 100, 800, 600}, {100, 100, 800, 600}},
                      ScreenCase{"AcrossBoth", {1200, 100, 800, 600}, {1200, 100, 800, 600}},
                      ScreenCase{"BottomBelowTheScreenStays", {100, 700, 800, 600}, {100, 700, 800, 600}},
                      ScreenCase{"LargerThanItsScreen", {267, 167, 2132, 1332}, {0, 0, 1600, 1000}},
                      ScreenCase{"TallerThanItsScreen", {100, 100, 800, 1200}, {100, 0, 800, 1000}},
                      ScreenCase{"FarRight", {5000, 100, 800, 600}, {2080, 100, 800, 600}},
                      ScreenCase{"AboveTheTop", {100, -700, 800, 600}, {100, 0, 800, 600}},
                      ScreenCase{"OnlyTheBottomEdgeShows", {100, -590, 800, 600}, {100, 0, 800, 600}},
                      ScreenCase{"LeftOfAll", {-3000, -3000, 2000, 1200}, {0, 0, 1600, 1000}},
                      ScreenCase{"BelowTheSecondAndLarger", {1700, 2000, 1500, 1100}, {1600, 0, 1280, 1024}},
                      ScreenCase{"HugeNumbers", {2147483000, 2147483000, 2000, 2000}, {1600, 0, 1280, 1024}}));

TEST(NearestScreenTest, PlacesBelow100PixelsAreNotUsed) {
  EXPECT_TRUE(LargeEnough({0, 0, 100, 100}));
  EXPECT_FALSE(LargeEnough({0, 0, 99, 400}));
  EXPECT_FALSE(LargeEnough({400, 400, -300, -300}));
}

TEST(NearestScreenTest, WithoutScreensThePlaceStays) {
  EXPECT_EQ(OntoNearestScreen({-5000, 0, 10, 10}, {}), (WindowPlace{-5000, 0, 10, 10}));
}

TEST(FirstStartTest, MainTwoThirdsCentredLayerWindowsAtTheRightOnTheScreen) {
  const StartPlaces places = FirstStartPlaces({0, 30, 1600, 970}, {60, 60, 603, 444}, {80, 80, 646, 459});
  // Two thirds, rounded down, are 1066 × 646, centred at 267 and 30 + 162 = 192. layerA touches
  // the right edge at the main window's top; layerB sits in the lower right corner, 541 + 459 =
  // 1000.
  EXPECT_EQ(places.main, (WindowPlace{267, 192, 1066, 646}));
  EXPECT_EQ(places.layerA, (WindowPlace{997, 192, 603, 444}));
  EXPECT_EQ(places.layerB, (WindowPlace{954, 541, 646, 459}));
  // A small screen: the layer windows are moved onto it and shrunk to it.
  const StartPlaces small = FirstStartPlaces({0, 0, 640, 480}, {60, 60, 603, 444}, {80, 80, 646, 459});
  EXPECT_EQ(small.layerA, (WindowPlace{37, 36, 603, 444}));
  EXPECT_EQ(small.layerB, (WindowPlace{0, 21, 640, 459}));
}

}  // namespace
}  // namespace renvola
