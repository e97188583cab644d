#include "jww/element_count.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <random>
#include <string>

#include "jww/jww_document.h"
#include "support/saturating.h"

namespace renvola {
namespace {

JwwEntityAttributes At(int group, int layer, std::uint8_t penStyle = 1) {
  JwwEntityAttributes a;
  a.nGLayer = static_cast<std::uint16_t>(group);
  a.nLayer = static_cast<std::uint16_t>(layer);
  a.nPenStyle = penStyle;
  return a;
}

template <class T>
void Add(std::vector<T>& v, std::int32_t& n, const JwwEntityAttributes& att) {
  T e{};
  e.att = att;
  v.push_back(e);
  n = static_cast<std::int32_t>(v.size());
}

void AddTen(std::vector<JwwPoint>& v, std::int32_t& n, const JwwEntityAttributes& att, bool temporary) {
  JwwPoint t;
  t.att = att;
  t.bKariten = temporary ? 1 : 0;
  v.push_back(t);
  n = static_cast<std::int32_t>(v.size());
}

void AddInsert(JwwEntities& d, const JwwEntityAttributes& att, std::uint32_t number) {
  JwwBlockInsert b;
  b.att = att;
  b.dBairitsuX = b.dBairitsuY = 1;
  b.nNumber = number;
  d.blockInsertRecords.push_back(b);
  d.blockInsertRecordsN = static_cast<std::int32_t>(d.blockInsertRecords.size());
}

JwwBlockDef& AddDef(JwwEntities& d, std::uint32_t number) {
  JwwBlockDef def;
  def.nNumber = number;
  d.blockDefs.push_back(def);
  d.blockDefsN = static_cast<std::int32_t>(d.blockDefs.size());
  return d.blockDefs.back();
}

TEST(JwwElementCount, TopLevelKindsOnGroupAndLayer) {
  JwwDocument d;
  Add(d.lineRecords, d.lineRecordsN, At(2, 1));
  Add(d.lineRecords, d.lineRecordsN, At(2, 3));
  Add(d.lineRecords, d.lineRecordsN, At(3, 1));
  Add(d.arcRecords, d.arcRecordsN, At(2, 1));
  AddTen(d.pointRecords, d.pointRecordsN, At(2, 1), false);
  AddTen(d.pointRecords, d.pointRecordsN, At(2, 1), true);
  AddTen(d.pointRecords, d.pointRecordsN, At(2, 1), true);
  Add(d.textRecords, d.textRecordsN, At(2, 1));
  Add(d.dimensionRecords, d.dimensionRecordsN, At(2, 1));
  d.dimensionRecords[0].Sen.att = At(5, 5);  // a dimension counts once, by its own attribute
  Add(d.solidRecords, d.solidRecordsN, At(2, 1));
  AddInsert(d, At(2, 1), 9);  // no definition 9: counted as an insert, nothing placed
  d.BuildBlockTree();

  const JwwElementCounts layer = CountLayerElements(d, 2, 1);
  EXPECT_EQ(layer.lines, 1u);
  EXPECT_EQ(layer.arcs, 1u);
  EXPECT_EQ(layer.points, 1u);
  EXPECT_EQ(layer.temporaryPoints, 2u);  // temporary points apart from the others
  EXPECT_EQ(layer.texts, 1u);
  EXPECT_EQ(layer.dimensions, 1u);
  EXPECT_EQ(layer.solids, 1u);
  EXPECT_EQ(layer.blockInserts, 1u);
  EXPECT_EQ(layer.Elements(), 9u);
  EXPECT_EQ(layer.BlockElements(), 0u);

  EXPECT_EQ(CountLayerElements(d, 2, -1).lines, 2u);
  EXPECT_EQ(CountLayerElements(d, -1, 1).lines, 2u);
  EXPECT_EQ(CountLayerElements(d, -1, -1).Elements(), 11u);
  EXPECT_EQ(CountLayerElements(d, 5, -1).Elements(), 0u);
}

TEST(JwwElementCount, CountsNeverReachPastTheArrays) {
  JwwDocument d;
  Add(d.lineRecords, d.lineRecordsN, At(0, 0));
  d.lineRecordsN = 5;  // claims more than held
  d.arcRecordsN = 3;   // claims records that do not exist
  d.pointRecordsN = -2;
  EXPECT_EQ(CountLayerElements(d, -1, -1).Elements(), 1u);
}

// Enough records for the counting to be shared out among threads: every
// slot must hold what one walk over the records gives it.
TEST(JwwElementCount, ManyRecordsCountAsInOneWalk) {
  JwwDocument d;
  std::mt19937 random(34);
  const auto anySlot = [&random] { return At(static_cast<int>(random() % 17), static_cast<int>(random() % 16)); };
  JwwLayerCounts want;
  for (int i = 0; i < 120000; ++i) {
    const JwwEntityAttributes att = anySlot();
    JwwElementCounts& slot = want.At(att.nGLayer, att.nLayer);
    switch (random() % 5) {
      case 0:
        Add(d.arcRecords, d.arcRecordsN, att), ++slot.arcs;
        break;
      case 1: {
        const bool temporary = random() % 2 == 0;
        AddTen(d.pointRecords, d.pointRecordsN, att, temporary);
        ++(temporary ? slot.temporaryPoints : slot.points);
        break;
      }
      case 2:
        AddInsert(d, att, 99), ++slot.blockInserts;  // no definition has the number
        break;
      default:
        Add(d.lineRecords, d.lineRecordsN, att), ++slot.lines;
    }
  }
  d.BuildBlockTree();
  const JwwLayerCounts got = CountJwwLayerElements(d);
  for (std::size_t i = 0; i < want.slot.size(); ++i) {
    EXPECT_EQ(got.slot[i].lines, want.slot[i].lines) << i;
    EXPECT_EQ(got.slot[i].arcs, want.slot[i].arcs) << i;
    EXPECT_EQ(got.slot[i].points, want.slot[i].points) << i;
    EXPECT_EQ(got.slot[i].temporaryPoints, want.slot[i].temporaryPoints) << i;
    EXPECT_EQ(got.slot[i].blockInserts, want.slot[i].blockInserts) << i;
  }
}

// A definition of 4 lines (on layers of their own), a point, a temporary point
// and a nested insert, placed three times on group 1 layer 2.
JwwDocument ThreeInserts(std::uint8_t insertPenStyle) {
  JwwDocument d;
  JwwBlockDef& def = AddDef(d, 7);
  for (int i = 0; i < 4; ++i) Add(def.mLine, def.mLineN, At(6, i));
  AddTen(def.mTen, def.mTenN, At(6, 0), false);
  AddTen(def.mTen, def.mTenN, At(6, 0), true);
  Add(def.mBlock, def.mBlockN, At(6, 0));
  def.mBlock[0].nNumber = 8;
  def.mBlock[0].dBairitsuX = def.mBlock[0].dBairitsuY = 1;
  JwwBlockDef& inner = AddDef(d, 8);
  Add(inner.mMoji, inner.mMojiN, At(6, 9));
  inner.att = At(4, 4);
  d.blockDefs[0].att = At(3, 3, insertPenStyle);  // the attribute nested placements take
  for (int i = 0; i < 3; ++i) AddInsert(d, At(1, 2, insertPenStyle), 7);
  d.BuildBlockTree();
  return d;
}

TEST(JwwElementCount, PlacedElementsStandOnTheirPlacement) {
  const JwwDocument d = ThreeInserts(1);
  ASSERT_EQ(d.blockTreeN, 6);  // three inserts, each with one nested placement
  const JwwElementCounts c = CountLayerElements(d, 1, -1);
  EXPECT_EQ(c.blockInserts, 3u);
  EXPECT_EQ(c.placedLines, 12u);
  EXPECT_EQ(c.placedPoints, 3u);
  EXPECT_EQ(c.placedTemporaryPoints, 3u);
  EXPECT_EQ(c.placedTexts, 0u);  // the nested text stands on its own placement (group 3)
  EXPECT_EQ(CountLayerElements(d, 1, 2).placedLines, 12u);
  EXPECT_EQ(CountLayerElements(d, 1, 0).BlockElements(), 0u);
  EXPECT_EQ(CountLayerElements(d, 3, 3).placedTexts, 3u);
  EXPECT_EQ(CountLayerElements(d, 6, -1).BlockElements(), 0u);  // the definitions' own layers do not count
}

TEST(JwwElementCount, PlacementWithOwnLayerBitTestsTheElements) {
  const JwwDocument d = ThreeInserts(0x41);
  EXPECT_EQ(CountLayerElements(d, 1, -1).BlockElements(), 0u);
  const JwwElementCounts g6 = CountLayerElements(d, 6, -1);
  EXPECT_EQ(g6.placedLines, 12u);
  EXPECT_EQ(g6.placedPoints, 3u);
  EXPECT_EQ(g6.placedTemporaryPoints, 3u);
  EXPECT_EQ(g6.placedTexts, 3u);  // nested placements carry the bit too
  EXPECT_EQ(CountLayerElements(d, 6, 2).placedLines, 3u);
}

TEST(JwwElementCount, GroupNumbersBeyondFifteenCountOnlyInTheSumsOverAnyGroup) {
  JwwDocument d;
  Add(d.lineRecords, d.lineRecordsN, At(300, 2));  // a damaged file: no such group
  Add(d.lineRecords, d.lineRecordsN, At(2, 2));
  Add(d.arcRecords, d.arcRecordsN, At(2, 99));  // nor such a layer
  const JwwLayerCounts t = CountJwwLayerElements(d);
  EXPECT_EQ(t.Sum(-1, -1).Elements(), 3u);
  EXPECT_EQ(t.Sum(-1, 2).Elements(), 2u);
  EXPECT_EQ(t.Sum(2, -1).Elements(), 2u);
  EXPECT_EQ(t.Sum(2, 2).Elements(), 1u);
  EXPECT_EQ(t.Sum(15, -1).Elements(), 0u);
  EXPECT_EQ(t.Sum(16, -1).Elements(), 0u);  // only -1..15 are asked for
  EXPECT_EQ(t.Sum(-2, 2).Elements(), 0u);
}

// Definition C holds `lines` lines on group 6, B places C `fanOut` times, A
// places B `fanOut` times, and one insert of A lies on group 1 layer 2: the
// lines of C are placed fanOut² times. With `ownLayers` the placements of C
// keep the lines' own layers.
JwwDocument NestedFanOut(int fanOut, int lines, bool ownLayers) {
  JwwDocument d;
  JwwBlockDef& a = AddDef(d, 1);
  for (int i = 0; i < fanOut; ++i) Add(a.mBlock, a.mBlockN, At(0, 0));
  for (JwwBlockInsert& b : a.mBlock) b.nNumber = 2, b.dBairitsuX = b.dBairitsuY = 1;
  JwwBlockDef& b = AddDef(d, 2);
  b.att = At(1, 2, ownLayers ? 0x41 : 1);  // what the placements of C stand on
  for (int i = 0; i < fanOut; ++i) Add(b.mBlock, b.mBlockN, At(0, 0));
  for (JwwBlockInsert& c : b.mBlock) c.nNumber = 3, c.dBairitsuX = c.dBairitsuY = 1;
  JwwBlockDef& c = AddDef(d, 3);
  for (int i = 0; i < lines; ++i) Add(c.mLine, c.mLineN, At(6, i % 16));
  d.blockDefs[0].att = At(1, 2);
  AddInsert(d, At(1, 2), 1);
  d.BuildBlockTree();
  return d;
}

// Counts that would pass 2^32 in 32-bit counters come out whole.
TEST(JwwElementCount, NestedPlacementsCountPastThirtyTwoBits) {
  constexpr int kFanOut = 256, kLines = 65552;
  constexpr std::uint64_t kPlaced = std::uint64_t{kFanOut} * kFanOut * kLines;
  static_assert(kPlaced > (std::uint64_t{1} << 32));
  {
    const JwwLayerCounts t = CountJwwLayerElements(NestedFanOut(kFanOut, kLines, false));
    EXPECT_EQ(t.Sum(1, 2).placedLines, kPlaced);
    EXPECT_EQ(t.Sum(-1, -1).Total(), kPlaced + 1);  // and the insert of A
  }
  const JwwLayerCounts t = CountJwwLayerElements(NestedFanOut(kFanOut, kLines, true));
  EXPECT_EQ(t.Sum(1, -1).BlockElements(), 0u);
  EXPECT_EQ(t.Sum(6, -1).placedLines, kPlaced);
  EXPECT_EQ(t.Sum(6, 0).placedLines, std::uint64_t{kFanOut} * kFanOut * ((kLines + 15) / 16));
}

TEST(JwwElementCount, CountersStopAtTheirLargestValue) {
  JwwElementCounts c;
  c.lines = 3;
  c.placedTexts = kCountMax - 1;
  const JwwElementCounts big = c.Times(std::uint64_t{1} << 62);
  EXPECT_EQ(big.lines, 3 * (std::uint64_t{1} << 62));
  EXPECT_EQ(big.placedTexts, kCountMax);
  JwwElementCounts sum = big;
  sum += big;
  EXPECT_EQ(sum.lines, kCountMax);
  EXPECT_EQ(sum.Total(), kCountMax);
}

// The counts as every group and layer was counted before the one-pass
// table: one walk per question, straight from the arrays.
JwwElementCounts CountedOneByOne(const JwwEntities& d, int lay1, int lay2) {
  const auto on = [&](const JwwEntityAttributes& a) {
    return (lay1 == -1 || a.nGLayer == lay1) && (lay2 == -1 || a.nLayer == lay2);
  };
  JwwElementCounts c;
  const auto kinds = [&](const ConstEntityArrays& a, const auto& test, JwwElementCounts& n, bool placed) {
    std::uint64_t* k[7] = {placed ? &n.placedLines : &n.lines,   placed ? &n.placedArcs : &n.arcs,
                           placed ? &n.placedPoints : &n.points, placed ? &n.placedTemporaryPoints : &n.temporaryPoints,
                           placed ? &n.placedTexts : &n.texts,   placed ? &n.placedDimensions : &n.dimensions,
                           placed ? &n.placedSolids : &n.solids};
    for (int i = 0; i < a.countOf(kJwwLine); ++i) *k[0] += test(a.line[i].att);
    for (int i = 0; i < a.countOf(kJwwArc); ++i) *k[1] += test(a.enko[i].att);
    for (int i = 0; i < a.countOf(kJwwPoint); ++i) *k[a.ten[i].bKariten == 1 ? 3 : 2] += test(a.ten[i].att);
    for (int i = 0; i < a.countOf(kJwwText); ++i) *k[4] += test(a.moji[i].att);
    for (int i = 0; i < a.countOf(kJwwDimension); ++i) *k[5] += test(a.sunpo[i].att);
    for (int i = 0; i < a.countOf(kJwwSolid); ++i) *k[6] += test(a.solid[i].att);
  };
  const std::int32_t n1 = 0;
  const ConstEntityArrays top = DrawingArrays(d, n1);
  kinds(top, on, c, false);
  for (int i = 0; i < top.countOf(kJwwBlockInsert); ++i) c.blockInserts += on(top.block[i].att);
  for (int k = 0; k < d.blockTreeN; ++k) {
    const JwwBlockTreeEntry& e = d.blockTree[k];
    if (e.defno < 0) continue;
    const bool placedOn = on(e.att);
    const auto test = [&](const JwwEntityAttributes& a) { return (e.att.nPenStyle & 0x40) ? on(a) : placedOn; };
    kinds(DefArrays(d.blockDefs[e.defno]), test, c, true);
  }
  return c;
}

void ExpectSameAsOneByOne(const JwwEntities& d) {
  const JwwLayerCounts t = CountJwwLayerElements(d);
  for (int g = -1; g < 16; ++g) {
    for (int l = -1; l < 16; ++l) {
      const JwwElementCounts want = CountedOneByOne(d, g, l), got = t.Sum(g, l);
      ASSERT_EQ(std::memcmp(&want, &got, sizeof want), 0) << "group " << g << " layer " << l;
    }
  }
}

TEST(JwwElementCount, TableGivesTheCountsOfOneWalkPerQuestion) {
  ExpectSameAsOneByOne(ThreeInserts(1));
  ExpectSameAsOneByOne(ThreeInserts(0x41));
  for (const char* file : {"drawing-v600-a.jww", "drawing-v600-b.jww", "nested-blocks-v700.jww"}) {
    const std::string path = std::string(RENVOLA_REAL_SAMPLES) + "/" + file;
    if (!std::filesystem::exists(path)) continue;
    JwwDocument d;
    ASSERT_TRUE(d.ReadFile(path)) << file;
    SCOPED_TRACE(file);
    ExpectSameAsOneByOne(d);
  }
}

}  // namespace
}  // namespace renvola
