#include "support/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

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

// One step of reading, done alike on a reader over the file and on one over
// the same bytes in memory.
struct ReadStep {
  enum Kind { Value, Take, Seek, Skip } kind;
  std::size_t n;
};

// What the steps give: each value read, each byte taken (its sum) and each
// success, with the position after every step.
std::string Apply(ByteReader& in, const std::vector<ReadStep>& steps) {
  std::string trace;
  for (const ReadStep& s : steps) {
    bool ok = false;
    std::uint64_t seen = 0;
    if (s.kind == ReadStep::Value) {
      std::uint32_t v = 0;
      ok = in.read(v);
      seen = v;
    } else if (s.kind == ReadStep::Take) {
      const std::uint8_t* p = in.take(s.n);
      ok = p != nullptr;
      for (std::size_t i = 0; ok && i < s.n; ++i) seen = seen * 31 + p[i];
    } else if (s.kind == ReadStep::Seek) {
      ok = in.seek(s.n);
    } else {
      ok = in.skip(s.n);
    }
    trace += std::to_string(ok) + ":" + std::to_string(seen) + "@" + std::to_string(in.position()) + " ";
  }
  return trace;
}

TEST(FileIo, StreamedReaderGivesWhatTheBytesInMemoryGive) {
  const std::string path = TempPath("renvola_streamed_read.bin");
  const std::size_t size = (std::size_t{7} << 19) + 5;  // three and a half windows and a bit
  std::vector<std::uint8_t> data(size);
  for (std::size_t i = 0; i < size; ++i) data[i] = static_cast<std::uint8_t>(i * 13 + (i >> 11));
  ASSERT_TRUE(WriteFileBytes(path, data));
  using S = ReadStep;
  const std::vector<ReadStep> steps = {
      {S::Value, 0},           {S::Skip, (1 << 20) - 6}, {S::Value, 0},  // across the first window's end
      {S::Take, 3 << 19},      {S::Value, 0},                            // longer than a window
      {S::Seek, 10},           {S::Take, 100},                           // back before the window
      {S::Seek, size - 2},     {S::Value, 0},            {S::Take, 2},   // too few bytes, then the last two
      {S::Seek, 1 << 20},      {S::Skip, size},          {S::Value, 0},  // past the end fails in place
      {S::Seek, size + 1},     {S::Seek, size},          {S::Take, 0},   {S::Value, 0}};
  ByteReader inMemory(data);
  const std::string expected = Apply(inMemory, steps);
  std::string streamed;
  ASSERT_TRUE(ReadFileStreamed(path, [&](ByteReader& in) {
    streamed = Apply(in, steps);
    return true;
  }));
  EXPECT_EQ(streamed, expected);

  // A file that ends before the size it announced: the missing bytes are not there.
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(path.c_str(), "rb"), &std::fclose);
  ASSERT_TRUE(f);
  ByteReader shortFile(f.get(), size + 100);
  std::uint32_t v = 0;
  EXPECT_TRUE(shortFile.seek(size - 4) && shortFile.read(v));
  EXPECT_EQ(v, data[size - 4] | data[size - 3] << 8 | data[size - 2] << 16 | std::uint32_t{data[size - 1]} << 24);
  EXPECT_FALSE(shortFile.read(v));
  EXPECT_EQ(shortFile.position(), size);
  std::filesystem::remove(path);
}

TEST(FileIo, StreamedReadOfAFileWithoutASize) {
  std::size_t seen = 0;
  ASSERT_TRUE(ReadFileStreamed("/proc/self/status", [&](ByteReader& in) {
    seen = in.size();
    return true;
  }));
  EXPECT_GT(seen, 0u);
  EXPECT_FALSE(ReadFileStreamed(TempPath("renvola_no_such_file.bin"), [](ByteReader&) { return true; }));
}

// What OpenRegularFile makes of each kind of path; a pipe without a writer
// is refused at once (a plain open would wait for a writer for ever).
TEST(FileIo, OnlyRegularFilesOpen) {
  const std::string folder = TempPath("renvola_open_regular");
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const std::string file = folder + "/a.bin", pipe = folder + "/pipe.bin", locked = folder + "/locked.bin";
  ASSERT_TRUE(WriteFileBytes(file, {1, 2, 3}));
  ASSERT_TRUE(WriteFileBytes(locked, {1}));
  ASSERT_EQ(chmod(locked.c_str(), 0), 0);
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  struct Case {
    std::string path;
    OpenFailure failure;
  };
  std::vector<Case> cases = {{file, OpenFailure::kNone},
                             {folder + "/missing.bin", OpenFailure::kMissing},
                             {file + "/below-a-file", OpenFailure::kMissing},
                             {folder, OpenFailure::kNotRegular},
                             {pipe, OpenFailure::kNotRegular},
                             {"/dev/null", OpenFailure::kNotRegular}};
  if (geteuid() != 0) cases.push_back({locked, OpenFailure::kNotReadable});  // root reads anything
  for (const Case& c : cases) {
    OpenFailure failure = OpenFailure::kNotReadable;
    std::FILE* f = OpenRegularFile(c.path, &failure);
    EXPECT_EQ(failure, c.failure) << c.path;
    EXPECT_EQ(f != nullptr, c.failure == OpenFailure::kNone) << c.path;
    if (f != nullptr) {
      // Ordinary blocking reads again once the file is known to be regular.
      EXPECT_EQ(fcntl(fileno(f), F_GETFL) & O_NONBLOCK, 0);
      std::fclose(f);
    }
  }
  std::vector<std::uint8_t> bytes;
  EXPECT_FALSE(ReadFileBytes(pipe, bytes));
  EXPECT_FALSE(ReadFileStreamed(pipe, [](ByteReader&) { return true; }));
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace renvola
