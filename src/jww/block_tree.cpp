// The flattened tree of placed blocks and the numbering of block definitions.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <unordered_map>

#include "jww/jww_entities.h"
#include "support/array_growth.h"

namespace renvola {

namespace {

// A file of a few kilobytes can nest definitions so that the placements double
// at every level; beyond this many entries nested inserts are not expanded.
constexpr std::size_t kMaxBlockTreeEntries = 1u << 20;

struct Transform {
  double x, y, r1, r2, r3, r4;
};

// Where an insert puts the local coordinates of its block, before any enclosing insert.
Transform InsertTransform(const JwwBlockInsert& b) {
  const double c = std::cos(b.radKaitenKaku), s = std::sin(b.radKaitenKaku);
  return {b.DPKijunTen_x, b.DPKijunTen_y, c * b.dBairitsuX, -s * b.dBairitsuY, s * b.dBairitsuX, c * b.dBairitsuY};
}

void SetTransform(JwwBlockTreeEntry& e, const Transform& t) {
  e.x = t.x;
  e.y = t.y;
  e.r1 = t.r1;
  e.r2 = t.r2;
  e.r3 = t.r3;
  e.r4 = t.r4;
}

// True when the definition of entry k is also the definition of one of its ancestors.
bool RepeatsAncestor(const std::vector<JwwBlockTreeEntry>& tree, std::size_t k) {
  const std::int32_t defno = tree[k].defno;
  for (std::int32_t p = tree[k].parent; p >= 0; p = tree[static_cast<std::size_t>(p)].parent) {
    if (tree[static_cast<std::size_t>(p)].defno == defno) return true;
  }
  return false;
}

}  // namespace

int JwwEntities::FindBlockDefIndex(std::uint32_t n) const {
  const std::size_t count = blockDefsN <= 0 ? 0 : std::min<std::size_t>(blockDefsN, blockDefs.size());
  for (std::size_t i = 0; i < count; ++i) {
    if (blockDefs[i].nNumber == n) return static_cast<int>(i);
  }
  return -1;
}

std::uint32_t JwwEntities::WrittenBlockNumber(std::uint32_t n) const { return FindBlockDefIndex(n) < 0 ? 0 : n; }

void JwwEntities::BuildBlockTree() {
  blockTree.clear();
  blockTreeN = 0;
  placedBlockDefs = 0;
  for (JwwBlockDef& def : blockDefs) {
    def.ref_flag = false;
    def.ref_no = -1;
  }
  const std::size_t inserts =
      blockInsertRecordsN <= 0 ? 0 : std::min<std::size_t>(blockInsertRecordsN, blockInsertRecords.size());
  if (inserts == 0) return;

  // The first definition of each block number, found once for all placements.
  std::unordered_map<std::uint32_t, std::int32_t> firstDef;
  const std::size_t defs = blockDefsN <= 0 ? 0 : std::min<std::size_t>(blockDefsN, blockDefs.size());
  for (std::size_t i = 0; i < defs; ++i)
    firstDef.emplace(std::uint32_t{blockDefs[i].nNumber}, static_cast<std::int32_t>(i));

  // Looks up the entry's definition and marks it placed.
  const auto bind = [this, &firstDef](JwwBlockTreeEntry& e) {
    const auto it = firstDef.find(e.no);
    e.defno = it == firstDef.end() ? -1 : it->second;
    if (e.defno < 0) return;
    JwwBlockDef& def = blockDefs[static_cast<std::size_t>(e.defno)];
    e.name = def.strName;
    def.ref_flag = true;
  };

  // Every insert of the drawing is an entry, those inside definitions come after.
  MakeRoom(blockTree, inserts, inserts);
  for (std::size_t i = 0; i < inserts; ++i) {
    const JwwBlockInsert& b = blockInsertRecords[i];
    const Transform t = InsertTransform(b);
    JwwBlockTreeEntry e;
    e.att = b.att;
    e.no = b.nNumber;
    SetTransform(e, t);
    bind(e);
    blockTree.push_back(std::move(e));
  }

  // Breadth first: children are appended behind the entries still to be walked.
  for (std::size_t k = 0; k < blockTree.size(); ++k) {
    if (blockTree[k].defno < 0 || RepeatsAncestor(blockTree, k)) continue;
    const JwwBlockDef& def = blockDefs[static_cast<std::size_t>(blockTree[k].defno)];
    const std::size_t nested = def.mBlockN <= 0 ? 0 : std::min<std::size_t>(def.mBlockN, def.mBlock.size());
    const JwwBlockTreeEntry parent = blockTree[k];  // copy: appending moves the entries
    for (std::size_t j = 0; j < nested && blockTree.size() < kMaxBlockTreeEntries; ++j) {
      const JwwBlockInsert& b = def.mBlock[j];
      const Transform m = InsertTransform(b);
      JwwBlockTreeEntry e;
      e.att = def.att;
      e.level = parent.level + 1;
      e.parent = static_cast<std::int32_t>(k);
      e.no = b.nNumber;
      // The nested insert's own transform, followed by that of the enclosing placement.
      SetTransform(e,
                   Transform{parent.x + parent.r1 * m.x + parent.r2 * m.y, parent.y + parent.r3 * m.x + parent.r4 * m.y,
                             parent.r1 * m.r1 + parent.r2 * m.r3, parent.r1 * m.r2 + parent.r2 * m.r4,
                             parent.r3 * m.r1 + parent.r4 * m.r3, parent.r3 * m.r2 + parent.r4 * m.r4});
      bind(e);
      blockTree.push_back(std::move(e));
    }
  }
  blockTreeN = static_cast<std::int32_t>(blockTree.size());

  for (JwwBlockDef& def : blockDefs) {
    if (def.ref_flag) def.ref_no = placedBlockDefs++;
  }
}

}  // namespace renvola
