#include "app/core/jws_move.h"

#include "app/core/jww_move.h"

namespace renvola {

void MoveJwsLayers(JwsDocument& doc, const LayerMove& move) { MoveEntityLayers(doc, doc.fileHeader.jwVer, move); }

}  // namespace renvola
