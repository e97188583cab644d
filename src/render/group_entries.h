// The drawing-order entries of a JWW drawing or symbol, layer group by layer
// group, found in one walk, so that the thumbnail of a group, or of a layer
// in it, walks its group's entries and the placed blocks that can show in it
// instead of the whole drawing. An entry belongs to the group of its own
// layer (a damaged group number counts as group 0, as it is drawn); a placed
// block shows in the group of its insert, and one whose elements keep their
// own layers (bit 6 of its line type) in every group. The entries describe
// the drawing as it was when they were found: a move makes them stale.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "jww/jww_entities.h"

namespace renvola {

class GroupEntries {
 public:
  GroupEntries(const JwwEntities& ents, ConstEntityArrays drawing);

  // The drawing-order entries of the group's entities (block inserts, which
  // are drawn through the block tree, left out), in that order.
  std::span<const JwwOrderEntry> Drawing(int group) const;
  // Those of them drawn first, under everything else: solids and pictures.
  std::span<const JwwOrderEntry> Fills(int group) const;
  // Entries of the block tree that can show in the group, in the tree's order.
  std::span<const std::uint32_t> Blocks(int group) const;

 private:
  std::array<std::vector<JwwOrderEntry>, 16> drawing_;
  std::array<std::vector<JwwOrderEntry>, 16> fills_;
  std::array<std::vector<std::uint32_t>, 16> blocks_;
};

}  // namespace renvola
