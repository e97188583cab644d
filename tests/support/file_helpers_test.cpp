/*
 * Checks the path helpers on plain strings and the file helpers on a real folder. Path splitting
 * is driven by a table and never touches the disk. The disk tests share a fixture that gives each
 * one an empty folder and removes it afterwards. CopyFileKeepTimes is judged by what it leaves at
 * the destination, as the tests take no result from it.
 */
#include "support/file_helpers.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "support/file_io.h"

namespace renvola {
namespace {

// Except for the malformed path, dir followed by fileName gives path again: dir keeps its final
// slash, and extLower includes the dot.
struct PathCase {
  const char* name;
  std::string path;
  std::string dir;
  std::string fileName;
  std::string extLower;
  std::string withDat;  // ChangeExt(path, ".dat")
};

class PathPartsTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(PathPartsTest, Parts) {
  const PathCase& c = GetParam();
  EXPECT_EQ(ExtractDir(c.path), c.dir);
  EXPECT_EQ(ExtractName(c.path), c.fileName);
  EXPECT_EQ(ExtractExtLower(c.path), c.extLower);
  EXPECT_EQ(ChangeExt(c.path, ".dat"), c.withDat);
}

// The extension is sought in the name only, so the dot in /a.b/c does not count. A lone trailing
// dot is no extension either: ChangeExt keeps it and appends, giving "x..dat". Lower-casing covers
// full-width letters too. The malformed path needs its explicit length of 10, because a plain
// literal would end at the NUL and test "/a/b" instead.
INSTANTIATE_TEST_SUITE_P(
    FileHelpers, PathPartsTest,
    ::testing::Values(PathCase{"Full", "/home/u/Plan.JWW", "/home/u/", "Plan.JWW", ".jww", "/home/u/Plan.dat"},
                      PathCase{"BareName", "plan.jwc", "", "plan.jwc", ".jwc", "plan.dat"},
                      PathCase{"NoExtension", "/a/renvola", "/a/", "renvola", "", "/a/renvola.dat"},
                      PathCase{"DotInFolderOnly", "/a.b/c", "/a.b/", "c", "", "/a.b/c.dat"},
                      PathCase{"TwoDots", "/a/x.tar.GZ", "/a/", "x.tar.GZ", ".gz", "/a/x.tar.dat"},
                      PathCase{"TrailingDot", "/a/x.", "/a/", "x.", "", "/a/x..dat"},
                      PathCase{"FullWidthExtension", "/a/x.ＪＷＷ", "/a/", "x.ＪＷＷ", ".ｊｗｗ", "/a/x.dat"},
                      PathCase{"Folder", "/a/b/", "/a/b/", "", "", "/a/b/.dat"},
                      PathCase{"Root", "/", "/", "", "", "/.dat"}, PathCase{"Empty", "", "", "", "", ".dat"},
                      PathCase{"MalformedWithNul", std::string("/a/b\0c.jww", 10), "", "", "", ""}),
    [](const auto& info) { return info.param.name; });

// A trailing backslash also counts as a delimiter, and an empty path becomes the root. ChangeExt
// strips the extension when given an empty one and supplies the dot when it is left out.
TEST(FileHelpers, SeparatorsAndExtensions) {
  EXPECT_EQ(DirSeparator(), "/");
  EXPECT_EQ(IncludePathDelim("/a/b"), "/a/b/");
  EXPECT_EQ(IncludePathDelim("/a/b/"), "/a/b/");
  EXPECT_EQ(IncludePathDelim("C:\\a\\"), "C:\\a\\");
  EXPECT_EQ(IncludePathDelim(""), "/");
  EXPECT_EQ(ChangeExt("/a/x.jww", ""), "/a/x");
  EXPECT_EQ(ChangeExt("/a/x.jww", "dat"), "/a/x.dat");
}

class FileHelpersOnDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep tests that run in parallel out of each other's folders.
    const std::string name = std::string("renvola_support_") + std::to_string(::getpid()) + "_" +
                             ::testing::UnitTest::GetInstance()->current_test_info()->name();
    dir_ = (std::filesystem::temp_directory_path() / name).string() + "/";
    // Process ids are reused, so a folder of the same name may remain from an interrupted run.
    std::filesystem::remove_all(dir_);
    ASSERT_TRUE(MakeFolder(dir_));
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // Ends with a slash, so tests append names to it directly.
  std::string dir_;
};

// The steps build on each other: removing z leaves x/y standing, which the later check on deleting
// a folder needs, and x then holds the file.
TEST_F(FileHelpersOnDisk, FolderAndFileLifecycle) {
  const std::string nested = dir_ + "x/y/z";
  EXPECT_TRUE(MakeFolder(nested));
  EXPECT_TRUE(MakeFolder(nested));  // already there
  EXPECT_FALSE(FileExistsCheck(nested));
  EXPECT_FALSE(RemoveFolder(dir_ + "x"));  // not empty
  EXPECT_TRUE(RemoveFolder(nested));
  EXPECT_FALSE(RemoveFolder(nested));

  const std::string file = dir_ + "x/a.jww";
  ASSERT_TRUE(WriteFileBytes(file, {1, 2, 3}));
  EXPECT_TRUE(FileExistsCheck(file));
  EXPECT_FALSE(MakeFolder(file + "/sub"));  // a file stands in the way
  EXPECT_FALSE(DeleteFileSafe(dir_ + "x/y"));  // a folder is no file
  EXPECT_TRUE(DeleteFileSafe(file));
  EXPECT_FALSE(FileExistsCheck(file));
  EXPECT_FALSE(DeleteFileSafe(file));
  EXPECT_FALSE(MakeFolder(""));
  EXPECT_FALSE(FileExistsCheck(""));
}

TEST_F(FileHelpersOnDisk, CopyKeepsContentAndTimes) {
  const std::string source = dir_ + "源.bmp";
  std::vector<std::uint8_t> bytes(3 * 4096 + 17);  // several blocks and a short last one
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7);
  ASSERT_TRUE(WriteFileBytes(source, bytes));
  // Access time first, then modification time. The two differ, so a swap would show, and the
  // nanosecond parts reveal a copy that keeps whole seconds only.
  const struct timespec times[2] = {{1000000000, 123456789}, {1200000000, 987654321}};
  ASSERT_EQ(::utimensat(AT_FDCWD, source.c_str(), times, 0), 0);

  const std::string destination = dir_ + "~~copy.bmp";
  // Longer than the 3 * 4096 + 17 = 12305 source bytes, so a copy that did not truncate would
  // leave an old tail.
  ASSERT_TRUE(WriteFileBytes(destination, std::vector<std::uint8_t>(50000, 9)));  // replaced, not appended to
  CopyFileKeepTimes(source, destination);
  struct stat st {};  // before reading the copy, which would touch its access time
  ASSERT_EQ(::stat(destination.c_str(), &st), 0);
  std::vector<std::uint8_t> copied;
  ASSERT_TRUE(ReadFileBytes(destination, copied));
  EXPECT_EQ(copied, bytes);
  EXPECT_EQ(st.st_atim.tv_sec, times[0].tv_sec);
  EXPECT_EQ(st.st_atim.tv_nsec, times[0].tv_nsec);
  EXPECT_EQ(st.st_mtim.tv_sec, times[1].tv_sec);
  EXPECT_EQ(st.st_mtim.tv_nsec, times[1].tv_nsec);
}

TEST_F(FileHelpersOnDisk, CopyOfEmptyFile) {
  ASSERT_TRUE(WriteFileBytes(dir_ + "empty", {}));
  CopyFileKeepTimes(dir_ + "empty", dir_ + "copy");
  // No bytes to write must still produce a file.
  EXPECT_TRUE(FileExistsCheck(dir_ + "copy"));
}

TEST_F(FileHelpersOnDisk, FailedCopyLeavesNoDestination) {
  // A source that cannot be read as a file: nothing is created.
  CopyFileKeepTimes(dir_ + "missing", dir_ + "copy1");
  EXPECT_FALSE(FileExistsCheck(dir_ + "copy1"));
  ASSERT_TRUE(MakeFolder(dir_ + "folder"));
  CopyFileKeepTimes(dir_ + "folder", dir_ + "copy2");
  EXPECT_FALSE(FileExistsCheck(dir_ + "copy2"));
  // A destination that cannot be created.
  ASSERT_TRUE(WriteFileBytes(dir_ + "src", {1}));
  CopyFileKeepTimes(dir_ + "src", dir_ + "no/such/folder/copy");
  EXPECT_FALSE(FileExistsCheck(dir_ + "no/such/folder/copy"));
}

TEST_F(FileHelpersOnDisk, FailedWriteDeletesTheDestination) {
  if (!FileExistsCheck("/dev/full")) GTEST_SKIP() << "no /dev/full";
  // /dev/full refuses every write; the copy cannot complete and the
  // destination is removed. A symbolic link lets the destination path be
  // deleted without touching the device.
  ASSERT_TRUE(WriteFileBytes(dir_ + "src", std::vector<std::uint8_t>(100, 1)));
  const std::string destination = dir_ + "full";
  ASSERT_EQ(::symlink("/dev/full", destination.c_str()), 0);
  CopyFileKeepTimes(dir_ + "src", destination);
  // symlink_status looks at the link itself rather than at the device it points to.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(destination)));
  EXPECT_TRUE(FileExistsCheck("/dev/full"));
}

TEST_F(FileHelpersOnDisk, CopyOntoItselfKeepsTheFile) {
  const std::string file = dir_ + "a.bmp";
  ASSERT_TRUE(WriteFileBytes(file, {1, 2, 3}));
  CopyFileKeepTimes(file, file);
  // The same file under another spelling, so comparing the path strings would not be enough.
  // Opening the destination for writing would empty the source before it was read.
  CopyFileKeepTimes(file, dir_ + "./a.bmp");
  std::vector<std::uint8_t> bytes;
  ASSERT_TRUE(ReadFileBytes(file, bytes));
  EXPECT_EQ(bytes, (std::vector<std::uint8_t>{1, 2, 3}));
}

}  // namespace
}  // namespace renvola
