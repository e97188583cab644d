/*
 * Runs renvola-cli move on several files with --out-dir and checks the results, the summary on
 * stdout, the messages on stderr and the exit status. The first test compares each result with
 * that of a move of the single file; the table of cases covers targets that exist, clash or cannot
 * be used and inputs that cannot be read. Both take a snapshot of the input folder before the run
 * and compare it afterwards, so inputs must be complete before the snapshot. The last test gives
 * the CLI a pseudo terminal as stderr, because the progress line is looked for there.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>

#include "cli/cli_fixtures.h"
#include "cli/cli_runner.h"
#include "support/file_io.h"

namespace testing_support {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kSamples = {"plan.jww", "door.jws", "site.jwc", "arrow.jwk"};

std::string SamplePath(const std::string& name) { return std::string(RENVOLA_SOURCE_DIR) + "/samples/" + name; }

// Every file of a folder tree with its bytes and modification time.
struct FileState {
  std::string bytes;
  // The time reveals a file that was rewritten with the same bytes.
  fs::file_time_type time;
  bool operator==(const FileState&) const = default;
};
// Keyed by path, so an added or missing file makes two snapshots differ as well. Only regular
// files are recorded: a new empty folder goes unnoticed. The folder must exist, or the iterator
// throws.
std::map<std::string, FileState> TreeState(const fs::path& dir) {
  std::map<std::string, FileState> state;
  for (const auto& e : fs::recursive_directory_iterator(dir)) {
    if (e.is_regular_file()) state[e.path().string()] = {SlurpFile(e.path().string()), e.last_write_time()};
  }
  return state;
}

std::vector<std::string> FileNames(const fs::path& dir) {
  std::vector<std::string> names;
  // A missing folder, or a file in its place, gives an empty list, which is what the cases with an
  // unusable target expect.
  if (!fs::is_directory(dir)) return names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  // Directory iteration has no fixed order, and the callers compare with sorted lists.
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> MoveManyArgs(const std::string& outDir, const std::vector<std::string>& files,
                                      std::vector<std::string> extra = {}) {
  // The same moves as in the single-file run below: group 0 onto group 5, and layer 3 of group 1
  // onto layer 0 of group 4. The two places have to stay alike, since their results are compared
  // byte by byte.
  std::vector<std::string> args = {"move", "--group", "0:5", "--layer", "13:40", "--out-dir", outDir};
  args.insert(args.end(), extra.begin(), extra.end());
  args.insert(args.end(), files.begin(), files.end());
  return args;
}

TEST(CliMoveMany, SamplesAndADamagedDrawingEachWrittenAsTheSingleFileMoveWritesIt) {
  JwwTempFolder dir("cli_move_many");
  const fs::path in = dir.dir() / "in", out = dir.dir() / "out", single = dir.dir() / "single";
  // The folder out is left for the CLI to make; only single is prepared, for the comparison runs.
  fs::create_directories(in);
  fs::create_directories(single);
  std::vector<std::string> files;
  for (const std::string& name : kSamples) {
    // Copies are used so that the input folder holds just these files and can be compared as a
    // whole.
    fs::copy_file(SamplePath(name), in / name);
    files.push_back((in / name).string());
  }
  // The plan cut inside its entity list: read in part, still written.
  const std::string plan = SlurpFile(SamplePath("plan.jww"));
  ASSERT_TRUE(renvola::WriteFileBytes((in / "cut.jww").string(),
                                      std::vector<std::uint8_t>(plan.begin(), plan.begin() + plan.size() * 2 / 3)));
  files.push_back((in / "cut.jww").string());
  const auto inputsBefore = TreeState(in);

  const CliRun run = RunCli(MoveManyArgs(out.string(), files));
  // One partial file among complete ones is enough to raise the status of the run to 1.
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_EQ(run.out, "5 files: 4 done, 1 partial, 0 failed\n");
  EXPECT_EQ(run.err, "renvola-cli: " + (in / "cut.jww").string() +
                         ": read only in part: the file is damaged or cut short; " + (out / "cut.jww").string() +
                         " holds what was read, with the moves applied\n");
  EXPECT_EQ(FileNames(out), (std::vector<std::string>{"arrow.jwk", "cut.jww", "door.jws", "plan.jww", "site.jwc"}));
  // Compared inside EXPECT_TRUE; EXPECT_EQ would print the bytes of the drawings on a failure.
  EXPECT_TRUE(TreeState(in) == inputsBefore) << "an input was changed or a file added beside them";

  for (const std::string& file : files) {
    const std::string name = fs::path(file).filename().string();
    const std::string expected = (single / name).string();
    // The status is not looked at, because cut.jww is among the files and is read only in part;
    // what counts is that the result exists.
    RunCli({"move", file, expected, "--group", "0:5", "--layer", "13:40"});
    ASSERT_TRUE(fs::exists(expected)) << name;
    EXPECT_EQ(SlurpFile((out / name).string()), SlurpFile(expected)) << name;
  }
}

// A folder with in/ holding the builders' drawings and out/ as the target; the
// case prepares more and names the arguments.
struct Folders {
  fs::path in, out;
  std::string File(const std::string& name) const { return (in / name).string(); }
};

struct RefusalCase {
  const char* name;
  // Called once a.jww and b.jwc are in place and before the snapshot, so files it adds to in/
  // count as inputs. It also decides whether out/ exists and as what.
  std::function<std::vector<std::string>(const Folders&)> prepareAndArgs;
  int status;
  std::string summary;                // stdout
  std::vector<std::string> messages;  // parts of stderr, in order
  std::vector<std::string> written;   // files in out/ afterwards
};

class CliMoveManyRefusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(CliMoveManyRefusals, WorstStatusAndTheOthersStillWritten) {
  const RefusalCase& c = GetParam();
  JwwTempFolder dir("cli_move_many");
  const Folders s{dir.dir() / "in", dir.dir() / "out"};
  fs::create_directories(s.in);
  ASSERT_TRUE(renvola::WriteFileBytes(s.File("a.jww"), CliJww()));
  ASSERT_TRUE(renvola::WriteFileBytes(s.File("b.jwc"), CliJwc()));
  const std::vector<std::string> args = c.prepareAndArgs(s);
  // Has to follow prepareAndArgs, or the files added there would look like changes made by the
  // CLI.
  const auto inputsBefore = TreeState(s.in);

  const CliRun run = RunCli(args);
  EXPECT_EQ(run.status, c.status) << run.err;
  // The summary is compared whole, while the messages are only searched for in order. An empty
  // summary means that the run stopped before the first file.
  EXPECT_EQ(run.out, c.summary);
  ExpectInOrder(run.err, c.messages);
  // Checked for refusals too: a file that fails must not keep the others from being written.
  EXPECT_EQ(FileNames(s.out), c.written);
  EXPECT_TRUE(TreeState(s.in) == inputsBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CliMoveManyRefusals,
    ::testing::Values(
        RefusalCase{"MissingOutDirIsMade",
                    [](const Folders& s) {
                      // The trailing slash must make no difference to the target.
                      return MoveManyArgs(s.out.string() + "/", {s.File("a.jww"), s.File("b.jwc")});
                    },
                    0,
                    "2 files: 2 done, 0 partial, 0 failed\n",
                    {},
                    {"a.jww", "b.jwc"}},
        RefusalCase{"OutDirIsTheFolderOfAnInput",
                    [](const Folders& s) {
                      fs::create_directories(s.out);
                      // Refused as a whole, even though neither input had a result yet: writing
                      // here would put the results on top of the inputs.
                      return MoveManyArgs(s.in.string() + "/", {s.File("a.jww"), s.File("b.jwc")});
                    },
                    2,
                    "",
                    {"/in/: is the folder of ", "a.jww; choose another folder for the results\n"},
                    {}},
        RefusalCase{"OutDirIsAFile",
                    [](const Folders& s) {
                      // A plain file takes the place of the target folder.
                      EXPECT_TRUE(renvola::WriteFileBytes(s.out.string(), {1}));
                      return MoveManyArgs(s.out.string(), {s.File("a.jww")});
                    },
                    2,
                    "",
                    {"/out: is not a folder\n"},
                    {}},
        RefusalCase{"ExistingTargetKeptWithoutForce",
                    [](const Folders& s) {
                      fs::create_directories(s.out);
                      EXPECT_TRUE(renvola::WriteFileBytes((s.out / "a.jww").string(), {7}));
                      // Only the file whose target exists fails; b.jwc is still written, hence 1
                      // done and 1 failed with status 2.
                      return MoveManyArgs(s.out.string(), {s.File("a.jww"), s.File("b.jwc")});
                    },
                    2,
                    "2 files: 1 done, 0 partial, 1 failed\n",
                    {"/out/a.jww: exists already; give --force to replace it\n"},
                    {"a.jww", "b.jwc"}},
        RefusalCase{"ExistingTargetReplacedWithForce",
                    [](const Folders& s) {
                      fs::create_directories(s.out);
                      EXPECT_TRUE(renvola::WriteFileBytes((s.out / "a.jww").string(), {7}));
                      return MoveManyArgs(s.out.string(), {s.File("a.jww"), s.File("b.jwc")}, {"--force"});
                    },
                    0,
                    "2 files: 2 done, 0 partial, 0 failed\n",
                    {},
                    {"a.jww", "b.jwc"}},
        RefusalCase{"SameNameInTwoFoldersWrittenOnce",
                    [](const Folders& s) {
                      fs::create_directories(s.in / "other");
                      // A.JWW and a.jww are different names on some file systems and the same on
                      // others. The CLI ignores case, so the first one given is written and the
                      // second fails.
                      EXPECT_TRUE(renvola::WriteFileBytes(s.File("other/A.JWW"), CliJww(true)));
                      return MoveManyArgs(s.out.string(), {s.File("a.jww"), s.File("other/A.JWW")});
                    },
                    2,
                    "2 files: 1 done, 0 partial, 1 failed\n",
                    {"/other/A.JWW: has the same name as ", "/in/a.jww (letter case ignored); not written\n"},
                    {"a.jww"}},
        RefusalCase{"NotADrawingAmongDrawings",
                    [](const Folders& s) {
                      EXPECT_TRUE(renvola::WriteFileBytes(s.File("c.jwk"), {'n', 'o'}));
                      // Three of the five fail: c.jwk has no drawing in it, and gone.jww and
                      // notes.txt were never created. b.jwc comes after a failed file and is
                      // written all the same.
                      return MoveManyArgs(s.out.string(), {s.File("a.jww"), s.File("c.jwk"), s.File("b.jwc"),
                                                           s.File("gone.jww"), s.File("notes.txt")});
                    },
                    2,
                    "5 files: 2 done, 0 partial, 3 failed\n",
                    {},
                    {"a.jww", "b.jwc"}}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

// Runs renvola-cli with stderr on a pseudo terminal; answers the exit status
// and what the terminal received.
std::pair<int, std::string> RunCliOnTerminal(const std::vector<std::string>& args) {
  int master = -1, slave = -1;
  // Status -1 is no exit status of a program, so it marks a terminal or process that could not be
  // set up.
  if (openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) return {-1, ""};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // stdout is discarded, so that the text read from the terminal is stderr alone.
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, slave, 2);
  std::vector<std::string> argv = {RENVOLA_CLI};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> cargs;
  // These pointers refer to the strings in argv, which must not change until the process is
  // started. The list has to end with a null pointer.
  for (std::string& a : argv) cargs.push_back(a.data());
  cargs.push_back(nullptr);
  pid_t pid = 0;
  int status = -1;
  std::string shown;
  if (posix_spawn(&pid, RENVOLA_CLI, &actions, nullptr, cargs.data(), environ) == 0) {
    // The parent has to give up its own copy of the terminal end; with it open the loop below
    // would wait forever after the child has exited.
    close(slave);
    char buffer[4096];
    // Ends on 0 or on an error, since Linux reports an error on the master once the last terminal
    // end is closed. Reading comes before waitpid because a child that fills the terminal's buffer
    // would block and never exit.
    for (ssize_t n; (n = read(master, buffer, sizeof buffer)) > 0;) shown.append(buffer, n);
    int wstatus = 0;
    // A child ended by a signal leaves status at -1.
    if (waitpid(pid, &wstatus, 0) == pid && WIFEXITED(wstatus)) status = WEXITSTATUS(wstatus);
  } else {
    close(slave);
  }
  posix_spawn_file_actions_destroy(&actions);
  close(master);
  return {status, shown};
}

TEST(CliMoveMany, ProgressLineOnATerminalClearedForMessagesAndAtTheEnd) {
  JwwTempFolder dir("cli_move_many");
  ASSERT_TRUE(renvola::WriteFileBytes(dir.file("a.jww"), CliJww()));
  ASSERT_TRUE(renvola::WriteFileBytes(dir.file("b.jwk"), CliJwk()));
  // Two sound files and a missing one, which brings a message in the middle of the progress
  // display.
  const auto [status, shown] =
      RunCliOnTerminal(MoveManyArgs(dir.file("out"), {dir.file("a.jww"), dir.file("b.jwk"), dir.file("gone.jwc")}));
  EXPECT_EQ(status, 2);
  EXPECT_NE(shown.find("renvola-cli: 2 of 3 files"), std::string::npos) << shown;
  // The carriage return goes back to the start of the line and the escape sequence erases it, so a
  // shorter text leaves nothing of a longer one behind.
  EXPECT_NE(shown.find("\r\033[Krenvola-cli: 3 of 3 files"), std::string::npos) << shown;
  // The program writes \n; the terminal's output processing turns it into \r\n.
  EXPECT_NE(shown.find("gone.jwc: no such file\r\n"), std::string::npos) << shown;
  // The clearing sequence is 4 characters long: \r, escape, [ and K.
  EXPECT_EQ(shown.substr(shown.size() - 4), "\r\033[K") << shown;  // the line is gone at the end
}

}  // namespace
}  // namespace testing_support
