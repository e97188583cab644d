/*
 * Tests whether an element lies on the source of a move and rewrites its group and layer, either
 * as two words or as one byte. The restore functions make no such test, so callers must pass only
 * elements for which the move returned true.
 */
#include "app/core/layer_move.h"

namespace renvola {

bool MoveElementLayer(std::uint16_t& nLayer, std::uint16_t& nGLayer, const LayerMove& move) {
  if (nGLayer != move.fromGroup) return false;
  if (move.fromLayer != -1 && nLayer != move.fromLayer) return false;
  nGLayer = static_cast<std::uint16_t>(move.toGroup);
  if (move.toLayer != -1) nLayer = static_cast<std::uint16_t>(move.toLayer);
  return true;
}

void RestoreElementLayer(std::uint16_t& nLayer, std::uint16_t& nGLayer, const LayerMove& move) {
  // A group move keeps the layer; a layer move came from one layer.
  nGLayer = static_cast<std::uint16_t>(move.fromGroup);
  if (move.fromLayer != -1) nLayer = static_cast<std::uint16_t>(move.fromLayer);
}

bool MoveElementLayerByte(std::uint8_t& lay, const LayerMove& move) {
  if ((lay >> 4) != move.fromGroup) return false;
  if (move.fromLayer != -1 && (lay & 15) != move.fromLayer) return false;
  const int layer = (move.toLayer == -1) ? (lay & 15) : move.toLayer;
  // Layer 3 moved to group 5 gives 3 + 80 = 83, or 0x53.
  lay = static_cast<std::uint8_t>((layer + move.toGroup * 16) % 256);
  return true;
}

void RestoreElementLayerByte(std::uint8_t& lay, const LayerMove& move) {
  // A group move left the low nibble alone, so it is still the original layer.
  const int layer = (move.fromLayer == -1) ? (lay & 15) : move.fromLayer;
  lay = static_cast<std::uint8_t>((layer + move.fromGroup * 16) % 256);
}

}  // namespace renvola
