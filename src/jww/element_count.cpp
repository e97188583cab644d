#include "jww/element_count.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "support/parts_on_threads.h"
#include "support/saturating.h"

namespace renvola {

namespace {

using Counter = std::uint64_t JwwElementCounts::*;

constexpr Counter kElementCounters[] = {&JwwElementCounts::lines,  &JwwElementCounts::arcs,
                                        &JwwElementCounts::points, &JwwElementCounts::temporaryPoints,
                                        &JwwElementCounts::texts,  &JwwElementCounts::dimensions,
                                        &JwwElementCounts::solids, &JwwElementCounts::blockInserts};
constexpr Counter kBlockCounters[] = {&JwwElementCounts::placedLines,  &JwwElementCounts::placedArcs,
                                      &JwwElementCounts::placedPoints, &JwwElementCounts::placedTemporaryPoints,
                                      &JwwElementCounts::placedTexts,  &JwwElementCounts::placedDimensions,
                                      &JwwElementCounts::placedSolids};

// Where the kinds of one set of arrays are counted: the top-level counters
// or those of placed elements.
struct KindCounters {
  Counter line, arc, point, temporary, text, dimension, solid;
};
constexpr KindCounters kTopLevel{&JwwElementCounts::lines,  &JwwElementCounts::arcs,
                                 &JwwElementCounts::points, &JwwElementCounts::temporaryPoints,
                                 &JwwElementCounts::texts,  &JwwElementCounts::dimensions,
                                 &JwwElementCounts::solids};
constexpr KindCounters kPlaced{&JwwElementCounts::placedLines,  &JwwElementCounts::placedArcs,
                               &JwwElementCounts::placedPoints, &JwwElementCounts::placedTemporaryPoints,
                               &JwwElementCounts::placedTexts,  &JwwElementCounts::placedDimensions,
                               &JwwElementCounts::placedSolids};

// Placed elements keep their own group and layer when the placement's pen
// style has this bit; otherwise they all stand on the placement's.
constexpr std::uint8_t kOwnLayerBit = 0x40;

template <std::size_t N>
std::uint64_t SumOf(const JwwElementCounts& c, const Counter (&counters)[N]) {
  std::uint64_t sum = 0;
  for (const Counter counter : counters) sum = SaturatingAdd(sum, c.*counter);
  return sum;
}

JwwElementCounts& SlotOf(JwwLayerCounts& t, const JwwEntityAttributes& att) { return t.At(att.nGLayer, att.nLayer); }

// A part of the records of every array, or all of them (part 0 of 1).
struct Part {
  std::size_t part = 0, parts = 1;
};

// Calls f for each record of the part of the first n of v (never past the records held).
template <class T, class F>
void ForEachHeld(const std::vector<T>& v, std::int32_t n, const F& f, Part p = {}) {
  const std::size_t held = n <= 0 ? 0 : std::min<std::size_t>(static_cast<std::size_t>(n), v.size());
  const PartRange range = RangeOfPart(held, p.part, p.parts);
  for (std::size_t i = range.from; i < range.to; ++i) f(v[i]);
}

// Calls f for the attribute of every line, arc, point, text, dimension and
// solid of one set of arrays.
template <class F>
void ForEachCountedAttribute(const ConstEntityArrays& a, const F& f) {
  const auto att = [&f](const auto& e) { f(e.att); };
  ForEachHeld(a.line, a.countOf(kJwwLine), att);
  ForEachHeld(a.enko, a.countOf(kJwwArc), att);
  ForEachHeld(a.ten, a.countOf(kJwwPoint), att);
  ForEachHeld(a.moji, a.countOf(kJwwText), att);
  ForEachHeld(a.sunpo, a.countOf(kJwwDimension), att);
  ForEachHeld(a.solid, a.countOf(kJwwSolid), att);
}

// Counts each record of the first n of v in the slot of its attribute.
template <class T>
void CountArray(const std::vector<T>& v, std::int32_t n, Counter counter, JwwLayerCounts& t, Part p = {}) {
  ForEachHeld(
      v, n, [&](const T& e) { ++(SlotOf(t, e.att).*counter); }, p);
}

// Counts the lines, arcs, points, temporary points, texts, dimensions and
// solids of (a part of) one set of arrays.
void CountKinds(const ConstEntityArrays& a, const KindCounters& kinds, JwwLayerCounts& t, Part p = {}) {
  CountArray(a.line, a.countOf(kJwwLine), kinds.line, t, p);
  CountArray(a.enko, a.countOf(kJwwArc), kinds.arc, t, p);
  ForEachHeld(
      a.ten, a.countOf(kJwwPoint),
      [&](const JwwPoint& ten) { ++(SlotOf(t, ten.att).*(ten.bKariten == 1 ? kinds.temporary : kinds.point)); }, p);
  CountArray(a.moji, a.countOf(kJwwText), kinds.text, t, p);
  CountArray(a.sunpo, a.countOf(kJwwDimension), kinds.dimension, t, p);
  CountArray(a.solid, a.countOf(kJwwSolid), kinds.solid, t, p);
}

// Counts the drawing's own records and inserts on every core, each part
// into a table of its own; the tables add up to the counts of one walk.
JwwLayerCounts CountTopLevel(const ConstEntityArrays& top) {
  std::size_t records = 0;
  for (int kind = kJwwLine; kind <= kJwwBlockInsert; ++kind) records += static_cast<std::size_t>(top.countOf(kind));
  const std::size_t parts = PartsFor(records);
  std::vector<JwwLayerCounts> tables(parts);
  RunParts(parts, [&](std::size_t part) {
    CountKinds(top, kTopLevel, tables[part], {part, parts});
    CountArray(top.block, top.countOf(kJwwBlockInsert), &JwwElementCounts::blockInserts, tables[part], {part, parts});
  });
  JwwLayerCounts t = tables[0];
  for (std::size_t part = 1; part < parts; ++part) {
    for (std::size_t i = 0; i < t.slot.size(); ++i) t.slot[i] += tables[part].slot[i];
  }
  return t;
}

// What one placement of a definition adds: per slot of the elements' own
// attributes (only the slots that hold any), and in all.
struct DefinitionCounts {
  std::vector<std::pair<std::size_t, JwwElementCounts>> ownSlots;
  JwwElementCounts total;
};

// Counts definitions through one table whose used slots are emptied again
// after each, so that a drawing of many small definitions costs what its
// elements cost.
class DefinitionCounter {
 public:
  DefinitionCounts Count(const JwwBlockDef& def) {
    const ConstEntityArrays a = DefArrays(def);
    CountKinds(a, kPlaced, table_);
    DefinitionCounts counts;
    ForEachCountedAttribute(a, [&](const JwwEntityAttributes& att) {
      JwwElementCounts& slot = SlotOf(table_, att);
      if (SumOf(slot, kBlockCounters) == 0) return;  // taken at an earlier element
      counts.ownSlots.emplace_back(JwwLayerCounts::IndexOf(att.nGLayer, att.nLayer), slot);
      counts.total += slot;
      slot = {};
    });
    return counts;
  }

 private:
  JwwLayerCounts table_;
};

// Adds the elements placed through the block tree. Placements on the
// placement's own layer add the definition's total to that slot; those with
// the own-layer bit are counted per definition first and then add the
// definition's slots times that number.
void CountPlacements(const JwwEntities& doc, JwwLayerCounts& t) {
  const std::size_t defs = doc.blockDefs.size();
  std::vector<DefinitionCounts> defCounts(defs);
  std::vector<bool> counted(defs, false);
  std::vector<std::uint64_t> ownLayerPlacements(defs, 0);
  DefinitionCounter counter;
  const std::size_t entries = doc.blockTreeN <= 0 ? 0 : std::min<std::size_t>(doc.blockTreeN, doc.blockTree.size());
  for (std::size_t k = 0; k < entries; ++k) {
    const JwwBlockTreeEntry& entry = doc.blockTree[k];
    if (entry.defno < 0 || static_cast<std::size_t>(entry.defno) >= defs) continue;
    const auto d = static_cast<std::size_t>(entry.defno);
    if (!counted[d]) {
      defCounts[d] = counter.Count(doc.blockDefs[d]);
      counted[d] = true;
    }
    if (entry.att.nPenStyle & kOwnLayerBit) {
      ++ownLayerPlacements[d];
    } else {
      SlotOf(t, entry.att) += defCounts[d].total;
    }
  }
  for (std::size_t d = 0; d < defs; ++d) {
    if (ownLayerPlacements[d] == 0) continue;
    for (const auto& [slot, counts] : defCounts[d].ownSlots) t.slot[slot] += counts.Times(ownLayerPlacements[d]);
  }
}

}  // namespace

std::uint64_t JwwElementCounts::Elements() const { return SumOf(*this, kElementCounters); }

std::uint64_t JwwElementCounts::BlockElements() const { return SumOf(*this, kBlockCounters); }

std::uint64_t JwwElementCounts::Total() const { return SaturatingAdd(Elements(), BlockElements()); }

JwwElementCounts& JwwElementCounts::operator+=(const JwwElementCounts& other) {
  for (const Counter c : kElementCounters) this->*c = SaturatingAdd(this->*c, other.*c);
  for (const Counter c : kBlockCounters) this->*c = SaturatingAdd(this->*c, other.*c);
  return *this;
}

JwwElementCounts JwwElementCounts::Times(std::uint64_t placements) const {
  JwwElementCounts product;
  for (const Counter c : kElementCounters) product.*c = SaturatingMul(this->*c, placements);
  for (const Counter c : kBlockCounters) product.*c = SaturatingMul(this->*c, placements);
  return product;
}

JwwLayerCounts CountJwwLayerElements(const JwwEntities& doc) {
  const std::int32_t orderUnused = 0;
  JwwLayerCounts t = CountTopLevel(DrawingArrays(doc, orderUnused));
  CountPlacements(doc, t);
  return t;
}

JwwElementCounts CountLayerElements(const JwwEntities& doc, int group, int layer) {
  return CountJwwLayerElements(doc).Sum(group, layer);
}

}  // namespace renvola
