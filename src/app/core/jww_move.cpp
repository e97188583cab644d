#include "app/core/jww_move.h"

#include <cstdint>
#include <string>
#include <utility>

#include "app/core/layer_move.h"

namespace renvola {

namespace {

bool MoveAttributes(JwwEntityAttributes& att, const LayerMove& move) {
  // The attribute is packed: its fields are moved through copies.
  std::uint16_t layer = att.nLayer, group = att.nGLayer;
  const bool moved = MoveElementLayer(layer, group, move);
  att.nLayer = layer;
  att.nGLayer = group;
  return moved;
}

void RestoreAttributes(JwwEntityAttributes& att, const LayerMove& move) {
  std::uint16_t layer = att.nLayer, group = att.nGLayer;
  RestoreElementLayer(layer, group, move);
  att.nLayer = layer;
  att.nGLayer = group;
}

template <class T, class Visit>
void VisitAll(std::vector<T>& v, std::int32_t n, Visit& visit) {
  for (std::int32_t i = 0; i < n && static_cast<std::size_t>(i) < v.size(); ++i) visit(v[i].att);
}

template <class Visit>
void VisitArrays(EntityArrays a, int jwVer, Visit& visit) {
  VisitAll(a.line, a.lineRecordsN, visit);
  VisitAll(a.enko, a.enkoN, visit);
  VisitAll(a.ten, a.pointRecordsN, visit);
  VisitAll(a.moji, a.textRecordsN, visit);
  for (std::int32_t i = 0; i < a.countOf(kJwwDimension); ++i) {
    JwwDimension& s = a.sunpo[i];
    for (JwwEntityAttributes* att : {&s.att, &s.Sen.att, &s.Moji.att}) visit(*att);
    if (jwVer < 420) continue;  // older files hold no SXF sub-records of their own
    for (JwwEntityAttributes* att : {&s.Ho1.att, &s.Ho2.att, &s.Te1.att, &s.Te2.att, &s.Kt1.att, &s.Kt2.att})
      visit(*att);
  }
  VisitAll(a.solid, a.solidN, visit);
  VisitAll(a.block, a.blockN, visit);
}

// Every layer attribute a move rewrites, always in the same order: the
// drawing's lines, arcs, points, texts, dimensions (with their line and text,
// and from version 420 on their six SXF sub-records), solids and inserts; then
// every block definition's own attribute and its elements in the same order;
// then the block tree entries.
template <class Visit>
void VisitLayerAttributes(JwwEntities& doc, int jwVer, Visit visit) {
  std::int32_t orderN = 0;  // the walk follows the arrays, not the drawing order
  VisitArrays(DrawingArrays(doc, orderN), jwVer, visit);
  for (std::int32_t i = 0; i < doc.blockDefsN && static_cast<std::size_t>(i) < doc.blockDefs.size(); ++i) {
    JwwBlockDef& def = doc.blockDefs[i];
    visit(def.att);
    VisitArrays(DefArrays(def), jwVer, visit);
  }
  VisitAll(doc.blockTree, doc.blockTreeN, visit);
}

bool IsLayerNumber(int n) { return n >= 0 && n < 16; }

// The name a move carries from source to target: the group names for a group
// move, the layer names for a layer move; none for other shapes or a document
// without its layer tables (nothing read).
std::pair<std::u16string*, std::u16string*> MovedNames(JwwDocument& doc, const LayerMove& move) {
  if (!IsLayerNumber(move.fromGroup) || !IsLayerNumber(move.toGroup)) return {nullptr, nullptr};
  if (move.IsGroupMove()) {
    if (doc.layerGroups.size() != 16) return {nullptr, nullptr};
    return {&doc.layerGroups[move.fromGroup].aStrGLayName, &doc.layerGroups[move.toGroup].aStrGLayName};
  }
  if (!IsLayerNumber(move.fromLayer) || !IsLayerNumber(move.toLayer) || doc.layerTable.size() != 256)
    return {nullptr, nullptr};
  return {&doc.layerTable[move.fromGroup * 16 + move.fromLayer].aStrLayName,
          &doc.layerTable[move.toGroup * 16 + move.toLayer].aStrLayName};
}

}  // namespace

void MoveEntityLayers(JwwEntities& doc, int jwVer, const LayerMove& move, OrdinalList* changed) {
  std::uint32_t ordinal = 0;
  VisitLayerAttributes(doc, jwVer, [&](JwwEntityAttributes& att) {
    if (MoveAttributes(att, move) && changed != nullptr) changed->Add(ordinal);
    ++ordinal;
  });
}

void RestoreEntityLayers(JwwEntities& doc, int jwVer, const LayerMove& move, const OrdinalList& changed) {
  OrdinalList::Reader moved(changed);
  std::uint32_t ordinal = 0;
  VisitLayerAttributes(doc, jwVer, [&](JwwEntityAttributes& att) {
    if (moved.Take(ordinal)) RestoreAttributes(att, move);
    ++ordinal;
  });
}

void MoveJwwLayers(JwwDocument& doc, const LayerMove& move, MoveRecord* record) {
  if (record != nullptr) *record = MoveRecord{.move = move};
  auto [source, target] = MovedNames(doc, move);
  if (source != nullptr) {
    if (record != nullptr) {
      record->sourceName = *source;
      record->targetName = *target;
    }
    std::u16string name = std::move(*source);
    source->clear();
    *target = std::move(name);
  }
  MoveEntityLayers(doc, doc.fileHeader.jwVer, move, record != nullptr ? &record->changed : nullptr);
}

void UndoJwwMove(JwwDocument& doc, const MoveRecord& record) {
  RestoreEntityLayers(doc, doc.fileHeader.jwVer, record.move, record.changed);
  auto [source, target] = MovedNames(doc, record.move);
  if (source == nullptr) return;
  *source = record.sourceName;
  *target = record.targetName;
}

}  // namespace renvola
