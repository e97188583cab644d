// A text of the drawing formats in DXF terms. A text runs from its start
// point towards its end point in cells of a width along the run and a height
// across it, standing on the base line; vertical writing turns each glyph a
// quarter to the left, so the glyphs stand along the run. Horizontal texts
// become TEXT (the width factor makes a full-width glyph as wide as its
// cell); vertical ones become MTEXT of one upright character a line (two
// half-width ones share a line) from the corner where the text starts, the lines as far apart as the picture's
// cells, which every reader shows as a column. The characters are those the
// picture shows (text/shown_text.h).
#pragma once

#include <string>

#include "dxf/dxf_drawing.h"

namespace renvola::dxf {

struct TextRun {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // start and end of the base line
  double width = 0, height = 0;           // cell width along and height across the run, as stored
  double spacing = 0;                     // after a full-width character, half of it after a half-width one
  bool vertical = false;
};

// factor multiplies every coordinate and size (a layer group's scale). A
// macro code takes the values of the document read and of
// DocValues.CurGLayScale, which the caller sets as for drawing.
void WriteTextRun(DxfDrawing& out, const EntityProps& p, const TextRun& t, double factor, const std::u16string& text);

}  // namespace renvola::dxf
