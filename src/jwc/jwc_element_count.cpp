/*
 * Adds element counts through SaturatingAdd throughout, in the total as in the running sums, so
 * that a huge count stays at the limit instead of wrapping round to a small one.
 */
#include "jwc/jwc_element_count.h"

#include "support/saturating.h"

namespace renvola {

std::uint64_t JwcElementCounts::Total() const {
  return SaturatingAdd(SaturatingAdd(SaturatingAdd(SaturatingAdd(lines, arcs), points), virtualPoints), texts);
}

JwcElementCounts& JwcElementCounts::operator+=(const JwcElementCounts& other) {
  lines = SaturatingAdd(lines, other.lines);
  arcs = SaturatingAdd(arcs, other.arcs);
  points = SaturatingAdd(points, other.points);
  virtualPoints = SaturatingAdd(virtualPoints, other.virtualPoints);
  texts = SaturatingAdd(texts, other.texts);
  return *this;
}

}  // namespace renvola
