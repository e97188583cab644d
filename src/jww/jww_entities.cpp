/*
 * Empties the entity state before JwwDocument reads a file and range-checks the writer's option
 * bits.
 */
#include "jww/jww_entities.h"

namespace renvola {

void JwwEntities::SetWriteOptions(int n) { writeOptions = (n >= 0 && n < 64) ? n : 0; }

// Leaves readStop alone, because JwwDocument::Read clears after a failed header and still reports
// where it broke.
void JwwEntities::InitEntities() {
  drawOrder.clear();
  lineRecords.clear();
  arcRecords.clear();
  pointRecords.clear();
  textRecords.clear();
  dimensionRecords.clear();
  solidRecords.clear();
  blockInsertRecords.clear();
  lineRecordsN = arcRecordsN = pointRecordsN = textRecordsN = dimensionRecordsN = solidRecordsN = blockInsertRecordsN =
      0;
  blockDefs.clear();
  blockDefsN = 0;
  blockTree.clear();
  blockTreeN = 0;
  placedBlockDefs = 0;
  // Reading a drawing clears these too, so set options after the read.
  writeOptions = 0;
  ClearBoundImages();
  readUtf16Strings = false;
  storedStrings.clear();
  classSchemas = {};
}

}  // namespace renvola
