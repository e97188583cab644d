// Text cells as the pixel canvas writes them, kept as masks: a character in
// a font of one face, size, width and angle is laid out and drawn by Qt once,
// into a small picture of its own, and from then on its pixels are copied in
// the pen's colour. A drawing that repeats the same characters a hundred
// thousand times lays each out once. The fonts draw without anti-aliasing,
// so a mask holds exactly the pixels that drawing the character in place
// would cover: a character is kept only when every pixel of its picture is
// either untouched or wholly covered, and nothing reaches the picture's edge.
//
// The masks are shared by every thread that draws; each thread keeps the
// ones it used in a table of its own, so that a character drawn again costs
// no lock. Both are bounded: past their limit they start afresh.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "render/canvas.h"

namespace renvola {

struct GlyphMask {
  // Runs of covered pixels, relative to the cell's top-left corner: row y,
  // columns x0 up to but not including x1.
  struct Run {
    std::int16_t y, x0, x1;
  };
  std::vector<Run> runs;
};

// The mask of one character (one UTF-16 unit or a surrogate pair) in the
// logical font, made on first use. Null when the character is drawn through
// the painter instead: a longer text, an underlined or struck-out font, a
// cell of more than a few hundred pixels, or a picture that is not all or
// nothing. The mask lives until the next call on the same thread.
const GlyphMask* GlyphMaskFor(const LogicalFont& lf, std::u16string_view text);

}  // namespace renvola
