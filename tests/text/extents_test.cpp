/*
 * Checks the bounding box computed for JWW, JWS, JWC and JWK documents. ComputeExtents seeds a box
 * where it can, adds the points of the entities and leaves the result in the global View and in
 * the document. Since View is shared and a run without a seed grows the box already there, each
 * test first sets it by ResetViewValues or PresetBox. Large random drawings are compared, to the
 * last bit, with a reference box built point by point. ScaledExtents returns a box of its own
 * instead and takes a factor for each element.
 */
#include "text/extents.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <random>

#include "render/geometry.h"
#include "render/view_values.h"

namespace renvola {
namespace {

struct Box {
  double minX, minY, maxX, maxY;
};

// Compares the box in View, not the document's copy. A tolerance of 0 demands equal values.
void ExpectBox(const Box& want, double tolerance = 1e-9) {
  EXPECT_NEAR(View.ExtMinX, want.minX, tolerance);
  EXPECT_NEAR(View.ExtMinY, want.minY, tolerance);
  EXPECT_NEAR(View.ExtMaxX, want.maxX, tolerance);
  EXPECT_NEAR(View.ExtMaxY, want.maxY, tolerance);
}

void PresetBox(const Box& b) {
  ResetViewValues();
  View.ExtMinX = b.minX, View.ExtMinY = b.minY, View.ExtMaxX = b.maxX, View.ExtMaxY = b.maxY;
}

// Appends a default record and keeps the separate count in step with the vector. The reference is
// good only until the next push to the same vector, which may move the records.
template <class T>
T& Push(std::vector<T>& v, std::int32_t& n) {
  v.emplace_back();
  n = static_cast<std::int32_t>(v.size());
  return v.back();
}

void AddLine(JwwEntities& d, double x1, double y1, double x2, double y2) {
  JwwLine& l = Push(d.lineRecords, d.lineRecordsN);
  l.start_x = x1, l.start_y = y1, l.end_x = x2, l.end_y = y2;
}

void AddTen(JwwEntities& d, double x, double y) {
  JwwPoint& t = Push(d.pointRecords, d.pointRecordsN);
  t.start_x = x, t.start_y = y;
}

JwwText& ExtendByText(JwwEntities& d, double x1, double y1, double x2, double y2, std::u16string text = u"A") {
  JwwText& m = Push(d.textRecords, d.textRecordsN);
  m.start_x = x1, m.start_y = y1, m.end_x = x2, m.end_y = y2;
  m.str = std::move(text);
  return m;
}

// A solid of pen style 101 and above: a filled circle or arc.
void AddRoundSolid(JwwEntities& d, std::uint8_t pen, double r, double start, double sweep, double shape) {
  JwwSolid& s = Push(d.solidRecords, d.solidRecordsN);
  s.att.nPenStyle = pen;
  // Round solids reuse the corner fields: end_x is the radius, end_y the ratio of the axes,
  // DPoint2_y the start angle, DPoint3_x the sweep and DPoint3_y the shape. The centre stays at
  // its default.
  s.end_x = r, s.end_y = 1;
  s.DPoint2_y = start, s.DPoint3_x = sweep, s.DPoint3_y = shape;
}

class JwwExtents : public ::testing::Test {
 protected:
  void SetUp() override { ResetViewValues(); }
  JwwDocument doc;
};

// The box has neither width nor height, so 10 is added all round: 5 - 10 = -5 and 5 + 10 = 15.
TEST_F(JwwExtents, SinglePointIsWidenedByTenAndCopiedToTheDocument) {
  AddTen(doc, 5, 5);
  ComputeExtents(doc);
  ExpectBox({-5, -5, 15, 15});
  EXPECT_EQ(doc.extMinX, -5);
  EXPECT_EQ(doc.extMinY, -5);
  EXPECT_EQ(doc.extMaxX, 15);
  EXPECT_EQ(doc.extMaxY, 15);
}

TEST_F(JwwExtents, FlatBoxIsNotWidened) {
  AddLine(doc, 0, 0, 100, 0);
  ComputeExtents(doc);
  ExpectBox({0, 0, 100, 0});
}

// A coordinate of 2e8 still counts but is cut to 1e8, whereas 1e12 or NaN drops the whole point:
// the 1 beside the NaN would otherwise raise the top from 0 to 1.
TEST_F(JwwExtents, FarPointsAreIgnoredAndTheBoxIsClamped) {
  AddLine(doc, 0, 0, 2e8, -3e8);
  AddTen(doc, 1e12, 0);
  AddTen(doc, std::nan(""), 1);
  ComputeExtents(doc);
  ExpectBox({0, -1e8, 1e8, 0});
}

// The tiny text neither seeds nor adds, so the seed comes from the dimension and the preset box at
// -500 vanishes.
TEST_F(JwwExtents, PlaceholderTextSeedsFromTheDimensionAndAddsNothing) {
  PresetBox({-500, -500, -400, -400});
  ExtendByText(doc, 0, 0, 0.01, 0.01);
  JwwDimension& dim = Push(doc.dimensionRecords, doc.dimensionRecordsN);
  dim.Sen.start_x = 50, dim.Sen.start_y = 60, dim.Sen.end_x = 70, dim.Sen.end_y = 60;
  dim.Moji.start_x = 55, dim.Moji.start_y = 61, dim.Moji.end_x = 65, dim.Moji.end_y = 61;
  dim.Ho1.end_x = -30;  // auxiliary lines count only in SXF mode
  ComputeExtents(doc);
  ExpectBox({50, 60, 70, 61});

  // Ho1 now counts with its end at (-30, 0), which takes the left side to -30 and the bottom from
  // 60 to 0.
  dim.bSxfMode = 1;
  ComputeExtents(doc);
  ExpectBox({-30, 0, 70, 61});
}

// The first text stops the seeding though it gives no seed, so the preset -500 stays. Its own 7 is
// not added either; the second text sets the upper corner to (3, 4).
TEST_F(JwwExtents, ZeroLengthFirstTextSeedsNothing) {
  PresetBox({-500, -500, -400, -400});
  ExtendByText(doc, 7, 7, 7, 7);
  ExtendByText(doc, 1, 2, 3, 4);
  ComputeExtents(doc);
  ExpectBox({-500, -500, 3, 4});
}

TEST_F(JwwExtents, WithoutSeedTheBoxGrowsFromThePreviousOne) {
  JwwSolid& s = Push(doc.solidRecords, doc.solidRecordsN);
  s.start_x = 10, s.start_y = 10, s.end_x = 20, s.end_y = 10;
  s.DPoint2_x = 20, s.DPoint2_y = 20, s.DPoint3_x = 10, s.DPoint3_y = 20;
  ComputeExtents(doc);
  ExpectBox({0, 0, 20, 20});  // a run's first box starts at zero
}

TEST_F(JwwExtents, ImageTextAddsThePictureCorner) {
  ExtendByText(doc, 5, 5, 6, 5, u"^@BMpic.png,40,30");
  ComputeExtents(doc);
  ExpectBox({5, 5, 45, 35});
}

TEST_F(JwwExtents, ArcsAreSampledAndFullEllipsesGiveTheirAxisEnds) {
  JwwArc& arc = Push(doc.arcRecords, doc.arcRecordsN);
  arc.dHankei = 10, arc.dHenpeiRitsu = 0.5;
  arc.radKaishiKaku = 0, arc.radEnkoKaku = std::numbers::pi / 2;
  ComputeExtents(doc);
  ExpectBox({0, 0, 10, 5});

  // The second run seeds afresh, or the 10 of the first would remain. The axis ends lie at 10 ×
  // √0.5 ≈ 7.07, while the true outline reaches √62.5 ≈ 7.91.
  arc.bZenEnFlg = 1;
  arc.radKatamukiKaku = std::numbers::pi / 4;  // the axis ends only: the true outline is wider
  ComputeExtents(doc);
  const double c = std::sqrt(0.5);
  ExpectBox({-10 * c, -10 * c, 10 * c, 10 * c});
}

// An arc whose whole ellipse lies inside the box so far is not sampled; the
// box must come out exactly as if every sample had been added.
TEST_F(JwwExtents, ArcsSkippedInsideTheBoxGiveTheSampledBox) {
  AddLine(doc, -100, -100, 100, 100);
  Box want{-100, -100, 100, 100};
  std::mt19937 random(7);
  const auto uniform = [&random](double lo, double hi) {
    return std::uniform_real_distribution<double>(lo, hi)(random);
  };
  for (int i = 0; i < 2000; ++i) {
    JwwArc& arc = Push(doc.arcRecords, doc.arcRecordsN);
    // Radii may be negative, and a ratio beyond ±1 makes the second axis the longer: radius -20
    // with ratio 2 reaches 40. The longer half axis bounds the ellipse at any tilt, so the centre
    // is placed by it.
    arc.dHankei = uniform(-30, 30), arc.dHenpeiRitsu = uniform(-2.5, 2.5);
    // Close to one edge of the box: just inside, touching or a little beyond.
    const double reach = std::fabs(arc.dHankei) * std::max(1.0, std::fabs(arc.dHenpeiRitsu)) * uniform(0.97, 1.01);
    const double along = uniform(-100, 100);
    // Uses the box as widened so far, so that later arcs also lie near its current edges; i % 4
    // takes right, left, top and bottom in turn.
    const double toEdge[4][2] = {
        {want.maxX - reach, along}, {want.minX + reach, along}, {along, want.maxY - reach}, {along, want.minY + reach}};
    arc.start_x = toEdge[i % 4][0], arc.start_y = toEdge[i % 4][1];
    arc.radKatamukiKaku = uniform(-4, 4), arc.radKaishiKaku = uniform(-7, 7), arc.radEnkoKaku = uniform(-7, 7);
    // These are 73 samples, both ends included. The comparison has no tolerance, so the order of
    // operations matters: dividing by 72 after the multiplication could round differently.
    for (int k = 0; k <= 72; ++k) {
      const WorldPoint p = EllipsePoint(arc.start_x, arc.start_y, arc.dHankei, arc.dHenpeiRitsu, arc.radKatamukiKaku,
                                        arc.radKaishiKaku + k * (arc.radEnkoKaku / 72));
      want = {std::min(want.minX, p.X), std::min(want.minY, p.Y), std::max(want.maxX, p.X), std::max(want.maxY, p.Y)};
    }
  }
  ComputeExtents(doc);
  ExpectBox(want, 0);
  EXPECT_GT(want.maxX, 100);  // some arcs did widen the box
}

// Enough entities for the box to be found by several threads: it must be,
// to the last bit, the box of one walk that adds every point in order,
// with points that are ignored, clamped or widen it late in the arrays.
TEST_F(JwwExtents, ManyEntitiesGiveTheBoxOfOneWalk) {
  std::mt19937 random(34);
  const auto uniform = [&random](double lo, double hi) {
    return std::uniform_real_distribution<double>(lo, hi)(random);
  };
  for (int i = 0; i < 60000; ++i) AddLine(doc, uniform(-1e3, 1e3), uniform(-1e3, 1e3), uniform(-1e3, 1e3), 0);
  doc.lineRecords[45000].end_x = 3e8;                                         // clamped to 1e8
  doc.lineRecords[52000].start_y = std::numeric_limits<double>::quiet_NaN();  // ignored
  doc.lineRecords[58000].end_y = -1e12;                                       // beyond any drawing: ignored
  for (int i = 0; i < 20000; ++i) {
    JwwArc& arc = Push(doc.arcRecords, doc.arcRecordsN);
    arc.start_x = uniform(-1e3, 1e3), arc.start_y = uniform(-1e3, 1e3), arc.dHankei = uniform(1, 60);
    arc.dHenpeiRitsu = 1, arc.radKaishiKaku = uniform(-7, 7), arc.radEnkoKaku = uniform(-7, 7);
  }
  doc.arcRecords[19000].start_y = -5e3;  // an arc that widens the box late
  for (int i = 0; i < 20000; ++i) AddTen(doc, uniform(-2e3, 2e3), uniform(-1e3, 1e3));

  // The reference walk seeds with the first line's start, then adds lines, arcs and points in
  // array order, with 73 samples for an arc.
  ResetViewValues();
  ExtSeed({doc.lineRecords[0].start_x, doc.lineRecords[0].start_y}, 1);
  for (const JwwLine& l : doc.lineRecords) {
    ExtAdd({l.start_x, l.start_y}, 1);
    ExtAdd({l.end_x, l.end_y}, 1);
  }
  for (const JwwArc& a : doc.arcRecords) {
    for (int k = 0; k <= 72; ++k)
      ExtAdd(EllipsePoint(a.start_x, a.start_y, a.dHankei, a.dHenpeiRitsu, a.radKatamukiKaku,
                          a.radKaishiKaku + k * (a.radEnkoKaku / 72)),
             1);
  }
  for (const JwwPoint& t : doc.pointRecords) ExtAdd({t.start_x, t.start_y}, 1);
  const Box want{View.ExtMinX, View.ExtMinY, View.ExtMaxX, View.ExtMaxY};
  // Confirms that the late special entities shaped the reference: the clamped 3e8 on the right
  // and, at the bottom, the moved arc, whose points lie within 60 of -5000.
  EXPECT_EQ(want.maxX, 1e8);
  EXPECT_LT(want.minY, -4900);

  ResetViewValues();
  ComputeExtents(doc);
  ExpectBox(want, 0);
}

// Placed blocks shared out among threads in the same way, with
// placements whose x is not a number (their y still counts) or far away.
TEST_F(JwwExtents, ManyPlacementsGiveTheBoxOfOneWalk) {
  JwwBlockDef& def = Push(doc.blockDefs, doc.blockDefsN);
  def.nNumber = 1;
  // The walk below reads l again, so no more lines may be pushed to this block.
  JwwLine& l = Push(def.mLine, def.mLineN);
  l.end_x = 10, l.end_y = 3;
  std::mt19937 random(34);
  const auto uniform = [&random](double lo, double hi) {
    return std::uniform_real_distribution<double>(lo, hi)(random);
  };
  for (int i = 0; i < 6000; ++i) {
    JwwBlockInsert& insert = Push(doc.blockInsertRecords, doc.blockInsertRecordsN);
    insert.nNumber = 1;
    insert.DPKijunTen_x = uniform(-1e3, 1e3), insert.DPKijunTen_y = uniform(-1e3, 1e3);
    insert.dBairitsuX = insert.dBairitsuY = uniform(0.5, 2);
    insert.radKaitenKaku = uniform(-4, 4);
  }
  doc.blockInsertRecords[4000].DPKijunTen_x = std::numeric_limits<double>::quiet_NaN();
  // The NaN in x leaves y in force, so this placement alone takes the bottom below -6000.
  doc.blockInsertRecords[4000].DPKijunTen_y = -7e3;
  doc.blockInsertRecords[5000].DPKijunTen_x = 5e8;
  doc.BuildBlockTree();
  ASSERT_EQ(doc.blockTree.size(), 6000u);

  // Both runs start from this same zero box, which keeps their results comparable.
  PresetBox({0, 0, 0, 0});
  for (const JwwBlockTreeEntry& entry : doc.blockTree) {
    ExtAddPlaced({l.start_x, l.start_y}, entry, 1);
    ExtAddPlaced({l.end_x, l.end_y}, entry, 1);
  }
  const Box want{View.ExtMinX, View.ExtMinY, View.ExtMaxX, View.ExtMaxY};
  EXPECT_EQ(want.maxX, 1e8);
  EXPECT_LT(want.minY, -6e3);

  PresetBox({0, 0, 0, 0});
  ComputeExtents(doc);
  ExpectBox(want, 0);
}

struct SolidCase {
  const char* name;
  std::uint8_t pen;
  double shape;
  Box box;
};

class RoundSolidExtents : public ::testing::TestWithParam<SolidCase> {};

// An arc of radius 10 from −30° over 60°, beside a point at (0, 0): its ends'
// tangents meet at (10 / cos 30°, 0).
TEST_P(RoundSolidExtents, ShapeDecidesTheExtraPoints) {
  const SolidCase& c = GetParam();
  // The preset lies left of the arc, whose smallest x is 10 × cos 30° ≈ 8.66, so a left side of 3
  // shows that the centre at 0 was not added.
  PresetBox({3, 0, 3, 0});
  JwwDocument doc;
  AddRoundSolid(doc, c.pen, 10, -std::numbers::pi / 6, std::numbers::pi / 3, c.shape);
  ComputeExtents(doc);
  ExpectBox(c.box);
}

// With pen 101, shape 0 adds the centre and -1 the tangents' meeting point at 10 / cos 30° ≈
// 11.55. Shape 100 gives a whole ellipse with pen 111 but not with 121, where y stays within ±10 ×
// sin 30° = ±5.
INSTANTIATE_TEST_SUITE_P(Solids, RoundSolidExtents,
                         ::testing::Values(SolidCase{"SectorAddsItsCentre", 101, 0, {0, -5, 10, 5}},
                                           SolidCase{"SegmentAddsTheTangentsMeetingPoint",
                                                     101,
                                                     -1,
                                                     {3, -5, 10 / std::cos(std::numbers::pi / 6), 5}},
                                           SolidCase{"WholeEllipse", 111, 100, {-10, -10, 10, 10}},
                                           SolidCase{"OtherPensKeepTheSweep", 121, 100, {3, -5, 10, 5}}),
                         [](const ::testing::TestParamInfo<SolidCase>& info) { return info.param.name; });

// The line's end (10, 0) is doubled to (20, 0), turned by 90° to (0, 20) and moved to (100, 120).
TEST_F(JwwExtents, PlacedBlocksFollowTheTreePlacement) {
  PresetBox({100, 100, 100, 100});
  JwwBlockDef& def = Push(doc.blockDefs, doc.blockDefsN);
  def.nNumber = 4;
  JwwLine& l = Push(def.mLine, def.mLineN);
  l.end_x = 10;
  JwwPoint& far = Push(def.mTen, def.mTenN);
  far.start_x = 1e12;  // tested before placement
  JwwBlockInsert& insert = Push(doc.blockInsertRecords, doc.blockInsertRecordsN);
  insert.nNumber = 4;
  insert.DPKijunTen_x = 100, insert.DPKijunTen_y = 100;
  insert.dBairitsuX = insert.dBairitsuY = 2;
  insert.radKaitenKaku = std::numbers::pi / 2;
  doc.BuildBlockTree();
  ComputeExtents(doc);
  ExpectBox({100, 100, 100, 120});
}

// An export's box: every point at its element's factor, a nested block's
// at that of the outermost insert; texts without a place left out; no seed,
// margin or limits of the view.
TEST_F(JwwExtents, ScaledBoxTakesEachElementAtItsFactor) {
  PresetBox({-1, -1, -1, -1});  // not used
  AddLine(doc, 0, 0, 5, 5);     // group 0, factor 100
  ExtendByText(doc, 0, -50000, 0, -50000, u"Printer_Orientation = 0");
  JwwBlockDef& outer = Push(doc.blockDefs, doc.blockDefsN);
  outer.nNumber = 4;
  JwwBlockInsert& nested = Push(outer.mBlock, outer.mBlockN);
  nested.nNumber = 5;
  nested.DPKijunTen_x = 1;
  nested.dBairitsuX = nested.dBairitsuY = 1;
  nested.att.nGLayer = 0;  // inside a block the outermost insert's group counts
  // This push may move the first definition, so outer must be filled before it and not used after
  // it.
  JwwBlockDef& inner = Push(doc.blockDefs, doc.blockDefsN);
  inner.nNumber = 5;
  JwwLine& l = Push(inner.mLine, inner.mLineN);
  l.end_x = 2, l.end_y = 3;
  JwwBlockInsert& insert = Push(doc.blockInsertRecords, doc.blockInsertRecordsN);
  insert.att.nGLayer = 1;  // factor 50
  insert.nNumber = 4;
  insert.DPKijunTen_x = 10, insert.DPKijunTen_y = 10;
  insert.dBairitsuX = insert.dBairitsuY = 1;
  doc.BuildBlockTree();
  // With the nested insert's own group the factor would be 100 and the upper corner 1300 instead
  // of 650.
  const ScaledBox box = ScaledExtents(doc, [](const JwwEntityAttributes& att) { return att.nGLayer == 1 ? 50 : 100; });
  ASSERT_FALSE(box.empty);
  EXPECT_DOUBLE_EQ(box.minX, 0);
  EXPECT_DOUBLE_EQ(box.minY, 0);
  EXPECT_DOUBLE_EQ(box.maxX, 13 * 50.0);  // the inner line's end: 10 + 1 + 2
  EXPECT_DOUBLE_EQ(box.maxY, 13 * 50.0);  // 10 + 3
}

TEST(JwsExtents, TheBasePointIsAlwaysInTheBox) {
  ResetViewValues();
  JwsDocument doc;
  doc.fileHeader.BasePoint_x = -50, doc.fileHeader.BasePoint_y = 20;
  AddLine(doc, 100, 100, 110, 120);
  ComputeExtents(doc);
  ExpectBox({-50, 20, 110, 120});
  EXPECT_EQ(doc.extMaxY, 120);
}

// JWC arcs of radius 10 around the origin; the centre seeds the box.
struct JwcArcCase {
  const char* name;
  // Angles are in degrees; the sweep runs from st up to et and may pass 0.
  float st, et;
  Box box;
};

class JwcArcExtents : public ::testing::TestWithParam<JwcArcCase> {};

TEST_P(JwcArcExtents, AxisPointsInsideTheSweep) {
  const JwcArcCase& c = GetParam();
  ResetViewValues();
  JwcDocument doc;
  JwcArc arc;
  arc.r = 10, arc.h = 1, arc.st = c.st, arc.et = c.et;
  doc.arcRecords.push_back(arc);
  doc.arcRecordsN = 1;
  ComputeExtents(doc);
  ExpectBox(c.box, 1e-4);
}

// About 9.85 and 1.74. As sin 80° = cos 10°, the same two values also serve for ends at 80°, 100°,
// 170° and 260°.
const double kC10 = 10 * std::cos(10 * std::numbers::pi / 180), kS10 = 10 * std::sin(10 * std::numbers::pi / 180);

// An axis point, at a multiple of 90°, counts when the sweep passes it: -190 to -100 is 170° to
// 260°, so it takes in 180° and the left side is -10, while the ends give 1.74 at the top and
// -9.85 at the bottom. 45 and 405 are the same direction and mean a full turn.
INSTANTIATE_TEST_SUITE_P(Arcs, JwcArcExtents,
                         ::testing::Values(JwcArcCase{"From350To10PassesZero", 350, 10, {0, -kS10, 10, kS10}},
                                           JwcArcCase{"From10To80HasOnlyItsEnds", 10, 80, {0, 0, kC10, kC10}},
                                           JwcArcCase{"From80To100PassesNinety", 80, 100, {-kS10, 0, kS10, 10}},
                                           JwcArcCase{"NegativeAnglesPass180", -190, -100, {-10, -kC10, 0, kS10}},
                                           JwcArcCase{"SameEndsIsAWholeEllipse", 45, 405, {-10, -10, 10, 10}}),
                         [](const ::testing::TestParamInfo<JwcArcCase>& info) { return info.param.name; });

// Record 0 serves only as a seed; the added ones start at 1, so a count of 1 takes in (3, 4) and
// leaves out (90, 90).
TEST(JwcExtents, VirtualPointsCountUpToTheHeldNumber) {
  ResetViewValues();
  JwcDocument doc;
  doc.virtualPointRecords[0] = {-7, -7, 0};  // the seed when nothing else exists
  doc.virtualPointRecords[1] = {3, 4, 0};
  doc.virtualPointRecords[2] = {90, 90, 0};  // beyond virtualPointCount
  doc.fileHeader.virtualPointCount = 1;
  JwcText flat;  // zero length: neither seed nor points
  flat.x1 = flat.x2 = 50;
  doc.textRecords.push_back(flat);
  doc.textRecordsN = 1;
  ComputeExtents(doc);
  ExpectBox({0, 0, 3, 4});  // the zero-length text stops the seeding

  // The vector still holds the text: the count, not the vector's size, decides.
  doc.textRecordsN = 0;
  ComputeExtents(doc);
  ExpectBox({-7, -7, 3, 4});
  EXPECT_EQ(doc.extMinX, -7.0f);
}

// The far end gives 10 / 2 = 5. The near end alone would leave the minimum at 1; the seed at the
// origin makes it 0.
TEST(JwkExtents, CoordinatesAreDividedByTheScale) {
  ResetViewValues();
  JwkDocument doc;
  doc.fileHeader.scale = 2;
  doc.lineRecords.push_back(JwcLine{2, 2, 10, 10, 1, 1, 0, 0, 0, 0});
  doc.lineRecordsN = 1;
  ComputeExtents(doc);
  ExpectBox({0, 0, 5, 5});  // seeded with the symbol's origin
  EXPECT_EQ(doc.extMaxX, 5.0f);
}

}  // namespace
}  // namespace renvola
