// The reference pictures: each bundled sample drawn by `renvola-cli render`
// with the options of its row. scripts/update-golden writes them from this
// table, the golden test compares against them.
#pragma once

#include <string>
#include <vector>

namespace testing_support {

struct GoldenCase {
  const char* name;                  // the reference is tests/golden/NAME.png
  const char* sample;                // file in samples/
  std::vector<std::string> options;  // after FILE and OUT.png
};

inline const std::vector<GoldenCase>& GoldenCases() {
  static const std::vector<GoldenCase> cases = {
      {"plan", "plan.jww", {}},
      {"plan-detail", "plan.jww", {"--detail"}},
      {"plan-thumbnails", "plan.jww", {"--thumbnails"}},
      {"door", "door.jws", {"--detail"}},
      {"site", "site.jwc", {"--detail"}},
      {"arrow", "arrow.jwk", {"--detail", "--black"}},
  };
  return cases;
}

}  // namespace testing_support
