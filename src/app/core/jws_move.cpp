#include "app/core/jws_move.h"

#include "app/core/jww_move.h"

namespace renvola {

void MoveJwsLayers(JwsDocument& doc, int src1, int src2, int dst1, int dst2) {
  MoveEntityLayers(doc, doc.fileHeader.jwVer, src1, src2, dst1, dst2);
}

}  // namespace renvola
