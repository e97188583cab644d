#include "app/core/jwc_move.h"

#include <span>
#include <string>
#include <utility>

#include "app/core/layer_move.h"

namespace renvola {
namespace {

template <typename Range>
void MoveLayerBytes(Range&& elements, const LayerMove& move) {
  for (auto& e : elements) MoveElementLayerByte(e.lay, move);
}

void MoveName(std::u16string& source, std::u16string& target) {
  std::u16string taken = std::move(source);
  source.clear();
  target = std::move(taken);
}

}  // namespace

void MoveJwcLayers(JwcDocument& doc, const LayerMove& move) {
  if (move.IsGroupMove()) {
    MoveName(doc.layerGroups[move.fromGroup].name, doc.layerGroups[move.toGroup].name);
  } else {
    MoveName(doc.layerTable[move.fromGroup * 16 + move.fromLayer].name,
             doc.layerTable[move.toGroup * 16 + move.toLayer].name);
  }
  MoveLayerBytes(HeldRecords(doc.lineRecords, doc.lineRecordsN), move);
  MoveLayerBytes(HeldRecords(doc.arcRecords, doc.arcRecordsN), move);
  MoveLayerBytes(HeldRecords(doc.pointRecords, doc.pointRecordsN), move);
  MoveLayerBytes(std::span(doc.virtualPointRecords.data() + 1, static_cast<std::size_t>(doc.VirtualPointsHeld())),
                 move);
  MoveLayerBytes(HeldRecords(doc.textRecords, doc.textRecordsN), move);
}

void MoveJwkLayers(JwkDocument& doc, const LayerMove& move) {
  MoveLayerBytes(HeldRecords(doc.lineRecords, doc.lineRecordsN), move);
  MoveLayerBytes(HeldRecords(doc.arcRecords, doc.arcRecordsN), move);
  MoveLayerBytes(HeldRecords(doc.pointRecords, doc.pointRecordsN), move);
  MoveLayerBytes(HeldRecords(doc.textRecords, doc.textRecordsN), move);
}

}  // namespace renvola
