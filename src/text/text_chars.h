// Walking a text character by character, a surrogate pair counting as one.
#pragma once

#include <cstddef>
#include <string>

#include "support/half_width.h"

namespace renvola {

// UTF-16 units of the character that starts at index i: 2 for a surrogate pair, else 1.
inline std::size_t CharUnits(const std::u16string& s, std::size_t i) {
  return SurrogateKind(s, static_cast<std::ptrdiff_t>(i)) == 1 ? 2 : 1;
}

}  // namespace renvola
