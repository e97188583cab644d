// Drawing a text with its inline "^" escapes: style changes (^! bold, ^/
// italic, ^_ underline, ^- strike-out, ^# plain), colours (^$1 to ^$9 a pen's
// colour, ^% back to the text's own colour and style), fonts (^\" the gothic
// face, ^& back to the text's own face), ^* to switch escapes off until "^^",
// and the one-character modes that place the next character as a superscript
// (^u), subscript (^d), small over the previous character (^o), over it at
// full size (^n, ^b, ^B), at half height centred (^c) or two half-width
// characters as one small piece over the previous one (^w).
#pragma once

#include <string>

namespace renvola {

class DrawingSurface;

// Where and how a text entity is laid out: start point, direction (radians),
// cell height and width, spacing, style bits and face name.
struct TextPlacement {
  double x = 0, y = 0;
  double ang = 0;
  double h = 0, w = 0, sp = 0;
  int Ftyp = 0;
  std::u16string face;
};

// One piece of an escaped text as the walk places it: a run of characters, or
// the character(s) of a one-character mode, with the run's direction.
struct EscapedPiece {
  double x = 0, y = 0;  // start of the piece
  double h = 0, w = 0, sp = 0;
  int style = 0;  // style bits
  const std::u16string& face;
  const std::u16string& text;
  int mode = 0;  // 0 a run; 1 to 8 the one-character modes ^u ^d ^o ^n ^b ^B ^c ^w
};

// What the walk over a text's escapes hands its pieces and colour changes to.
class EscapedTextOutput {
 public:
  virtual ~EscapedTextOutput() = default;
  // True when the piece was drawn.
  virtual bool Piece(const EscapedPiece& piece) = 0;
  // "^$" with a pen number 1 to 9: the pieces from here in that pen's colour.
  virtual void PenColor(int pen) = 0;
  // "^%": the pieces from here in the text's own colour.
  virtual void EntryColor() = 0;
};

// Walks s with its escapes, handing every piece to out in order; 0 when a
// piece was drawn, else 1.
int WalkEscapedText(EscapedTextOutput& out, const TextPlacement& at, const std::u16string& s);

// Draws s in pieces with DrawTextRun; 0 when anything was drawn, else 1. A colour
// chosen by "^$" stays on the canvas afterwards.
int DrawEscapedText(DrawingSurface& g, const TextPlacement& at, const std::u16string& s);

}  // namespace renvola
