// The two rules that re-home one element onto another layer group or layer.
// Only a group move (both layers -1) and a layer move (both layers 0..15) are
// requested.
#pragma once

#include <cstdint>
#include <string>

#include "support/ordinal_list.h"

namespace renvola {

struct LayerMove {
  int fromGroup = 0;
  int fromLayer = -1;  // -1: every layer of the group
  int toGroup = 0;
  int toLayer = -1;  // -1: each element keeps its layer

  static constexpr LayerMove Group(int from, int to) { return {from, -1, to, -1}; }
  static constexpr LayerMove Layer(int fromGroup, int fromLayer, int toGroup, int toLayer) {
    return {fromGroup, fromLayer, toGroup, toLayer};
  }
  bool IsGroupMove() const { return fromLayer == -1; }
};

// What one move changed, enough to take it back exactly and nothing more:
// the ordinals of the layer attributes it rewrote, counted in the order the
// format's move walks them, and the source's and target's names before it.
struct MoveRecord {
  LayerMove move;
  OrdinalList changed;
  std::u16string sourceName, targetName;
};

// Word-pair rule of JWW and JWS elements: nGLayer is the group, nLayer the
// layer. True when the element is on the source (and now on the target).
bool MoveElementLayer(std::uint16_t& nLayer, std::uint16_t& nGLayer, const LayerMove& move);
// Puts an element the move re-homed back on the source.
void RestoreElementLayer(std::uint16_t& nLayer, std::uint16_t& nGLayer, const LayerMove& move);

// Packed-byte rule of JWC and JWK elements: the group in the high nibble, the
// layer in the low one. True when the element is on the source.
bool MoveElementLayerByte(std::uint8_t& lay, const LayerMove& move);
void RestoreElementLayerByte(std::uint8_t& lay, const LayerMove& move);

}  // namespace renvola
