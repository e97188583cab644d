// Entities and placed blocks left before any drawing when they lie outside
// the view: everything left out would have drawn nothing, and nothing that
// is left out sets a pen.
#include "render/entity_reach.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "jww/document_values.h"
#include "render/jww_draw.h"
#include "render/jww_entity_draw.h"
#include "render/recording_canvas.h"
#include "render/view_values.h"

namespace renvola {
namespace {

using renvola_test::RecordingCanvas;

constexpr double kPi = std::numbers::pi;

JwwEntityAttributes Pen(int pen, int style = 1) {
  JwwEntityAttributes a;
  a.nPenColor = static_cast<std::uint16_t>(pen);
  a.nPenStyle = static_cast<std::uint8_t>(style);
  return a;
}

JwwText Text(double x1, double y1, double x2, double y2, double w, double h, const std::u16string& s) {
  JwwText m;
  m.att = Pen(3);
  m.start_x = x1, m.start_y = y1, m.end_x = x2, m.end_y = y2;
  m.dSizeX = w, m.dSizeY = h, m.dKankaku = 0.5;
  m.str = s;
  return m;
}

// A definition of everything that draws beyond its own points: texts long,
// turned, vertical, run backwards, with points that coincide, with a gap
// that runs back, with half-width characters and a surrogate pair, escaped
// and marked; a large
// marker; a dimension with a measured value; arc-shaped solids reaching the
// meeting point of their end tangents and a ring; a tall tilted ellipse.
JwwBlockDef Everything() {
  JwwBlockDef d;
  d.mLine = {{Pen(1), 0, 0, 10, 0}, {Pen(2), 0, 0, 0, 10}};
  JwwArc arc;
  arc.att = Pen(4);
  arc.start_x = 5, arc.start_y = 5, arc.dHankei = 3, arc.dHenpeiRitsu = 2.5, arc.radKatamukiKaku = 0.4;
  arc.bZenEnFlg = 1;
  d.mEnko = {arc};
  JwwPoint marker;
  marker.att = Pen(5, 100);
  marker.start_x = 10, marker.start_y = 10, marker.nCode = 6, marker.dBairitsu = 5, marker.radKaitenKaku = 1;
  d.mTen = {marker};
  JwwText vertical = Text(0, 0, 0, -8, 2, 3, u"縦書きの文字列");
  vertical.att.sFlg = 32;
  JwwText gapBack = Text(0, -12, 4, -14, 2, 3, u"間隔が負の文字列");
  gapBack.dKankaku = -3.5;
  d.mMoji = {Text(0, 0, 30, 1, 2, 3, u"a long text that runs well beyond its end point"),
             Text(10, 0, 0, 0, -2, 3, u"backwards"),
             Text(0, 10, 1, 10, 2, 3, u"x^u2^oB^$3colour"),
             Text(0, 12, 1, 12, 2, 3, u"ABC・・"),
             vertical,
             Text(0, 20, -6, 27, 2, 3, u"W=1800 GL+500"),
             Text(5, 20, 5, 20, 2.5, 2.5, u"天井高 CH=2400"),
             Text(-4, 4, -4, 9, 3, 1.5, u"\U00020B9F吉ｶﾞ"),
             gapBack};
  JwwDimension dim;
  dim.att = Pen(1);
  dim.Sen = {Pen(1), 0, -5, 10, -5};
  dim.Moji = Text(4, -5, 6, -5, 2, 3, u"10");
  dim.Moji.att.nPenWidth = 2;  // a measured value
  d.mSunpo = {dim};
  JwwSolid corner;
  corner.att = Pen(6, 101);
  corner.start_x = 0, corner.start_y = 0, corner.end_x = 4, corner.end_y = 1;  // centre, radius, flattening
  corner.DPoint2_x = 0, corner.DPoint2_y = 0.1, corner.DPoint3_x = 0.3, corner.DPoint3_y = -1;
  JwwSolid ring = corner;
  ring.att.nPenStyle = 106;
  ring.end_y = 0.5, ring.DPoint3_x = 2, ring.DPoint3_y = 2;
  d.mSolid = {corner, ring};
  d.mLineN = 2, d.mEnkoN = 1, d.mTenN = 1, d.mSunpoN = 1, d.mSolidN = 2;
  d.mMojiN = static_cast<std::int32_t>(d.mMoji.size());
  return d;
}

// Placements: moved, turned, stretched unevenly, mirrored.
BlockTransform Placement(int k) {
  const double a = 0.7 * k, sx = k % 2 ? 3 : 0.5, sy = k % 3 ? 1 : 4, mirror = k % 4 == 3 ? -1 : 1;
  return {100.0 * k,        -40.0 * k, mirror * std::cos(a) * sx, -std::sin(a) * sy, mirror * std::sin(a) * sx,
          std::cos(a) * sy, 1.0};
}

// A 200 × 150 pixel view with its lower-left corner at (x, y).
void SetView(double x, double y, double scale) {
  ResetViewValues();
  View.ViewScale = scale;
  View.ViewWidth = 200;
  View.ViewHeight = 150;
  View.ViewMinX = x, View.ViewMinY = y;
  View.ViewMaxX = x + 200 / scale, View.ViewMaxY = y + 150 / scale;
}

bool DrewAnything(const RecordingCanvas& rec) {
  return !rec.lines.empty() || !rec.polylines.empty() || !rec.polygons.empty() || !rec.texts.empty();
}

class Reach : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetDocValues();
    DocValues.CurFileName = u"/home/user/drawings/a folder with a long name/plan of the ground floor.jww";
    att.SetDetailedMode(true);
  }
  void TearDown() override {
    ResetDocValues();
    ResetViewValues();
  }
  DisplayAttributes att;
};

// Views slid across each placement at several zooms: where the placement is
// taken for off the view, drawing every entity of it draws nothing.
TEST_F(Reach, APlacementLeftOutWouldHaveDrawnNothing) {
  const JwwBlockDef def = Everything();
  const DefinitionReach reach = ReachOf(def, att);
  ASSERT_TRUE(reach.bounded);
  const std::vector<JwwLayerGroup> groups;
  const std::string folder;
  int leftOut = 0, drawn = 0;
  for (int k = 0; k < 8; ++k) {
    const BlockTransform bt = Placement(k);
    // A screen that scales draws the marks sized in pixels larger.
    const double ratio = k % 2 ? 2.0 : 1.0;
    for (const double scale : {0.5, 2.0, 8.0}) {
      const double w = 200 / scale, h = 150 / scale;
      for (double dx = -3; dx <= 3; dx += 0.25) {
        for (double dy = -3; dy <= 3; dy += 0.25) {
          SetView(bt.dx + dx * w, bt.dy + dy * h, scale);
          if (!PlacedOffView(reach, bt, ratio)) {
            ++drawn;
            continue;
          }
          ++leftOut;
          RecordingCanvas rec;
          DrawingSurface g(rec, att);
          g.pixelRatio = ratio;
          g.Begin();
          JwwEntityDrawer draw(g, groups, folder);
          for (const JwwLine& e : def.mLine) draw.DrawLineInBlock(true, 0, e, false, bt);
          for (const JwwArc& e : def.mEnko) draw.DrawArcInBlock(true, 0, e, false, bt);
          for (const JwwPoint& e : def.mTen) draw.DrawPointInBlock(true, 0, e, false, bt);
          for (const JwwText& e : def.mMoji) draw.DrawTextInBlock(true, 0, e, false, bt);
          for (const JwwDimension& e : def.mSunpo) draw.DrawDimensionInBlock(true, false, 0, e, false, bt);
          for (const JwwSolid& e : def.mSolid) draw.DrawSolidInBlock(true, 0, e, false, bt);
          ASSERT_FALSE(DrewAnything(rec))
              << "placement " << k << " at scale " << scale << ", view " << dx << ", " << dy;
        }
      }
    }
  }
  EXPECT_GT(leftOut, 1000);
  EXPECT_GT(drawn, 100);
}

// The same for texts at the top level, each against its own reach; views
// zoomed in pass close by the run of a text's cells.
TEST_F(Reach, ATextLeftOutWouldHaveDrawnNothing) {
  const JwwBlockDef def = Everything();
  int leftOut = 0;
  for (const JwwText& m : def.mMoji) {
    struct Views {
      double scale, extent, step;  // views of that scale at steps over ±extent mm
    };
    for (const Views v : {Views{1, 120, 4}, Views{10, 120, 4}, Views{40, 45, 1}}) {
      const double scale = v.scale;
      for (double x = -v.extent; x <= v.extent; x += v.step) {
        for (double y = -0.75 * v.extent; y <= 0.75 * v.extent; y += v.step) {
          SetView(x, y, scale);
          if (!TextOffView(m.start_x, m.start_y, m.end_x, m.end_y, m.str, m.dSizeX, m.dSizeY, m.dKankaku)) continue;
          ++leftOut;
          RecordingCanvas rec;
          DrawingSurface g(rec, att);
          const bool vertical = m.att.sFlg & 32;
          g.DrawTextEntity(m.start_x, m.start_y, m.end_x, m.end_y, vertical ? m.dSizeX : m.dSizeY,
                           vertical ? m.dSizeY : m.dSizeX, m.dKankaku, 0, vertical ? u"@ＭＳ 明朝" : u"ＭＳ 明朝",
                           m.str);
          ASSERT_FALSE(DrewAnything(rec)) << "view " << x << ", " << y;
        }
      }
    }
  }
  EXPECT_GT(leftOut, 1000);
}

// A macro code's value (here the file's path) is known only when it is
// drawn: its text, and a definition holding it, reach anywhere.
TEST_F(Reach, AMacroCodeReachesAnywhere) {
  const JwwText code = Text(0, 14, 1, 14, 2, 3, u"%ff");
  EXPECT_TRUE(std::isinf(TextReach(code.str, code.dSizeX, code.dSizeY, code.dKankaku)));
  SetView(500, 500, 1);
  EXPECT_FALSE(TextOffView(code.start_x, code.start_y, code.end_x, code.end_y, code.str, 2, 3, 0.5));
  JwwBlockDef def = Everything();
  def.mMoji.push_back(code);
  def.mMojiN = static_cast<std::int32_t>(def.mMoji.size());
  EXPECT_FALSE(ReachOf(def, att).bounded);
  EXPECT_FALSE(PlacedOffView(ReachOf(def, att), Placement(1), 1));
}

// Nothing off the view costs a pen: the canvas keeps the pen the pass began with.
TEST_F(Reach, WhatLiesOffTheViewSetsNoPen) {
  JwwDocument d;
  d.lineRecords = {{Pen(2), 500, 500, 600, 500}};
  d.textRecords = {Text(500, 520, 510, 520, 2, 3, u"far away")};
  JwwSolid s;
  s.att = Pen(3);
  s.start_x = 500, s.start_y = 540, s.end_x = 510, s.end_y = 540, s.DPoint2_x = 510, s.DPoint2_y = 550;
  s.DPoint3_x = 500, s.DPoint3_y = 550;
  d.solidRecords = {s};
  d.lineRecordsN = d.textRecordsN = d.solidRecordsN = 1;
  d.drawOrder = {{kJwwLine, 0}, {kJwwText, 0}, {kJwwSolid, 0}};
  JwwBlockDef def = Everything();
  def.nNumber = 1;
  d.blockDefs = {def};
  d.blockDefsN = 1;
  JwwBlockInsert b;
  b.att = Pen(1);
  b.DPKijunTen_x = 800, b.DPKijunTen_y = 800, b.dBairitsuX = b.dBairitsuY = 1, b.nNumber = 1;
  d.blockInsertRecords = {b};
  d.blockInsertRecordsN = 1;
  d.drawOrder.push_back({kJwwBlockInsert, 0});
  d.fileHeader.n1 = 4;
  d.BuildBlockTree();
  ASSERT_EQ(d.blockTreeN, 1);

  SetView(0, 0, 1);
  RecordingCanvas rec;
  DrawingSurface g(rec, att);
  g.Begin();
  rec.SetPen({0x123456, 7, PenStyle::Solid});
  DrawAll(g, d);
  EXPECT_FALSE(DrewAnything(rec));
  EXPECT_EQ(rec.Pen().color, 0x123456u);
  EXPECT_EQ(rec.Pen().width, 7);
}

}  // namespace
}  // namespace renvola
