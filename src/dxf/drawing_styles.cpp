/*
 * Converts display attributes into layer, line-type and pen tables once, in the constructor; the
 * lookups afterwards turn a number into a slot and read the stored entry. Pen colours are the
 * exception: they are read from the attributes at each call, so those must outlive this object.
 */
#include "dxf/drawing_styles.h"

#include "dxf/dxf_colors.h"
#include "dxf/dxf_strings.h"

namespace renvola::dxf {

namespace {

// The line-type number of a slot: 1..9, 11..19, 31..62.
int LinetypeNumberOfSlot(int slot) { return slot < 9 ? slot + 1 : slot < 18 ? slot + 2 : slot + 13; }

}  // namespace

DrawingStyles::DrawingStyles(const DisplayAttributes& att, const std::array<std::u16string, 256>& layerNames)
    : att_(att) {
  static const char kHex[] = "0123456789ABCDEF";
  for (int slot = 0; slot < 256; ++slot) {
    LayerDef layer;
    // Slot 58 (0x3A) becomes "3-A". This prefix keeps the layer names distinct even where the
    // stored names repeat or are empty.
    layer.name = {kHex[slot / 16], '-', kHex[slot % 16]};
    const std::string name = TableName(layerNames[static_cast<std::size_t>(slot)]);
    if (!name.empty()) layer.name += " " + name;
    const int state = att.LayerState(slot);
    layer.frozen = state == 3;
    layer.locked = state == 2;
    layers_.push_back(std::move(layer));
  }
  for (int slot = 0; slot < kPenSlots; ++slot) {
    const int pen = slot < 9 ? slot + 1 : slot + 92;  // pens 1..9, 101..356
    lineweightOfSlot_[static_cast<std::size_t>(slot)] = NearestLineweight(att.PenWidth(pen));
  }
  // 0 is a valid index into linetypes_, so -1 marks the slots without a pattern.
  linetypeOfSlot_.fill(-1);
  for (int slot = 0; slot < kLineTypeSlots; ++slot) {
    const int number = LinetypeNumberOfSlot(slot);
    DashPattern pa{};
    const int seg = att.CopyDashPattern(number, pa);
    if (seg <= 0) continue;
    LinetypeDef lt;
    lt.name = "LINETYPE" + std::to_string(number);
    lt.description = "line type " + std::to_string(number);
    lt.pattern.assign(pa.begin(), pa.begin() + seg);
    linetypeOfSlot_[static_cast<std::size_t>(slot)] = static_cast<int>(linetypes_.size());
    linetypes_.push_back(std::move(lt));
  }
}

// The pointer leads into linetypes_, which only the constructor fills, so it stays good while this
// object exists.
const std::string* DrawingStyles::Linetype(int number) const {
  const int slot = DisplayAttributes::LineTypeSlot(number);
  if (slot < 0) return nullptr;
  const int index = linetypeOfSlot_[static_cast<std::size_t>(slot)];
  return index < 0 ? nullptr : &linetypes_[static_cast<std::size_t>(index)].name;
}

// A pen number without a slot gets lineweight 0.
int DrawingStyles::PenLineweight(int pen) const {
  const int slot = DisplayAttributes::PenSlot(pen);
  return slot < 0 ? 0 : lineweightOfSlot_[static_cast<std::size_t>(slot)];
}

std::uint32_t DrawingStyles::PenRgb(int pen) const { return att_.PenColor(pen) & 0xFFFFFF; }

}  // namespace renvola::dxf
