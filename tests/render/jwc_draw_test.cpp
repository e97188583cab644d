/*
 * Builds small JWC drawings and JWK symbols in memory, draws them with DrawAll or DrawLayers and
 * checks the lines, polylines and texts that reach a recording canvas, or the pixels of an image
 * for the virtual points. The fixture resets the global view and document values, then sets 1
 * pixel per mm, so a world point (x, y) falls on pixel (x, 200 - y). Record counts stand apart
 * from the arrays and are set by the tests, sometimes to more than an array holds. Interruption
 * comes from a global stop predicate and is read back from View.DrawInterrupted.
 */
#include "render/jwc_draw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <tuple>

#include "jww/document_values.h"
#include "render/qt/qt_canvas.h"
#include "render/qt_test_support.h"
#include "render/recording_canvas.h"
#include "render/view_values.h"

namespace renvola {
namespace {

using renvola_test::RecordingCanvas;
using renvola_test::WhiteImage;

constexpr double kPi = std::numbers::pi;
constexpr int kViewPixels = 200;

// lay packs the layer group in its high hex digit and the layer in the low one: 0x13 is layer 3 of
// group 1. A typ of 9 makes the line auxiliary.
JwcLine Line(float x1, float y1, float x2, float y2, std::uint8_t lay, std::uint8_t typ = 1, std::uint8_t col = 1) {
  return {x1, y1, x2, y2, typ, col, lay, 0, 0, 0};
}

JwcArc Arc(float st, float et) {
  JwcArc a;
  a.x = a.y = 100;
  a.r = 50;
  a.h = 1;
  a.st = st;
  a.et = et;
  a.typ = a.col = 1;
  return a;
}

// Serves JWC and JWK documents alike, as both name these fields the same. The count follows the
// array until a test overrides it.
template <typename Doc>
void AddLine(Doc& doc, const JwcLine& line) {
  doc.lineRecords.push_back(line);
  doc.lineRecordsN = static_cast<std::int32_t>(doc.lineRecords.size());
}

// A 200 x 200 pixel view of the world square (0, 0)-(200, 200) at 1 pixel per mm.
class JwcDraw : public ::testing::Test {
 protected:
  // View and DocValues are global and outlive a test, so the resets must come before the view is
  // set. The lower bounds are not set here: the view starts at (0, 0) because ResetViewValues
  // leaves them there.
  void SetUp() override {
    ResetViewValues();
    ResetDocValues();
    ResetJwcDefaults();
    View.ViewScale = 1;
    View.ViewWidth = View.ViewHeight = kViewPixels;
    View.ViewMaxX = View.ViewMaxY = kViewPixels;
    g.Begin();
  }
  // Some predicates capture a test's local counter by reference; one left in place would be called
  // after that counter is gone.
  void TearDown() override { SetStopPredicate(nullptr); }

  // Left end of every recorded line in world x (rows are all at their own y).
  std::vector<int> LineStartsX() const {
    std::vector<int> v;
    for (const auto& l : rec.lines) v.push_back(std::min(l.from.x, l.to.x));
    return v;
  }

  // rec and att stand before g because members are built in declaration order and g is bound to
  // both.
  RecordingCanvas rec;
  DisplayAttributes att;
  DrawingSurface g{rec, att};
  JwcDocument jwc;
  JwkDocument jwk;
};

struct ArcCase {
  const char* name;
  float st, et;
  bool whole;
  double startDeg, endDeg;  // where the drawn arc begins and ends
};

class JwcArcSweep : public JwcDraw, public ::testing::WithParamInterface<ArcCase> {};

TEST_P(JwcArcSweep, StartAndEndOfTheDrawnArc) {
  const ArcCase& c = GetParam();
  jwc.arcRecords.push_back(Arc(c.st, c.et));
  jwc.arcRecordsN = 1;
  DrawAll(g, jwc);
  ASSERT_EQ(rec.polylines.size(), 1u);
  const auto& pts = rec.polylines[0];
  // Canvas y grows downwards: 90 degrees gives world (100, 150), which is pixel (100, 200 - 150) =
  // (100, 50).
  const auto pixelAt = [](double deg) {
    return std::pair{100 + 50 * std::cos(deg * kPi / 180), kViewPixels - (100 + 50 * std::sin(deg * kPi / 180))};
  };
  const auto [sx, sy] = pixelAt(c.startDeg);
  const auto [ex, ey] = pixelAt(c.endDeg);
  EXPECT_NEAR(pts.front().x, sx, 1);
  EXPECT_NEAR(pts.front().y, sy, 1);
  EXPECT_NEAR(pts.back().x, ex, 1);
  EXPECT_NEAR(pts.back().y, ey, 1);
  if (c.whole) {
    EXPECT_EQ(pts.front().x, pts.back().x);
  }
  EXPECT_FALSE(View.DrawInterrupted);
}

// Equal angles and a difference of 360 both give the full ellipse, drawn from 0 and not from the
// stored start. Otherwise the end is brought within one turn after the start: 800 - 2 * 360 = 80,
// 360 * 1048576 (exact in a float) comes back to 0, and 90 to 0 becomes 90 to 360.
INSTANTIATE_TEST_SUITE_P(Cases, JwcArcSweep,
                         ::testing::Values(ArcCase{"EqualAnglesWholeEllipse", 30, 30, true, 0, 360},
                                           ArcCase{"FullTurnWholeEllipse", 45, 405, true, 0, 360},
                                           ArcCase{"AcrossZero", 350, 10, false, 350, 370},
                                           ArcCase{"EndBeforeStart", 90, 0, false, 90, 360},
                                           ArcCase{"MoreThanOneTurn", 10, 800, false, 10, 80},
                                           ArcCase{"FarOutOfRangeEnd", -90, 360 * 1048576.0f, false, -90, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(JwcDraw, ArcWithoutAFiniteSweepIsLeftOut) {
  jwc.arcRecords.push_back(Arc(0, std::numeric_limits<float>::infinity()));
  jwc.arcRecords.push_back(Arc(std::numeric_limits<float>::quiet_NaN(), 90));
  jwc.arcRecordsN = 2;
  DrawAll(g, jwc);
  EXPECT_TRUE(rec.polylines.empty());
  EXPECT_FALSE(View.DrawInterrupted);
}

// The extents decide: 260 - 50 = 210 lies beyond the right edge at 200, while -40 + 50 = 10
// reaches in from the left. With the flattening, 290 - 100 = 190 reaches in and 310 - 100 = 210
// does not.
TEST_F(JwcDraw, ArcWhollyOffTheViewIsLeftOutOneReachingInIsDrawn) {
  // Radius 50 about centres right of the view (0..200) or left of it; a
  // flattening of 2, turned by 90 degrees, reaches 100 sideways.
  for (const auto& [x, h, drawn] :
       {std::tuple{260.0f, 1.0f, false}, {-40.0f, 1.0f, true}, {290.0f, 2.0f, true}, {310.0f, 2.0f, false}}) {
    JwcArc arc = Arc(0, 0);
    arc.x = x;
    arc.h = h;
    arc.tt = 90;
    jwc.arcRecords = {arc};
    jwc.arcRecordsN = 1;
    rec.polylines.clear();
    DrawAll(g, jwc);
    EXPECT_EQ(!rec.polylines.empty(), drawn) << x << " " << h;
  }
}

// A count is no more than an upper bound: drawing has to end with the array, also where that array
// is empty, as for arcs, texts and points here.
TEST_F(JwcDraw, DrawsOnlyTheRecordsHeldWhateverTheCounts) {
  AddLine(jwc, Line(10, 10, 50, 10, 0));
  jwc.lineRecordsN = 1000;  // claims more than the file held
  jwc.arcRecordsN = jwc.textRecordsN = jwc.pointRecordsN = 1000;
  jwc.fileHeader.virtualPointCount = 5000;
  DrawAll(g, jwc);
  const auto onTheLine =
      std::count_if(rec.lines.begin(), rec.lines.end(), [](const auto& l) { return l.from.y == 190 && l.to.y == 190; });
  EXPECT_EQ(onTheLine, 1);  // the virtual points draw at the origin, far from it
  EXPECT_FALSE(View.DrawInterrupted);
}

// Display value 3 hides a layer, so the line on 0x21 is missing from both rounds. Showing
// auxiliary elements adds just the line of typ 9; 0x19 has the same low digit but is drawn either
// way.
TEST_F(JwcDraw, HiddenAndAuxiliaryElementsInTheWholeDrawing) {
  AddLine(jwc, Line(10, 10, 50, 10, 0x00));
  AddLine(jwc, Line(20, 20, 50, 20, 0x21));        // hidden layer
  AddLine(jwc, Line(30, 30, 50, 30, 0x00, 9));     // auxiliary
  AddLine(jwc, Line(40, 40, 50, 40, 0x22, 0x19));  // attribute bits: not auxiliary
  att.SetLayerDisplay(0x21, 3);
  DrawAll(g, jwc);
  EXPECT_EQ(LineStartsX(), (std::vector<int>{10, 40}));
  rec.lines.clear();
  att.SetShowAuxiliary(1);
  DrawAll(g, jwc);
  EXPECT_EQ(LineStartsX(), (std::vector<int>{10, 30, 40}));
}

struct SelectionCase {
  const char* name;
  DrawOrder order;
  LayerSelection layers;
  std::vector<int> drawn;  // start x of the lines drawn, in drawing order
};

class JwcSelection : public JwcDraw, public ::testing::WithParamInterface<SelectionCase> {};

// DrawLayers includes hidden layers and auxiliary lines unless the selection asks to skip them,
// whereas DrawAll leaves them out. Hence the plain group 1 case lists 30 and 50.
TEST_P(JwcSelection, LinesDrawnInOrder) {
  const SelectionCase& c = GetParam();
  AddLine(jwc, Line(10, 10, 90, 10, 0x13));
  AddLine(jwc, Line(20, 20, 90, 20, 0x21));
  AddLine(jwc, Line(30, 30, 90, 30, 0x13, 9));  // auxiliary
  AddLine(jwc, Line(40, 40, 90, 40, 0x12));
  AddLine(jwc, Line(50, 50, 90, 50, 0x15));  // hidden layer
  att.SetLayerDisplay(0x15, 3);
  DrawLayers(g, jwc, c.layers, c.order);
  EXPECT_EQ(LineStartsX(), c.drawn);
  EXPECT_FALSE(View.DrawInterrupted);
}

// Ascending order visits the slots 0x12, 0x13, 0x15 and 0x21, giving 40, then 10 and 30, then 50
// and 20. Descending reverses the slots but not the lines within one, so 10 still precedes 30.
// Group 16 lies past the last group and selects nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, JwcSelection,
    ::testing::Values(SelectionCase{"ThumbnailOfGroup1", DrawOrder::AsStored, {.group = 1}, {10, 30, 40, 50}},
                      SelectionCase{"ThumbnailOfLayer13", DrawOrder::AsStored, {.group = 1, .layer = 3}, {10, 30}},
                      SelectionCase{"AnyGroupLayer3", DrawOrder::AsStored, {.layer = 3}, {10, 30}},
                      SelectionCase{
                          "HiddenLayersLeftOut", DrawOrder::AsStored, {.group = 1, .skipHidden = true}, {10, 30, 40}},
                      SelectionCase{"AuxiliaryLeftOutWhileNotShown",
                                    DrawOrder::AsStored,
                                    {.group = 1, .skipHiddenAuxiliary = true},
                                    {10, 40, 50}},
                      SelectionCase{"EverythingInArrayOrder", DrawOrder::AsStored, {}, {10, 20, 30, 40, 50}},
                      SelectionCase{"SlotsAscending", DrawOrder::LayersAscending, {}, {40, 10, 30, 50, 20}},
                      SelectionCase{"SlotsDescending", DrawOrder::LayersDescending, {}, {20, 50, 10, 30, 40}},
                      SelectionCase{"SlotsDescendingHiddenSkipped",
                                    DrawOrder::LayersDescending,
                                    {.group = 1, .skipHidden = true},
                                    {10, 30, 40}},
                      SelectionCase{"GroupOutOfRange", DrawOrder::LayersAscending, {.group = 16}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(JwcDraw, StopBeforeTheFirstElementLeavesDrawInterruptedSet) {
  for (int i = 0; i < 250; ++i) AddLine(jwc, Line(10, 10, 50, 10, 0));
  int asked = 0;
  SetStopPredicate([&] { return ++asked == 2; });
  DrawAll(g, jwc);
  EXPECT_TRUE(View.DrawInterrupted);
  EXPECT_EQ(rec.lines.size(), 100u);  // asked before index 0 and stopped before index 100

  rec.lines.clear();
  // The predicate tests for equality, so without this reset the counter would already stand at 2
  // and the second draw would never be stopped.
  asked = 0;
  DrawLayers(g, jwc, LayerSelection{});
  EXPECT_TRUE(View.DrawInterrupted);
  EXPECT_EQ(rec.lines.size(), 101u);  // asked after index 0 and after index 100
}

// Both coordinates are divided: 10 / 2 = 5, so the end is at x 5 and the row is 200 - 5 = 195.
TEST_F(JwcDraw, JwkCoordinatesAreDividedByTheSymbolScale) {
  jwk.fileHeader.scale = 2;
  AddLine(jwk, Line(0, 10, 10, 10, 0));
  DrawAll(g, jwk);
  ASSERT_EQ(rec.lines.size(), 1u);
  EXPECT_EQ(rec.lines[0].from.x, 0);
  EXPECT_EQ(rec.lines[0].to.x, 5);
  EXPECT_EQ(rec.lines[0].from.y, kViewPixels - 5);
}

TEST_F(JwcDraw, JwkScaleThatIsNotANumberDrawsUnscaled) {
  jwk.fileHeader.scale = std::numeric_limits<float>::quiet_NaN();
  AddLine(jwk, Line(0, 10, 10, 10, 0));
  DrawAll(g, jwk);
  ASSERT_EQ(rec.lines.size(), 1u);
  EXPECT_EQ(rec.lines[0].to.x, 10);
}

TEST_F(JwcDraw, JwkBasePointMarkOnlyWhenShownAndNotInterrupted) {
  // The mark is the only closed polyline: a red circle of 5 pixels' radius, 2 pixels wide.
  const auto marks = [&] {
    int n = 0;
    for (const auto& pl : rec.polylines) n += pl.size() > 2 ? 1 : 0;
    return n;
  };
  View.ViewMinX = View.ViewMinY = -100;
  View.ViewMaxX = View.ViewMaxY = 100;
  AddLine(jwk, Line(10, 10, 50, 10, 0x30));
  DrawAll(g, jwk);
  EXPECT_EQ(marks(), 0);
  att.SetShowReferenceMarks(1);
  DrawAll(g, jwk);
  ASSERT_EQ(marks(), 1);
  // The last recorded line carries the mark's pen, so the mark comes after the symbol's own
  // elements. Red is the lowest byte of a Windows colour.
  EXPECT_EQ(rec.lines.back().pen.color, 0x0000FFu);
  EXPECT_EQ(rec.lines.back().pen.width, 2);
  EXPECT_NEAR(rec.polylines.back().front().x, 105, 1);  // 5 pixels right of the origin's pixel
  EXPECT_NEAR(rec.polylines.back().front().y, 100, 1);
  rec.polylines.clear();
  DrawLayers(g, jwk, LayerSelection{.group = 3});
  EXPECT_EQ(marks(), 1);
  rec.polylines.clear();
  SetStopPredicate([] { return true; });
  DrawAll(g, jwk);
  EXPECT_EQ(marks(), 0);
  EXPECT_TRUE(View.DrawInterrupted);
}

// Drawing a text leaves its scale in the global DocValues, which the test reads: 0x3A is in group
// 3, with scale 50. A symbol's text sets 1, replacing the 50 left by the first draw.
TEST_F(JwcDraw, TextsSetTheScaleOfTheirGroup) {
  jwc.layerGroups[3].scale = 50;
  JwcText text;
  text.x1 = text.y1 = 10;
  text.x2 = 60;
  text.y2 = 10;
  text.lay = 0x3A;
  text.no = 200;  // beyond the text types of a sound file
  text.s = u"A";
  jwc.textRecords.push_back(text);
  jwc.textRecordsN = 1;
  DrawAll(g, jwc);
  EXPECT_DOUBLE_EQ(DocValues.CurGLayScale, 50);
  EXPECT_FALSE(View.DrawInterrupted);

  jwk.textRecords.push_back(text);
  jwk.textRecordsN = 1;
  DrawAll(g, jwk);
  EXPECT_DOUBLE_EQ(DocValues.CurGLayScale, 1);
}

// Texts of 10 pixels per mm; the cell sizes come from the text type, in 0.1 mm.
TEST_F(JwcDraw, TextCellsFromTheTextTypeVerticalTurnedAndSymbolScaleLeftOut) {
  View.ViewScale = 10;
  View.ViewMaxX = View.ViewMaxY = 20;
  jwc.textTypeTable[3] = {1, 30, 50, 0};
  JwcText text;
  text.x1 = 2, text.y1 = 10, text.x2 = 2, text.y2 = 4;
  text.no = 3;
  text.flg1 = 32;  // vertical writing
  text.s = u"縦";
  jwc.textRecords = {text};
  jwc.textRecordsN = 1;
  DrawAll(g, jwc);
  ASSERT_EQ(rec.texts.size(), 1u);
  // The "@" of vertical writing turns the characters; the face stays the gothic one.
  EXPECT_EQ(rec.texts[0].font.faceName, u"ＭＳ ゴシック");
  EXPECT_EQ(rec.texts[0].font.height, 30);  // the type's width of 3 mm is the vertical cell's height

  rec.texts.clear();
  // Positions shrink with the symbol's scale but cell sizes do not: x 4 / 2 = 2 mm falls on pixel
  // 20, while the height of 2 mm stays 20 pixels, not 10.
  jwk.fileHeader.scale = 2;
  text.flg1 = 0;
  text.no = 1;                                            // start-up type 1: 2 mm high
  text.x1 = 4, text.y1 = 20, text.x2 = 24, text.y2 = 20;  // (2, 10) to (12, 10) at the symbol's scale
  jwk.textRecords = {text};
  jwk.textRecordsN = 1;
  DrawAll(g, jwk);
  ASSERT_EQ(rec.texts.size(), 1u);
  EXPECT_EQ(rec.texts[0].font.faceName, u"ＭＳ ゴシック");
  EXPECT_EQ(rec.texts[0].font.height, 20);  // not halved by the symbol's scale
  EXPECT_NEAR(rec.texts[0].x, 20, 1);
}

// Virtual points on a grid of 18-pixel cells, slot s in cell s; which cells
// show ink, and in which colour.
class JwcVirtualPoints : public JwcDraw {
 protected:
  void SetUp() override {
    JwcDraw::SetUp();
    for (int s = 0; s < JwcDocument::kVirtualPointSlots; ++s) jwc.virtualPointRecords[s] = {CellX(s), CellY(s), 0x00};
  }
  // Eleven cells of 18 pixels take 198 of the 200 in a row. Slot 12, for example, is in column 1
  // of row 1, centred at (27, 27).
  static float CellX(int s) { return 9.0f + 18 * (s % 11); }
  static float CellY(int s) { return 9.0f + 18 * (s / 11); }
  // Slots whose cell has ink; every ink pixel must be pen 2's colour.
  std::vector<int> InkedSlots(const std::function<void(DrawingSurface&)>& draw) {
    QImage image = WhiteImage(kViewPixels, kViewPixels);
    QtCanvas canvas(image);
    DrawingSurface pg(canvas, att);
    pg.Begin();
    draw(pg);
    const QRgb pen2 = att.PenColor(2) & 0xFFFFFF;
    std::vector<int> inked;
    for (int s = 0; s < JwcDocument::kVirtualPointSlots; ++s) {
      bool any = false;
      // Five pixels either way stays inside the cell, whose edge is 9 from its centre, so a
      // neighbouring cell is never searched.
      for (int dy = -5; dy <= 5; ++dy)
        for (int dx = -5; dx <= 5; ++dx) {
          const QRgb p = image.pixel(static_cast<int>(CellX(s)) + dx, kViewPixels - static_cast<int>(CellY(s)) + dy);
          if ((p & 0xFFFFFF) == 0xFFFFFF) continue;
          any = true;
          EXPECT_EQ(p & 0xFFFFFF, pen2) << "slot " << s;
        }
      if (any) inked.push_back(s);
    }
    return inked;
  }
  static std::vector<int> Range(int from, int to) {
    std::vector<int> v;
    for (int s = from; s <= to; ++s) v.push_back(s);
    return v;
  }
};

// Slot 0 is filled but never drawn. A count of 5000 ends at slot 100, and -3 draws nothing, which
// Range(1, 0) expresses as an empty list.
TEST_F(JwcVirtualPoints, SlotsOneToTheCountHeldAtMost100) {
  for (const auto& [count, last] : {std::pair{5, 5}, {100, 100}, {5000, 100}, {-3, 0}}) {
    jwc.fileHeader.virtualPointCount = count;
    EXPECT_EQ(InkedSlots([&](DrawingSurface& pg) { DrawAll(pg, jwc); }), Range(1, last)) << count;
  }
}

// Only slot 2 lies in group 4, so that group's thumbnail shows it alone, and withTemporaryPoints =
// false removes it too. In the whole drawing, slots 1 and 3 drop out with their hidden layer.
TEST_F(JwcVirtualPoints, PenTwoWhateverTheLayerAndLeftOutOfThumbnailsWithoutFlg3) {
  jwc.fileHeader.virtualPointCount = 3;
  jwc.virtualPointRecords[2].lay = 0x47;
  att.SetLayerDisplay(0x47, 2);  // display only: still pen 2, not gray
  att.SetLayerDisplay(0x00, 3);  // slots 1 and 3 lie on a hidden layer
  EXPECT_EQ(InkedSlots([&](DrawingSurface& pg) { DrawAll(pg, jwc); }), (std::vector<int>{2}));
  EXPECT_EQ(InkedSlots([&](DrawingSurface& pg) { DrawLayers(pg, jwc, LayerSelection{.group = 4}); }),
            (std::vector<int>{2}));
  EXPECT_EQ(InkedSlots([&](DrawingSurface& pg) {
              DrawLayers(pg, jwc, LayerSelection{.group = 4, .withTemporaryPoints = false});
            }),
            (std::vector<int>{}));
}

}  // namespace
}  // namespace renvola
