/*
 * Runs renvola-cli move on generated drawings and checks what it writes, what it says and what it
 * leaves in the folder. The statuses expected here are 0 for a finished move, 1 for a file written
 * from a partly read input, 2 for a refusal and 3 for a failed write. Successful moves are read
 * back through info or JwwDocument, while refusals compare the message and the untouched target.
 * Each test works in its own temporary folder, so a listing of that folder can reveal stray files.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "cli/cli_fixtures.h"
#include "cli/cli_runner.h"
#include "jww/jww_document.h"
#include "support/file_io.h"

namespace testing_support {
namespace {

// Files of the folder other than the ones named.
std::vector<std::string> OtherFiles(const JwwTempFolder& dir, const std::vector<std::string>& known) {
  // Looks only at the top level of the folder and counts subfolders as well. Callers compare the
  // result with an empty list, so the unspecified order of the iteration does not matter, and a
  // failure prints the stray names.
  std::vector<std::string> others;
  for (const auto& e : std::filesystem::directory_iterator(dir.dir())) {
    const std::string name = e.path().filename().string();
    if (std::find(known.begin(), known.end(), name) == known.end()) others.push_back(name);
  }
  return others;
}

// The moves are passed on word for word after the two paths, so a row can also hold other options,
// as JwkGroup does with --force.
struct MoveCase {
  const char* name;
  const char* extension;
  std::function<std::vector<std::uint8_t>()> bytes;
  std::vector<std::string> moves;
  std::vector<std::string> expected;  // parts of the written file's info, in order
};

class CliMove : public ::testing::TestWithParam<MoveCase> {};

TEST_P(CliMove, WritesTheMovedDocument) {
  const MoveCase& c = GetParam();
  JwwTempFolder dir("cli_move");
  const std::string in = dir.file(std::string("in") + c.extension), out = dir.file(std::string("out") + c.extension);
  ASSERT_TRUE(renvola::WriteFileBytes(in, c.bytes()));
  std::vector<std::string> args = {"move", in, out};
  // The order within the row is kept, because a later move acts on the result of the earlier ones.
  args.insert(args.end(), c.moves.begin(), c.moves.end());
  const CliRun run = RunCli(args);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "");
  // What a group move leaves behind is noted (see CliMoveOptions); nothing else is said.
  for (std::size_t at = 0; at < run.err.size(); at = run.err.find('\n', at) + 1)
    EXPECT_EQ(run.err.find(in + ": note: ", at), run.err.find("renvola-cli: ", at) + 13) << run.err;

  const CliRun info = RunCli({"info", out});
  ASSERT_EQ(info.status, 0) << info.err;
  ExpectInOrder(info.out, c.expected);
  // Anything beside the input and the output fails the row, so a finished move may leave no helper
  // file behind.
  EXPECT_EQ(OtherFiles(dir, {std::string("in") + c.extension, std::string("out") + c.extension}),
            std::vector<std::string>{});
}

// In the first row 2:5 brings the elements of group 2 to group 5, but layer 1 there keeps its own
// name L51. Then 51:a3 takes layer 1 of group 5 to layer 3 of group 10 (hexadecimal, in either
// case). A layer move does carry the name, so L51 turns up on group 10 with 2 elements and layer 1
// of group 5 is left without a name. In JwsGroup the scales stay put: group 11 keeps 12 and group
// 4 keeps 5.
INSTANTIATE_TEST_SUITE_P(
    Formats, CliMove,
    ::testing::Values(MoveCase{"JwwGroupThenLayerInOrder",
                               ".jww",
                               [] { return CliJww(); },
                               {"--group", "2:5", "--layer", "51:a3"},
                               {"\"complete\":true",
                                // the writer stores an emptied name as one blank
                                "{\"index\":2,\"name\":\"\",\"scale\":100,\"elements\":0,\"block_elements\":0,",
                                "{\"index\":5,\"name\":\"平面\",",
                                "\"elements\":1,\"block_elements\":2,",  // the insert stays on group 5
                                "{\"index\":1,\"name\":\"\",\"elements\":0,", "{\"index\":10,\"name\":\"GA\",",
                                "\"elements\":2,\"block_elements\":0,",
                                // layer names stay with their index on a group move
                                "{\"index\":3,\"name\":\"L51\",\"elements\":2,\"block_elements\":0}",
                                "\"bound_images\":[\"pic.png.gz\"]}"}},  // the bound picture is written again
                      MoveCase{"JwsGroup",
                               ".jws",
                               [] { return CliJws(); },
                               {"--group", "4:B"},
                               {"{\"format\":\"jws\",\"version\":600,",
                                "{\"index\":4,\"name\":\"\",\"scale\":5,\"elements\":0,",
                                "{\"index\":11,\"name\":\"\",\"scale\":12,\"elements\":1,"}},
                      MoveCase{"JwcLayerAcrossGroups",
                               ".jwc",
                               [] { return CliJwc(); },
                               {"--layer", "13:40"},
                               {"{\"index\":1,\"name\":\"平面\",\"scale\":0.1,\"elements\":0,",
                                "{\"index\":4,\"name\":\"\",\"scale\":1,\"elements\":4,\"block_elements\":0,\"layers\":"
                                "[{\"index\":0,\"name\":\"壁\",\"elements\":4,"}},
                      MoveCase{"JwkGroup",
                               ".jwk",
                               [] { return CliJwk(); },
                               {"--force", "--group", "0:F"},
                               {"{\"index\":0,\"name\":\"\",\"scale\":null,\"elements\":0,",
                                "{\"index\":15,\"name\":\"\",\"scale\":null,\"elements\":1,"}}),
    [](const ::testing::TestParamInfo<MoveCase>& info) { return info.param.name; });

// Runs once for each string encoding, so a writer that always chose the same one would fail one of
// the two passes.
TEST(CliMoveWriting, KeepsUtf16StringsOfTheFileRead) {
  for (bool utf16 : {false, true}) {
    SCOPED_TRACE(utf16);
    JwwTempFolder dir("cli_move");
    ASSERT_TRUE(renvola::WriteFileBytes(dir.file("in.jww"), CliJww(utf16)));
    const CliRun run = RunCli({"move", dir.file("in.jww"), dir.file("out.jww"), "--group", "3:0"});
    ASSERT_EQ(run.status, 0) << run.err;
    // Read through the document class rather than info, since the check needs the encoding flag
    // and the bare name without JSON quoting.
    renvola::JwwDocument back;
    ASSERT_TRUE(back.ReadFile(dir.file("out.jww")));
    EXPECT_EQ(back.readUtf16Strings, utf16);
    // The move 3:0 brings the name of group 3 to index 0; its quote and backslash must come
    // through unchanged.
    EXPECT_EQ(back.layerGroups[0].aStrGLayName, u"a\"b\\c");
  }
}

TEST(CliMoveWriting, ForceReplacesAnExistingTarget) {
  JwwTempFolder dir("cli_move");
  ASSERT_TRUE(renvola::WriteFileBytes(dir.file("in.jwk"), CliJwk()));
  ASSERT_TRUE(renvola::WriteFileBytes(dir.file("out.jwk"), {'o', 'l', 'd'}));
  // Here --force stands before the paths, while other tests put it after them; both places have to
  // work.
  const CliRun run = RunCli({"move", "--force", dir.file("in.jwk"), dir.file("out.jwk"), "--group", "0:1"});
  ASSERT_EQ(run.status, 0) << run.err;
  // A status of 0 means that the three old bytes gave way to a symbol that can be read.
  EXPECT_EQ(RunCli({"info", dir.file("out.jwk")}).status, 0);
}

TEST(CliMoveWriting, DamagedFileIsWrittenAsReadWithStatusOne) {
  JwwTempFolder dir("cli_move");
  std::vector<std::uint8_t> bytes = CliJww();
  // Cuts the tail only, so the header survives and there is still a document to write.
  bytes.resize(bytes.size() - 60);
  ASSERT_TRUE(renvola::WriteFileBytes(dir.file("cut.jww"), bytes));
  const CliRun run = RunCli(
      {"move", dir.file("cut.jww"), dir.file("out.jww"), "--group", "2:5", "--with-scale", "--with-layer-names"});
  EXPECT_EQ(run.status, 1);
  // Both options are given so that the group move adds no notes of its own; the one line left is
  // the report of the partial read.
  EXPECT_EQ(LineCount(run.err), 1);
  EXPECT_EQ(run.err.find("renvola-cli: " + dir.file("cut.jww") + ": read only in part"), 0u) << run.err;
  const CliRun info = RunCli({"info", dir.file("out.jww")});
  // The output is a whole file again although the input was cut, hence 0 here and not 1.
  EXPECT_EQ(info.status, 0) << info.err;
  // The group name at index 5 shows that the move was applied to the part that could be read.
  EXPECT_NE(info.out.find("{\"index\":5,\"name\":\"平面\",\"scale\":"), std::string::npos);
}

// A symbol cut right after its version: accepted by its check, but without a
// header there is nothing to write.
std::vector<std::uint8_t> HeaderlessJws() {
  std::vector<std::uint8_t> bytes = CliJws();
  // The sum is 212, the same byte at which the refusal in the next test says reading stopped; the
  // two have to change together.
  bytes.resize(7 + 193 + 4 + 8);
  return bytes;
}

TEST(CliMoveWriting, FileDamagedInItsHeaderIsRefusedAndTheTargetKept) {
  JwwTempFolder dir("cli_move");
  ASSERT_TRUE(renvola::WriteFileBytes(dir.file("in.jws"), HeaderlessJws()));
  ASSERT_TRUE(renvola::WriteFileBytes(dir.file("out.jws"), {'o', 'l', 'd'}));
  // With --force the existing target is no reason to refuse, which leaves the damaged header as
  // the cause.
  const CliRun run = RunCli({"move", dir.file("in.jws"), dir.file("out.jws"), "--group", "1:2", "--force"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "renvola-cli: " + dir.file("in.jws") + ": damaged in its header (reading stopped at byte 212): " +
                         "there is nothing to write; " + dir.file("out.jws") + " was not written\n");
  EXPECT_EQ(SlurpFile(dir.file("out.jws")), "old");
  // Has to run before the loop below, which puts cut.jww into the same folder.
  EXPECT_EQ(OtherFiles(dir, {"in.jws", "out.jws"}), std::vector<std::string>{});

  // A drawing cut inside its header, early or in its pen and line-type tables.
  const std::string plan = SlurpFile(std::string(RENVOLA_SOURCE_DIR) + "/samples/plan.jww");
  for (std::size_t cut : {std::size_t{100}, std::size_t{15000}}) {
    ASSERT_TRUE(
        renvola::WriteFileBytes(dir.file("cut.jww"), std::vector<std::uint8_t>(plan.begin(), plan.begin() + cut)));
    const CliRun cutRun = RunCli({"move", dir.file("cut.jww"), dir.file("o.jww"), "--group", "2:5"});
    EXPECT_EQ(cutRun.status, 2) << cut;
    // Only the fixed part of the message is compared, because the byte where reading stops depends
    // on the cut.
    EXPECT_NE(cutRun.err.find(": damaged in its header (reading stopped at byte "), std::string::npos) << cutRun.err;
    // Both cuts use the same target name, so neither pass may create it.
    EXPECT_FALSE(std::filesystem::exists(dir.file("o.jww")));
  }
}

TEST(CliMoveWriting, FailedWriteLeavesNothingBehind) {
  JwwTempFolder dir("cli_move");

  // The parent folder does not exist, so the input is read without trouble and only the write can
  // fail. That gives 3, where a refusal gives 2.
  const std::string missing = dir.file("no-such-folder/out.jwk");
  ASSERT_TRUE(renvola::WriteFileBytes(dir.file("in.jwk"), CliJwk()));
  EXPECT_EQ(RunCli({"move", dir.file("in.jwk"), missing, "--group", "0:1"}).status, 3);
  EXPECT_FALSE(std::filesystem::exists(missing));
}

// The input and output names need not exist in the folder: plan.txt is never created, and its row
// expects the complaint about the extension.
struct RefusalCase {
  const char* name;
  std::string in, out;  // names inside the test folder
  std::vector<std::string> extra;
  std::string message;  // after "renvola-cli: "; {in} and {out} stand for the paths
};

class CliMoveRefused : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(CliMoveRefused, StatusTwoAndTheTargetUntouched) {
  const RefusalCase& c = GetParam();
  JwwTempFolder dir("cli_move");
  const std::string in = dir.file(c.in), out = dir.file(c.out);
  // All three files are set up for every row, whichever it uses, so the checks at the end can
  // expect the same folder contents each time.
  ASSERT_TRUE(renvola::WriteFileBytes(dir.file("plan.jww"), CliJww()));
  ASSERT_TRUE(renvola::WriteFileBytes(dir.file("wrong.jww"), WithByte(CliJww(), 0, 'X')));
  ASSERT_TRUE(renvola::WriteFileBytes(dir.file("existing.jww"), {'o', 'l', 'd'}));
  // A valid move always comes first, so rows without extra arguments are refused for their files
  // alone. GroupOntoItself thus runs with 2:5 and 7:7, and the message must name the second.
  std::vector<std::string> args = {"move", in, out, "--group", "2:5"};
  args.insert(args.end(), c.extra.begin(), c.extra.end());
  const CliRun run = RunCli(args);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  std::string message = c.message;
  for (const auto& [key, value] : {std::pair<std::string, std::string>{"{in}", in}, {"{out}", out}}) {
    // Replaces the first occurrence of each mark and skips a mark that is absent; a row may
    // therefore use each one once at most.
    if (const std::size_t at = message.find(key); at != std::string::npos) message.replace(at, key.size(), value);
  }
  EXPECT_EQ(run.err, "renvola-cli: " + message + "\n");
  // Checked for every row, not only the one that names existing.jww as its target.
  EXPECT_EQ(SlurpFile(dir.file("existing.jww")), "old");
  EXPECT_EQ(OtherFiles(dir, {"plan.jww", "wrong.jww", "existing.jww"}), std::vector<std::string>{});
}

// The first two rows name the input in another spelling: PLAN.JWW counts as the same file even
// where the file system tells case apart, and sub/../Plan.jww does so although no folder sub
// exists. OtherExtension asks for .jwc, a known format, and is still refused. In LayerOntoItself
// 3A and 3a are the same layer, so the comparison goes by value and not by text.
INSTANTIATE_TEST_SUITE_P(
    Targets, CliMoveRefused,
    ::testing::Values(RefusalCase{"SameFileInOtherCase",
                                  "plan.jww",
                                  "PLAN.JWW",
                                  {},
                                  "{out}: is the file being read (letter case ignored); choose another name"},
                      RefusalCase{"SameFileThroughDots",
                                  "plan.jww",
                                  "sub/../Plan.jww",
                                  {},
                                  "{out}: is the file being read (letter case ignored); choose another name"},
                      RefusalCase{"OtherExtension",
                                  "plan.jww",
                                  "plan.jwc",
                                  {},
                                  "{out}: must keep the extension .jww: a file is written only in its own format"},
                      RefusalCase{"ExistingWithoutForce",
                                  "plan.jww",
                                  "existing.jww",
                                  {},
                                  "{out}: exists already; give --force to replace it"},
                      RefusalCase{
                          "WrongSignature", "wrong.jww", "out.jww", {}, "{in}: not a JWW drawing: wrong signature"},
                      RefusalCase{"UnknownExtension",
                                  "plan.txt",
                                  "out.txt",
                                  {},
                                  "{in}: unknown extension; expected .jww, .jws, .jwc or .jwk"},
                      RefusalCase{"GroupOntoItself",
                                  "plan.jww",
                                  "out.jww",
                                  {"--group", "7:7"},
                                  "--group 7:7: a group cannot be moved onto itself"},
                      RefusalCase{"LayerOntoItself",
                                  "plan.jww",
                                  "out.jww",
                                  {"--layer", "3A:3a"},
                                  "--layer 3A:3a: a layer cannot be moved onto itself"}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

}  // namespace
}  // namespace testing_support
