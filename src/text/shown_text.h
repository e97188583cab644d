// The characters a text entity shows, for outputs that hold a text as one
// string of characters (DXF): its layout markers applied, a macro code
// replaced by its value, and its inline "^" escapes taken out as the
// drawing understands them. A superscript or subscript becomes the Unicode
// character where there is one ("mm^u2" is "mm²", "H^d2O" is "H₂O"), a number
// placed over a circle the circled number ("○^o1" is "①"); any other
// one-character mode leaves its characters in place, and the codes of style,
// colour and face leave nothing.
#pragma once

#include <string>

namespace renvola {

struct ShownText {
  std::u16string text;
  double w = 0, sp = 0;  // cell width and spacing after the layout markers
};

// s with cell width w and spacing sp. A macro code's value depends on the
// open document and on DocValues.CurGLayScale, as when it is drawn.
ShownText TextAsShown(const std::u16string& s, double w, double sp);

}  // namespace renvola
