#include "app/core/name_pattern.h"

#include <cstddef>

#include "support/half_width.h"

namespace renvola {

namespace {

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// The length in units of the character at i: 2 for a surrogate pair.
std::size_t CharLength(const std::u16string& s, std::size_t i) {
  return i + 1 < s.size() && IsHighSurrogate(s[i]) && IsLowSurrogate(s[i + 1]) ? 2 : 1;
}

// Wildcard match of the whole name, with backtracking to the last "*" only,
// so that a pattern of many stars takes time in proportion to the product of
// the lengths at worst, never exponential time.
bool WildcardMatch(const std::u16string& pattern, const std::u16string& name) {
  std::size_t p = 0, n = 0;
  std::size_t starP = std::u16string::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == u'*') {
      starP = p++;
      starN = n;
    } else if (p < pattern.size() && pattern[p] == u'?') {
      ++p;
      n += CharLength(name, n);
    } else if (p < pattern.size() && pattern[p] == name[n]) {
      ++p;
      ++n;
    } else if (starP != std::u16string::npos) {
      p = starP + 1;
      starN += CharLength(name, starN);
      n = starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == u'*') ++p;
  return p == pattern.size();
}

// The text with its literal runs folded to full width; "*" and "?" stay.
std::u16string FoldPattern(const std::u16string& pattern) {
  std::u16string out, run;
  for (char16_t c : pattern) {
    if (c == u'*' || c == u'?') {
      out += ToFullWidth(run);
      run.clear();
      out.push_back(c);
    } else {
      run.push_back(c);
    }
  }
  return out + ToFullWidth(run);
}

}  // namespace

NamePattern::NamePattern(const std::u16string& pattern, bool foldWidth)
    : text_(pattern), folded_(foldWidth ? FoldPattern(pattern) : pattern), foldWidth_(foldWidth) {}

bool NamePattern::Matches(const std::u16string& name) const {
  if (!HasWildcards()) return (foldWidth_ ? ToFullWidth(name) : name) == folded_;
  return WildcardMatch(folded_, foldWidth_ ? ToFullWidth(name) : name);
}

bool NamePattern::HasWildcards() const { return text_.find_first_of(u"*?") != std::u16string::npos; }

}  // namespace renvola
