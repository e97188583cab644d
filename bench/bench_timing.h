// The median of several timed runs.
#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace renvola::bench {

// Runs f(0) .. f(repeats - 1) and answers the median of their times in milliseconds.
template <class F>
double Median(int repeats, F&& f) {
  std::vector<double> ms;
  for (int i = 0; i < repeats; ++i) {
    const auto start = std::chrono::steady_clock::now();
    f(i);
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(ms.begin(), ms.end());
  return ms[ms.size() / 2];
}

}  // namespace renvola::bench
