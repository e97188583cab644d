#include "app/core/layer_move.h"

namespace renvola {

void MoveElementLayer(std::uint16_t& nLayer, std::uint16_t& nGLayer, const LayerMove& move) {
  if (nGLayer != move.fromGroup) return;
  if (move.fromLayer != -1 && nLayer != move.fromLayer) return;
  nGLayer = static_cast<std::uint16_t>(move.toGroup);
  if (move.toLayer != -1) nLayer = static_cast<std::uint16_t>(move.toLayer);
}

void MoveElementLayerByte(std::uint8_t& lay, const LayerMove& move) {
  if ((lay >> 4) != move.fromGroup) return;
  if (move.fromLayer != -1 && (lay & 15) != move.fromLayer) return;
  const int layer = (move.toLayer == -1) ? (lay & 15) : move.toLayer;
  lay = static_cast<std::uint8_t>((layer + move.toGroup * 16) % 256);
}

}  // namespace renvola
