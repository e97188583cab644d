// Moving a layer group or a layer of a JWS symbol. A symbol has no group or
// layer names, so only the elements' attributes change.
#pragma once

#include "jww/jws_document.h"

namespace renvola {

void MoveJwsLayers(JwsDocument& doc, int src1, int src2, int dst1, int dst2);

}  // namespace renvola
