// Moving a layer group or a layer of an older-generation drawing or symbol
// onto another, in memory: every element's packed layer byte is rewritten by
// MoveElementLayerByte. A record, when given, receives what the move changed,
// and the Undo functions take back the move of a record made last.
#pragma once

#include "app/core/layer_move.h"
#include "jwc/jwc_document.h"
#include "jwc/jwk_document.h"

namespace renvola {

// The source's name moves first (it replaces the target's, which is lost,
// and the source's becomes empty); then lines, arcs, points, the virtual
// points held and texts are re-homed.
void MoveJwcLayers(JwcDocument& doc, const LayerMove& move, MoveRecord* record = nullptr);
void UndoJwcMove(JwcDocument& doc, const MoveRecord& record);

// Lines, arcs, points and texts are re-homed; a symbol has no names.
void MoveJwkLayers(JwkDocument& doc, const LayerMove& move, MoveRecord* record = nullptr);
void UndoJwkMove(JwkDocument& doc, const MoveRecord& record);

}  // namespace renvola
