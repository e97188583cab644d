// Moving a layer group or a layer of a JWS symbol. A symbol has no group or
// layer names, so only the elements' attributes change.
#pragma once

#include "app/core/layer_move.h"
#include "jww/jws_document.h"

namespace renvola {

// record, when given, receives what the move changed.
void MoveJwsLayers(JwsDocument& doc, const LayerMove& move, MoveRecord* record = nullptr);
// Takes back the move of the record, made last on this document.
void UndoJwsMove(JwsDocument& doc, const MoveRecord& record);

}  // namespace renvola
