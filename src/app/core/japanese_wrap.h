// Line breaks for the texts of message boxes. A general line breaker may
// break Japanese between any two ideographs, even inside a word ("一" /
// "致しません"); these breaks come where a Japanese reader expects them.
#pragma once

#include <string>

namespace renvola {

// Columns a character takes: two for the wide characters of Japanese
// (kanji, kana, full-width forms), one for the others.
int CharacterColumns(char16_t c);

// The text with line breaks added so that no line is wider than maxColumns.
// A line ends, by preference, at the last phrase boundary that leaves it at
// least a third full: after 、。！？ or a closing bracket, at a blank (which the
// break replaces), before an opening bracket, or where a run of kana meets a
// new word (kanji, katakana, Latin letters); failing one, at the last place
// between two characters where Japanese allows a break (never
// before small kana, "ー" or closing punctuation, never after an opening
// bracket, never inside a run of Latin letters and digits such as a number
// or a path); a line without any of them is cut at its width. The text's own
// line breaks stay.
std::u16string WrapJapanese(const std::u16string& text, int maxColumns);

}  // namespace renvola
