// Moving a layer group or a layer of a JWS symbol. A symbol has no group or
// layer names, so only the elements' attributes change.
#pragma once

#include "app/core/layer_move.h"
#include "jww/jws_document.h"

namespace renvola {

void MoveJwsLayers(JwsDocument& doc, const LayerMove& move);

}  // namespace renvola
