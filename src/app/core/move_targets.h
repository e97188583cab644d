// What a thumbnail tells those who cannot see it or drag it: the name a
// screen reader reads for it, and the targets its menu offers under "移動先".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/thumbnail_captions.h"

namespace renvola {

enum class ThumbnailKind { kGroup, kLayer };

// "グループ 2 1/20.000 詳細図 1,234 要素", "レイヤ 3 壁 12 要素": the kind, the
// number as a hexadecimal digit, the caption after its bracketed number, and
// the elements (with those placed through blocks) with the locale's separators.
std::u16string ThumbnailAccessibleName(ThumbnailKind kind, int number, std::u16string_view caption,
                                       std::uint64_t elements, const NumberSeparators& separators);

// One entry of the "移動先" menu: the cell moved onto and its text, the
// target's caption with "（空）" after it when the target holds no element.
struct MoveTarget {
  int cell = 0;
  std::u16string text;
  bool empty = false;
};

// The cells of a grid other than the source, in number order, from their
// captions and element counts (one each, index = cell).
std::vector<MoveTarget> MoveTargetsOf(int source, const std::vector<std::u16string>& captions,
                                      const std::vector<std::uint64_t>& elements);

}  // namespace renvola
