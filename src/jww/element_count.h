// Element counts of the layer groups and layers of a JWW drawing or JWS
// symbol: what the layer windows show in their status bar and what decides
// whether a thumbnail counts as empty.
#pragma once

#include <cstdint>

#include "jww/jww_entities.h"
#include "support/layer_slots.h"

namespace renvola {

// Every counter is unsigned 64-bit and stops at its largest value: nested
// block placements multiply the elements of a definition.
struct JwwElementCounts {
  // Top-level entities: lines, arcs, points, temporary points, texts,
  // dimensions, solids, block inserts.
  std::uint64_t n1 = 0, n2 = 0, n3 = 0, n4 = 0, n5 = 0, n6 = 0, n7 = 0, n8 = 0;
  // Entities drawn through placed blocks: lines, arcs, points, temporary
  // points, texts, dimensions, solids.
  std::uint64_t n1a = 0, n2a = 0, n3a = 0, n4a = 0, n5a = 0, n6a = 0, n7a = 0;

  std::uint64_t Elements() const;
  std::uint64_t BlockElements() const;
  std::uint64_t Total() const;
  JwwElementCounts& operator+=(const JwwElementCounts& other);
  // Every counter multiplied by the number of placements.
  JwwElementCounts Times(std::uint64_t placements) const;
  bool operator==(const JwwElementCounts&) const = default;
};

// Group and layer numbers are 16-bit in the files; those beyond 15 share the
// last row and column of the slots.
using JwwLayerCounts = LayerSlots<JwwElementCounts, 17>;

// Counts every layer slot in one walk over the entities and one over the
// block tree. A top-level entity is counted by its own attribute (a dimension
// once, by the dimension's attribute). Every block tree entry with a
// definition adds that definition's lines, arcs, points, texts, dimensions and
// solids (nested inserts have tree entries of their own) to the entry's group
// and layer, or to their own when bit 0x40 of the entry's pen style is set.
JwwLayerCounts CountJwwLayerElements(const JwwEntities& doc);

// The counts of group lay1 (-1: any group) and layer lay2 (-1: any layer).
JwwElementCounts CountLayerElements(const JwwEntities& doc, int lay1, int lay2);

}  // namespace renvola
