#include "support/file_io.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace renvola {
namespace {

std::string TempPath(const char* name) { return (std::filesystem::temp_directory_path() / name).string(); }

TEST(FileIo, ReadsWhatWasWrittenWhateverTheSize) {
  const std::string path = TempPath("renvola_file_io.bin");
  for (std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{65536}, std::size_t{200001}}) {
    std::vector<std::uint8_t> data(size);
    for (std::size_t i = 0; i < size; ++i) data[i] = static_cast<std::uint8_t>(i * 7);
    ASSERT_TRUE(WriteFileBytes(path, data));
    std::vector<std::uint8_t> back{1, 2, 3};
    ASSERT_TRUE(ReadFileBytes(path, back));
    EXPECT_EQ(back, data) << size;
  }
  std::filesystem::remove(path);
}

TEST(FileIo, ReadsAStreamWithoutASize) {
  std::vector<std::uint8_t> back;
  ASSERT_TRUE(ReadFileBytes("/proc/self/status", back));  // the file system announces size 0
  EXPECT_GT(back.size(), 0u);
}

TEST(FileIo, FailuresLeaveNothing) {
  std::vector<std::uint8_t> back{1};
  EXPECT_FALSE(ReadFileBytes(TempPath("renvola_no_such_file.bin"), back));
  EXPECT_TRUE(back.empty());
  EXPECT_FALSE(WriteFileBytes("/nonexistent-folder/x.bin", {1, 2}));
  // A device that refuses every byte: the write fails, and the device, which
  // is no partly written file, stays.
  if (std::filesystem::exists("/dev/full")) {
    EXPECT_FALSE(WriteFileBytes("/dev/full", std::vector<std::uint8_t>(1 << 20, 1)));
    EXPECT_TRUE(std::filesystem::exists("/dev/full"));
  }
}

}  // namespace
}  // namespace renvola
