// Work cut into parts that run on threads of their own, for passes over a
// drawing's records that each part can do without the others.
#pragma once

#include <algorithm>
#include <cstddef>
#include <system_error>
#include <thread>
#include <vector>

namespace renvola {

// How many parts n items make: one per core, but none of fewer than
// minPerPart items, and at least one.
inline std::size_t PartsFor(std::size_t n, std::size_t minPerPart = 16384) {
  const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
  return std::clamp<std::size_t>(n / minPerPart, 1, cores);
}

// Runs work(part) for every part 0 .. parts - 1, each on a thread of its own
// (part 0 on the calling one), and returns when all are done. Parts for
// which the system gives no thread run on the calling one.
template <class Work>
void RunParts(std::size_t parts, const Work& work) {
  std::vector<std::thread> running;
  running.reserve(parts);
  std::size_t part = 1;
  try {
    for (; part < parts; ++part) running.emplace_back([&work, part] { work(part); });
  } catch (const std::system_error&) {
  }
  for (; part < parts; ++part) work(part);
  work(std::size_t{0});
  for (std::thread& t : running) t.join();
}

// The items of part `part` of `parts` among n: from .. to.
struct PartRange {
  std::size_t from, to;
};
inline PartRange RangeOfPart(std::size_t n, std::size_t part, std::size_t parts) {
  return {n * part / parts, n * (part + 1) / parts};
}

}  // namespace renvola
