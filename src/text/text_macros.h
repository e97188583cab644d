// Text macros: a text entity whose whole text is a macro code is drawn with a
// value in its place (the document's path, name or folders, the current date
// and time or the file's, the memo, the drawing time, the layer group's
// scale). A text that merely contains a code is not substituted. The stored
// text never changes; substitution happens at drawing time.
//
// The values come from DocValues (the open document, and the scale of the
// layer group of the text being drawn) and from the macro clock.
#pragma once

#include <string>

#include "support/macro_code_form.h"

namespace renvola {

struct MacroSubstitution {
  std::u16string text;   // the text to draw
  double sp = 0;         // the spacing, widened by a date-width suffix
  bool isMacro = false;  // the text was a macro code: drawn as it comes out, without "^" escapes
};

// s with cell width w and spacing sp. A date code followed by a digit D from 1
// to 9 ("$J3") is widened by about D half-width cells spread over its gaps; any
// other suffix of up to six characters is ignored. A text beginning with "%%"
// is a macro code whose value is the text itself.
MacroSubstitution SubstituteTextMacro(const std::u16string& s, double w, double sp);

}  // namespace renvola
