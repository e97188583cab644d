/*
 * Assembles JWW drawings and JWS symbols in memory, draws them with DrawAll or DrawLayers and
 * checks the calls, lines and polygons a recording canvas keeps. An entity goes into the array of
 * its kind and is also listed in drawOrder; blocks need a definition, an insert and then
 * BuildBlockTree before the draw. The fixture shows 100 x 100 mm at 1 pixel per mm, so world y 10
 * is pixel row 90, and rows serve to tell lines apart. View, DocValues and the stop predicate are
 * global, so they are reset for each test.
 */
#include "render/jww_draw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "jww/document_values.h"
#include "render/qt/qt_canvas.h"
#include "render/qt_test_support.h"
#include "render/recording_canvas.h"
#include "render/view_values.h"

namespace renvola {
namespace {

using renvola_test::RecordingCanvas;

// The defaults make a plain visible entity; a pen or a line type of 9 makes it auxiliary. The
// casts hold the largest values used below, 0xFFFF and, for the style, 0xFF.
JwwEntityAttributes Attr(int group, int layer, int pen = 2, int style = 1) {
  JwwEntityAttributes a;
  a.nGLayer = static_cast<std::uint16_t>(group);
  a.nLayer = static_cast<std::uint16_t>(layer);
  a.nPenColor = static_cast<std::uint16_t>(pen);
  a.nPenStyle = static_cast<std::uint8_t>(style);
  return a;
}

// Entities appended to a drawing or a block definition, each listed in the drawing order.
template <class Doc>
struct Builder {
  // A reference, so a builder keeps working after its document is assigned anew, which the image
  // text test relies on.
  Doc& d;
  // index counts within the array of that kind, not within drawOrder. n1 is set again on each
  // call, so a value given to it earlier is lost.
  void Order(int kind, int index) {
    d.drawOrder.push_back({kind, index});
    d.fileHeader.n1 = static_cast<std::int32_t>(d.drawOrder.size());
  }
  void Line(const JwwEntityAttributes& att, double x1, double y1, double x2, double y2) {
    d.lineRecords.push_back({att, x1, y1, x2, y2});
    // The old count is the index of the record just pushed, which holds as long as count and array
    // size agreed beforehand.
    Order(kJwwLine, d.lineRecordsN++);
  }
  // Takes two opposite corners and lists the four points going round the rectangle; swapping the
  // last two would make its edges cross.
  void Solid(const JwwEntityAttributes& att, double x1, double y1, double x2, double y2) {
    JwwSolid s;
    s.att = att;
    s.start_x = x1, s.start_y = y1, s.end_x = x2, s.end_y = y1, s.DPoint2_x = x2, s.DPoint2_y = y2;
    s.DPoint3_x = x1, s.DPoint3_y = y2;
    d.solidRecords.push_back(s);
    Order(kJwwSolid, d.solidRecordsN++);
  }
  // A negative code wraps in the cast: -3 becomes 4294967293.
  void Ten(const JwwEntityAttributes& att, double x, double y, int code = 0) {
    JwwPoint t;
    t.att = att;
    t.start_x = x, t.start_y = y, t.nCode = static_cast<std::uint32_t>(code), t.dBairitsu = 1;
    d.pointRecords.push_back(t);
    Order(kJwwPoint, d.pointRecordsN++);
  }
  void Moji(const JwwEntityAttributes& att, double x1, double y1, double x2, double y2, const std::u16string& s) {
    JwwText m;
    m.att = att;
    m.start_x = x1, m.start_y = y1, m.end_x = x2, m.end_y = y2, m.dSizeX = m.dSizeY = 3;
    m.str = s;
    d.textRecords.push_back(m);
    Order(kJwwText, d.textRecordsN++);
  }
};

// A drawing whose layer groups have the scales 1, 2, ... 16.
JwwDocument Drawing() {
  JwwDocument d;
  d.layerGroups.resize(16);
  // With a scale of its own per group, DocValues.CurGLayScale tells which group was used: group 3
  // leaves 4.
  for (int g = 0; g < 16; ++g) d.layerGroups[g].adScale = g + 1;
  return d;
}

// A definition holding one line on the given layer, placed once at the origin
// by an insert on the insert's layer.
void AddBlock(JwwDocument& d, int number, const JwwEntityAttributes& insertAtt, const JwwEntityAttributes& lineAtt,
              double y) {
  // The definition has its own order list, mNo, beside the drawing's. The block tree is not built
  // here: the caller runs BuildBlockTree after the last block is added.
  JwwBlockDef def;
  def.nNumber = static_cast<std::uint32_t>(number);
  def.mLine.push_back({lineAtt, 0, y, 50, y});
  def.mLineN = 1;
  def.mNo.push_back({kJwwLine, 0});
  def.N = 1;
  d.blockDefs.push_back(def);
  d.blockDefsN = static_cast<std::int32_t>(d.blockDefs.size());
  JwwBlockInsert b;
  b.att = insertAtt;
  b.dBairitsuX = b.dBairitsuY = 1;
  b.nNumber = static_cast<std::uint32_t>(number);
  d.blockInsertRecords.push_back(b);
  Builder<JwwDocument>{d}.Order(kJwwBlockInsert, d.blockInsertRecordsN++);
}

class JwwDraw : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetViewValues();
    ResetDocValues();
    SetStopPredicate(nullptr);
    View.ViewScale = 1;
    View.ViewWidth = View.ViewHeight = 100;
    View.ViewMaxX = View.ViewMaxY = 100;
    g.Begin();
  }
  void TearDown() override { SetStopPredicate(nullptr); }

  // The pixel rows of the horizontal lines drawn, in order.
  std::vector<int> LineRows() const {
    // Sloping lines are passed over, so the edges of circles mostly stay out, though a level edge
    // would still count.
    std::vector<int> rows;
    for (const auto& l : rec.lines)
      if (l.from.y == l.to.y) rows.push_back(l.from.y);
    return rows;
  }

  RecordingCanvas rec;
  DisplayAttributes att;
  DrawingSurface g{rec, att};
};

// The drawing order lists the block first, then the line, then the solid, yet they come out in
// reverse: the fill pass runs first and blocks wait until the loose entities are done.
TEST_F(JwwDraw, SolidsBeforeLinesAndBlocksAfterEverything) {
  JwwDocument d = Drawing();
  AddBlock(d, 1, Attr(0, 0), Attr(0, 0), 40);
  Builder<JwwDocument> b{d};
  b.Line(Attr(0, 0), 10, 10, 90, 10);
  b.Solid(Attr(0, 0), 20, 20, 60, 60);
  d.BuildBlockTree();
  DrawAll(g, d);
  ASSERT_FALSE(rec.calls.empty());
  EXPECT_EQ(rec.calls.front(), "FillPolygon");
  EXPECT_EQ(LineRows(), (std::vector<int>{90, 60}));  // the line, then the block's line at y 40
  EXPECT_FALSE(View.DrawInterrupted);
}

// Layer 2 of group 0 is display slot 2, and the value 3 hides it, so row 80 is missing from both
// rounds. Showing auxiliary entities brings back rows 70 and 60 only.
TEST_F(JwwDraw, HiddenLayersAndAuxiliaryEntities) {
  JwwDocument d = Drawing();
  Builder<JwwDocument> b{d};
  b.Line(Attr(0, 1), 0, 10, 90, 10);
  b.Line(Attr(0, 2), 0, 20, 90, 20);        // hidden layer
  b.Line(Attr(0, 0, 9), 0, 30, 90, 30);     // auxiliary by its pen
  b.Line(Attr(0, 0, 2, 9), 0, 40, 90, 40);  // auxiliary by its line type
  att.SetLayerDisplay(2, 3);
  DrawAll(g, d);
  EXPECT_EQ(LineRows(), (std::vector<int>{90}));
  rec.lines.clear();
  att.SetShowAuxiliary(1);
  DrawAll(g, d);
  EXPECT_EQ(LineRows(), (std::vector<int>{90, 70, 60}));
}

TEST_F(JwwDraw, ImageTextsAndDegenerateTexts) {
  JwwDocument d = Drawing();
  Builder<JwwDocument> b{d};
  // The text engineers' drawing shows in the scale of the text's layer group.
  auto enteredAsText = [&](const JwwEntityAttributes& a, double x2, double y2, const std::u16string& s, double x1 = 10,
                           double y1 = 10) {
    d = Drawing();
    b.Moji(a, x1, y1, x2, y2, s);
    // Group scales start at 1, so a 0 still standing after the draw means that no text was
    // entered.
    DocValues.CurGLayScale = 0;
    rec.calls.clear();
    DrawAll(g, d);
    return DocValues.CurGLayScale != 0;
  };
  EXPECT_TRUE(enteredAsText(Attr(3, 0), 40, 10, u"^@BMa.bmp"));
  EXPECT_EQ(DocValues.CurGLayScale, 4);
  // A file name alone is drawn as ordinary text; with the sizes 20 and 10 after it the text
  // becomes an image, and no group scale is set.
  EXPECT_FALSE(enteredAsText(Attr(3, 0), 40, 10, u"^@BMa.bmp,20,10"));
  EXPECT_EQ(rec.calls, std::vector<std::string>{"Polyline"});  // its outline, outside detailed display mode
  EXPECT_FALSE(enteredAsText(Attr(3, 0), 10, 10, u"same point"));
  // From the origin, an end at (0.01, 0.01) is passed over, but (0.02, 0.01) is drawn: one
  // coordinate past the limit is enough.
  EXPECT_FALSE(enteredAsText(Attr(3, 0), 0.01, 0.01, u"marker text", 0, 0));
  EXPECT_TRUE(enteredAsText(Attr(3, 0), 0.02, 0.01, u"short text", 0, 0));
}

// Layer 99 is taken as layer 0 just as group 40 is taken as group 0, or the selection of 0/0 would
// miss the text. With its table present, group 5 would give scale 6; without one it gives 1.
TEST_F(JwwDraw, GroupAboveFifteenIsGroupZeroAndMissingGroupTableIsScaleOne) {
  JwwDocument d = Drawing();
  Builder<JwwDocument> b{d};
  b.Moji(Attr(40, 99), 10, 10, 40, 10, u"text");
  DrawLayers(g, d, LayerSelection{.group = 0, .layer = 0});
  EXPECT_EQ(DocValues.CurGLayScale, 1);  // group 0 of the table
  DocValues.CurGLayScale = 0;
  d.layerGroups.clear();
  d.textRecords[0].att = Attr(5, 0);
  DrawAll(g, d);
  EXPECT_EQ(DocValues.CurGLayScale, 1);
}

// Style 100 turns the point into the marker chosen by nCode, here an arrowhead of 4 points. With
// style 1 the same point is a round dot, whose polygon has more.
TEST_F(JwwDraw, MarkerPointsAndPlainPoints) {
  JwwDocument d = Drawing();
  Builder<JwwDocument> b{d};
  View.ViewScale = 10;
  View.ViewMaxX = View.ViewMaxY = 10;
  b.Ten(Attr(0, 0, 2, 100), 5, 5, 6);
  d.pointRecords[0].radKaitenKaku = 1;
  DrawAll(g, d);
  ASSERT_EQ(rec.polygons.size(), 1u);  // the filled arrowhead
  EXPECT_EQ(rec.polygons[0].size(), 4u);
  rec = RecordingCanvas();
  d.pointRecords[0].att.nPenStyle = 1;  // the same point without a marker: a dot
  DrawAll(g, d);
  EXPECT_EQ(rec.polygons.size(), 1u);
  EXPECT_GT(rec.polygons[0].size(), 4u);
}

TEST_F(JwwDraw, LineWidthInDetailedMode) {
  JwwDocument d = Drawing();
  Builder<JwwDocument> b{d};
  View.ViewScale = 4;
  View.ViewMaxX = View.ViewMaxY = 25;
  JwwEntityAttributes wide = Attr(0, 0, 2);
  wide.nPenWidth = 50;
  b.Line(wide, 1, 5, 20, 5);
  b.Line(Attr(0, 0, 8), 1, 10, 20, 10);
  att.SetDetailedMode(true);
  DrawAll(g, d);
  ASSERT_EQ(rec.lines.size(), 2u);
  EXPECT_EQ(rec.lines[0].pen.width, 2);
  EXPECT_EQ(rec.lines[1].pen.width, 2);
}

TEST_F(JwwDraw, EscStopsWithinOneHundredEntitiesAndLeavesInterruptedSet) {
  JwwDocument d = Drawing();
  Builder<JwwDocument> b{d};
  for (int i = 0; i < 100000; ++i) b.Line(Attr(0, 0), 10, 10 + i % 80, 90, 10 + i % 80);
  SetStopPredicate([] { return true; });
  DrawAll(g, d);
  EXPECT_LE(rec.lines.size(), 100u);
  EXPECT_TRUE(View.DrawInterrupted);

  // Esc pressed once the fill pass is through (it asks before entity 0, 100,
  // ... 99900): the line pass ends at its second check, after 100 entities.
  int asked = 0;
  SetStopPredicate([&] { return ++asked > 1001; });
  rec.lines.clear();
  DrawAll(g, d);
  EXPECT_EQ(rec.lines.size(), 100u);
  EXPECT_TRUE(View.DrawInterrupted);
}

TEST_F(JwwDraw, SymbolBasePointMarkUnlessInterrupted) {
  JwsDocument s;
  s.layerGroups.resize(16);
  s.fileHeader.BasePoint_x = s.fileHeader.BasePoint_y = 50;
  Builder<JwsDocument>{s}.Line(Attr(0, 0), 10, 10, 90, 10);
  att.SetShowReferenceMarks(1);
  DrawAll(g, s);
  ASSERT_EQ(rec.polylines.size(), 1u);
  // The mark is drawn last, so its pen is on the last recorded line. World (50, 50) is also pixel
  // (50, 50) in this view.
  const renvola_test::RecordedLine& mark = rec.lines.back();
  EXPECT_EQ(mark.pen.color, 0x0000FFu);  // pure red as a Windows colour
  EXPECT_EQ(mark.pen.width, 2);
  for (const auto& p : rec.polylines[0]) EXPECT_NEAR(std::hypot(p.x - 50, p.y - 50), 5, 1);

  rec = RecordingCanvas();
  SetStopPredicate([] { return true; });
  DrawAll(g, s);
  EXPECT_TRUE(rec.polylines.empty());
}

TEST_F(JwwDraw, ThumbnailOfOneLayerKeepsBlocksPlacedOnItAndOwnLayerElements) {
  JwwDocument d = Drawing();
  Builder<JwwDocument> b{d};
  b.Line(Attr(1, 3), 0, 10, 90, 10);           // kept
  b.Line(Attr(1, 4), 0, 20, 90, 20);           // other layer
  b.Line(Attr(0, 3), 0, 30, 90, 30);           // other group
  AddBlock(d, 1, Attr(1, 3), Attr(7, 7), 40);  // placed on 1/3: drawn whole
  AddBlock(d, 2, Attr(2, 0), Attr(1, 3), 50);  // placed elsewhere, its line on 1/3: left out
  // The 64 in the style makes the block's elements keep their own layers, so the selection judges
  // each element. Without it the insert's layer decides for the whole block, whatever layers its
  // elements name.
  JwwEntityAttributes ownLayers = Attr(2, 0, 2, 1 | 64);
  AddBlock(d, 3, ownLayers, Attr(1, 3), 60);  // its elements keep their layers: the line is kept
  AddBlock(d, 4, ownLayers, Attr(1, 5), 70);  // ... and left out here
  d.BuildBlockTree();
  DrawLayers(g, d, LayerSelection{.group = 1, .layer = 3});
  EXPECT_EQ(LineRows(), (std::vector<int>{90, 60, 40}));

  // Walking only the group's entries draws the same.
  const JwwDocument& drawing = d;
  const GroupEntries entries(drawing, DrawingArrays(drawing));
  rec.lines.clear();
  DrawLayers(g, d, LayerSelection{.group = 1, .layer = 3}, DrawOrder::AsStored, &entries);
  EXPECT_EQ(LineRows(), (std::vector<int>{90, 60, 40}));
  // The entries may hold more than is drawn: block 4 is listed for group 1 although its line on
  // 1/5 fails the layer test. Inserts that keep own layers appear under other groups too, as their
  // elements may lie there.
  EXPECT_EQ(entries.Drawing(1).size(), 2u);  // the two lines of group 1
  EXPECT_EQ(entries.Blocks(1).size(), 3u);   // the block placed on it and both keeping their own layers
  EXPECT_EQ(entries.Blocks(2).size(), 3u);   // the block placed on group 2 and both again
}

// Ascending order puts layer 1 before layer 2 although it was stored later. Descending runs across
// groups as well: 1/0 (row 70), then 0/2 (80), then 0/1 (90).
TEST_F(JwwDraw, LayerByLayerOrder) {
  JwwDocument d = Drawing();
  Builder<JwwDocument> b{d};
  b.Line(Attr(0, 2), 0, 20, 90, 20);
  b.Line(Attr(0, 1), 0, 10, 90, 10);
  b.Line(Attr(1, 0), 0, 30, 90, 30);
  DrawLayers(g, d, LayerSelection{.group = 0}, DrawOrder::LayersAscending);
  EXPECT_EQ(LineRows(), (std::vector<int>{90, 80}));
  rec.lines.clear();
  DrawLayers(g, d, LayerSelection{}, DrawOrder::LayersDescending);
  EXPECT_EQ(LineRows(), (std::vector<int>{70, 80, 90}));
}

TEST_F(JwwDraw, ThumbnailFlags) {
  JwwDocument d = Drawing();
  Builder<JwwDocument> b{d};
  b.Line(Attr(0, 1), 0, 10, 90, 10);     // hidden layer
  b.Line(Attr(0, 0, 9), 0, 20, 90, 20);  // auxiliary
  b.Ten(Attr(0, 0), 50, 50);
  d.pointRecords[0].bKariten = 1;  // temporary point
  att.SetLayerDisplay(1, 3);
  DrawLayers(g, d, LayerSelection{});
  // Counts the calls and not rec.lines, because the edges of a polyline are recorded there too.
  // For the same reason the empty rec.lines further down also rules out the circle.
  EXPECT_EQ(std::count(rec.calls.begin(), rec.calls.end(), "Line"), 2);
  EXPECT_EQ(rec.polylines.size(), 1u);  // the temporary point's circle
  rec = RecordingCanvas();
  DrawLayers(g, d, LayerSelection{.skipHidden = true, .skipHiddenAuxiliary = true, .withTemporaryPoints = false});
  EXPECT_TRUE(rec.lines.empty());
}

// A canvas that keeps the characters written on it, in order.
class TextCanvas final : public Canvas {
 public:
  std::u16string written;
  void Rectangle(int, int, int, int) override {}
  void Polyline(std::span<const CanvasPoint>) override {}
  void FillRect(int, int, int, int) override {}
  void FillPolygon(std::span<const CanvasPointF>, std::uint32_t) override {}
  void TextOut(int, int, const std::u16string& text, WinColor) override { written += text; }
  std::unique_ptr<CanvasPicture> LoadPicture(const std::u16string&) override { return nullptr; }
  void DrawPicture(const CanvasPicture&, const CanvasRectF&, const PictureRect&, float, CanvasPointF) override {}

 protected:
  void DrawLine(CanvasPoint, CanvasPoint) override {}
};

// A dimension 20 mm long in a block, its stored value "20", placed by one insert.
std::u16string DimensionTextInBlock(double rotation, double scale, std::uint16_t formatWord) {
  JwwDocument d = Drawing();
  JwwBlockDef def;
  def.nNumber = 1;
  JwwDimension dim;
  dim.att = Attr(0, 0);
  dim.Sen = {Attr(0, 0), 0, 0, 20, 0};
  dim.Moji.att = Attr(0, 0);
  // In a dimension's text, nPenWidth carries the format word: with 2 the value is measured anew
  // when the block is scaled, with 0 the stored text stands.
  dim.Moji.att.nPenWidth = formatWord;
  dim.Moji.start_x = 8, dim.Moji.start_y = 1, dim.Moji.end_x = 12, dim.Moji.end_y = 1;
  dim.Moji.dSizeX = dim.Moji.dSizeY = 4;
  dim.Moji.strFontName = u"ＭＳ ゴシック";
  dim.Moji.str = u"20";
  def.mSunpo.push_back(dim);
  def.mSunpoN = 1;
  def.mNo.push_back({kJwwDimension, 0});
  def.N = 1;
  d.blockDefs.push_back(def);
  d.blockDefsN = 1;
  JwwBlockInsert insert;
  insert.DPKijunTen_x = insert.DPKijunTen_y = 30;
  insert.dBairitsuX = insert.dBairitsuY = scale;
  insert.radKaitenKaku = rotation;
  insert.nNumber = 1;
  d.blockInsertRecords.push_back(insert);
  d.blockInsertRecordsN = 1;
  Builder<JwwDocument>{d}.Order(kJwwBlockInsert, 0);
  d.BuildBlockTree();
  renvola_test::EnsureGuiApp();
  View.ViewScale = 5;  // characters 20 pixels high
  View.ViewWidth = View.ViewHeight = 500;
  View.ViewMaxX = View.ViewMaxY = 100;
  TextCanvas canvas;
  DisplayAttributes att;
  DrawingSurface g(canvas, att);
  g.Begin();
  DrawAll(g, d);
  return canvas.written;
}

TEST_F(JwwDraw, MeasuredDimensionInTurnedBlockShowsItsPlacedLength) {
  // The line of 20 mm is placed at 1.5 times its size, so it measures 30; the turn of 0.5 radians
  // does not change the length.
  EXPECT_EQ(DimensionTextInBlock(0.5, 1.5, 2), u"30");
  EXPECT_EQ(DimensionTextInBlock(0, 1, 2), u"20");      // only moved: the stored text
  EXPECT_EQ(DimensionTextInBlock(0.5, 1.5, 0), u"20");  // a typed value is never measured
}

// Values no sound file holds: not numbers, infinities, huge numbers, layer
// numbers beyond 15, drawing-order entries and block numbers that name nothing.
TEST_F(JwwDraw, HostileValuesDrawWithoutFault) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInf = std::numeric_limits<double>::infinity();
  JwwDocument d = Drawing();
  Builder<JwwDocument> b{d};
  const JwwEntityAttributes far = Attr(0xFFFF, 0xFFFF, 0xFFFF, 0xFF);
  // Zero is among the values because it gives arcs without a radius and points without a size.
  for (double v : {kNaN, kInf, -kInf, 1e300, -1e300, 0.0}) {
    b.Line(far, v, 10, 50, v);
    b.Solid(Attr(0, 0, 10, 101), v, v, 50, 50);
    b.Solid(Attr(0, 0, 10, 105), 50, 50, v, 1);
    b.Ten(Attr(0, 0, 2, 100), v, 50, -3);
    d.pointRecords.back().dBairitsu = v;
    b.Moji(Attr(0, 0), 10, 10, 40, 10, u"^@BMa.png," + std::u16string(v == 0 ? u"1e308" : u"nan") + u",5,0,0,0,inf");
    JwwArc e;
    e.att = far;
    e.start_x = e.start_y = 50;
    e.dHankei = v;
    e.dHenpeiRitsu = v;
    e.radEnkoKaku = v;
    d.arcRecords.push_back(e);
    b.Order(kJwwArc, d.arcRecordsN++);
  }
  d.drawOrder.push_back({kJwwLine, 1000});
  d.drawOrder.push_back({99, 0});
  d.fileHeader.n1 = static_cast<std::int32_t>(d.drawOrder.size()) + 50;  // the header claims more than there is
  AddBlock(d, 7, Attr(0, 0), far, 10);
  d.blockInsertRecords.back().dBairitsuX = kNaN;
  d.blockInsertRecords.back().nNumber = 8;  // names no definition
  AddBlock(d, 9, Attr(0, 0), far, 10);
  d.blockInsertRecords.back().radKaitenKaku = kInf;
  d.BuildBlockTree();
  // Added after BuildBlockTree, as a copy of the last entry whose definition index, 1000, lies far
  // beyond the two definitions.
  d.blockTree.push_back(d.blockTree.back());
  d.blockTree.back().defno = 1000;
  d.blockTreeN = static_cast<std::int32_t>(d.blockTree.size());
  renvola_test::EnsureGuiApp();
  QImage image = renvola_test::WhiteImage(100, 100);
  QtCanvas canvas(image);
  DrawingSurface pixels(canvas, att);
  pixels.Begin();
  // Both surfaces read the same att, so one switch of detailed mode serves the recorder and the Qt
  // image. Apart from the check that no draw was interrupted, the test passes by running through
  // all the combinations.
  for (DrawingSurface* surface : {&g, &pixels}) {
    for (bool detailed : {false, true}) {
      att.SetDetailedMode(detailed);
      DrawAll(*surface, d);
      EXPECT_FALSE(View.DrawInterrupted);
      for (DrawOrder order : {DrawOrder::AsStored, DrawOrder::LayersAscending, DrawOrder::LayersDescending})
        DrawLayers(*surface, d,
                   LayerSelection{.skipHidden = true, .skipHiddenAuxiliary = true, .withTemporaryPoints = false},
                   order);
    }
  }
}

TEST_F(JwwDraw, SolidAroundTheWholeViewFillsItSolidBesideItDoesNot) {
  JwwDocument d = Drawing();
  Builder<JwwDocument>{d}.Solid(Attr(0, 0), -100, -100, 200, 200);
  DrawAll(g, d);
  ASSERT_EQ(rec.polygons.size(), 1u);
  const auto& view = rec.polygons[0];
  // The rectangle from -100 to 200 is cut down to the view, so point 0 lies on its left edge and
  // point 2 is the corner (100, 100).
  EXPECT_FLOAT_EQ(view[0].x, 0);
  EXPECT_FLOAT_EQ(view[2].x, 100);
  EXPECT_FLOAT_EQ(view[2].y, 100);

  // An L whose notch holds the whole view: no edge crosses it, nothing is filled.
  rec = RecordingCanvas();
  for (auto [x, y] :
       {std::pair{-100.0, -100.0}, {300.0, -100.0}, {300.0, -50.0}, {-50.0, -50.0}, {-50.0, 300.0}, {-100.0, 300.0}})
    g.AddWorldPoint(x, y);
  // The L's arms end at -50, outside the view of 0 to 100, although its bounding box covers that
  // view. The call still returns 1 with nothing filled, so the result does not tell whether
  // anything was painted.
  EXPECT_EQ(g.FillWorldPolygon(), 1);
  EXPECT_TRUE(rec.polygons.empty());
}

}  // namespace
}  // namespace renvola
