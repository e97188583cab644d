// Files renvola-cli cannot read: each answered with one line and status 2,
// without waiting on a pipe or device; and a drawing cut in its header.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "cli_fixtures.h"
#include "cli_runner.h"
#include "support/file_io.h"

namespace testing_support {
namespace {

// Whoever runs the tests as root reads any file: a missing permission cannot be shown.
bool PermissionsApply() { return geteuid() != 0; }

struct FileKindCase {
  const char* name;
  const char* file;
  std::function<void(const std::string& path)> make;
  const char* message;
};

class CliUnreadableFile : public ::testing::TestWithParam<FileKindCase> {};

TEST_P(CliUnreadableFile, InfoAndThumbnailAnswerAtOnce) {
  const FileKindCase& c = GetParam();
  JwwTempFolder dir("cli_unreadable");
  const std::string path = dir.file(c.file);
  c.make(path);
  if (std::string(c.name) == "NoPermission" && !PermissionsApply()) GTEST_SKIP() << "running as root";
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"info", path}, std::vector<std::string>{"thumbnail", path, dir.file("out.png")}}) {
    SCOPED_TRACE(args[0]);
    // Generous: the process answers at once, or it waits on the file and never ends.
    const CliRun run = RunCli(args, 30);
    ASSERT_FALSE(run.hung);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "renvola-cli: " + path + ": " + c.message + "\n");
    EXPECT_FALSE(std::filesystem::exists(dir.file("out.png")));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, CliUnreadableFile,
    ::testing::Values(
        FileKindCase{"Pipe", "pipe.jww", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); },
                     "not a regular file"},
        FileKindCase{"Folder", "folder.jwc", [](const std::string& p) { std::filesystem::create_directory(p); },
                     "not a regular file"},
        FileKindCase{"Empty", "empty.jws", [](const std::string& p) { ASSERT_TRUE(renvola::WriteFileBytes(p, {})); },
                     "empty file"},
        FileKindCase{"NoPermission", "locked.jwk",
                     [](const std::string& p) {
                       ASSERT_TRUE(renvola::WriteFileBytes(p, CliJwk()));
                       chmod(p.c_str(), 0);
                     },
                     "cannot be opened for reading"},
        FileKindCase{"VersionOutOfRange", "new.jww",
                     [](const std::string& p) {
                       // Version 800 (0x320) in the four bytes after the signature.
                       ASSERT_TRUE(renvola::WriteFileBytes(p, WithByte(WithByte(CliJww(), 8, 0x20), 9, 0x03)));
                     },
                     "JWW drawing of version 800; versions 220 to 700 can be read"}),
    [](const ::testing::TestParamInfo<FileKindCase>& info) { return info.param.name; });

// A drawing cut inside its header: the version of its first bytes, no
// counts, and the damage in the header.
TEST(CliDamage, HeaderCutKeepsTheVersionAndNamesTheHeader) {
  JwwTempFolder dir("cli_unreadable");
  std::vector<std::uint8_t> bytes = CliJww();
  bytes.resize(300);
  const std::string path = dir.file("cut.jww");
  ASSERT_TRUE(renvola::WriteFileBytes(path, bytes));
  const CliRun run = RunCli({"info", path});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out.rfind("{\"format\":\"jww\",\"version\":700,\"complete\":false,"
                          "\"damage\":{\"offset\":",
                          0),
            0u)
      << run.out;
  ExpectInOrder(run.out, {"\"section\":\"header\",\"detail\":\"layer group 1\"}", "\"counts\":{\"lines\":0,"});
}

}  // namespace
}  // namespace testing_support
