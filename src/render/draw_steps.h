// The entity visits of a drawing pass, numbered in drawing order: every walk
// over a list of entities (the fills, then the lines and texts, of the
// drawing and of each placed block, layer slot by layer slot where the
// passes go by layers) counts one visit for each entry, whatever is drawn of
// it, and the base point of a symbol counts one last visit. A paint draws
// the visits from `first` up to but not including `last`, by default all of
// them: the chunks of a parallel redraw each draw a range of their own, and
// together draw what one paint draws.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>

namespace renvola {

class DrawSteps {
 public:
  static constexpr std::uint64_t kAll = std::numeric_limits<std::uint64_t>::max();

  DrawSteps() = default;
  DrawSteps(std::uint64_t first, std::uint64_t last) : first_(first), last_(last) {}

  // The entries of a list of n (from, up to but not including to) that this paint draws.
  struct Range {
    std::size_t from = 0, to = 0;
    bool empty() const { return from >= to; }
  };
  Range Take(std::size_t n) {
    const std::uint64_t start = next_;
    next_ += n;
    return {Clip(first_, start, n), Clip(last_, start, n)};
  }
  // True when some of the next n visits are this paint's to draw.
  bool Wants(std::size_t n) const { return next_ < last_ && next_ + n > first_; }
  // Counts n visits without drawing them.
  void Skip(std::size_t n) { next_ += n; }
  // True when this paint draws from the drawing's first visit on: what lies
  // under every entity (the clear of the picture) is its to draw.
  bool FromFirst() const { return first_ == 0; }
  // The visits counted so far; after a whole pass with nothing to draw, all of them.
  std::uint64_t Counted() const { return next_; }

  // A pass that draws nothing may also weigh what it walks: a character
  // whose cell would be more than `cellPixels` tall or wide counts as
  // `visitsPerPixel` visits more for every pixel of its cell's height or
  // width, the larger (a canvas fills it as an outline, at a cost that grows
  // with its rows). Only the walks that the index of the entities picked are
  // weighed: a walk over every entity is long already.
  void Weigh(int cellPixels, double visitsPerPixel) {
    weighCell_ = cellPixels;
    visitsPerPixel_ = visitsPerPixel;
  }
  bool Weighs() const { return visitsPerPixel_ > 0 && last_ == 0; }
  int WeighedCell() const { return weighCell_; }
  // Characters of cells of these many pixels, added up.
  void AddCharacterPixels(double pixels) { weight_ += static_cast<std::uint64_t>(pixels * visitsPerPixel_); }
  // The visits counted, with the weight of the large characters.
  std::uint64_t Weighed() const { return next_ + weight_; }

 private:
  static std::size_t Clip(std::uint64_t bound, std::uint64_t start, std::size_t n) {
    if (bound <= start) return 0;
    return bound - start >= n ? n : static_cast<std::size_t>(bound - start);
  }

  std::uint64_t first_ = 0, last_ = kAll, next_ = 0;
  int weighCell_ = 0;
  double visitsPerPixel_ = 0;
  std::uint64_t weight_ = 0;
};

}  // namespace renvola
