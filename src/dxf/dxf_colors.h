// Colours and pen widths in the terms of DXF: the AutoCAD Color Index (ACI)
// that readers without true colour fall back to, and the fixed set of
// lineweights a DXF file may name.
#pragma once

#include <cstdint>

namespace renvola::dxf {

// The ACI (1 to 255) whose standard colour lies nearest to 0xRRGGBB by
// squared distance; pure black and pure white give 7, the colour that
// readers show in the foreground colour of their background.
int NearestAci(std::uint32_t rgb);

// The DXF lineweight (hundredths of a mm) nearest to a width in mm: one of
// 0, 5, 9, 13, 15, 18, 20, 25, 30, 35, 40, 50, 53, 60, 70, 80, 90, 100, 106,
// 120, 140, 158, 200, 211.
int NearestLineweight(double widthMm);
// The same for a width in hundredths of a mm as the drawings store it, from a table.
int LineweightOfHundredths(std::uint16_t width);

}  // namespace renvola::dxf
