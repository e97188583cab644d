// Moving a layer group or a layer of a JWW document: exactly the group and
// layer fields the move names change, everything else stays bit for bit.
#include "app/core/jww_move.h"

#include <gtest/gtest.h>

#include "common/jww_compare.h"
#include "jww/jww_document.h"
#include "jww_fixtures.h"

namespace renvola {
namespace {

// Fields of packed records are compared through a copy (+field), never by reference.

using namespace jww_test;

// The test's own statement of the rule, applied to every attribute a move covers.
void Rule(JwwEntityAttributes& a, const LayerMove& m) {
  if (a.nGLayer != m.fromGroup) return;
  if (m.fromLayer != -1 && a.nLayer != m.fromLayer) return;
  a.nGLayer = static_cast<std::uint16_t>(m.toGroup);
  if (m.toLayer != -1) a.nLayer = static_cast<std::uint16_t>(m.toLayer);
}

template <class T>
void RuleAll(std::vector<T>& v, const LayerMove& m) {
  for (T& r : v) Rule(r.att, m);
}

void RuleDims(std::vector<JwwDimension>& v, int jwVer, const LayerMove& m) {
  for (JwwDimension& s : v) {
    Rule(s.att, m);
    Rule(s.Sen.att, m);
    Rule(s.Moji.att, m);
    if (jwVer >= 420) {
      for (JwwEntityAttributes* a : {&s.Ho1.att, &s.Ho2.att, &s.Te1.att, &s.Te2.att, &s.Kt1.att, &s.Kt2.att})
        Rule(*a, m);
    }
  }
}

JwwDocument Expected(JwwDocument d, const LayerMove& m) {
  const int v = d.fileHeader.jwVer;
  RuleAll(d.lineRecords, m), RuleAll(d.arcRecords, m), RuleAll(d.pointRecords, m), RuleAll(d.textRecords, m);
  RuleDims(d.dimensionRecords, v, m);
  RuleAll(d.solidRecords, m), RuleAll(d.blockInsertRecords, m);
  for (JwwBlockDef& def : d.blockDefs) {
    Rule(def.att, m);
    RuleAll(def.mLine, m), RuleAll(def.mEnko, m), RuleAll(def.mTen, m), RuleAll(def.mMoji, m);
    RuleDims(def.mSunpo, v, m);
    RuleAll(def.mSolid, m), RuleAll(def.mBlock, m);
  }
  RuleAll(d.blockTree, m);
  if (m.fromLayer == -1) {
    d.layerGroups[m.toGroup].aStrGLayName = d.layerGroups[m.fromGroup].aStrGLayName;
    d.layerGroups[m.fromGroup].aStrGLayName.clear();
  } else {
    d.layerTable[m.toGroup * 16 + m.toLayer].aStrLayName = d.layerTable[m.fromGroup * 16 + m.fromLayer].aStrLayName;
    d.layerTable[m.fromGroup * 16 + m.fromLayer].aStrLayName.clear();
  }
  return d;
}

struct MoveCase {
  const char* name;
  int ver;
  LayerMove move;
};

class JwwMoveTest : public ::testing::TestWithParam<MoveCase> {};

TEST_P(JwwMoveTest, ChangesOnlyTheNamedFields) {
  const EveryKindFile f(GetParam().ver);
  JwwDocument d;
  ASSERT_TRUE(d.ReadData(f.bytes(), "x.jww"));
  const LayerMove& m = GetParam().move;
  const JwwDocument want = Expected(d, m);
  MoveJwwLayers(d, m);
  testing_support::ExpectSameJww(want, d);
}

INSTANTIATE_TEST_SUITE_P(Moves, JwwMoveTest,
                         ::testing::Values(MoveCase{"Group7to5_v351", 351, {7, -1, 5, -1}},
                                           MoveCase{"Group7to5_v600", 600, {7, -1, 5, -1}},
                                           MoveCase{"Group4to11_v600", 600, {4, -1, 11, -1}},
                                           MoveCase{"Layer7_9to3_0_v351", 351, {7, 9, 3, 0}},
                                           MoveCase{"Layer7_9to3_0_v700", 700, {7, 9, 3, 0}},
                                           MoveCase{"Layer2_1to2_15_v600", 600, {2, 1, 2, 15}},
                                           MoveCase{"Group15to0_v600", 600, {15, -1, 0, -1}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The same facts stated element by element, for the cases the rule singles out.
TEST(JwwMove, DimensionSubRecordsMoveFromVersion420On) {
  for (int v : {351, 600}) {
    const EveryKindFile f(v);
    JwwDocument d;
    ASSERT_TRUE(d.ReadData(f.bytes(), "x.jww"));
    MoveJwwLayers(d, LayerMove::Layer(7, 9, 3, 0));
    const JwwDimension& s = d.dimensionRecords[1];  // the SXF dimension, on layer (7, 9)
    EXPECT_EQ(+s.att.nGLayer, 3);
    EXPECT_EQ(+s.Sen.att.nLayer, 0);
    EXPECT_EQ(+s.Moji.att.nGLayer, 3);
    if (v >= 420) {
      EXPECT_EQ(+s.Ho1.att.nGLayer, 3);
      EXPECT_EQ(+s.Ho2.att.nGLayer, 7);  // on layer 10: stays
      EXPECT_EQ(+s.Kt1.att.nLayer, 11);
      EXPECT_EQ(+s.Kt2.att.nGLayer, 8);
    } else {
      // Below 420 the six copies of the dimension's attribute keep it as read.
      for (const JwwEntityAttributes* a : {&s.Ho1.att, &s.Ho2.att, &s.Te1.att, &s.Te2.att, &s.Kt1.att, &s.Kt2.att}) {
        EXPECT_EQ(+a->nGLayer, 7);
        EXPECT_EQ(+a->nLayer, 9);
      }
    }
    // A dimension whose text lies on another group: only the parts on the source move.
    MoveJwwLayers(d, LayerMove::Group(7, 1));
    EXPECT_EQ(+d.dimensionRecords[0].att.nGLayer, 1);
    EXPECT_EQ(+d.dimensionRecords[0].Moji.att.nGLayer, 8);
  }
}

TEST(JwwMove, DefinitionContentsAndInsertsMoveByTheirOwnAttributes) {
  const EveryKindFile f(600);
  JwwDocument d;
  ASSERT_TRUE(d.ReadData(f.bytes(), "x.jww"));
  // Group 4 holds definitions A and B and their contents; the insert of A lies on group 3.
  MoveJwwLayers(d, LayerMove::Group(4, 6));
  EXPECT_EQ(+d.blockDefs[0].att.nGLayer, 6);
  EXPECT_EQ(+d.blockDefs[0].mLine[0].att.nGLayer, 6);
  EXPECT_EQ(+d.blockDefs[0].mBlock[0].att.nGLayer, 6);
  EXPECT_EQ(+d.blockInsertRecords[0].att.nGLayer, 3);
  EXPECT_EQ(+d.blockTree[0].att.nGLayer, 3);
  EXPECT_EQ(+d.blockTree[2].att.nGLayer, 6);  // the nested placement carries A's attribute
  MoveJwwLayers(d, LayerMove::Group(3, 9));
  EXPECT_EQ(+d.blockInsertRecords[0].att.nGLayer, 9);
  EXPECT_EQ(+d.blockTree[0].att.nGLayer, 9);
  EXPECT_EQ(+d.blockDefs[0].att.nGLayer, 6);
}

TEST(JwwMove, NamesMoveAndOverwrite) {
  const EveryKindFile f(600);
  JwwDocument d;
  ASSERT_TRUE(d.ReadData(f.bytes(), "x.jww"));
  MoveJwwLayers(d, LayerMove::Group(2, 5));
  EXPECT_EQ(d.layerGroups[2].aStrGLayName, u"");
  EXPECT_EQ(d.layerGroups[5].aStrGLayName, u"G2");
  MoveJwwLayers(d, LayerMove::Group(2, 6));  // an empty source name empties the target's
  EXPECT_EQ(d.layerGroups[6].aStrGLayName, u"");
  MoveJwwLayers(d, LayerMove::Layer(1, 3, 4, 0));
  EXPECT_EQ(d.layerTable[19].aStrLayName, u"");
  EXPECT_EQ(d.layerTable[64].aStrLayName, u"L13");
  EXPECT_EQ(d.layerTable[1 * 16 + 4].aStrLayName, u"L14");
}

TEST(JwwMove, DocumentWithoutTablesMovesItsElementsOnly) {
  JwwDocument d;
  JwwLine l;
  l.att.nGLayer = 2;
  d.lineRecords.push_back(l);
  d.lineRecordsN = 1;
  MoveJwwLayers(d, LayerMove::Group(2, 5));
  EXPECT_EQ(+d.lineRecords[0].att.nGLayer, 5);
}

}  // namespace
}  // namespace renvola
