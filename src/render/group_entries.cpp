/*
 * Sorts a drawing's entries and block tree positions into sixteen buckets by layer group. The
 * constructor does all the work in two walks, one over the drawing order and one over the block
 * tree. The accessors only hand out spans into the member vectors, so the object must outlive
 * them.
 */
#include "render/group_entries.h"

#include <algorithm>

#include "render/jww_entity_draw.h"

namespace renvola {

namespace {

constexpr int kLayerOwnFlag = 64;  // bit of a block's line type: its elements keep their own layers

// Indexes the arrays unchecked, so the entry must have passed valid() first.
const JwwEntityAttributes* AttributesOf(const ConstEntityArrays& a, const JwwOrderEntry& e) {
  const auto i = static_cast<std::size_t>(e.index);
  switch (e.kind) {
    case kJwwLine:
      return &a.line[i].att;
    case kJwwArc:
      return &a.enko[i].att;
    case kJwwPoint:
      return &a.ten[i].att;
    case kJwwText:
      return &a.moji[i].att;
    case kJwwDimension:
      return &a.sunpo[i].att;
    case kJwwSolid:
      return &a.solid[i].att;
    default:
      return nullptr;  // block inserts are drawn through the block tree
  }
}

}  // namespace

GroupEntries::GroupEntries(const JwwEntities& ents, ConstEntityArrays drawing) {
  const std::size_t n = drawing.orderSize();
  for (std::size_t i = 0; i < n; ++i) {
    const JwwOrderEntry& e = drawing.order[i];
    if (!drawing.valid(e)) continue;
    const JwwEntityAttributes* att = AttributesOf(drawing, e);
    if (!att) continue;
    // A slot is group * 16 + layer, so slot 37 lands in group 2.
    const auto group = static_cast<std::size_t>(JwwLayerSlot(*att) / 16);
    drawing_[group].push_back(e);
    const bool fill = e.kind == kJwwSolid ||
                      (e.kind == kJwwText && BeginsImageMark(drawing.moji[static_cast<std::size_t>(e.index)].str));
    // A solid or picture sits in both lists, since each drawing pass picks its own kinds.
    if (fill) fills_[group].push_back(e);
  }
  // A stored count that is negative or beyond the vector must not drive the index.
  const int treeN = std::clamp<int>(ents.blockTreeN, 0, static_cast<int>(ents.blockTree.size()));
  for (int k = 0; k < treeN; ++k) {
    const JwwBlockTreeEntry& t = ents.blockTree[static_cast<std::size_t>(k)];
    if ((t.att.nPenStyle & kLayerOwnFlag) != 0) {
      for (auto& blocks : blocks_) blocks.push_back(static_cast<std::uint32_t>(k));
    } else {
      blocks_[static_cast<std::size_t>(JwwLayerSlot(t.att) / 16)].push_back(static_cast<std::uint32_t>(k));
    }
  }
}

std::span<const JwwOrderEntry> GroupEntries::Drawing(int group) const {
  // Group -1 yields group 0 here, not every group, so callers test for it beforehand.
  return drawing_[static_cast<std::size_t>(std::clamp(group, 0, 15))];
}

std::span<const JwwOrderEntry> GroupEntries::Fills(int group) const {
  return fills_[static_cast<std::size_t>(std::clamp(group, 0, 15))];
}

std::span<const std::uint32_t> GroupEntries::Blocks(int group) const {
  return blocks_[static_cast<std::size_t>(std::clamp(group, 0, 15))];
}

}  // namespace renvola
