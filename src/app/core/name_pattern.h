// A group or layer name to look for: the exact name, or a pattern in which
// "*" stands for any run of characters and "?" for one character (a pair of
// surrogates is one character). With width folding, the half-width and
// full-width forms of a character are the same ("ＤＩＭ" = "DIM",
// "ｽﾝﾎﾟｳ" = "スンポウ"); letter case always counts.
#pragma once

#include <string>

namespace renvola {

class NamePattern {
 public:
  NamePattern() = default;
  NamePattern(const std::u16string& pattern, bool foldWidth);

  bool Matches(const std::u16string& name) const;
  const std::u16string& text() const { return text_; }
  bool empty() const { return text_.empty(); }
  bool HasWildcards() const;

 private:
  std::u16string text_;    // as written
  std::u16string folded_;  // the literal parts in their full-width forms when folding
  bool foldWidth_ = false;
};

}  // namespace renvola
