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
  // Top-level entities.
  std::uint64_t lines = 0, arcs = 0, points = 0, temporaryPoints = 0, texts = 0, dimensions = 0, solids = 0,
                blockInserts = 0;
  // Entities drawn through placed blocks.
  std::uint64_t placedLines = 0, placedArcs = 0, placedPoints = 0, placedTemporaryPoints = 0, placedTexts = 0,
                placedDimensions = 0, placedSolids = 0;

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

// The counts of a group (-1: any group) and layer (-1: any layer).
JwwElementCounts CountLayerElements(const JwwEntities& doc, int group, int layer);

}  // namespace renvola
