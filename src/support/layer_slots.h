// Counters of every layer slot of a drawing, filled in one walk over its
// elements, and the sums over a group, a layer or the whole drawing.
#pragma once

#include <array>
#include <cstddef>

namespace renvola {

// Counts is a value type with a saturating operator+=. kSide is 16 for the
// 16 groups and 16 layers; a format whose files can name group or layer
// numbers beyond 15 uses 17, the last row and column holding those elements,
// so that they still count in the sums over any group or any layer.
template <class Counts, int kSide>
struct LayerSlots {
  static_assert(kSide == 16 || kSide == 17);
  std::array<Counts, static_cast<std::size_t>(kSide* kSide)> slot{};

  // The slot of a group and layer number; numbers beyond 15 share the last
  // row or column.
  static constexpr std::size_t IndexOf(unsigned group, unsigned layer) {
    const unsigned last = kSide - 1;
    return static_cast<std::size_t>((group < last ? group : last) * kSide + (layer < last ? layer : last));
  }

  Counts& At(unsigned group, unsigned layer) { return slot[IndexOf(group, layer)]; }

  // Elements on group lay1 (-1: any group) and layer lay2 (-1: any layer);
  // nothing for a number outside -1..15.
  Counts Sum(int lay1, int lay2) const {
    Counts sum{};
    if (lay1 < -1 || lay1 > 15 || lay2 < -1 || lay2 > 15) return sum;
    const int g0 = lay1 < 0 ? 0 : lay1, g1 = lay1 < 0 ? kSide : lay1 + 1;
    const int l0 = lay2 < 0 ? 0 : lay2, l1 = lay2 < 0 ? kSide : lay2 + 1;
    for (int g = g0; g < g1; ++g) {
      for (int l = l0; l < l1; ++l) sum += slot[static_cast<std::size_t>(g * kSide + l)];
    }
    return sum;
  }
};

}  // namespace renvola
