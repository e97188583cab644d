#include "app/core/jww_move.h"

#include <cstdint>
#include <string>
#include <utility>

#include "app/core/layer_move.h"

namespace renvola {

namespace {

struct LayerMove {
  int src1, src2, dst1, dst2;

  void operator()(JwwEntityAttributes& att) const {
    // The attribute is packed: its fields are moved through copies.
    std::uint16_t layer = att.nLayer, group = att.nGLayer;
    MoveElementLayer(layer, group, src1, src2, dst1, dst2);
    att.nLayer = layer;
    att.nGLayer = group;
  }
};

void MoveSunpo(JwwDimension& s, int jwVer, const LayerMove& move) {
  move(s.att);
  move(s.Sen.att);
  move(s.Moji.att);
  if (jwVer < 420) return;  // older files hold no SXF sub-records of their own
  for (JwwEntityAttributes* a : {&s.Ho1.att, &s.Ho2.att, &s.Te1.att, &s.Te2.att, &s.Kt1.att, &s.Kt2.att}) move(*a);
}

template <class T>
void MoveAll(std::vector<T>& v, std::int32_t n, const LayerMove& move) {
  for (std::int32_t i = 0; i < n && static_cast<std::size_t>(i) < v.size(); ++i) move(v[i].att);
}

void MoveArrays(EntityArrays a, int jwVer, const LayerMove& move) {
  MoveAll(a.line, a.lineRecordsN, move);
  MoveAll(a.enko, a.enkoN, move);
  MoveAll(a.ten, a.pointRecordsN, move);
  MoveAll(a.moji, a.textRecordsN, move);
  for (std::int32_t i = 0; i < a.countOf(kJwwSunpo); ++i) MoveSunpo(a.sunpo[i], jwVer, move);
  MoveAll(a.solid, a.solidN, move);
  MoveAll(a.block, a.blockN, move);
}

bool IsLayerNumber(int n) { return n >= 0 && n < 16; }

}  // namespace

void MoveEntityLayers(JwwEntities& doc, int jwVer, int src1, int src2, int dst1, int dst2) {
  const LayerMove move{src1, src2, dst1, dst2};
  std::int32_t orderN = 0;  // the move walks the arrays, not the drawing order
  MoveArrays(DrawingArrays(doc, orderN), jwVer, move);
  for (std::int32_t i = 0; i < doc.blockDefsN && static_cast<std::size_t>(i) < doc.blockDefs.size(); ++i) {
    JwwBlockDef& def = doc.blockDefs[i];
    move(def.att);
    MoveArrays(DefArrays(def), jwVer, move);
  }
  MoveAll(doc.blockTree, doc.blockTreeN, move);
}

void MoveJwwLayers(JwwDocument& doc, int src1, int src2, int dst1, int dst2) {
  // Names move only for the two shapes the windows ask for.
  const bool groups = IsLayerNumber(src1) && IsLayerNumber(dst1);
  if (groups && src2 == -1) {
    if (doc.layerGroups.size() == 16) {
      std::u16string name = std::move(doc.layerGroups[src1].aStrGLayName);
      doc.layerGroups[src1].aStrGLayName.clear();
      doc.layerGroups[dst1].aStrGLayName = std::move(name);
    }
  } else if (groups && IsLayerNumber(src2) && IsLayerNumber(dst2) && doc.layerTable.size() == 256) {
    std::u16string name = std::move(doc.layerTable[src1 * 16 + src2].aStrLayName);
    doc.layerTable[src1 * 16 + src2].aStrLayName.clear();
    doc.layerTable[dst1 * 16 + dst2].aStrLayName = std::move(name);
  }
  MoveEntityLayers(doc, doc.fileHeader.jwVer, src1, src2, dst1, dst2);
}

}  // namespace renvola
