// The two rules that re-home one element onto another layer group or layer.
// Only a group move (both layers -1) and a layer move (both layers 0..15) are
// requested.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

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

// What a group move carries besides its elements and its group name, where
// the format keeps it; a layer move carries neither. Both off is the plain move.
struct MoveOptions {
  // The target group takes the source group's scale, so that the elements keep
  // their real size; the source keeps its own. JWW, JWS and JWC keep group scales.
  bool withScale = false;
  // The target group's 16 layer names are replaced by the source group's,
  // which become empty, as the group name does. JWW and JWC keep layer names.
  bool withLayerNames = false;
};

// What one move changed, enough to take it back exactly and nothing more:
// the ordinals of the layer attributes it rewrote, counted in the order the
// format's move walks them, and the source's and target's names before it;
// with the options, the target's scale and both groups' layer names before it.
struct MoveRecord {
  LayerMove move;
  MoveOptions options;
  OrdinalList changed;
  std::u16string sourceName, targetName;
  double targetScale = 0;                                          // with withScale, where the format keeps scales
  std::vector<std::u16string> sourceLayerNames, targetLayerNames;  // with withLayerNames: 16 each, or none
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
