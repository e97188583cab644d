/*
 * Checks how a view's window over a drawing is computed and how mouse gestures change it.
 * FitWindow rebuilds the window from the extents, the panel size and the ZoomState. Gestures
 * therefore have to leave their result in the ZoomState as well as in the view, and many tests
 * call FitWindow again after a gesture to prove that both agree. Further tables cover paper sizes,
 * the choice of gesture from a drag, and the state of a two-button press.
 */
#include "app/core/view_window.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "app/core/view_gesture.h"

namespace renvola {
namespace {

// A 100 × 50 mm drawing from (0, 0), fitted into a panel of the given size.
ViewValues FittedView(ZoomState& z, double w = 400, double h = 400) {
  ViewValues v;
  v.ExtMinX = 0, v.ExtMinY = 0, v.ExtMaxX = 100, v.ExtMaxY = 50;
  // With the default 400 × 400 panel and a factor of 1, the scale is 400 / 100 × 0.9 = 3.6 pixels
  // per mm. This uses EXPECT_TRUE because GoogleTest's ASSERT macros return without a value and so
  // do not compile in a function that returns one.
  EXPECT_TRUE(FitWindow(v, z, w, h));
  return v;
}

double CentreX(const ViewValues& v) { return (v.ViewMinX + v.ViewMaxX) / 2; }
double CentreY(const ViewValues& v) { return (v.ViewMinY + v.ViewMaxY) / 2; }

struct FitCase {
  const char* name;
  double minX, minY, maxX, maxY, w, h;
  double wantScale;
};

// GoogleTest finds PrintTo by argument-dependent lookup and shows the case's name in messages
// instead of the raw bytes of the struct.
void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

class FittedScaleTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(FittedScaleTest, FitsNinetyPercent) {
  const FitCase& c = GetParam();
  ViewValues v;
  v.ExtMinX = c.minX, v.ExtMinY = c.minY, v.ExtMaxX = c.maxX, v.ExtMaxY = c.maxY;
  EXPECT_DOUBLE_EQ(FittedScale(v, c.w, c.h), c.wantScale);
}

// The smaller of the two ratios of panel to drawing wins, times 0.9. The wide drawing gives 400 /
// 100 = 4 across and 400 / 10 = 40 up, hence 3.6. A side of zero counts as 1e-14, so a vertical
// line gets a huge ratio across and its height decides: 300 / 100 × 0.9 = 2.7. A panel without
// width or height gives 0.
INSTANTIATE_TEST_SUITE_P(Cases, FittedScaleTest,
                         ::testing::Values(FitCase{"wide_drawing_fits_by_width", 0, 0, 100, 10, 400, 400, 3.6},
                                           FitCase{"tall_drawing_fits_by_height", 0, 0, 10, 100, 400, 200, 1.8},
                                           FitCase{"vertical_line_fits_by_height", 5, 0, 5, 100, 400, 300, 2.7},
                                           FitCase{"extents_reversed_count_by_size", 100, 10, 0, 0, 400, 400, 3.6},
                                           FitCase{"single_point_uses_tiny_side", 0, 0, 0, 0, 100, 100,
                                                   100 / 1e-14 * 0.9},
                                           FitCase{"panel_without_width", 0, 0, 100, 10, 0, 400, 0},
                                           FitCase{"panel_without_height", 0, 0, 100, 10, 400, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The centre of the extents, (50, 25), moved by the offset (10, -5) gives (60, 20). The factor
// multiplies the fitted scale, 3.6 × 2 = 7.2, so the panel's 400 pixels show about 55.6 mm.
TEST(FitWindow, CentresExtentsMovedByOffsetAndZoomed) {
  ZoomState z{2.0, 10, -5};
  const ViewValues v = FittedView(z);
  EXPECT_DOUBLE_EQ(v.ViewScale, 3.6 * 2);
  EXPECT_DOUBLE_EQ(CentreX(v), 60);
  EXPECT_DOUBLE_EQ(CentreY(v), 20);
  EXPECT_DOUBLE_EQ(v.ViewMaxX - v.ViewMinX, 400 / 7.2);
}

// The bound is written back into the caller's ZoomState, not just applied to the scale, so a
// factor out of range does not outlive the fit.
TEST(FitWindow, HoldsBaiWithinBounds) {
  ZoomState z{1e9, 0, 0};
  FittedView(z);
  EXPECT_EQ(z.factor, kMaxZoom);
  z.factor = 0;
  FittedView(z);
  EXPECT_EQ(z.factor, kMinZoom);
}

TEST(FitWindow, PanelWithoutAreaChangesNothing) {
  ZoomState z;
  ViewValues v = FittedView(z);
  const ViewValues before = v;
  EXPECT_FALSE(FitWindow(v, z, 0, 0));
  EXPECT_FALSE(FitWindow(v, z, 400, 0));
  EXPECT_EQ(v.ViewScale, before.ViewScale);
  EXPECT_EQ(v.ViewMinX, before.ViewMinX);
  EXPECT_EQ(v.ViewWidth, before.ViewWidth);
}

TEST(Gestures, ClickPansClickedPointToCentreAtSameZoom) {
  ZoomState z;
  ViewValues v = FittedView(z);
  const double scale = v.ViewScale;
  // Pixel (300, 100) lies 100 pixels right of and above the panel's centre. At 3.6 pixels per mm
  // that is about 27.8 mm each way from (50, 25), so the point is about (77.8, 52.8).
  const double x = PixelToWorldX(v, 300), y = PixelToWorldY(v, 100);
  PanTo(v, z, x, y);
  ASSERT_TRUE(FitWindow(v, z, 400, 400));
  EXPECT_DOUBLE_EQ(v.ViewScale, scale);
  EXPECT_NEAR(CentreX(v), x, 1e-9);
  EXPECT_NEAR(CentreY(v), y, 1e-9);
}

// The rectangle is 40 mm wide and 20 mm high, with its y values given from high to low. Its width
// decides the scale, 400 / 40 = 10, without the 0.9 margin of a fit. The spare height is shared
// evenly around y = 20.
TEST(Gestures, ZoomRectTwiceAsWideAsHighFillsWidthOfSquareView) {
  ZoomState z;
  ViewValues v = FittedView(z);
  ASSERT_TRUE(ZoomRect(v, z, 10, 30, 50, 10));
  ASSERT_TRUE(FitWindow(v, z, 400, 400));
  EXPECT_NEAR(v.ViewMinX, 10, 1e-9);
  EXPECT_NEAR(v.ViewMaxX, 50, 1e-9);
  EXPECT_NEAR(CentreY(v), 20, 1e-9);
  EXPECT_NEAR(v.ViewScale, 10, 1e-9);
}

TEST(Gestures, ZoomRectOfNoSizeUsesThousandthOfMillimetre) {
  ZoomState z;
  ViewValues v = FittedView(z);
  ASSERT_TRUE(ZoomRect(v, z, 20, 20, 20, 20));
  EXPECT_DOUBLE_EQ(v.ViewScale, 400 / 0.001);
}

// The rectangle's size has no effect on the zoom; only its centre counts. The corners run from
// right to left on purpose: size 30 gives (70, 10) and (40, 40), centred on (55, 25).
TEST(Gestures, ZoomOutOfAnySizeHalvesScaleCentredOnRectangle) {
  for (const double size : {0.0, 1.0, 30.0, 1000.0}) {
    ZoomState z;
    ViewValues v = FittedView(z);
    const double scale = v.ViewScale;
    ASSERT_TRUE(ZoomOut(v, z, 40 + size, 10, 40, 10 + size));
    ASSERT_TRUE(FitWindow(v, z, 400, 400));
    EXPECT_NEAR(v.ViewScale, scale / 2, 1e-9) << size;
    EXPECT_NEAR(z.factor, 0.5, 1e-12) << size;
    EXPECT_NEAR(CentreX(v), 40 + size / 2, 1e-9) << size;
    EXPECT_NEAR(CentreY(v), 10 + size / 2, 1e-9) << size;
  }
}

// ResizeWindow keeps the lower left corner and the scale and moves only the right and top edges:
// 600 pixels at 3.6 show about 166.7 mm. The drawing is centred again only by the following
// FitWindow.
TEST(Gestures, StoredWindowSurvivesResizeUntilTheNextFit) {
  ZoomState z;
  ViewValues v = FittedView(z);
  const double left = v.ViewMinX, bottom = v.ViewMinY, scale = v.ViewScale;
  ResizeWindow(v, 600, 300);
  EXPECT_EQ(v.ViewMinX, left);
  EXPECT_EQ(v.ViewMinY, bottom);
  EXPECT_DOUBLE_EQ(v.ViewMaxX, left + 600 / scale);
  EXPECT_DOUBLE_EQ(v.ViewMaxY, bottom + 300 / scale);
  EXPECT_EQ(z.factor, 1.0);
  ASSERT_TRUE(FitWindow(v, z, 600, 300));
  EXPECT_DOUBLE_EQ(CentreX(v), 50);
}

struct PaperCase {
  const char* name;
  int code;
  double width, height;
};

void PrintTo(const PaperCase& c, std::ostream* os) { *os << c.name; }

class PaperSizeTest : public ::testing::TestWithParam<PaperCase> {};

// The same code goes into nZumen of one format and psize of the other, and both must give the same
// size.
TEST_P(PaperSizeTest, MapsCodeToMillimetres) {
  const PaperCase& c = GetParam();
  JwwDocument jww;
  jww.fileHeader.nZumen = c.code;
  JwcDocument jwc;
  jwc.fileHeader.psize = c.code;
  double w = 0, h = 0;
  PaperSizeOf(jww, w, h);
  EXPECT_EQ(w, c.width);
  EXPECT_EQ(h, c.height);
  PaperSizeOf(jwc, w, h);
  EXPECT_EQ(w, c.width);
  EXPECT_EQ(h, c.height);
}

// Codes 5, 7, 15 and -1 stand for the values outside the table, which fall back to A0. From 2A to
// 5A each step doubles the short side and makes it the long one: A0 is 1189 × 841, so 2A is 1682 ×
// 1189.
INSTANTIATE_TEST_SUITE_P(Cases, PaperSizeTest,
                         ::testing::Values(PaperCase{"A0_by_code_0", 0, 1189, 841}, PaperCase{"A1", 1, 841, 594},
                                           PaperCase{"A2", 2, 594, 420}, PaperCase{"A3", 3, 420, 297},
                                           PaperCase{"A4", 4, 297, 210}, PaperCase{"code_5_is_A0", 5, 1189, 841},
                                           PaperCase{"code_7_is_A0", 7, 1189, 841}, PaperCase{"2A", 8, 1682, 1189},
                                           PaperCase{"3A", 9, 2378, 1682}, PaperCase{"4A", 10, 3364, 2378},
                                           PaperCase{"5A", 11, 4756, 3364}, PaperCase{"10m", 12, 10000, 7073},
                                           PaperCase{"50m", 13, 50000, 35366}, PaperCase{"100m", 14, 100000, 70732},
                                           PaperCase{"code_15_is_A0", 15, 1189, 841},
                                           PaperCase{"negative_is_A0", -1, 1189, 841}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PaperView, JwwA3IsCentredOnOriginWithMargin) {
  Document doc(DocFormat::kJww);
  std::get<JwwDocument>(doc.data()).fileHeader.nZumen = 3;
  const std::optional<ExtentBox> paper = PaperRect(doc);
  ASSERT_TRUE(paper);
  ZoomState z;
  ViewValues v = FittedView(z, 400, 400);
  ASSERT_TRUE(FitBox(v, z, *paper));
  ASSERT_TRUE(FitWindow(v, z, 400, 400));
  // The sheet gets five percent of margin: 420 × 1.05 = 441 mm across 400 pixels, about 0.907. The
  // height would allow 400 / 311.85, so the width decides. The second FitWindow proves that FitBox
  // also stored this window in the ZoomState, although the extents are still those of the drawing.
  EXPECT_NEAR(v.ViewScale, 400 / (420 * 1.05), 1e-9);
  EXPECT_NEAR(CentreX(v), 0, 1e-9);
  EXPECT_NEAR(CentreY(v), 0, 1e-9);
}

// A JWC sheet starts at the origin instead of being centred on it, a JWS document takes its frame
// from the header's corners, and a JWK document has no paper rectangle.
TEST(PaperView, PaperRectByFormat) {
  Document jwc(DocFormat::kJwc);
  std::get<JwcDocument>(jwc.data()).fileHeader.psize = 3;
  const std::optional<ExtentBox> sheet = PaperRect(jwc);
  ASSERT_TRUE(sheet);
  EXPECT_EQ(sheet->minX, 0);
  EXPECT_EQ(sheet->minY, 0);
  EXPECT_EQ(sheet->maxX, 420);
  EXPECT_EQ(sheet->maxY, 297);

  Document jws(DocFormat::kJws);
  auto& h = std::get<JwsDocument>(jws.data()).fileHeader;
  h.Mx1 = -5, h.My1 = -6, h.Mx2 = 7, h.My2 = 8;
  const std::optional<ExtentBox> frame = PaperRect(jws);
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->minX, -5);
  EXPECT_EQ(frame->maxY, 8);

  EXPECT_FALSE(PaperRect(Document(DocFormat::kJwk)));
}

// At scale 3.6 the left edge is at about -5.56, so pixel 100 shows x = 22.22. At 7.2 the same 100
// pixels cover only 13.89 mm, and the left edge has to move to 8.33 to keep that point in place.
TEST(WheelZoom, KeepsWorldPointUnderCursor) {
  ZoomState z;
  ViewValues v = FittedView(z, 400, 300);
  const double x = PixelToWorldX(v, 100), y = PixelToWorldY(v, 250);
  const double scale = v.ViewScale;
  ASSERT_TRUE(WheelZoom(v, z, 100, 250, 2.0, 400, 300));
  EXPECT_DOUBLE_EQ(v.ViewScale, scale * 2);
  EXPECT_NEAR(PixelToWorldX(v, 100), x, 1e-9);
  EXPECT_NEAR(PixelToWorldY(v, 250), y, 1e-9);
  EXPECT_EQ(z.factor, 2.0);
  ASSERT_TRUE(WheelZoom(v, z, 100, 250, 0.5, 400, 300));
  EXPECT_DOUBLE_EQ(v.ViewScale, scale);
  EXPECT_NEAR(PixelToWorldX(v, 100), x, 1e-9);
}

TEST(WheelZoom, WindowStoredAsBaiAndOffsetRefitsToSameWindow) {
  ZoomState z;
  ViewValues v = FittedView(z, 400, 300);
  ASSERT_TRUE(WheelZoom(v, z, 37, 211, 2.0, 400, 300));
  const ViewValues zoomed = v;
  ASSERT_TRUE(FitWindow(v, z, 400, 300));
  EXPECT_NEAR(v.ViewScale, zoomed.ViewScale, 1e-9);
  EXPECT_NEAR(v.ViewMinX, zoomed.ViewMinX, 1e-9);
  EXPECT_NEAR(v.ViewMaxY, zoomed.ViewMaxY, 1e-9);
}

// Twenty steps in from the full view: the zoom stops at the bound of factor (the
// seventeenth step reaches it), so the picture keeps matching factor and the next
// fit shows the same zoom; the scale can never run away to infinity.
TEST(WheelZoom, StopsAtBaiBoundInsteadOfRunningAway) {
  ZoomState z;
  ViewValues v = FittedView(z);
  const double fitted = v.ViewScale;
  int changed = 0;
  // 2 to the power of 16 is 65536, still below the bound; the next doubling is held at kMaxZoom
  // and counts as a change. The last three calls change nothing and return false.
  for (int step = 0; step < 20; ++step) changed += WheelZoom(v, z, 200, 200, 2.0, 400, 400) ? 1 : 0;
  EXPECT_EQ(changed, 17);
  EXPECT_EQ(z.factor, kMaxZoom);
  EXPECT_DOUBLE_EQ(v.ViewScale, fitted * kMaxZoom);
  // Unbounded, 2000 doublings would pass the largest double and give infinity, and the 4000
  // halvings further down would end at a scale of zero.
  for (int step = 0; step < 2000; ++step) WheelZoom(v, z, 200, 200, 2.0, 400, 400);
  EXPECT_TRUE(std::isfinite(v.ViewScale));
  ASSERT_TRUE(FitWindow(v, z, 400, 400));
  EXPECT_DOUBLE_EQ(v.ViewScale, fitted * kMaxZoom);
  for (int step = 0; step < 4000; ++step) WheelZoom(v, z, 200, 200, 0.5, 400, 400);
  EXPECT_EQ(z.factor, kMinZoom);
  EXPECT_GT(v.ViewScale, 0);
}

TEST(WheelZoom, PanelWithoutAreaIsIgnored) {
  ZoomState z;
  ViewValues v = FittedView(z);
  EXPECT_FALSE(WheelZoom(v, z, 10, 10, 2.0, 0, 400));
  EXPECT_EQ(z.factor, 1.0);
}

struct DragCase {
  const char* name;
  int x1, y1, x2, y2;
  GestureAction want;
  const char16_t* hint;
};

void PrintTo(const DragCase& c, std::ostream* os) { *os << c.name; }

class DragTest : public ::testing::TestWithParam<DragCase> {};

// Pixels (y down) choose the hint; the same drag in world points (y up, at one
// pixel per mm with the world's origin at the top-left) chooses the action.
TEST_P(DragTest, HintAndReleaseAgree) {
  const DragCase& c = GetParam();
  EXPECT_EQ(ClassifyDrag(c.x1, c.y1, c.x2, c.y2), c.want);
  EXPECT_EQ(GestureHint(ClassifyDrag(c.x1, c.y1, c.x2, c.y2)), c.hint);
  // Negating y turns the pixel direction into the world's. At a scale of 1.0 the five-pixel
  // threshold is also five world units, so both classifiers see the same drag.
  EXPECT_EQ(ClassifyRelease(c.x1, -c.y1, c.x2, -c.y2, 1.0), c.want);
}

// A drag has to pass five pixels on both axes to be more than a pan: 5 across and 50 down still
// pans, while 6 and 6 zoom in. Beyond that the diagonal alone decides.
INSTANTIATE_TEST_SUITE_P(
    Cases, DragTest,
    ::testing::Values(DragCase{"click_pans", 50, 50, 50, 50, GestureAction::kPan, u"[画面移動]"},
                      DragCase{"five_pixels_across_pans", 50, 50, 55, 100, GestureAction::kPan, u"[画面移動]"},
                      DragCase{"five_pixels_down_pans", 50, 50, 100, 45, GestureAction::kPan, u"[画面移動]"},
                      DragCase{"right_down_zooms_in", 50, 50, 56, 56, GestureAction::kZoomIn, u"[画面拡大]"},
                      DragCase{"left_up_zooms_out", 50, 50, 10, 10, GestureAction::kZoomOut, u"[画面縮小]"},
                      DragCase{"right_up_full_view", 50, 50, 90, 10, GestureAction::kFullView, u"[全体表示]"},
                      DragCase{"left_down_paper", 50, 50, 10, 90, GestureAction::kPaperView, u"[用紙範囲表示]"}),
    [](const auto& info) { return std::string(info.param.name); });

// At 10 pixels per mm, 0.5 mm is exactly 5 pixels and still pans; 0.6 mm is 6 pixels and zooms in.
// The negative y means downward in world points.
TEST(ClassifyRelease, ThresholdIsFivePixelsAtTheScale) {
  EXPECT_EQ(ClassifyRelease(0, 0, 0.5, -0.5, 10), GestureAction::kPan);
  EXPECT_EQ(ClassifyRelease(0, 0, 0.6, -0.6, 10), GestureAction::kZoomIn);
}

// Active needs both left and right. The second press adds its buttons and modifier to the state
// but leaves the starting point at (10, 20).
TEST(TwoButtonGesture, StartsWhereTheFirstButtonWasPressed) {
  TwoButtonGesture g;
  g.Press(kMouseLeft, 10, 20);
  EXPECT_FALSE(g.Active());
  g.Press(kMouseRight | kMouseShift, 30, 40);
  EXPECT_TRUE(g.Active());
  EXPECT_EQ(g.MouseBtnX, 10);
  EXPECT_EQ(g.MouseBtnY, 20);
  EXPECT_EQ(g.MouseBtnState, kMouseLeft | kMouseRight | kMouseShift);
  g.Reset();
  EXPECT_EQ(g.MouseBtnState, 0);
}

TEST(TwoButtonGesture, OneButtonOrMiddleNeverStartsOne) {
  TwoButtonGesture g;
  g.Press(kMouseMiddle, 5, 5);
  g.Press(kMouseMiddle, 5, 5);
  EXPECT_FALSE(g.Active());
  g.Press(kMouseRight, 7, 8);
  EXPECT_FALSE(g.Active());
  // The middle presses at (5, 5) did not fix a starting point, so the right button's press sets
  // it.
  EXPECT_EQ(g.MouseBtnX, 7);
}

}  // namespace
}  // namespace renvola
