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

// Appends `size` patterned bytes in pieces of every kind the writers use.
bool Produce(ByteWriter& w, std::size_t size) {
  std::vector<std::uint8_t> piece(1000);
  for (std::size_t i = 0; w.size() < size; ++i) {
    if (i % 3 == 0) w.put(static_cast<std::uint32_t>(i));
    if (i % 3 == 1) w.fill(static_cast<std::uint8_t>(i), 37);
    if (i % 3 == 2) {
      for (std::size_t k = 0; k < piece.size(); ++k) piece[k] = static_cast<std::uint8_t>(i + k);
      w.putBytes(piece);
    }
  }
  return true;
}

TEST(FileIo, StreamedFileHoldsWhatWasAppended) {
  const std::string path = TempPath("renvola_streamed.bin");
  for (std::size_t size : {std::size_t{0}, std::size_t{10}, std::size_t{3} << 20}) {
    ByteWriter inMemory;
    Produce(inMemory, size);
    ASSERT_TRUE(WriteFileStreamed(path, [size](ByteWriter& w) { return Produce(w, size); }));
    std::vector<std::uint8_t> back;
    ASSERT_TRUE(ReadFileBytes(path, back));
    EXPECT_EQ(back, inMemory.bytes()) << size;
  }
  std::filesystem::remove(path);
}

TEST(FileIo, StreamedFileIsRemovedWhenTheWriterFails) {
  const std::string path = TempPath("renvola_streamed_fail.bin");
  // Past the first megabyte, so that part of the file is already written.
  EXPECT_FALSE(WriteFileStreamed(path, [](ByteWriter& w) { return Produce(w, std::size_t{2} << 20) && false; }));
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_FALSE(WriteFileStreamed("/nonexistent-folder/x.bin", [](ByteWriter& w) { return Produce(w, 10); }));
  if (std::filesystem::exists("/dev/full")) {
    EXPECT_FALSE(WriteFileStreamed("/dev/full", [](ByteWriter& w) { return Produce(w, std::size_t{2} << 20); }));
    EXPECT_TRUE(std::filesystem::exists("/dev/full"));
  }
}

}  // namespace
}  // namespace renvola
