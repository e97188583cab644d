/*
 * Runs the entity walk shared with JWW; move and undo both pass the header's jwVer, which decides
 * the attributes counted and so the ordinals.
 */
#include "app/core/jws_move.h"

#include "app/core/jww_move.h"

namespace renvola {

void MoveJwsLayers(JwsDocument& doc, const LayerMove& move, MoveRecord* record) {
  if (record != nullptr) *record = MoveRecord{.move = move};
  MoveEntityLayers(doc, doc.fileHeader.jwVer, move, record != nullptr ? &record->changed : nullptr);
}

void UndoJwsMove(JwsDocument& doc, const MoveRecord& record) {
  RestoreEntityLayers(doc, doc.fileHeader.jwVer, record.move, record.changed);
}

}  // namespace renvola
