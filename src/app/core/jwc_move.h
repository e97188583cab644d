// Moving a layer group or a layer of an older-generation drawing or symbol
// onto another, in memory. The request (src1, src2, dst1, dst2) is that of
// MoveElementLayerByte; every element's packed layer byte is rewritten by it.
#pragma once

#include "jwc/jwc_document.h"
#include "jwc/jwk_document.h"

namespace renvola {

// The source's name moves first (it replaces the target's, which is lost,
// and the source's becomes empty); then lines, arcs, points, the virtual
// points held and texts are re-homed.
void MoveJwcLayers(JwcDocument& doc, int src1, int src2, int dst1, int dst2);

// Lines, arcs, points and texts are re-homed; a symbol has no names.
void MoveJwkLayers(JwkDocument& doc, int src1, int src2, int dst1, int dst2);

}  // namespace renvola
