// The half-width / full-width model of Japanese text and the widths that
// follow from it. A half-width character (U+0020..U+007E, U+FF61..U+FF9F)
// takes half a character cell, and the spacing after it is halved too.
#pragma once

#include <cstddef>
#include <string>

namespace renvola {

// True for one UTF-16 unit in U+0020..U+007E or U+FF61..U+FF9F.
constexpr bool IsHalfWidth(char16_t c) { return (c >= 0x20 && c <= 0x7E) || (c >= 0xFF61 && c <= 0xFF9F); }

// True when the text is one half-width character; false for the empty text,
// a surrogate pair and any longer text.
bool IsHalfWidth(const std::u16string& text);

// -1 when the index lies outside the text; 1 for a high surrogate followed by
// a low one, 2 for the low surrogate of such a pair; 0 otherwise.
int SurrogateKind(const std::u16string& text, std::ptrdiff_t index);

// Width of the text laid out on its Shift-JIS bytes: w per two-byte character,
// w/2 per one-byte character, and the spacing sp (halved after a one-byte
// character) between characters.
double SjisTextWidth(const std::u16string& text, double w, double sp);

// Width of the text laid out on its characters (a surrogate pair is one
// full-width character); characters below " " take no cell but still get the
// gap after them.
double TextUnits(const std::u16string& text, double w, double sp);

// Half-width units of the text without its last character: 1 per half-width
// character, 2 per other one, 0 per character below " ".
int HalfWidthUnits(const std::u16string& text);

// Half-width ASCII and katakana (voiced pairs such as "ｶﾞ" as one character)
// converted to their full-width forms; everything else unchanged.
std::u16string ToFullWidth(const std::u16string& text);

// True when the text holds nothing but "　", " " and characters below " ".
bool OnlySpaces(const std::u16string& text);

// Copies at most n - 1 units of the text and a terminating zero; nothing when n is 0.
void CopyToCharArray(char16_t* dest, std::size_t n, const std::u16string& text);

}  // namespace renvola
