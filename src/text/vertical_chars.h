// The two character sets of vertical writing. Glyphs of a vertical run stand
// upright, except these full-width characters: brackets, dashes and the long
// vowel mark keep the run direction (they lie along the column), and small
// punctuation is moved across the column, towards the corner where it sits in
// a vertical line.
#pragma once

#include <string>

namespace renvola {

bool TurnsBackInVerticalWriting(const std::u16string& c);
bool ShiftsAcrossInVerticalWriting(const std::u16string& c);

}  // namespace renvola
