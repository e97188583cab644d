// The value text of a dimension whose value is measured rather than stored:
// the length of its dimension line, through the block placement and the
// layer-group scale, rounded and formatted as the dimension's format word says.
#pragma once

#include <string>

namespace renvola {

// formatWord (the dimension text's pen width field): bits 0x08 full-width,
// 0x10 metres, 0x20 unit appended, 0x40 thousands grouping, 0x80 trailing
// zeros kept, 0x100/0x200 rounding mode, 0x400/0x800 mark before/after,
// (formatWord div 4096) mod 10 decimals.
// kindWord (the text's flag word): bit 0x100 radius ("R"), 0x200 diameter ("φ").
// (x1, y1)-(x2, y2) is the dimension line; groupScale the scale of its layer
// group (not above 0 counts as 1); the placement maps (x, y) to
// ((b1·x + b2·y + bx) / sc, (b3·x + b4·y + by) / sc).
std::u16string DimensionValueText(int formatWord, int kindWord, double x1, double y1, double x2, double y2,
                                  double groupScale, double sc, double bx, double by, double b1, double b2, double b3,
                                  double b4);

}  // namespace renvola
