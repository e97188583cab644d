// The form of a text macro code: a text entity whose whole text is a code is
// drawn with a value in its place, so its drawn length is known only when it
// is drawn (text/text_macros.h substitutes it). What a code looks like is
// known without its value: two characters or more, the first one of "$&%_=".
#pragma once

#include <string>
#include <string_view>

namespace renvola {

inline constexpr std::u16string_view kMacroPrefixes = u"$&%_=";

// True when s may be a macro code: only such a text is looked up.
inline bool MayBeTextMacro(std::u16string_view s) {
  return s.size() >= 2 && kMacroPrefixes.find(s[0]) != std::u16string_view::npos;
}

}  // namespace renvola
