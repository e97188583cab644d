// Flattening placed blocks, numbering placed definitions, and the numbers the
// writer gives to blocks.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "jww/jww_document.h"

namespace renvola {
namespace {

// Fields of packed records are compared through a copy (+field), never by reference.

JwwBlockInsert Insert(std::uint32_t number, double x, double y, double sx = 1, double sy = 1, double rot = 0) {
  JwwBlockInsert b;
  b.att.nPenStyle = 1;
  b.att.nGLayer = 3;
  b.DPKijunTen_x = x;
  b.DPKijunTen_y = y;
  b.dBairitsuX = sx;
  b.dBairitsuY = sy;
  b.radKaitenKaku = rot;
  b.nNumber = number;
  return b;
}

void Place(JwwDocument& d, const JwwBlockInsert& b) {
  d.blockInsertRecords.push_back(b);
  d.blockInsertRecordsN = static_cast<std::int32_t>(d.blockInsertRecords.size());
}

JwwBlockDef& Define(JwwDocument& d, std::uint32_t number, const std::u16string& name) {
  JwwBlockDef def;
  def.nNumber = number;
  def.strName = name;
  def.att.nGLayer = static_cast<std::uint16_t>(number % 16);
  d.blockDefs.push_back(def);
  d.blockDefsN = static_cast<std::int32_t>(d.blockDefs.size());
  return d.blockDefs.back();
}

void Nest(JwwBlockDef& def, const JwwBlockInsert& b) {
  def.mBlock.push_back(b);
  def.mBlockN = static_cast<std::int32_t>(def.mBlock.size());
}

TEST(BuildBlockTree, RotatedAndScaledInsert) {
  JwwDocument d;
  Place(d, Insert(1, 10, 20, 2, 3, std::numbers::pi / 2));
  d.BuildBlockTree();
  ASSERT_EQ(d.blockTreeN, 1);
  const JwwBlockTreeEntry& e = d.blockTree[0];
  EXPECT_NEAR(e.r1, 0, 1e-12);
  EXPECT_DOUBLE_EQ(e.r2, -3);
  EXPECT_DOUBLE_EQ(e.r3, 2);
  EXPECT_NEAR(e.r4, 0, 1e-12);
  // The local point (1, 0) lands at (10, 22).
  EXPECT_NEAR(e.x + e.r1 * 1 + e.r2 * 0, 10, 1e-12);
  EXPECT_NEAR(e.y + e.r3 * 1 + e.r4 * 0, 22, 1e-12);
  EXPECT_EQ(e.level, 0);
  EXPECT_EQ(e.parent, -1);
  EXPECT_EQ(e.defno, -1);  // no definition has number 1
  EXPECT_EQ(e.name, u"");
  EXPECT_EQ(+e.att.nGLayer, 3);
}

TEST(BuildBlockTree, NestedInsertTakesTheEnclosingTransformAndAttribute) {
  JwwDocument d;
  Nest(Define(d, 1, u"A"), Insert(2, 5, 0));
  Define(d, 2, u"B");
  Place(d, Insert(1, 100, 100, 2, 2));
  d.BuildBlockTree();
  ASSERT_EQ(d.blockTreeN, 2);
  const JwwBlockTreeEntry& child = d.blockTree[1];
  EXPECT_EQ(child.level, 1);
  EXPECT_EQ(child.parent, 0);
  EXPECT_EQ(child.no, 2u);
  EXPECT_EQ(child.defno, 1);
  EXPECT_EQ(child.name, u"B");
  EXPECT_DOUBLE_EQ(child.x, 110);
  EXPECT_DOUBLE_EQ(child.y, 100);
  EXPECT_DOUBLE_EQ(child.r1, 2);
  EXPECT_DOUBLE_EQ(child.r4, 2);
  EXPECT_EQ(+child.att.nGLayer, +d.blockDefs[0].att.nGLayer);  // the attribute of A, not of the nested insert
  EXPECT_TRUE(d.blockDefs[0].ref_flag && d.blockDefs[1].ref_flag);
  EXPECT_EQ(d.placedBlockDefs, 2);
}

TEST(BuildBlockTree, OnlyPlacedDefinitionsAreNumbered) {
  JwwDocument d;
  Define(d, 7, u"a");
  Define(d, 8, u"b");
  Define(d, 9, u"c");
  Place(d, Insert(9, 0, 0));
  d.BuildBlockTree();
  EXPECT_EQ(d.blockDefs[0].ref_no, -1);
  EXPECT_EQ(d.blockDefs[1].ref_no, -1);
  EXPECT_EQ(d.blockDefs[2].ref_no, 0);
  EXPECT_TRUE(d.blockDefs[2].ref_flag);
  EXPECT_EQ(d.placedBlockDefs, 1);
}

TEST(BuildBlockTree, NoInsertsNoTree) {
  JwwDocument d;
  Nest(Define(d, 1, u"a"), Insert(1, 0, 0));
  d.blockDefs[0].ref_flag = true;
  d.blockDefs[0].ref_no = 4;
  d.BuildBlockTree();
  EXPECT_EQ(d.blockTreeN, 0);
  EXPECT_FALSE(d.blockDefs[0].ref_flag);
  EXPECT_EQ(d.blockDefs[0].ref_no, -1);
  EXPECT_EQ(d.placedBlockDefs, 0);
}

TEST(BuildBlockTree, FirstDefinitionWithTheNumberWins) {
  JwwDocument d;
  Define(d, 5, u"first");
  Define(d, 5, u"second");
  Place(d, Insert(5, 0, 0));
  d.BuildBlockTree();
  EXPECT_EQ(d.blockTree[0].defno, 0);
  EXPECT_EQ(d.blockTree[0].name, u"first");
  EXPECT_FALSE(d.blockDefs[1].ref_flag);
}

// A definition that places itself, directly or through another, would expand forever.
TEST(BuildBlockTree, SelfPlacingDefinitionsStayFinite) {
  JwwDocument direct;
  Nest(Define(direct, 1, u"A"), Insert(1, 1, 0));
  Place(direct, Insert(1, 0, 0));
  direct.BuildBlockTree();
  EXPECT_EQ(direct.blockTreeN, 2);  // A, and A inside A, which is not expanded again

  JwwDocument ring;
  Nest(Define(ring, 1, u"A"), Insert(2, 1, 0));
  Nest(Define(ring, 2, u"B"), Insert(1, 1, 0));
  Place(ring, Insert(1, 0, 0));
  ring.BuildBlockTree();
  ASSERT_EQ(ring.blockTreeN, 3);  // A, B inside A, A inside B
  EXPECT_EQ(ring.blockTree[2].defno, 0);
  EXPECT_EQ(ring.blockTree[2].level, 2);
}

// Definitions that each place the next one twice double the placements at
// every level; a small file must not be able to exhaust memory this way.
TEST(BuildBlockTree, DoublingNestingIsBounded) {
  JwwDocument d;
  const int levels = 24;  // 2^24 placements if expanded in full
  for (int i = 0; i < levels; ++i) {
    JwwBlockDef& def = Define(d, static_cast<std::uint32_t>(i), u"L");
    if (i + 1 < levels) {
      Nest(def, Insert(static_cast<std::uint32_t>(i + 1), 0, 0));
      Nest(def, Insert(static_cast<std::uint32_t>(i + 1), 1, 0));
    }
  }
  Place(d, Insert(0, 0, 0));
  d.BuildBlockTree();
  EXPECT_EQ(d.blockTreeN, 1 << 20);  // expansion stops at about a million placements
  EXPECT_EQ(d.blockTree.back().level, 20);
}

TEST(WrittenBlockNumber, AsReadWhenADefinitionHasIt) {
  JwwDocument d;
  Define(d, 7, u"a");
  Define(d, 8, u"b");
  Define(d, 7, u"c");
  EXPECT_EQ(d.WrittenBlockNumber(7), 7u);
  EXPECT_EQ(d.WrittenBlockNumber(8), 8u);
  EXPECT_EQ(d.WrittenBlockNumber(99), 0u);
}

}  // namespace
}  // namespace renvola
