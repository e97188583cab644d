// Small text operations: case, search, slicing, words, path components and
// the hexadecimal form of a text.
#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

namespace renvola {

// Upper- or lower-case copy by Unicode's linguistic casing (Latin, Greek,
// Cyrillic, full-width letters, ...). The length never changes: a character
// whose mapping would change the length (ß to SS) stays as it is.
std::u16string UpperText(const std::u16string& text);
std::u16string LowerText(const std::u16string& text);

// The texts one after the other.
std::u16string JoinTexts(std::initializer_list<std::u16string_view> parts);

// 0-based position of the first occurrence of what in text; -1 when absent or
// when what is empty.
int TextIndexOf(const std::u16string& what, const std::u16string& text);

// The substring from the 0-based start (a negative start counts as 0), to the
// end or of at most count units; empty when the start lies past the end or the
// count is not positive.
std::u16string TextMid(const std::u16string& text, int start);
std::u16string TextMid(const std::u16string& text, int start, int count);

// The n-th (1-based) of the words separated by single half-width spaces (two
// spaces in a row make an empty word); the last word when there are fewer than
// n, and the empty text for n below 1.
std::u16string NthWord(const std::u16string& text, int n);

// Path components, split at backslashes and slashes: two equal separators in a
// row start one new component, a single one starts one. Past the last slot the
// last component is cleared and refilled. Returns the index of the last
// component filled.
constexpr std::size_t kPathParts = 81;
using PathParts = std::array<std::u16string, kPathParts>;
int SplitPath(const std::u16string& path, PathParts& parts);

// Two upper-case hexadecimal digits per byte of the text's UTF-8 form, up to
// the first zero byte.
std::u16string TextToHex(const std::u16string& text);

}  // namespace renvola
