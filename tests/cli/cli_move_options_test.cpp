// renvola-cli move --with-scale and --with-layer-names on the four formats,
// the notes of a group move made without them, and the refusals.
#include <gtest/gtest.h>

#include <functional>

#include "cli/cli_fixtures.h"
#include "cli/cli_runner.h"
#include "support/file_io.h"

namespace testing_support {
namespace {

// Writes a generated drawing into a temporary folder, runs move on it, and checks the status and
// both output streams. The written file is then read back through info, so a row passes only if
// the tool can read what it wrote. Group names go along with a group move in any case, while
// scales and layer names need their options and otherwise cost one note each. A second test checks
// that a layer move refuses either option before anything is written.
struct OptionsCase {
  const char* name;
  const char* extension;
  std::function<std::vector<std::uint8_t>()> bytes;
  std::vector<std::string> args;      // after "move IN OUT"
  int notes;                          // lines on stderr, each a note
  std::vector<std::string> expected;  // parts of the written file's info, in order
};

class CliMoveOptions : public ::testing::TestWithParam<OptionsCase> {};

TEST_P(CliMoveOptions, CarriesWhatTheOptionsSayAndNotesTheRest) {
  const OptionsCase& c = GetParam();
  JwwTempFolder dir("cli_move_options");
  // Both names take the same extension because move refuses to write a file in another format.
  const std::string in = dir.file(std::string("in") + c.extension), out = dir.file(std::string("out") + c.extension);
  ASSERT_TRUE(renvola::WriteFileBytes(in, c.bytes()));
  std::vector<std::string> args = {"move", in, out};
  args.insert(args.end(), c.args.begin(), c.args.end());
  const CliRun run = RunCli(args);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(LineCount(run.err), c.notes) << run.err;
  // Steps from line start to line start; the prefix has to be found exactly at that position, not
  // further on. The walk relies on the last line ending in a newline, which puts at on size() and
  // ends it.
  for (std::size_t at = 0; at < run.err.size(); at = run.err.find('\n', at) + 1)
    EXPECT_EQ(run.err.find("renvola-cli: " + in + ": note: ", at), at) << run.err;

  const CliRun info = RunCli({"info", out});
  ASSERT_EQ(info.status, 0) << info.err;
  // Group and layer entries look alike in info, so order matters: a layer part listed after the
  // part for group 5 is looked for behind that group's entry.
  ExpectInOrder(info.out, c.expected);
}

// Group digits are hexadecimal, so 4:B ends at index 11 and 0:F at 15. In JwcWithoutOptions group
// 4 keeps its scale of 1 and the name 壁 stays on layer 3 of group 1; with both options group 4
// takes 0.1 and 壁, and group 1 keeps 0.1 but loses the layer name. JWK symbols report a null
// scale, so even a full request gives no note.
INSTANTIATE_TEST_SUITE_P(
    Formats, CliMoveOptions,
    ::testing::Values(
        // Group 2 is at 1:100 with named layers; group 5's scale differs.
        OptionsCase{"JwwWithoutOptionsNotesScaleAndLayerNames",
                    ".jww",
                    [] { return CliJww(); },
                    {"--group", "2:5"},
                    2,
                    {"{\"index\":5,\"name\":\"平面\",", "{\"index\":1,\"name\":\"L51\","}},
        OptionsCase{"JwwWithBoth",
                    ".jww",
                    [] { return CliJww(); },
                    {"--group", "2:5", "--with-scale", "--with-layer-names"},
                    0,
                    {"{\"index\":2,\"name\":\"\",\"scale\":100,", "{\"index\":1,\"name\":\"\",",
                     "{\"index\":5,\"name\":\"平面\",\"scale\":100,", "{\"index\":1,\"name\":\"壁\",\"elements\":2,"}},
        OptionsCase{"JwwScaleOnlyNotesTheLayerNames",
                    ".jww",
                    [] { return CliJww(); },
                    {"--with-scale", "--group", "2:5"},
                    1,
                    {"{\"index\":5,\"name\":\"平面\",\"scale\":100,", "{\"index\":1,\"name\":\"L51\","}},
        OptionsCase{"JwsScale",
                    ".jws",
                    [] { return CliJws(); },
                    {"--group", "4:B", "--with-scale", "--with-layer-names"},
                    0,
                    {"{\"index\":4,\"name\":\"\",\"scale\":5,\"elements\":0,",
                     "{\"index\":11,\"name\":\"\",\"scale\":5,\"elements\":1,"}},
        OptionsCase{
            "JwcScaleAndLayerNames",
            ".jwc",
            [] { return CliJwc(); },
            {"--group", "1:4", "--with-scale", "--with-layer-names"},
            0,
            {"{\"index\":1,\"name\":\"\",\"scale\":0.1,\"elements\":0,", "{\"index\":3,\"name\":\"\",\"elements\":0,",
             "{\"index\":4,\"name\":\"平面\",\"scale\":0.1,\"elements\":4,",
             "{\"index\":3,\"name\":\"壁\",\"elements\":4,"}},
        OptionsCase{"JwcWithoutOptions",
                    ".jwc",
                    [] { return CliJwc(); },
                    {"--group", "1:4"},
                    2,
                    {"{\"index\":1,\"name\":\"\",\"scale\":0.1,", "{\"index\":3,\"name\":\"壁\",\"elements\":0,",
                     "{\"index\":4,\"name\":\"平面\",\"scale\":1,\"elements\":4,",
                     "{\"index\":3,\"name\":\"\",\"elements\":4,"}},
        OptionsCase{"JwkHasNothingToCarry",
                    ".jwk",
                    [] { return CliJwk(); },
                    {"--group", "0:F", "--with-scale", "--with-layer-names"},
                    0,
                    {"{\"index\":15,\"name\":\"\",\"scale\":null,\"elements\":1,"}}),
    [](const ::testing::TestParamInfo<OptionsCase>& info) { return info.param.name; });

TEST(CliMoveOptionsRefused, OnlyWithAGroupMove) {
  JwwTempFolder dir("cli_move_options");
  ASSERT_TRUE(renvola::WriteFileBytes(dir.file("in.jwc"), CliJwc()));
  for (const char* option : {"--with-scale", "--with-layer-names"}) {
    // The input is a good drawing and 13:40 a valid layer move, which leaves the option as the
    // only cause of the refusal.
    const CliRun run = RunCli({"move", dir.file("in.jwc"), dir.file("out.jwc"), "--layer", "13:40", option});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, std::string("renvola-cli: ") + option +
                           " goes with a --group move; a --layer move carries no scale or layer names\n");
    // Both passes share one folder, so a file written for the first option would fail the second
    // pass too.
    EXPECT_FALSE(std::filesystem::exists(dir.file("out.jwc")));
  }
}

}  // namespace
}  // namespace testing_support
