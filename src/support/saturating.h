// Unsigned 64-bit counting that stops at the largest value instead of
// wrapping: element counts of nested block placements multiply, and a hostile
// file must not make a count small again.
#pragma once

#include <cstdint>
#include <limits>

namespace renvola {

constexpr std::uint64_t kCountMax = std::numeric_limits<std::uint64_t>::max();

constexpr std::uint64_t SaturatingAdd(std::uint64_t a, std::uint64_t b) {
  std::uint64_t sum = 0;
  return __builtin_add_overflow(a, b, &sum) ? kCountMax : sum;
}

constexpr std::uint64_t SaturatingMul(std::uint64_t a, std::uint64_t b) {
  std::uint64_t product = 0;
  return __builtin_mul_overflow(a, b, &product) ? kCountMax : product;
}

}  // namespace renvola
