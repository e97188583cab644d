/*
 * Checks how world coordinates become canvas calls: which primitive is chosen, what is clipped or
 * skipped, and which code comes back. A recording canvas shows the chosen calls and their points,
 * while a Qt canvas shows the resulting pixels. World y runs upwards and pixel y downwards, so at
 * scale 1 on a 40-pixel target world y = 30 is row 10. Scale and size live in the global View,
 * shared by all surfaces, so a test sets it before drawing; polygon fills also need Begin. In
 * these cases 0 means accepted, 1 outside the window, 2 reduced to one pixel, and 3 nothing
 * drawable.
 */
#include "render/surface.h"

#include <gtest/gtest.h>

#include <numbers>

#include "render/qt/qt_canvas.h"
#include "render/qt_test_support.h"
#include "render/recording_canvas.h"
#include "render/view_values.h"

namespace renvola {
namespace {

using renvola_test::InkedPixels;
using renvola_test::PixelSet;
using renvola_test::RecordingCanvas;
using renvola_test::WhiteImage;

constexpr double kPi = std::numbers::pi;

// A world window from (0, 0) at the given scale over a square target of size pixels.
void SetView(double scale, int size) {
  // View is global and outlives a test, so it is reset before the new values go in.
  ResetViewValues();
  View.ViewScale = scale;
  View.ViewWidth = View.ViewHeight = size;
  // The far corner in world units is the pixel size divided by the scale: 60 pixels at scale 3
  // show 20 units.
  View.ViewMaxX = View.ViewMaxY = size / scale;
}

// A surface on a white image, ready to draw in black.
struct PixelSurface {
  // Building one of these also changes the global View, and so affects any other surface used
  // afterwards. The view is set before Begin.
  explicit PixelSurface(double scale, int size = 40) : image(WhiteImage(size, size)), canvas(image), g(canvas, att) {
    SetView(scale, size);
    g.Begin();
  }
  // Declaration order matters: members are built from top to bottom, the canvas refers to the
  // image, and the surface refers to both the canvas and the attributes.
  QImage image;
  QtCanvas canvas;
  DisplayAttributes att;
  DrawingSurface g;
};

TEST(DrawingSurface, ShortLineIsOnePixelLineOutsideNothing) {
  PixelSurface s(1);
  // 1.5 pixels long is too short for a line, so one pixel at the start is inked: x = 10, row 40 -
  // 30 = 10.
  EXPECT_EQ(s.g.DrawWorldLine(10, 30, 11.5, 30), 2);
  EXPECT_EQ(InkedPixels(s.image), (PixelSet{{10, 10}}));
  // Both ends lie left of x = 0, so nothing is added to the image.
  EXPECT_EQ(s.g.DrawWorldLine(-20, 5, -1, 30), 1);
  EXPECT_EQ(InkedPixels(s.image).size(), 1u);
  EXPECT_EQ(s.g.DrawWorldLine(5, 30, 15, 30), 0);
  EXPECT_EQ(InkedPixels(s.image).size(), 10u);  // 5..14 on row 10, the first pixel among them
}

TEST(DrawingSurface, PolylineLeavingAndReenteringIsDrawnInPieces) {
  RecordingCanvas rec;
  DisplayAttributes att;
  DrawingSurface g(rec, att);
  SetView(1, 40);
  // In pixels the path is (5,20), (30,20), (30,-20), (10,-20), (10,10), (20,10). Its third segment
  // runs wholly above the window and must leave no trace.
  for (auto [x, y] : {std::pair{5.0, 20.0}, {30.0, 20.0}, {30.0, 60.0}, {10.0, 60.0}, {10.0, 30.0}, {20.0, 30.0}})
    g.AddWorldPoint(x, y);
  EXPECT_EQ(g.DrawWorldPolyline(), 0);
  // Up to the top edge; from where it comes back in (a piece ends after every
  // clipped segment); then on inside. Never along the outside.
  ASSERT_EQ(rec.polylines.size(), 3u);
  // The first piece is (5,20), (30,20) and the cut point (30,0).
  EXPECT_EQ(rec.polylines[0].size(), 3u);
  EXPECT_EQ(rec.polylines[0].back().y, 0);
  EXPECT_EQ(rec.polylines[1].size(), 2u);
  EXPECT_EQ(rec.polylines[1].front().x, 10);
  EXPECT_EQ(rec.polylines[1].front().y, 0);
  EXPECT_EQ(rec.polylines[2].size(), 2u);
  for (const auto& pl : rec.polylines)
    for (const auto& p : pl) EXPECT_GE(p.y, 0);
  EXPECT_EQ(g.worldPointsN, 6);  // the caller's points stay
}

TEST(DrawingSurface, PolylineCodes) {
  RecordingCanvas rec;
  DisplayAttributes att;
  DrawingSurface g(rec, att);
  SetView(1, 40);
  g.AddWorldPoint(5, 5);
  EXPECT_EQ(g.DrawWorldPolyline(), 3);
  // Drawing a polyline leaves its points in place, so they must be cleared before the next one is
  // collected.
  g.ClearWorldPoints();
  g.AddWorldPoint(-5, 50);
  g.AddWorldPoint(-9, 3);
  EXPECT_EQ(g.DrawWorldPolyline(), 1);  // all points left of the window
  g.ClearWorldPoints();
  g.AddWorldPoint(10, 10);
  g.AddWorldPoint(11, 10.5);
  // The points span only 1 by 0.5 pixels, so the polyline shrinks to a single pixel.
  EXPECT_EQ(g.DrawWorldPolyline(), 2);
  // The list holds just this one call, which also shows that the two earlier polylines drew
  // nothing.
  EXPECT_EQ(rec.calls, std::vector<std::string>{"Line"});  // one pixel at the last point
  EXPECT_EQ(rec.lines[0].from.x, 11);
}

// One box in pixel coordinates with exclusive right and bottom edges, the exact text the recorder
// should log, and the number of pixels that should be inked.
struct BoxRow {
  const char* name;
  int x1, y1, x2, y2;
  const char* call;
  std::size_t pixels;
};

class GBoxCase : public ::testing::TestWithParam<BoxRow> {};

// Runs the same box through both canvases, since the right call alone does not prove the right
// pixel count.
TEST_P(GBoxCase, ChoosesShapeBySize) {
  const BoxRow& r = GetParam();
  RecordingCanvas rec;
  DisplayAttributes att;
  DrawingSurface g(rec, att);
  g.DrawPixelBox(r.x1, r.y1, r.x2, r.y2);
  ASSERT_EQ(rec.calls.size(), 1u);
  EXPECT_EQ(rec.calls[0], r.call);

  PixelSurface s(1);
  s.g.DrawPixelBox(r.x1, r.y1, r.x2, r.y2);
  EXPECT_EQ(InkedPixels(s.image).size(), r.pixels);
}

// A box one pixel wide or high becomes a line, as a rectangle outline would have no inside. The 8
// by 4 rectangle inks 2 * 8 + 2 * 4 - 4 = 20 outline pixels, the corners being counted once.
INSTANTIATE_TEST_SUITE_P(Cases, GBoxCase,
                         ::testing::Values(BoxRow{"vertical_line", 0, 0, 1, 30, "Line", 30},
                                           BoxRow{"horizontal_line", 2, 5, 30, 6, "Line", 28},
                                           BoxRow{"single_pixel", 0, 0, 1, 1, "Line", 1},
                                           BoxRow{"rectangle", 2, 2, 10, 6, "Rectangle 2,2,10,6", 20}),
                         [](const auto& info) { return std::string(info.param.name); });

// In detailed mode the pen width in pixels is the world width times the scale, rounded and kept
// between 1 and 400. Outside that mode it is 1.
TEST(DrawingSurface, PenWidthInDetailedMode) {
  RecordingCanvas rec;
  DisplayAttributes att;
  DrawingSurface g(rec, att);
  SetView(10, 100);
  att.SetDetailedMode(true);
  g.SetEntityPen(0, 4, 1, 0.25);
  EXPECT_EQ(rec.Pen().width, 2);  // 2.5 rounds to even
  g.SetEntityPen(0, 4, 1, 0.35);
  EXPECT_EQ(rec.Pen().width, 4);  // 3.5 rounds to even
  g.SetEntityPen(0, 9, 1, 0.01);
  // 0.01 * 10 is 0.1 pixel, raised to the minimum of 1.
  EXPECT_EQ(rec.Pen().width, 1);
  View.ViewScale = 2000;
  g.SetEntityPen(0, 8, 1, 0.5);
  // 0.5 * 2000 would be 1000 pixels; the width stops at 400.
  EXPECT_EQ(rec.Pen().width, 400);
  att.SetDetailedMode(false);
  View.ViewScale = 10;
  g.SetEntityPen(0, 4, 1, 0.25);
  EXPECT_EQ(rec.Pen().width, 1);

  // And on the image: a horizontal line 2 pixels thick.
  PixelSurface s(10, 100);
  // This surface has attributes of its own, so the mode must be switched on again here.
  s.att.SetDetailedMode(true);
  s.g.SetEntityPen(0, 2, 1, 0.25);
  s.g.DrawWorldLine(2, 5, 8, 5);
  int rows = 0;
  // World y = 5 falls on row 50. Rows are counted over a band around it because a 2-pixel line
  // cannot be centred on one row.
  for (int y = 40; y < 60; ++y) rows += (s.image.pixel(50, y) & 0xFFFFFF) != 0xFFFFFF;
  EXPECT_EQ(rows, 2);
}

TEST(DrawingSurface, PenColourFollowsLayerStateAndModes) {
  RecordingCanvas rec;
  DisplayAttributes att;
  DrawingSurface g(rec, att);
  // Layer 1 gets the state that turns its pens grey, layer 2 the one that turns them white; layer
  // 0 keeps the pen's own colour.
  att.SetLayerDisplay(1, 2);
  att.SetLayerDisplay(2, 3);
  g.SetEntityPen(0, 6, 1, 0);
  EXPECT_EQ(rec.Pen().color, 0xFF0000u);  // pen 6 blue as a Windows colour
  EXPECT_EQ(g.fillColor, 0xFF0000FFu);
  EXPECT_EQ(rec.Brush().style, BrushStyle::Hollow);
  g.SetEntityPen(1, 6, 1, 0);
  EXPECT_EQ(rec.Pen().color, 0x808080u);
  g.SetEntityPen(2, 6, 1, 0);
  EXPECT_EQ(rec.Pen().color, 0xFFFFFFu);
  g.SetEntityPen(-1, 6, 1, 0, 0xFF123456);
  // The explicit colour is ARGB with red 0x12, green 0x34 and blue 0x56. Pen and brush take it
  // with the bytes reversed, while fillColor keeps it as given.
  EXPECT_EQ(rec.Pen().color, 0x563412u);
  EXPECT_EQ(rec.Brush().color, 0x563412u);
  EXPECT_EQ(g.fillColor, 0xFF123456u);
  // Single-colour mode wins over the grey of layer 1. This green reads the same in both byte
  // orders.
  att.singleColor = 0xFF00FF00;
  att.SetSingleColorMode(true);
  g.SetEntityPen(1, 6, 1, 0);
  EXPECT_EQ(rec.Pen().color, 0x00FF00u);
}

TEST(DrawingSurface, SolidsAreCulledAndFilledFromUnclippedCorners) {
  RecordingCanvas rec;
  DisplayAttributes att;
  DrawingSurface g(rec, att);
  SetView(1, 40);
  g.Begin();
  // All three corners lie right of x = 40, so the polygon is rejected before reaching the canvas.
  for (auto [x, y] : {std::pair{45.0, 5.0}, {60.0, 5.0}, {50.0, 30.0}}) g.AddWorldPoint(x, y);
  EXPECT_EQ(g.FillWorldPolygon(), 1);
  EXPECT_TRUE(rec.polygons.empty());

  g.ClearWorldPoints();
  for (auto [x, y] : {std::pair{10.0, 10.0}, {100.0, 10.0}, {10.0, 30.0}}) g.AddWorldPoint(x, y);
  EXPECT_EQ(g.FillWorldPolygon(), 0);
  ASSERT_EQ(rec.polygons.size(), 1u);
  ASSERT_EQ(rec.polygons[0].size(), 4u);  // closed by a copy of the first corner
  // The corner at x = 100 is passed on although the window ends at 40; pulling it in to the border
  // would change the slope of the visible edge.
  EXPECT_FLOAT_EQ(rec.polygons[0][1].x, 100);
  EXPECT_FLOAT_EQ(rec.polygons[0][3].x, 10);
  EXPECT_FLOAT_EQ(rec.polygons[0][3].y, 30);

  // On the image the part inside is filled with the edge's true slope.
  PixelSurface s(1);
  s.g.SetPixelBrush(0x0000FF, 0);
  for (auto [x, y] : {std::pair{10.0, 10.0}, {100.0, 10.0}, {10.0, 30.0}}) s.g.AddWorldPoint(x, y);
  EXPECT_EQ(s.g.FillWorldPolygon(), 0);
  // At x = 39.5 the edge is at y = 30 - 20 * 29.5 / 90, about 23.4, or row 16.6. Row 21 is
  // therefore inside and row 15 outside. With the corner moved to x = 40 this pixel would stay
  // white.
  EXPECT_EQ(s.image.pixel(39, 21), qRgb(255, 0, 0));  // (39.5, 18.5) lies under the edge (100,10)-(10,30)
  EXPECT_EQ(s.image.pixel(39, 15), qRgb(255, 255, 255));

  // A corner ten million pixels away still gives the true edges inside.
  PixelSurface far(1);
  far.g.SetPixelBrush(0x0000FF, 0);
  for (auto [x, y] : {std::pair{10.0, 10.0}, {1e7, 10.0}, {10.0, 30.0}}) far.g.AddWorldPoint(x, y);
  EXPECT_EQ(far.g.FillWorldPolygon(), 0);
  // The sloping edge is almost level here, so the fill covers rows 10 to 29 right up to the
  // window's edge.
  EXPECT_EQ(far.image.pixel(39, 11), qRgb(255, 0, 0));
  EXPECT_EQ(far.image.pixel(39, 29), qRgb(255, 0, 0));
  EXPECT_EQ(far.image.pixel(39, 31), qRgb(255, 255, 255));
  EXPECT_EQ(far.image.pixel(9, 20), qRgb(255, 255, 255));

  // Without the fill path (before Begin) a solid draws nothing.
  RecordingCanvas idle;
  DrawingSurface closed(idle, att);
  for (auto [x, y] : {std::pair{10.0, 10.0}, {30.0, 10.0}, {10.0, 30.0}}) closed.AddWorldPoint(x, y);
  // The code is still 0, so it does not tell a caller that something was drawn.
  EXPECT_EQ(closed.FillWorldPolygon(), 0);
  EXPECT_TRUE(idle.polygons.empty());
}

TEST(DrawingSurface, SmallCircleIsAPixelItsOutlineAPolyline) {
  RecordingCanvas rec;
  DisplayAttributes att;
  DrawingSurface g(rec, att);
  // The point counts below hold for this setting. The recorder refuses curves by default, so round
  // shapes reach it as polylines and polygons.
  g.arcChords = ArcChords::kAll72;
  SetView(3, 60);
  g.Begin();
  // A radius of 0.5 at scale 3 is 1.5 pixels, so the filled circle becomes one pixel at its
  // centre, (30, 30). An outline of the same size is still drawn in full.
  EXPECT_EQ(g.FillWorldCircle(10, 10, 0.5), 2);
  EXPECT_EQ(rec.calls, std::vector<std::string>{"Line"});
  EXPECT_EQ(rec.lines[0].from.x, 30);
  EXPECT_EQ(rec.lines[0].to.x, 31);
  EXPECT_EQ(g.DrawWorldEllipse(10, 10, 0.5, 1, 0), 0);
  EXPECT_EQ(rec.calls.back(), "Polyline");
  EXPECT_EQ(g.worldPointsN, 0);
  EXPECT_EQ(g.FillWorldCircle(10, 10, 5), 0);
  // 72 corners plus the closing copy of the first.
  EXPECT_EQ(rec.polygons.back().size(), 73u);
}

TEST(DrawingSurface, EllipseHas72Chords) {
  RecordingCanvas rec;
  DisplayAttributes att;
  DrawingSurface g(rec, att);
  g.arcChords = ArcChords::kAll72;
  SetView(1, 400);
  EXPECT_EQ(g.DrawWorldEllipse(200, 200, 100, 0.5, kPi / 2), 0);
  ASSERT_EQ(rec.polylines.size(), 1u);
  // 72 chords of 5° need 73 points, so index 18 is the point at 90°.
  ASSERT_EQ(rec.polylines[0].size(), 73u);
  // Tilted by 90°: t = 0 lies straight above the centre (y downwards on screen).
  EXPECT_EQ(rec.polylines[0][0].x, 200);
  EXPECT_EQ(rec.polylines[0][0].y, 100);
  EXPECT_EQ(rec.polylines[0][18].x, 150);  // t = 90° is r·h to the left
  EXPECT_EQ(g.DrawWorldEllipseArc(200, 200, 100, 1, 0, 0, kPi / 2), 0);
  EXPECT_EQ(rec.polylines[1].back().x, 200);
  EXPECT_EQ(rec.polylines[1].back().y, 100);
  // Moves by 50 in x and leaves size and direction alone, so the arc centred at 150 ends where the
  // previous one centred at 200 did.
  const BlockTransform shift{50, 0, 1, 0, 0, 1, 1.0};
  EXPECT_EQ(g.DrawPlacedEllipseArc(150, 200, 100, 1, 0, 0, kPi / 2, shift), 0);
  EXPECT_EQ(rec.polylines[2].back().x, 200);
  EXPECT_EQ(g.DrawWorldTurnedBox(100, 100, 150, 120, kPi / 2), 0);
  // Four corners and the first one again to close the box.
  EXPECT_EQ(rec.polylines[3].size(), 5u);
  EXPECT_EQ(rec.polylines[3][1].x, 100);  // (150, 100) turned about (100, 100) lands at (100, 150)
  EXPECT_EQ(rec.polylines[3][1].y, 250);
}

// One call of the solid arc: sty picks fill, outline or ring, and zf picks the shape within that
// style.
struct SolidArcRow {
  const char* name;
  int sty;
  double zf;
  int code;
  std::size_t points;  // of the fill (closing copy included), or of the outline
  bool fill;
};

class SolidArcCase : public ::testing::TestWithParam<SolidArcRow> {};

TEST_P(SolidArcCase, ShapeAndCode) {
  const SolidArcRow& r = GetParam();
  RecordingCanvas rec;
  DisplayAttributes att;
  DrawingSurface g(rec, att);
  g.arcChords = ArcChords::kAll72;
  SetView(1, 400);
  g.Begin();
  EXPECT_EQ(g.DrawArcSolid(r.sty, 200, 200, 100, 1, 0, 0, kPi / 2, r.zf), r.code);
  // The collected points are emptied even when the style is refused, so nothing leaks into the
  // next shape.
  EXPECT_EQ(g.worldPointsN, 0);
  if (r.code != 0) {
    EXPECT_TRUE(rec.calls.empty());
    return;
  }
  if (r.fill) {
    ASSERT_EQ(rec.polygons.size(), 1u);
    EXPECT_EQ(rec.polygons[0].size(), r.points);
  } else {
    ASSERT_EQ(rec.polylines.size(), 1u);
    EXPECT_EQ(rec.polylines[0].size(), r.points);
  }
}

// A quarter arc is also cut into 72 chords, giving 73 points. A chord shape adds the closing copy
// (74), a sector adds the centre as well (75), and the tangent shape adds its corner instead. A
// ring has two arcs and the closing copy: 2 * 73 + 1 = 147.
INSTANTIATE_TEST_SUITE_P(
    Styles, SolidArcCase,
    ::testing::Values(SolidArcRow{"whole_ellipse", 101, 100, 0, 73, true}, SolidArcRow{"sector", 101, 0, 0, 75, true},
                      SolidArcRow{"chord", 101, 5, 0, 74, true}, SolidArcRow{"tangent_corner", 101, -1, 0, 75, true},
                      SolidArcRow{"outline_arc", 111, 0, 0, 73, false},
                      SolidArcRow{"outline_whole", 111, 100, 0, 73, false},
                      SolidArcRow{"ring_105", 105, 50, 0, 147, true}, SolidArcRow{"ring_106", 106, 50, 0, 147, true},
                      SolidArcRow{"unknown_107", 107, 0, 3, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DrawingSurface, SolidArcTangentCornerAndBlockPlacement) {
  RecordingCanvas rec;
  DisplayAttributes att;
  DrawingSurface g(rec, att);
  g.arcChords = ArcChords::kAll72;
  SetView(1, 400);
  g.Begin();
  g.DrawArcSolid(101, 200, 200, 100, 1, 0, 0, kPi / 2, -1);
  // The corner where the end tangents meet: world (300, 300), pixel (300, 100).
  EXPECT_FLOAT_EQ(rec.polygons[0][73].x, 300);
  EXPECT_FLOAT_EQ(rec.polygons[0][73].y, 100);
  // Shifts by -100 in x, which takes the centre from 300 to 200.
  const BlockTransform shift{-100, 0, 1, 0, 0, 1, 1.0};
  g.DrawPlacedArcSolid(101, 300, 200, 100, 1, 0, 0, kPi / 2, 0, shift);
  EXPECT_FLOAT_EQ(rec.polygons[1][73].x, 200);  // the sector's centre moves with the block
  EXPECT_FLOAT_EQ(rec.polygons[1][73].y, 200);
}

TEST(DrawingSurface, ClearAndStopCheck) {
  RecordingCanvas rec;
  DisplayAttributes att;
  DrawingSurface g(rec, att);
  SetView(1, 40);
  // A fractional width must still clear the last, partly covered column, so 39.5 becomes 40.
  View.ViewWidth = 39.5;
  g.ClearTo(0x00FF00);
  EXPECT_EQ(rec.calls.back(), "FillRect 0,0,40,40");
  // Clearing leaves a hollow brush behind, so shapes drawn next are not filled with the background
  // colour.
  EXPECT_EQ(rec.Brush().style, BrushStyle::Hollow);
  EXPECT_FALSE(g.StopRequested());
  SetStopPredicate([] { return true; });
  EXPECT_TRUE(g.StopRequested());
  // The predicate is global; without this reset, surfaces in later tests would also be told to
  // stop.
  SetStopPredicate(nullptr);
  EXPECT_FALSE(g.StopRequested());
}

}  // namespace
}  // namespace renvola
