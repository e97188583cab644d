// Text cells written to a PDF page in runs: the drawing writes a text one
// character cell at a time, and a PDF page states the whole text state (the
// transform, colours, line style, font) around every text item it is given,
// some 200 bytes a character. Consecutive cells of one logical font and
// colour are gathered here and written as one glyph run in the frame of the
// first cell, each glyph where its own cell puts it: the same glyphs at the
// same places, in a fraction of the bytes and the time.
#pragma once

#include <QPainter>
#include <string>
#include <vector>

#include "render/canvas.h"

namespace renvola {

class TextRunBatch {
 public:
  // Adds the cell (TextOut's arguments in the current font); a cell of
  // another font or colour writes the run gathered so far first.
  void Add(QPainter& p, int x, int y, const std::u16string& text, const LogicalFont& font, WinColor color);
  // Writes the run gathered so far; before anything else is drawn, so that
  // the page keeps the drawing's order.
  void Flush(QPainter& p);

 private:
  struct Cell {
    int x, y;
    std::u16string text;
  };
  std::vector<Cell> cells_;
  LogicalFont font_;
  WinColor color_ = 0;
};

}  // namespace renvola
