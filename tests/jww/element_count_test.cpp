#include "jww/element_count.h"

#include <gtest/gtest.h>

#include "jww/jww_data.h"

namespace renvola {
namespace {

TEntJwwAttr At(int group, int layer, std::uint8_t penStyle = 1) {
  TEntJwwAttr a;
  a.nGLayer = static_cast<std::uint16_t>(group);
  a.nLayer = static_cast<std::uint16_t>(layer);
  a.nPenStyle = penStyle;
  return a;
}

template <class T>
void Add(std::vector<T>& v, std::int32_t& n, const TEntJwwAttr& att) {
  T e{};
  e.att = att;
  v.push_back(e);
  n = static_cast<std::int32_t>(v.size());
}

void AddTen(std::vector<TEntJwwTen>& v, std::int32_t& n, const TEntJwwAttr& att, bool temporary) {
  TEntJwwTen t;
  t.att = att;
  t.bKariten = temporary ? 1 : 0;
  v.push_back(t);
  n = static_cast<std::int32_t>(v.size());
}

void AddInsert(TJwwEntities& d, const TEntJwwAttr& att, std::uint32_t number) {
  TEntJwwBlock b;
  b.att = att;
  b.dBairitsuX = b.dBairitsuY = 1;
  b.nNumber = number;
  d.EntBlock.push_back(b);
  d.EntBlockN = static_cast<std::int32_t>(d.EntBlock.size());
}

TEntJwwBlockDef& AddDef(TJwwEntities& d, std::uint32_t number) {
  TEntJwwBlockDef def;
  def.nNumber = number;
  d.EntBlockDef.push_back(def);
  d.EntBlockDefN = static_cast<std::int32_t>(d.EntBlockDef.size());
  return d.EntBlockDef.back();
}

TEST(JwwElementCount, TopLevelKindsOnGroupAndLayer) {
  TJwwData d;
  Add(d.EntLine, d.EntLineN, At(2, 1));
  Add(d.EntLine, d.EntLineN, At(2, 3));
  Add(d.EntLine, d.EntLineN, At(3, 1));
  Add(d.EntEnko, d.EntEnkoN, At(2, 1));
  AddTen(d.EntTen, d.EntTenN, At(2, 1), false);
  AddTen(d.EntTen, d.EntTenN, At(2, 1), true);
  AddTen(d.EntTen, d.EntTenN, At(2, 1), true);
  Add(d.EntMoji, d.EntMojiN, At(2, 1));
  Add(d.EntSunpo, d.EntSunpoN, At(2, 1));
  d.EntSunpo[0].Sen.att = At(5, 5);  // a dimension counts once, by its own attribute
  Add(d.EntSolid, d.EntSolidN, At(2, 1));
  AddInsert(d, At(2, 1), 9);  // no definition 9: counted as an insert, nothing placed
  d.MakeBlockTree();

  const JwwElementCounts layer = GetElementNum(d, 2, 1);
  EXPECT_EQ(layer.n1, 1);
  EXPECT_EQ(layer.n2, 1);
  EXPECT_EQ(layer.n3, 1);
  EXPECT_EQ(layer.n4, 2);  // temporary points apart from the others
  EXPECT_EQ(layer.n5, 1);
  EXPECT_EQ(layer.n6, 1);
  EXPECT_EQ(layer.n7, 1);
  EXPECT_EQ(layer.n8, 1);
  EXPECT_EQ(layer.Elements(), 9);
  EXPECT_EQ(layer.BlockElements(), 0);

  EXPECT_EQ(GetElementNum(d, 2, -1).n1, 2);
  EXPECT_EQ(GetElementNum(d, -1, 1).n1, 2);
  EXPECT_EQ(GetElementNum(d, -1, -1).Elements(), 11);
  EXPECT_EQ(GetElementNum(d, 5, -1).Elements(), 0);
}

TEST(JwwElementCount, CountsNeverReachPastTheArrays) {
  TJwwData d;
  Add(d.EntLine, d.EntLineN, At(0, 0));
  d.EntLineN = 5;   // claims more than held
  d.EntEnkoN = 3;   // claims records that do not exist
  d.EntTenN = -2;
  EXPECT_EQ(GetElementNum(d, -1, -1).Elements(), 1);
}

// A definition of 4 lines (on layers of their own), a point, a temporary point
// and a nested insert, placed three times on group 1 layer 2.
TJwwData ThreeInserts(std::uint8_t insertPenStyle) {
  TJwwData d;
  TEntJwwBlockDef& def = AddDef(d, 7);
  for (int i = 0; i < 4; ++i) Add(def.mLine, def.mLineN, At(6, i));
  AddTen(def.mTen, def.mTenN, At(6, 0), false);
  AddTen(def.mTen, def.mTenN, At(6, 0), true);
  Add(def.mBlock, def.mBlockN, At(6, 0));
  def.mBlock[0].nNumber = 8;
  def.mBlock[0].dBairitsuX = def.mBlock[0].dBairitsuY = 1;
  TEntJwwBlockDef& inner = AddDef(d, 8);
  Add(inner.mMoji, inner.mMojiN, At(6, 9));
  inner.att = At(4, 4);
  d.EntBlockDef[0].att = At(3, 3, insertPenStyle);  // the attribute nested placements take
  for (int i = 0; i < 3; ++i) AddInsert(d, At(1, 2, insertPenStyle), 7);
  d.MakeBlockTree();
  return d;
}

TEST(JwwElementCount, PlacedElementsStandOnTheirPlacement) {
  const TJwwData d = ThreeInserts(1);
  ASSERT_EQ(d.EntBlockTreeN, 6);  // three inserts, each with one nested placement
  const JwwElementCounts c = GetElementNum(d, 1, -1);
  EXPECT_EQ(c.n8, 3);
  EXPECT_EQ(c.n1a, 12);
  EXPECT_EQ(c.n3a, 3);
  EXPECT_EQ(c.n4a, 3);
  EXPECT_EQ(c.n5a, 0);  // the nested text stands on its own placement (group 3)
  EXPECT_EQ(GetElementNum(d, 1, 2).n1a, 12);
  EXPECT_EQ(GetElementNum(d, 1, 0).BlockElements(), 0);
  EXPECT_EQ(GetElementNum(d, 3, 3).n5a, 3);
  EXPECT_EQ(GetElementNum(d, 6, -1).BlockElements(), 0);  // the definitions' own layers do not count
}

TEST(JwwElementCount, PlacementWithOwnLayerBitTestsTheElements) {
  const TJwwData d = ThreeInserts(0x41);
  EXPECT_EQ(GetElementNum(d, 1, -1).BlockElements(), 0);
  const JwwElementCounts g6 = GetElementNum(d, 6, -1);
  EXPECT_EQ(g6.n1a, 12);
  EXPECT_EQ(g6.n3a, 3);
  EXPECT_EQ(g6.n4a, 3);
  EXPECT_EQ(g6.n5a, 3);  // nested placements carry the bit too
  EXPECT_EQ(GetElementNum(d, 6, 2).n1a, 3);
}

}  // namespace
}  // namespace renvola
