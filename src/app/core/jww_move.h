// Moving a layer group or a layer of a JWW or JWS document onto another one,
// in memory: the group and layer of every element change, nothing else does.
#pragma once

#include "app/core/layer_move.h"
#include "jww/jww_document.h"
#include "jww/jww_entities.h"

namespace renvola {

// The elements' part of a move, shared by JWW and JWS documents: the
// attributes of the drawing's lines, arcs, points, texts, dimensions (with
// their line and text, and for documents of version 420 on also their six SXF
// sub-records), solids and inserts; then every block definition's own
// attribute and its elements in the same order; then the block tree entries.
// jwVer is the version of the file the document was read from. changed, when
// given, receives the ordinals of the attributes rewritten.
void MoveEntityLayers(JwwEntities& doc, int jwVer, const LayerMove& move, OrdinalList* changed = nullptr);
// Puts the attributes of those ordinals back on the move's source.
void RestoreEntityLayers(JwwEntities& doc, int jwVer, const LayerMove& move, const OrdinalList& changed);

// The JWW move: the source's name moves onto the target (group name for a
// group move, layer name for a layer move), overwriting the
// target's name and leaving the source's empty; then MoveEntityLayers.
// A document without layer tables (nothing read) only has its elements moved.
// record, when given, receives what the move changed.
void MoveJwwLayers(JwwDocument& doc, const LayerMove& move, MoveRecord* record = nullptr);
// Takes back the move of the record, made last on this document.
void UndoJwwMove(JwwDocument& doc, const MoveRecord& record);

}  // namespace renvola
