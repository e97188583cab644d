#include "app/core/jwc_move.h"

#include <span>
#include <string>
#include <utility>

#include "app/core/layer_move.h"

namespace renvola {
namespace {

template <typename Range>
void ConvLayers(Range&& elements, int src1, int src2, int dst1, int dst2) {
  for (auto& e : elements) MoveElementLayerByte(e.lay, src1, src2, dst1, dst2);
}

void MoveName(std::u16string& source, std::u16string& target) {
  std::u16string taken = std::move(source);
  source.clear();
  target = std::move(taken);
}

}  // namespace

void MoveJwcLayers(JwcDocument& doc, int src1, int src2, int dst1, int dst2) {
  if (src2 == -1) {
    MoveName(doc.layerGroups[src1].name, doc.layerGroups[dst1].name);
  } else {
    MoveName(doc.layerTable[src1 * 16 + src2].name, doc.layerTable[dst1 * 16 + dst2].name);
  }
  ConvLayers(HeldRecords(doc.lineRecords, doc.lineRecordsN), src1, src2, dst1, dst2);
  ConvLayers(HeldRecords(doc.arcRecords, doc.arcRecordsN), src1, src2, dst1, dst2);
  ConvLayers(HeldRecords(doc.pointRecords, doc.pointRecordsN), src1, src2, dst1, dst2);
  ConvLayers(std::span(doc.virtualPointRecords.data() + 1, static_cast<std::size_t>(doc.VirtualPointsHeld())), src1, src2, dst1, dst2);
  ConvLayers(HeldRecords(doc.textRecords, doc.textRecordsN), src1, src2, dst1, dst2);
}

void MoveJwkLayers(JwkDocument& doc, int src1, int src2, int dst1, int dst2) {
  ConvLayers(HeldRecords(doc.lineRecords, doc.lineRecordsN), src1, src2, dst1, dst2);
  ConvLayers(HeldRecords(doc.arcRecords, doc.arcRecordsN), src1, src2, dst1, dst2);
  ConvLayers(HeldRecords(doc.pointRecords, doc.pointRecordsN), src1, src2, dst1, dst2);
  ConvLayers(HeldRecords(doc.textRecords, doc.textRecordsN), src1, src2, dst1, dst2);
}

}  // namespace renvola
