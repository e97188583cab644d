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

  // Elements on a group (-1: any group) and layer (-1: any layer); nothing
  // for a number outside -1..15.
  Counts Sum(int group, int layer) const {
    Counts sum{};
    if (group < -1 || group > 15 || layer < -1 || layer > 15) return sum;
    const int firstGroup = group < 0 ? 0 : group, endGroup = group < 0 ? kSide : group + 1;
    const int firstLayer = layer < 0 ? 0 : layer, endLayer = layer < 0 ? kSide : layer + 1;
    for (int g = firstGroup; g < endGroup; ++g) {
      for (int l = firstLayer; l < endLayer; ++l) sum += slot[static_cast<std::size_t>(g * kSide + l)];
    }
    return sum;
  }
};

}  // namespace renvola
