// Replays every input the fuzz targets once failed on (fuzz/regressions/TARGET/)
// through the same check, in the normal build. A file whose name begins with
// "open-" records a fault not mended yet: it is replayed only by the disabled
// test below, run with --gtest_also_run_disabled_tests.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../../fuzz/fuzz_checks.h"
#include "support/file_io.h"

namespace renvola {
namespace {

namespace fs = std::filesystem;

const fs::path kRegressions = fs::path(RENVOLA_SOURCE_DIR) / "fuzz" / "regressions";

// Runs the target's check on each of its regression files that is open or mended.
void Replay(const fuzz::Target& target, bool open) {
  const fs::path dir = kRegressions / target.name;
  if (!fs::is_directory(dir)) return;
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_regular_file() || name.starts_with("open-") != open) continue;
    Bytes bytes;
    ASSERT_TRUE(ReadFileBytes(entry.path().string(), bytes)) << name;
    EXPECT_EQ(target.check(bytes.data(), bytes.size()), "") << target.name << ": " << name;
  }
}

TEST(FuzzRegressions, EveryMendedInputPassesItsCheck) {
  for (const fuzz::Target& target : fuzz::kTargets) Replay(target, false);
}

TEST(FuzzRegressions, DISABLED_OpenFindings) {
  for (const fuzz::Target& target : fuzz::kTargets) Replay(target, true);
}

// The checks themselves hold on inputs every reader must take in its stride.
TEST(FuzzRegressions, ChecksPassOnEmptyAndTinyInputs) {
  const std::uint8_t tiny[] = {'J', 'w', 'w', 'D', 'a', 't', 'a', '.', 0xBC, 0x02, 0, 0};
  for (const fuzz::Target& target : fuzz::kTargets) {
    EXPECT_EQ(target.check(tiny, 0), "") << target.name;
    EXPECT_EQ(target.check(tiny, sizeof tiny), "") << target.name;
  }
}

}  // namespace
}  // namespace renvola
