#include "app/core/jww_move.h"

#include <cstdint>
#include <string>
#include <utility>

#include "app/core/layer_move.h"

namespace renvola {

namespace {

void MoveAttributes(JwwEntityAttributes& att, const LayerMove& move) {
  // The attribute is packed: its fields are moved through copies.
  std::uint16_t layer = att.nLayer, group = att.nGLayer;
  MoveElementLayer(layer, group, move);
  att.nLayer = layer;
  att.nGLayer = group;
}

void MoveDimension(JwwDimension& s, int jwVer, const LayerMove& move) {
  MoveAttributes(s.att, move);
  MoveAttributes(s.Sen.att, move);
  MoveAttributes(s.Moji.att, move);
  if (jwVer < 420) return;  // older files hold no SXF sub-records of their own
  for (JwwEntityAttributes* a : {&s.Ho1.att, &s.Ho2.att, &s.Te1.att, &s.Te2.att, &s.Kt1.att, &s.Kt2.att})
    MoveAttributes(*a, move);
}

template <class T>
void MoveAll(std::vector<T>& v, std::int32_t n, const LayerMove& move) {
  for (std::int32_t i = 0; i < n && static_cast<std::size_t>(i) < v.size(); ++i) MoveAttributes(v[i].att, move);
}

void MoveArrays(EntityArrays a, int jwVer, const LayerMove& move) {
  MoveAll(a.line, a.lineRecordsN, move);
  MoveAll(a.enko, a.enkoN, move);
  MoveAll(a.ten, a.pointRecordsN, move);
  MoveAll(a.moji, a.textRecordsN, move);
  for (std::int32_t i = 0; i < a.countOf(kJwwDimension); ++i) MoveDimension(a.sunpo[i], jwVer, move);
  MoveAll(a.solid, a.solidN, move);
  MoveAll(a.block, a.blockN, move);
}

bool IsLayerNumber(int n) { return n >= 0 && n < 16; }

}  // namespace

void MoveEntityLayers(JwwEntities& doc, int jwVer, const LayerMove& move) {
  std::int32_t orderN = 0;  // the move walks the arrays, not the drawing order
  MoveArrays(DrawingArrays(doc, orderN), jwVer, move);
  for (std::int32_t i = 0; i < doc.blockDefsN && static_cast<std::size_t>(i) < doc.blockDefs.size(); ++i) {
    JwwBlockDef& def = doc.blockDefs[i];
    MoveAttributes(def.att, move);
    MoveArrays(DefArrays(def), jwVer, move);
  }
  MoveAll(doc.blockTree, doc.blockTreeN, move);
}

void MoveJwwLayers(JwwDocument& doc, const LayerMove& move) {
  // Names move only for the two shapes the windows ask for.
  const bool groups = IsLayerNumber(move.fromGroup) && IsLayerNumber(move.toGroup);
  if (groups && move.IsGroupMove()) {
    if (doc.layerGroups.size() == 16) {
      std::u16string name = std::move(doc.layerGroups[move.fromGroup].aStrGLayName);
      doc.layerGroups[move.fromGroup].aStrGLayName.clear();
      doc.layerGroups[move.toGroup].aStrGLayName = std::move(name);
    }
  } else if (groups && IsLayerNumber(move.fromLayer) && IsLayerNumber(move.toLayer) && doc.layerTable.size() == 256) {
    std::u16string name = std::move(doc.layerTable[move.fromGroup * 16 + move.fromLayer].aStrLayName);
    doc.layerTable[move.fromGroup * 16 + move.fromLayer].aStrLayName.clear();
    doc.layerTable[move.toGroup * 16 + move.toLayer].aStrLayName = std::move(name);
  }
  MoveEntityLayers(doc, doc.fileHeader.jwVer, move);
}

}  // namespace renvola
