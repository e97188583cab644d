/*
 * Checks how layer moves re-home the elements of JWC drawings and JWK symbols, and how elements
 * are counted per group and layer. Each test builds a file from a fixture, reads it into a
 * document, applies moves to that document in place and compares the layer bytes and names it then
 * holds. A layer byte carries the group in its high four bits and the layer in its low four, so
 * 0x37 is layer 7 of group 3.
 */
#include "app/core/jwc_move.h"

#include <gtest/gtest.h>

#include "jwc_fixtures.h"

namespace renvola {
namespace {

using namespace jwc_test;

// EXPECT_TRUE is used because gtest's ASSERT macros need a function returning void. A failed read
// is reported, but the calling test still goes on with the document.
JwcDocument RichDoc() {
  JwcDocument d;
  EXPECT_TRUE(d.ReadFile(WriteTemp("move.jwc", testing_support::BuildJwc(RichJwc()))));
  return d;
}

// Layer bytes of every element in traversal order, virtual points 1-3 included.
std::vector<int> Lays(const JwcDocument& d) {
  std::vector<int> lays;
  for (const auto& e : d.lineRecords) lays.push_back(e.lay);
  for (const auto& e : d.arcRecords) lays.push_back(e.lay);
  for (const auto& e : d.pointRecords) lays.push_back(e.lay);
  for (int i = 1; i <= 3; ++i) lays.push_back(d.virtualPointRecords[i].lay);
  for (const auto& e : d.textRecords) lays.push_back(e.lay);
  return lays;
}

TEST(MoveJwcLayers, GroupMoveRehomesEveryKindAndMovesTheName) {
  JwcDocument d = RichDoc();
  //                  lines       arcs              points      vten 1-3          texts
  ASSERT_EQ(Lays(d), (std::vector<int>{0x37, 0x21, 0x37, 0x05, 0xF0, 0x37, 0xFF, 0x12, 0x37, 0x00, 0x37, 0x10}));
  // The target group gets a name first, so the check below shows that the move replaces it and
  // does not just fill an empty one.
  d.layerGroups[10].name = u"old";
  const JwcLine before = d.lineRecords[0];
  // The group digit changes and the layer digit stays: 0x37 becomes (10 << 4) | 7 = 0xA7. Bytes of
  // other groups, such as 0x21 and 0xF0, must come through unchanged.
  MoveJwcLayers(d, LayerMove::Group(3, 10));
  EXPECT_EQ(Lays(d), (std::vector<int>{0xA7, 0x21, 0xA7, 0x05, 0xF0, 0xA7, 0xFF, 0x12, 0xA7, 0x00, 0xA7, 0x10}));
  EXPECT_EQ(d.layerGroups[10].name, u"通り芯");
  EXPECT_EQ(d.layerGroups[3].name, u"");
  EXPECT_EQ(d.layerTable[0x37].name, u"壁");  // a group move leaves layer names
  EXPECT_EQ(d.lineRecords[0].x2, before.x2);
  EXPECT_EQ(d.lineRecords[0].flg3, before.flg3);
}

TEST(MoveJwcLayers, LayerMoveInsideAGroupAndAcrossGroups) {
  JwcDocument d = RichDoc();
  // The arguments are source group, source layer, target group, target layer. The layer name goes
  // along from index 0x37 to 0x32, while the group keeps its own name.
  MoveJwcLayers(d, LayerMove::Layer(3, 7, 3, 2));
  EXPECT_EQ(Lays(d), (std::vector<int>{0x32, 0x21, 0x32, 0x05, 0xF0, 0x32, 0xFF, 0x12, 0x32, 0x00, 0x32, 0x10}));
  EXPECT_EQ(d.layerTable[0x32].name, u"壁");
  EXPECT_EQ(d.layerTable[0x37].name, u"");
  EXPECT_EQ(d.layerGroups[3].name, u"通り芯");

  MoveJwcLayers(d, LayerMove::Layer(1, 0, 4, 0));  // index 16 onto index 64
  EXPECT_EQ(d.textRecords[1].lay, 0x40);
  EXPECT_EQ(d.layerTable[64].name, u"");  // an empty source name empties the target
}

TEST(MoveJwcLayers, OnlyTheVirtualPointsHeldMove) {
  JwcDocument d = RichDoc();
  d.virtualPointRecords[0].lay = 0x37;   // slot 0 is no element
  d.virtualPointRecords[50].lay = 0x37;  // beyond virtualPointCount 3
  MoveJwcLayers(d, LayerMove::Group(3, 10));
  EXPECT_EQ(d.virtualPointRecords[0].lay, 0x37);
  EXPECT_EQ(d.virtualPointRecords[2].lay, 0xA7);
  EXPECT_EQ(d.virtualPointRecords[50].lay, 0x37);

  // A header claiming more than the 100 slots moves slots 1-100 and no further.
  d.fileHeader.virtualPointCount = 150;
  // All slots are set back to 0x37, because the first move has already taken slots 1 to 3 to group
  // 10.
  for (auto& v : d.virtualPointRecords) v.lay = 0x37;
  MoveJwcLayers(d, LayerMove::Group(3, 10));
  EXPECT_EQ(d.virtualPointRecords[0].lay, 0x37);
  EXPECT_EQ(d.virtualPointRecords[100].lay, 0xA7);
}

TEST(MoveJwkLayers, RehomesEveryKind) {
  JwkDocument d;
  ASSERT_TRUE(d.ReadFile(WriteTemp("move.jwk", testing_support::BuildJwk(TwoTextJwk()))));
  // The second text is left on 0x04 as a control: the group move must not touch it.
  for (auto* lay : {&d.lineRecords[0].lay, &d.arcRecords[0].lay, &d.pointRecords[0].lay, &d.textRecords[0].lay})
    *lay = 0x37;
  MoveJwkLayers(d, LayerMove::Group(3, 10));
  EXPECT_EQ(d.lineRecords[0].lay, 0xA7);
  EXPECT_EQ(d.arcRecords[0].lay, 0xA7);
  EXPECT_EQ(d.pointRecords[0].lay, 0xA7);
  EXPECT_EQ(d.textRecords[0].lay, 0xA7);
  EXPECT_EQ(d.textRecords[1].lay, 0x04);
  // A layer move can change both digits at once: 0xA7 becomes 0x04, the layer the second text is
  // already on.
  MoveJwkLayers(d, LayerMove::Layer(10, 7, 0, 4));
  EXPECT_EQ(d.arcRecords[0].lay, 0x04);
}

// Lines, arcs, points, virtual points and texts of a selection.
std::vector<std::uint64_t> KindsOf(const JwcElementCounts& c) {
  return {c.lines, c.arcs, c.points, c.virtualPoints, c.texts};
}

TEST(CountElements, CountsPerGroupAndLayer) {
  const JwcDocument d = RichDoc();
  // Sum takes a group and a layer, and -1 stands for all of them. Group 3 holds one element of
  // each kind, all on 0x37.
  EXPECT_EQ(KindsOf(d.CountElements().Sum(3, -1)), (std::vector<std::uint64_t>{1, 1, 1, 1, 1}));
  EXPECT_EQ(KindsOf(d.CountElements().Sum(-1, -1)), (std::vector<std::uint64_t>{2, 3, 2, 3, 2}));
  // Layer 0 of all groups together: the arc on 0xF0, the virtual point on 0x00 and the text on
  // 0x10.
  EXPECT_EQ(KindsOf(d.CountElements().Sum(-1, 0)), (std::vector<std::uint64_t>{0, 1, 0, 1, 1}));
  EXPECT_EQ(KindsOf(d.CountElements().Sum(1, 2)), (std::vector<std::uint64_t>{0, 0, 0, 1, 0}));

  JwkDocument k;
  ASSERT_TRUE(k.ReadFile(WriteTemp("count.jwk", testing_support::BuildJwk(TwoTextJwk()))));
  // The virtual point count is 0 for a symbol, so KindsOf serves both document types.
  EXPECT_EQ(KindsOf(k.CountElements().Sum(0, -1)), (std::vector<std::uint64_t>{1, 1, 1, 0, 2}));
  EXPECT_EQ(KindsOf(k.CountElements().Sum(0, 4)), (std::vector<std::uint64_t>{0, 0, 0, 0, 1}));
}

}  // namespace
}  // namespace renvola
