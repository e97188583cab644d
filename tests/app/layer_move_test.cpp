/*
 * Checks how a move rewrites the group and layer of one element, held either as two words or
 * packed in one byte. An element changes only when it matches the source of the move, and a group
 * move leaves its layer alone.
 */
#include "app/core/layer_move.h"

#include <gtest/gtest.h>

#include <ostream>

namespace renvola {
namespace {

struct WordCase {
  const char* name;
  std::uint16_t group, layer;
  // The four values in a case are source group, source layer, target group and target layer; -1
  // for both layers makes it a move of the whole group.
  LayerMove move;
  std::uint16_t wantGroup, wantLayer;
};

void PrintTo(const WordCase& c, std::ostream* os) { *os << c.name; }

class MoveElementLayerTest : public ::testing::TestWithParam<WordCase> {};

TEST_P(MoveElementLayerTest, AppliesWordPairRule) {
  const WordCase& c = GetParam();
  std::uint16_t layer = c.layer, group = c.group;
  // The function takes the layer before the group, the reverse of the order in WordCase.
  MoveElementLayer(layer, group, c.move);
  EXPECT_EQ(group, c.wantGroup);
  EXPECT_EQ(layer, c.wantLayer);
}

// 0x102 has 2 as its low byte, so a comparison of that byte alone would wrongly match group 2.
INSTANTIATE_TEST_SUITE_P(Cases, MoveElementLayerTest,
                         ::testing::Values(WordCase{"group_move_keeps_layer", 2, 9, 2, -1, 5, -1, 5, 9},
                                           WordCase{"other_group_untouched", 3, 9, 2, -1, 5, -1, 3, 9},
                                           WordCase{"layer_move_inside_group", 1, 3, 1, 3, 1, 7, 1, 7},
                                           WordCase{"same_layer_other_group_stays", 2, 3, 1, 3, 1, 7, 2, 3},
                                           WordCase{"layer_move_across_groups", 1, 3, 1, 3, 4, 0, 4, 0},
                                           WordCase{"other_layer_same_group_stays", 1, 4, 1, 3, 4, 0, 1, 4},
                                           WordCase{"out_of_range_group_never_matches", 0x102, 3, 2, -1, 5, -1, 0x102,
                                                    3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MoveElementLayerByte, PackedByteRule) {
  // The high four bits are the group and the low four the layer: 0x37 is group 3, layer 7, and
  // moving group 3 to 10 gives 0xA7.
  std::uint8_t b = 0x37;
  MoveElementLayerByte(b, LayerMove::Group(3, 10));
  EXPECT_EQ(b, 0xA7);
  b = 0x37;
  MoveElementLayerByte(b, LayerMove::Layer(3, 7, 3, 2));
  EXPECT_EQ(b, 0x32);
  b = 0x36;
  MoveElementLayerByte(b, LayerMove::Layer(3, 7, 3, 2));
  EXPECT_EQ(b, 0x36);
  b = 0x47;
  MoveElementLayerByte(b, LayerMove::Group(3, 10));
  EXPECT_EQ(b, 0x47);
}

}  // namespace
}  // namespace renvola
