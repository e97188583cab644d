#include "jwc/jwc_element_count.h"

#include "support/saturating.h"

namespace renvola {

std::uint64_t JwcElementCounts::Total() const {
  return SaturatingAdd(SaturatingAdd(SaturatingAdd(SaturatingAdd(n1, n2), n3), n4), n5);
}

JwcElementCounts& JwcElementCounts::operator+=(const JwcElementCounts& other) {
  n1 = SaturatingAdd(n1, other.n1);
  n2 = SaturatingAdd(n2, other.n2);
  n3 = SaturatingAdd(n3, other.n3);
  n4 = SaturatingAdd(n4, other.n4);
  n5 = SaturatingAdd(n5, other.n5);
  return *this;
}

}  // namespace renvola
