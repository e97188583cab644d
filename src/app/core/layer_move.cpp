#include "app/core/layer_move.h"

namespace renvola {

void MoveElementLayer(std::uint16_t& nLayer, std::uint16_t& nGLayer, int src1, int src2, int dst1, int dst2) {
  if (nGLayer != src1) return;
  if (src2 != -1 && nLayer != src2) return;
  nGLayer = static_cast<std::uint16_t>(dst1);
  if (dst2 != -1) nLayer = static_cast<std::uint16_t>(dst2);
}

void MoveElementLayerByte(std::uint8_t& lay, int src1, int src2, int dst1, int dst2) {
  if ((lay >> 4) != src1) return;
  if (src2 != -1 && (lay & 15) != src2) return;
  const int layer = (dst2 == -1) ? (lay & 15) : dst2;
  lay = static_cast<std::uint8_t>((layer + dst1 * 16) % 256);
}

}  // namespace renvola
