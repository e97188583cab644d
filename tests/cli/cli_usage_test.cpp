/*
 * Runs renvola-cli with arguments alone and checks the two ways it can end before any drawing is
 * read: help, with status 0 and nothing on stderr, or a usage error, with status 2 and nothing on
 * stdout. Help is matched by fragments, so its wording may grow around them. Errors come from a
 * table and are matched whole, so changing a message in the program means changing its row here.
 */
#include <gtest/gtest.h>

#include "cli/cli_runner.h"

namespace testing_support {
namespace {

TEST(CliUsage, HelpDocumentsCommandsMovesAndStatuses) {
  for (const char* flag : {"--help", "-h"}) {
    const CliRun run = RunCli({flag});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    for (const char* part : {"info FILE", "move FILE OUT MOVE... [--with-scale] [--with-layer-names] [--force]",
                             "move MOVE... --out-dir DIR FILE... [--with-scale] [--with-layer-names] [--force]",
                             "--group S:D", "--layer GL:GL", "export FILE OUT.dxf [--paper] [--force]",
                             "--out-dir DIR FILE... [--force]", "block_elements", "bound_images", "render FILE OUT.png",
                             "--thumbnails", "--detail", "Exit status", "  3  "}) {
      // Streaming the part names the missing fragment, and the loop goes on to report the others
      // too. The spaces around the 3 keep a digit inside a value such as 13:40 from matching.
      EXPECT_NE(run.out.find(part), std::string::npos) << part;
    }
  }
  // Help wins over the argument check: without --help this call lacks OUT and would end with
  // status 2, as in MoveWithoutOut.
  EXPECT_EQ(RunCli({"move", "a.jww", "--help"}).status, 0);
}

// The name becomes the test's suffix, so it must be unique and hold only letters, digits or
// underscores. The message leaves out the program prefix and the line feed, which the test adds.
struct UsageCase {
  const char* name;
  std::vector<std::string> args;
  std::string message;
};

class CliUsageErrors : public ::testing::TestWithParam<UsageCase> {};

TEST_P(CliUsageErrors, StatusTwoWithOneLine) {
  const CliRun run = RunCli(GetParam().args);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  // Full equality also rejects a second line or a missing line feed.
  EXPECT_EQ(run.err, "renvola-cli: " + GetParam().message + "\n");
}

// Rows break one rule at a time, so the expected message doesn't depend on which check runs first.
// In 2:G, for example, the files and the left digit are valid and only G, just past F, is wrong.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CliUsageErrors,
    ::testing::Values(
        UsageCase{"NoCommand", {}, "no command given; see renvola-cli --help"},
        UsageCase{"UnknownCommand", {"list", "a.jww"}, "unknown command list; see renvola-cli --help"},
        UsageCase{"InfoWithoutFile", {"info"}, "info needs exactly one FILE; see renvola-cli --help"},
        UsageCase{
            "InfoWithTwoFiles", {"info", "a.jww", "b.jww"}, "info needs exactly one FILE; see renvola-cli --help"},
        UsageCase{
            "MoveWithoutOut", {"move", "a.jww", "--group", "1:2"}, "move needs FILE and OUT; see renvola-cli --help"},
        UsageCase{"MoveWithoutMoves",
                  {"move", "a.jww", "b.jww"},
                  "move needs at least one --group or --layer; see renvola-cli --help"},
        UsageCase{"GroupNotHex",
                  {"move", "a.jww", "b.jww", "--group", "2:G"},
                  "--group 2:G: expected one hexadecimal digit on each side, e.g. 2:5"},
        UsageCase{"LayerWithOneDigit",
                  {"move", "a.jww", "b.jww", "--layer", "1:2"},
                  "--layer 1:2: expected two hexadecimal digits (group, layer) on each side, e.g. 13:40"},
        UsageCase{"MoveValueMissing", {"move", "a.jww", "b.jww", "--layer"}, "--layer needs a value such as 13:40"},
        UsageCase{"OutDirWithoutFolder", {"move", "--group", "1:2", "a.jww", "--out-dir"}, "--out-dir needs a folder"},
        UsageCase{"ExportWithoutOut", {"export", "a.jww"}, "export needs FILE and OUT.dxf; see renvola-cli --help"},
        UsageCase{"ExportUnknownOption",
                  {"export", "a.jww", "a.dxf", "--group", "1:2"},
                  "unknown option --group; see renvola-cli --help"},
        UsageCase{"ExportOutDirWithoutFiles",
                  {"export", "--out-dir", "out"},
                  "export --out-dir needs at least one FILE; see renvola-cli --help"},
        UsageCase{"OutDirWithoutFiles",
                  {"move", "--group", "1:2", "--out-dir", "out"},
                  "move --out-dir needs at least one FILE; see renvola-cli --help"},
        UsageCase{"OutDirWithoutMoves",
                  {"move", "--out-dir", "out", "a.jww", "b.jww"},
                  "move needs at least one --group or --layer; see renvola-cli --help"},
        UsageCase{"UnknownOption",
                  {"move", "a.jww", "b.jww", "--group", "1:2", "--backup"},
                  "unknown option --backup; see renvola-cli --help"}),
    [](const ::testing::TestParamInfo<UsageCase>& info) { return info.param.name; });

}  // namespace
}  // namespace testing_support
