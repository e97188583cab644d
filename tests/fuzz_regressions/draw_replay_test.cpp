// Replays the inputs the drawing fuzz target once failed on
// (fuzz/regressions/draw_any/) through its check, in the normal build.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../../fuzz/fuzz_draw_check.h"
#include "support/file_io.h"

namespace renvola {
namespace {

namespace fs = std::filesystem;

TEST(FuzzRegressions, EveryDrawingInputIsDrawnToItsEnd) {
  const fs::path dir = fs::path(RENVOLA_SOURCE_DIR) / "fuzz" / "regressions" / "draw_any";
  ASSERT_TRUE(fs::is_directory(dir));
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    Bytes bytes;
    ASSERT_TRUE(ReadFileBytes(entry.path().string(), bytes)) << name;
    EXPECT_EQ(fuzz::CheckDrawAny(bytes.data(), bytes.size()), "") << name;
  }
}

}  // namespace
}  // namespace renvola
