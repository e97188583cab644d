// The two rules that re-home one element onto another layer group or layer.
// A move request is (src1, src2, dst1, dst2): source group, source layer or -1
// for the whole group, target group, target layer or -1 to keep each element's
// layer. Only a group move (-1, -1) and a layer move (both 0..15) are requested.
#pragma once

#include <cstdint>

namespace renvola {

// Word-pair rule of JWW and JWS elements: nGLayer is the group, nLayer the layer.
void MoveElementLayer(std::uint16_t& nLayer, std::uint16_t& nGLayer, int src1, int src2, int dst1, int dst2);

// Packed-byte rule of JWC and JWK elements: the group in the high nibble, the layer in the low one.
void MoveElementLayerByte(std::uint8_t& lay, int src1, int src2, int dst1, int dst2);

}  // namespace renvola
