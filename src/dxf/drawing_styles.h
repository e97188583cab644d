// The tables every exported drawing shares, built from the display
// attributes of the document: 256 layers named "G-L name" (group and layer
// as hexadecimal digits, "0-3 壁"), hidden layers frozen and layers shown
// for reference only locked; a line type for every line-type number that
// has a dash pattern; the colour and width of every pen.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "dxf/dxf_drawing.h"
#include "render/display_attributes.h"

namespace renvola::dxf {

class DrawingStyles {
 public:
  // layerNames: the names of the 256 layers, slot = group × 16 + layer.
  DrawingStyles(const DisplayAttributes& att, const std::array<std::u16string, 256>& layerNames);

  const std::string& Layer(int slot) const { return layers_[static_cast<std::size_t>(slot & 0xFF)].name; }
  const std::vector<LayerDef>& Layers() const { return layers_; }
  const std::vector<LinetypeDef>& Linetypes() const { return linetypes_; }
  // The line type of a line-type number; none for solid ones and numbers without a slot.
  const std::string* Linetype(int number) const;
  std::uint32_t PenRgb(int pen) const;  // 0xRRGGBB
  // The DXF lineweight of a pen's width.
  int PenLineweight(int pen) const;

 private:
  const DisplayAttributes& att_;
  std::vector<LayerDef> layers_;
  std::vector<LinetypeDef> linetypes_;
  std::array<int, kLineTypeSlots> linetypeOfSlot_{};  // index into linetypes_, -1 solid
  std::array<int, kPenSlots> lineweightOfSlot_{};
};

}  // namespace renvola::dxf
