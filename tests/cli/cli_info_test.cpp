/*
 * Runs renvola-cli info on small drawings and checks the JSON line on stdout, the messages on
 * stderr and the exit status. Each case holds a function that builds the bytes; the test calls it,
 * writes the result into a temporary folder under the case's file name and starts the CLI on that
 * path. The three groups of tests follow the three statuses: 0 for a complete file, 1 for one read
 * in part, which is still summarised, and 2 for a refused one, which prints no JSON. The expected
 * numbers are derived from the drawings in cli_fixtures.h, so a change there has to be carried
 * over here.
 */
#include <gtest/gtest.h>

#include <functional>

#include "cli/cli_fixtures.h"
#include "cli/cli_runner.h"
#include "support/file_io.h"

namespace testing_support {
namespace {

struct InfoCase {
  const char* name;
  // The extension matters, since the CLI takes the format from it.
  const char* file;
  // A function instead of the bytes themselves, so a drawing is built when its test runs and not
  // when the table of cases is set up.
  std::function<std::vector<std::uint8_t>()> bytes;
  std::vector<std::string> fragments;  // parts of the JSON line, in order
};

class CliInfo : public ::testing::TestWithParam<InfoCase> {};

TEST_P(CliInfo, PrintsOneJsonObject) {
  const InfoCase& c = GetParam();
  JwwTempFolder dir("cli_info");
  const std::string path = dir.file(c.file);
  ASSERT_TRUE(renvola::WriteFileBytes(path, c.bytes()));
  const CliRun run = RunCli({"info", path});
  EXPECT_EQ(run.status, 0) << run.err;
  // A file that was read completely gives no message at all.
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(LineCount(run.out), 1);
  // Fragments are searched in order, so they fix the order of the keys but leave out the groups
  // and layers between them.
  ExpectInOrder(run.out, c.fragments);
}

// Gives the whole counts object as one string, so the order of the keys counts. Unplaced texts,
// dimensions and solids are fixed at 0 because the fixtures contain none; a fixture that gains one
// needs another parameter.
std::string Counts(int lines, int arcs, int points, int temporary, int texts, int inserts, int definitions,
                   int virtualPoints) {
  return "\"counts\":{\"lines\":" + std::to_string(lines) + ",\"arcs\":" + std::to_string(arcs) +
         ",\"points\":" + std::to_string(points) + ",\"temporary_points\":" + std::to_string(temporary) +
         ",\"texts\":" + std::to_string(texts) +
         ",\"unplaced_texts\":0,\"dimensions\":0,\"solids\":0,\"block_inserts\":" + std::to_string(inserts) +
         ",\"block_definitions\":" + std::to_string(definitions) +
         ",\"virtual_points\":" + std::to_string(virtualPoints) + "}";
}

// In the JWW case the two lines of the block are not among the lines but count as block elements
// of layer 2-4, where the insert is, not of the layer they were drawn on. Its max_x is the
// insert's 200 plus the 10 of the block's line. The JWS extents start at the base point (-50, 20).
// Layer 1-3 of the JWC drawing has 4 elements: a line, a point and two virtual points; its max_x
// is the arc's centre 100 plus the radius 10.
INSTANTIATE_TEST_SUITE_P(
    Formats, CliInfo,
    ::testing::Values(
        InfoCase{"Jww",
                 "plan.JWW",  // the extension in any case
                 [] { return CliJww(); },
                 {"{\"format\":\"jww\",\"version\":700,\"complete\":true," + Counts(1, 0, 0, 1, 1, 1, 1, 0),
                  ",\"groups\":[{\"index\":0,",
                  "{\"index\":2,\"name\":\"平面\",\"scale\":100,\"elements\":3,\"block_elements\":2,\"layers\":"
                  "[{\"index\":0,\"name\":\"L20\",\"elements\":0,\"block_elements\":0},"
                  "{\"index\":1,\"name\":\"壁\",\"elements\":2,\"block_elements\":0},",
                  "{\"index\":4,\"name\":\"L24\",\"elements\":1,\"block_elements\":2}",
                  "{\"index\":3,\"name\":\"a\\\"b\\\\c\",", "{\"index\":15,",
                  "],\"extents\":{\"min_x\":0,\"min_y\":0,\"max_x\":210,\"max_y\":50},\"memo\":\"memo 1\","
                  "\"bound_images\":[\"pic.png.gz\"]}\n"}},
        InfoCase{"Jws",
                 "symbol.jws",
                 [] { return CliJws(); },
                 {"{\"format\":\"jws\",\"version\":600,\"complete\":true," + Counts(1, 0, 0, 0, 0, 0, 0, 0),
                  "{\"index\":4,\"name\":\"\",\"scale\":5,\"elements\":1,\"block_elements\":0,\"layers\":",
                  "{\"index\":2,\"name\":\"\",\"elements\":1,\"block_elements\":0}",
                  "\"extents\":{\"min_x\":-50,\"min_y\":20,\"max_x\":110,\"max_y\":120},\"memo\":\"\","
                  "\"bound_images\":[]}\n"}},
        InfoCase{"Jwc",
                 "old.jwc",
                 [] { return CliJwc(); },
                 {"{\"format\":\"jwc\",\"version\":null,\"complete\":true," + Counts(1, 1, 1, 0, 0, 0, 0, 2),
                  "{\"index\":1,\"name\":\"平面\",\"scale\":0.1,\"elements\":4,\"block_elements\":0,\"layers\":",
                  "{\"index\":3,\"name\":\"壁\",\"elements\":4,\"block_elements\":0}",
                  "{\"index\":5,\"name\":\"\",\"scale\":1,\"elements\":1,",
                  "\"extents\":{\"min_x\":-20,\"min_y\":-10,\"max_x\":110,\"max_y\":40},"
                  "\"memo\":\"first　second\",\"bound_images\":[]}\n"}},
        InfoCase{"Jwk",
                 "old.jwk",
                 [] { return CliJwk(); },
                 {"{\"format\":\"jwk\",\"version\":null,\"complete\":true," + Counts(1, 0, 0, 0, 0, 0, 0, 0),
                  "{\"index\":0,\"name\":\"\",\"scale\":null,\"elements\":1,\"block_elements\":0,\"layers\":",
                  "{\"index\":6,\"name\":\"\",\"elements\":1,",
                  "\"extents\":{\"min_x\":0,\"min_y\":0,\"max_x\":10,\"max_y\":10}"}}),
    [](const ::testing::TestParamInfo<InfoCase>& info) { return info.param.name; });

TEST(CliInfoFailures, DamagedFileIsSummarisedWithStatusOne) {
  JwwTempFolder dir("cli_info");
  std::vector<std::uint8_t> bytes = CliJww();
  // The cut is measured from the end of the file, so anything the builder adds after the block
  // definitions would move it to another record.
  bytes.resize(bytes.size() - 60);  // inside the block definition's second line
  const std::string path = dir.file("cut.jww");
  ASSERT_TRUE(renvola::WriteFileBytes(path, bytes));
  const CliRun run = RunCli({"info", path});
  EXPECT_EQ(run.status, 1);
  // Where the damage is, then the counts of what was read completely.
  EXPECT_EQ(run.out.rfind("{\"format\":\"jww\",\"version\":700,\"complete\":false,\"damage\":{\"offset\":", 0), 0u)
      << run.out;
  // The damage is located by definition and record, both counted from 1. The one line counted is
  // that of the entity list; the definition's first line is not added to it.
  ExpectInOrder(run.out, {"\"section\":\"block definitions\",\"detail\":\"definition 1, record 2 (line)\"},",
                          "\"counts\":{\"lines\":1,"});
  EXPECT_EQ(LineCount(run.err), 1);
  EXPECT_NE(run.err.find(path + ": read only in part"), std::string::npos) << run.err;
}

struct RefusedCase {
  const char* name;
  const char* file;
  std::function<std::vector<std::uint8_t>()> bytes;
  // The complete text after the path, not just a part of it.
  const char* message;
};

class CliInfoRefused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(CliInfoRefused, StatusTwoAndOneLineNamingTheFile) {
  const RefusedCase& c = GetParam();
  JwwTempFolder dir("cli_info");
  const std::string path = dir.file(c.file);
  const std::vector<std::uint8_t> bytes = c.bytes();
  // An empty result stands for a file that is not created, which is how the MissingFile case
  // works.
  if (!bytes.empty()) {
    ASSERT_TRUE(renvola::WriteFileBytes(path, bytes));
  }
  const CliRun run = RunCli({"info", path});
  EXPECT_EQ(run.status, 2);
  // Unlike a damaged file, a refused one leaves stdout empty, so a reader of the JSON never gets a
  // partial object.
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(LineCount(run.err), 1);
  EXPECT_EQ(run.err, "renvola-cli: " + path + ": " + c.message + "\n");
}

// The extension is judged before the content: JWC bytes named .jww are reported as a bad JWW
// drawing, and a sound JWW drawing named .dxf is refused for its name. The changed bytes, 0 for
// JWW and 9 for JWK, lie within the signatures.
INSTANTIATE_TEST_SUITE_P(
    Files, CliInfoRefused,
    ::testing::Values(RefusedCase{"WrongJwwSignature", "plan.jww", [] { return WithByte(CliJww(), 0, 'X'); },
                                  "not a JWW drawing: wrong signature"},
                      RefusedCase{"JwcContentUnderJwwName", "plan.jww", [] { return CliJwc(); },
                                  "not a JWW drawing: wrong signature"},
                      RefusedCase{"WrongJwkSignature", "s.jwk", [] { return WithByte(CliJwk(), 9, 'X'); },
                                  "not a JWK symbol: wrong signature"},
                      RefusedCase{"UnknownExtension", "plan.dxf", [] { return CliJww(); },
                                  "unknown extension; expected .jww, .jws, .jwc or .jwk"},
                      RefusedCase{"MissingFile", "none.jws", [] { return std::vector<std::uint8_t>{}; },
                                  "no such file"}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return info.param.name; });

}  // namespace
}  // namespace testing_support
