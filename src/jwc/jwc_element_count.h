// Element counts of the layer groups and layers of a JWC drawing or JWK
// symbol, per layer slot, filled in one walk over the elements.
#pragma once

#include <cstdint>

#include "support/layer_slots.h"

namespace renvola {

struct JwcElementCounts {
  std::uint64_t lines = 0, arcs = 0, points = 0;
  std::uint64_t virtualPoints = 0;  // JWC drawings only
  std::uint64_t texts = 0;

  std::uint64_t Total() const;
  JwcElementCounts& operator+=(const JwcElementCounts& other);
};

// The layer byte holds the group in its high and the layer in its low four
// bits, so every element has one of the 256 slots.
using JwcLayerCounts = LayerSlots<JwcElementCounts, 16>;

// Counts each element of a range in the slot of its layer byte.
template <typename Range>
void CountOnLayers(const Range& elements, std::uint64_t JwcElementCounts::*counter, JwcLayerCounts& t) {
  for (const auto& e : elements) ++(t.At(e.lay >> 4, e.lay & 15).*counter);
}

}  // namespace renvola
