// Growing the arrays a reader fills from a file whose count is only a claim.
// An array that grows by doubling takes page faults for about twice its
// final memory (every doubling is a fresh allocation the old contents are
// copied into); an array sized once to what it will hold takes them once.
// The claim sizes it, bounded by what the bytes left in the file can hold,
// so that a damaged file cannot choose the memory.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace renvola {

// Asks the kernel to back the memory with huge pages where it can: a large
// array then takes one page fault for every 2 MB instead of every 4 KB.
void AdviseHugePages(const void* data, std::size_t bytes);

// Makes room in v for `expected` more elements, no more than `fileCanHold`
// (what the bytes left in the file can hold), unless it has that room
// already; it grows by at least an eighth, so that an estimate that falls
// short costs a few copies, not one per element.
template <class T>
void MakeRoom(std::vector<T>& v, std::size_t expected, std::size_t fileCanHold) {
  const std::size_t want = std::max<std::size_t>(std::min(expected, fileCanHold), 1);
  if (v.capacity() - v.size() >= want) return;
  v.reserve(v.size() + std::max(want, v.size() / 8 + 16));
  AdviseHugePages(v.data(), v.capacity() * sizeof(T));
}

}  // namespace renvola
