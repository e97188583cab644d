// Moving a layer group or a layer of an older-generation drawing or symbol
// onto another, in memory. The request (src1, src2, dst1, dst2) is that of
// ConvEntLayerByte; every element's packed layer byte is rewritten by it.
#pragma once

#include "jwc/jwc_data.h"
#include "jwc/jwk_data.h"

namespace renvola {

// The source's name moves first (it replaces the target's, which is lost,
// and the source's becomes empty); then lines, arcs, points, the virtual
// points held and texts are re-homed.
void MoveJwcLayers(TJwcData& doc, int src1, int src2, int dst1, int dst2);

// Lines, arcs, points and texts are re-homed; a symbol has no names.
void MoveJwkLayers(TJwkData& doc, int src1, int src2, int dst1, int dst2);

}  // namespace renvola
