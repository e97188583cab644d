/*
 * Moves or restores the packed layer bytes of JWC and JWK documents. Both directions go through
 * one walk that counts the elements, and a MoveRecord ties them together by holding the ordinals
 * of the bytes that changed. An undo therefore needs the same records in the same order as when
 * the move was made. Names are handled for JWC drawings only, apart from the walk.
 */
#include "app/core/jwc_move.h"

#include <span>
#include <string>
#include <type_traits>
#include <utility>

#include "app/core/layer_move.h"

namespace renvola {
namespace {

template <typename Range, class Visit>
void VisitLayerBytes(Range&& elements, Visit& visit) {
  for (auto& e : elements) visit(e.lay);
}

// Every element's layer byte, always in the same order: lines, arcs, points,
// the virtual points held (a drawing's only) and texts.
template <class Doc, class Visit>
void VisitLayerBytes(Doc& doc, Visit visit) {
  VisitLayerBytes(HeldRecords(doc.lineRecords, doc.lineRecordsN), visit);
  VisitLayerBytes(HeldRecords(doc.arcRecords, doc.arcRecordsN), visit);
  VisitLayerBytes(HeldRecords(doc.pointRecords, doc.pointRecordsN), visit);
  // Compiled for JWC only; the view starts at index 1, so slot 0 is neither visited nor counted.
  if constexpr (std::is_same_v<Doc, JwcDocument>) {
    VisitLayerBytes(std::span(doc.virtualPointRecords.data() + 1, static_cast<std::size_t>(doc.VirtualPointsHeld())),
                    visit);
  }
  VisitLayerBytes(HeldRecords(doc.textRecords, doc.textRecordsN), visit);
}

template <class Doc>
void MoveLayerBytes(Doc& doc, const LayerMove& move, OrdinalList* changed) {
  std::uint32_t ordinal = 0;
  VisitLayerBytes(doc, [&](std::uint8_t& lay) {
    // The byte is rewritten first, so the move also happens without a list. The ordinal advances
    // for unmoved elements too, which keeps it equal to the position in the walk.
    if (MoveElementLayerByte(lay, move) && changed != nullptr) changed->Add(ordinal);
    ++ordinal;
  });
}

template <class Doc>
void RestoreLayerBytes(Doc& doc, const MoveRecord& record) {
  OrdinalList::Reader moved(record.changed);
  std::uint32_t ordinal = 0;
  VisitLayerBytes(doc, [&](std::uint8_t& lay) {
    // Going by ordinal, not by the byte, spares elements that were on the target beforehand. After
    // moving group 2 to 5, a former 0x23 and an old 0x53 both lie in group 5, but only the first
    // goes back.
    if (moved.Take(ordinal)) RestoreElementLayerByte(lay, record.move);
    ++ordinal;
  });
}

// The group names for a group move, the layer names for a layer move.
std::pair<std::u16string*, std::u16string*> MovedNames(JwcDocument& doc, const LayerMove& move) {
  if (move.IsGroupMove()) return {&doc.layerGroups[move.fromGroup].name, &doc.layerGroups[move.toGroup].name};
  return {&doc.layerTable[move.fromGroup * 16 + move.fromLayer].name,
          &doc.layerTable[move.toGroup * 16 + move.toLayer].name};
}

}  // namespace

void MoveJwcLayers(JwcDocument& doc, const LayerMove& move, MoveRecord* record) {
  auto [source, target] = MovedNames(doc, move);
  // Must come before the names change. Assigning a whole new record also empties the list of
  // ordinals left from an earlier use.
  if (record != nullptr) *record = MoveRecord{.move = move, .sourceName = *source, .targetName = *target};
  // The name is held in a local, so it survives even when source and target are the same slot.
  std::u16string taken = std::move(*source);
  source->clear();
  *target = std::move(taken);
  MoveLayerBytes(doc, move, record != nullptr ? &record->changed : nullptr);
}

void UndoJwcMove(JwcDocument& doc, const MoveRecord& record) {
  RestoreLayerBytes(doc, record);
  auto [source, target] = MovedNames(doc, record.move);
  *source = record.sourceName;
  *target = record.targetName;
}

void MoveJwkLayers(JwkDocument& doc, const LayerMove& move, MoveRecord* record) {
  if (record != nullptr) *record = MoveRecord{.move = move};
  MoveLayerBytes(doc, move, record != nullptr ? &record->changed : nullptr);
}

void UndoJwkMove(JwkDocument& doc, const MoveRecord& record) { RestoreLayerBytes(doc, record); }

}  // namespace renvola
