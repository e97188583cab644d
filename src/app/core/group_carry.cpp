#include "app/core/group_carry.h"

#include <cstddef>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace renvola {

namespace {

// The place of a group's scale, or null where the format keeps none (or no
// header was read).
template <class Doc>
auto* ScaleOf(Doc& d, int g) requires std::is_base_of_v<JwwEntities, Doc> {
  return d.layerGroups.size() == 16 ? &d.layerGroups[static_cast<std::size_t>(g)].adScale : nullptr;
}
float* ScaleOf(JwcDocument& d, int g) { return &d.layerGroups[static_cast<std::size_t>(g)].scale; }
double* ScaleOf(JwkDocument&, int) { return nullptr; }

// The place of a layer's name (index group × 16 + layer), or null where the format keeps none.
std::u16string* LayerNameOf(JwwDocument& d, int i) {
  return d.layerTable.size() == 256 ? &d.layerTable[static_cast<std::size_t>(i)].aStrLayName : nullptr;
}
std::u16string* LayerNameOf(JwcDocument& d, int i) { return &d.layerTable[static_cast<std::size_t>(i)].name; }
template <class Doc>
std::u16string* LayerNameOf(Doc&, int) {
  return nullptr;
}

// A JWC scale is a single: the double kept in the record holds it exactly.
template <class Scale>
void SetScale(Scale& slot, double value) {
  slot = static_cast<Scale>(value);
}

bool IsGroupNumber(int n) { return n >= 0 && n < 16; }

bool CarriesGroups(const LayerMove& move) {
  return move.IsGroupMove() && IsGroupNumber(move.fromGroup) && IsGroupNumber(move.toGroup) &&
         move.fromGroup != move.toGroup;
}

template <class Doc>
void CarryScale(Doc& d, const LayerMove& move, MoveRecord* record) {
  auto* source = ScaleOf(d, move.fromGroup);
  auto* target = ScaleOf(d, move.toGroup);
  if (source == nullptr || target == nullptr) return;
  if (record != nullptr) record->targetScale = *target;
  *target = *source;
}

template <class Doc>
void CarryLayerNames(Doc& d, const LayerMove& move, MoveRecord* record) {
  if (LayerNameOf(d, 0) == nullptr) return;
  for (int layer = 0; layer < 16; ++layer) {
    std::u16string& source = *LayerNameOf(d, move.fromGroup * 16 + layer);
    std::u16string& target = *LayerNameOf(d, move.toGroup * 16 + layer);
    if (record != nullptr) {
      record->sourceLayerNames.push_back(source);
      record->targetLayerNames.push_back(target);
    }
    // Taken first, so that the target is overwritten also by an empty name, as the group name is.
    std::u16string taken = std::move(source);
    source.clear();
    target = std::move(taken);
  }
}

template <class Doc>
void UndoCarry(Doc& d, const MoveRecord& record) {
  const LayerMove& move = record.move;
  if (!CarriesGroups(move)) return;
  if (record.options.withScale) {
    if (auto* target = ScaleOf(d, move.toGroup)) SetScale(*target, record.targetScale);
  }
  if (record.sourceLayerNames.size() == 16 && record.targetLayerNames.size() == 16 && LayerNameOf(d, 0) != nullptr) {
    for (int layer = 0; layer < 16; ++layer) {
      *LayerNameOf(d, move.fromGroup * 16 + layer) = record.sourceLayerNames[static_cast<std::size_t>(layer)];
      *LayerNameOf(d, move.toGroup * 16 + layer) = record.targetLayerNames[static_cast<std::size_t>(layer)];
    }
  }
}

}  // namespace

void CarryGroupExtras(AnyDocument& doc, const LayerMove& move, const MoveOptions& options, MoveRecord* record) {
  if (!CarriesGroups(move)) return;
  if (record != nullptr) record->options = options;
  std::visit(
      [&](auto& d) {
        if (options.withScale) CarryScale(d, move, record);
        if (options.withLayerNames) CarryLayerNames(d, move, record);
      },
      doc);
}

void UndoGroupExtras(AnyDocument& doc, const MoveRecord& record) {
  std::visit([&record](auto& d) { UndoCarry(d, record); }, doc);
}

bool KeepsGroupScales(DocFormat format) { return format != DocFormat::kJwk; }

bool KeepsLayerNames(DocFormat format) { return format == DocFormat::kJww || format == DocFormat::kJwc; }

}  // namespace renvola
