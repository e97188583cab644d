// Element counts of one layer group or layer of a JWW drawing or JWS symbol:
// what the layer windows show in their status bar and what decides whether a
// thumbnail counts as empty.
#pragma once

#include <cstdint>

#include "jww/jww_entities.h"

namespace renvola {

struct JwwElementCounts {
  // Top-level entities: lines, arcs, points, temporary points, texts,
  // dimensions, solids, block inserts.
  std::int32_t n1 = 0, n2 = 0, n3 = 0, n4 = 0, n5 = 0, n6 = 0, n7 = 0, n8 = 0;
  // Entities drawn through placed blocks: lines, arcs, points, temporary
  // points, texts, dimensions, solids.
  std::int32_t n1a = 0, n2a = 0, n3a = 0, n4a = 0, n5a = 0, n6a = 0, n7a = 0;

  std::int32_t Elements() const { return n1 + n2 + n3 + n4 + n5 + n6 + n7 + n8; }
  std::int32_t BlockElements() const { return n1a + n2a + n3a + n4a + n5a + n6a + n7a; }
  std::int32_t Total() const { return Elements() + BlockElements(); }
};

// Counts the elements on group lay1 (-1: any group) and layer lay2 (-1: any
// layer). A top-level entity is tested by its own attribute (a dimension once,
// by the dimension's attribute). Every block tree entry with a definition adds
// that definition's lines, arcs, points, texts, dimensions and solids (nested
// inserts have tree entries of their own); they are tested by the entry's
// group and layer, or by their own when bit 0x40 of the entry's pen style is set.
JwwElementCounts GetElementNum(const TJwwEntities& doc, int lay1, int lay2);

}  // namespace renvola
