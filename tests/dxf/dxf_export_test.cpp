// renvola-cli export checked with a DXF reader that is not ours: Debian's
// ezdxf (run with /usr/bin/python3) reads every exported file, its auditor
// finds no error, and model space agrees with `renvola-cli info` per kind
// and per layer (tests/dxf/dxf_check.py).
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>

#include "cli/cli_fixtures.h"
#include "cli/cli_runner.h"
#include "dxf/dxf_fixtures.h"
#include "support/file_io.h"

namespace testing_support {
namespace {

const std::string kCheckScript = RENVOLA_SOURCE_DIR "/tests/dxf/dxf_check.py";

// Runs the checker on a DXF file; with info the counts of that JSON file are
// compared, and for an export in paper millimetres its extents too.
CliRun Check(const std::string& dxf, const std::string& info, bool dump, bool paper = false) {
  std::vector<std::string> args = {kCheckScript, dxf};
  if (!info.empty()) args.insert(args.end(), {"--info", info});
  if (paper) args.push_back("--paper");
  if (dump) args.push_back("--dump");
  return RunProgram("/usr/bin/python3", args);
}

void ExpectEzdxf() {
  ASSERT_EQ(RunProgram("/usr/bin/python3", {"-c", "import ezdxf"}).status, 0)
      << "Debian's python3-ezdxf is needed for these tests; scripts/setup installs it";
}

struct ExportCase {
  const char* name;
  std::string file;                                  // file name, or a path to an existing file
  std::function<std::vector<std::uint8_t>()> bytes;  // none: the file exists
};

class DxfExport : public ::testing::TestWithParam<std::tuple<ExportCase, bool>> {};

TEST_P(DxfExport, EzdxfReadsItAndItAgreesWithInfo) {
  ExpectEzdxf();
  const auto& [c, paper] = GetParam();
  JwwTempFolder dir("dxf_export");
  std::string input = c.file;
  if (c.bytes) {
    input = dir.file(c.file);
    ASSERT_TRUE(renvola::WriteFileBytes(input, c.bytes()));
  } else if (!std::filesystem::exists(input)) {
    GTEST_SKIP() << input << " is not on this machine";
  }
  const std::string dxf = dir.file("out.dxf"), info = dir.file("info.json");
  std::vector<std::string> args = {"export", input, dxf};
  if (paper) args.push_back("--paper");
  const CliRun exported = RunCli(args);
  ASSERT_EQ(exported.status, 0) << exported.err;
  const CliRun summary = RunCli({"info", input});
  ASSERT_EQ(summary.status, 0) << summary.err;
  std::ofstream(info) << summary.out;
  const CliRun check = Check(dxf, info, false, paper);
  EXPECT_EQ(check.status, 0) << check.err;
}

const ExportCase kCases[] = {
    {"PlanJww", RENVOLA_SOURCE_DIR "/samples/plan.jww", {}},
    {"DoorJws", RENVOLA_SOURCE_DIR "/samples/door.jws", {}},
    {"SiteJwc", RENVOLA_SOURCE_DIR "/samples/site.jwc", {}},
    {"ArrowJwk", RENVOLA_SOURCE_DIR "/samples/arrow.jwk", {}},
    {"RealV600A", RENVOLA_REAL_SAMPLES "/drawing-v600-a.jww", {}},
    {"RealV600B", RENVOLA_REAL_SAMPLES "/drawing-v600-b.jww", {}},
    {"RealNestedBlocks", RENVOLA_REAL_SAMPLES "/nested-blocks-v700.jww", {}},
    {"FixtureJww", "fixture.jww", [] { return DxfFixtureJww(); }},
    {"TextsJww", "texts.jww", [] { return DxfTextsFixtureJww(); }},
    {"ImagesJww", "images.jww", [] { return CliJww(); }},
    {"UnicodeJww", "unicode.jww", [] { return CliJww(true); }},
    {"SymbolJws", "symbol.jws", CliJws},
    {"DrawingJwc", "drawing.jwc", CliJwc},
    {"SymbolJwk", "symbol.jwk", CliJwk},
};

INSTANTIATE_TEST_SUITE_P(Files, DxfExport, ::testing::Combine(::testing::ValuesIn(kCases), ::testing::Bool()),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "Paper" : "RealWorld");
                         });

struct SizeCase {
  const char* name;
  bool paper;
  std::vector<std::string> fragments;  // parts of the checker's description, in order
};

class DxfSizes : public ::testing::TestWithParam<SizeCase> {};

// The fixture's wall of 37 mm on a 1:100 group measures 3,700 in model space,
// the text 5 mm high 500; with --paper the paper millimetres stay.
TEST_P(DxfSizes, ModelSpaceHoldsRealWorldOrPaperSizes) {
  ExpectEzdxf();
  const SizeCase& c = GetParam();
  JwwTempFolder dir("dxf_sizes");
  const std::string input = dir.file("fixture.jww"), dxf = dir.file("fixture.dxf");
  ASSERT_TRUE(renvola::WriteFileBytes(input, DxfFixtureJww()));
  std::vector<std::string> args = {"export", input, dxf};
  if (c.paper) args.push_back("--paper");
  ASSERT_EQ(RunCli(args).status, 0);
  const CliRun check = Check(dxf, "", true);
  ASSERT_EQ(check.status, 0) << check.err;
  ExpectInOrder(check.out, c.fragments);
}

const std::vector<std::string> kTables = {
    R"("version": "AC1021")",
    R"("insunits": 4)",
    R"({"name": "0-3 壁", "frozen": false, "locked": false})",
    R"({"name": "0-5 隠れ", "frozen": true, "locked": false})",
    R"({"name": "1-0 寸法", "frozen": false, "locked": false})",
    R"("blocks": ["窓", "枠"])",
};

std::vector<std::string> With(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

INSTANTIATE_TEST_SUITE_P(
    Units, DxfSizes,
    ::testing::Values(
        SizeCase{"RealWorld", false,
                 With(kTables, {R"({"kind": "LINE", "layer": "0-3 壁", "group": -1, ")", R"("length": 3700.0})",
                                R"("text": "日本語の文字 ^ テスト", "height": 500.0})", R"("text": "縦\n書\nき")",
                                R"({"kind": "LINE", "layer": "1-0 寸法", "group": 0, ")", R"("length": 3700.0})",
                                R"({"kind": "TEXT", "layer": "1-0 寸法", "group": 0, ")", R"("text": "3,700")",
                                R"("block": "窓", "scale": [200.0, 200.0])"})},
        SizeCase{"Paper", true,
                 With(kTables, {R"({"kind": "LINE", "layer": "0-3 壁", "group": -1, ")", R"("length": 37.0})",
                                R"("text": "日本語の文字 ^ テスト", "height": 5.0})",
                                R"({"kind": "LINE", "layer": "1-0 寸法", "group": 0, ")", R"("length": 74.0})",
                                R"("block": "窓", "scale": [2.0, 2.0])"})}),
    [](const auto& info) { return std::string(info.param.name); });

// A drawing of the newer versions: its settings texts stay out, the header's
// box is the frame and the far end of the placed block at the scale of 10
// (nothing at y = -500000), texts show their codes as the picture does (a
// file-date macro the file's date),
// a vertical text is a column of upright characters (half-width ones two to
// a line), and block names lose
// the program's suffix but keep it in their extended data.
TEST(DxfTexts, AreWrittenAsThePictureShowsThem) {
  ExpectEzdxf();
  JwwTempFolder dir("dxf_texts");
  const std::string input = dir.file("texts.jww"), dxf = dir.file("texts.dxf");
  ASSERT_TRUE(renvola::WriteFileBytes(input, DxfTextsFixtureJww()));
  using namespace std::chrono;
  std::filesystem::last_write_time(input, file_clock::from_sys(sys_seconds{sys_days{2020y / 1 / 2} + 12h}));
  ASSERT_EQ(RunCli({"export", input, dxf}).status, 0);
  const CliRun check = Check(dxf, "", true);
  ASSERT_EQ(check.status, 0) << check.err;
  ExpectInOrder(check.out,
                {R"("blocks": ["2lines", "2lines_2"])",
                 R"("stored_names": {"2lines": "2lines@@SfigorgFlag@@4", "2lines_2": "2lines"})",
                 R"("extents": [[0.0, 0.0], [3000.0, 2000.0]])", R"x("text": "面積(mm²)")x", R"("text": "No.")",
                 R"("text": "水平円射影面積")", R"("text": "①")", R"("text": "赤黒")", R"("text": "2020/01/02")",
                 R"({"kind": "MTEXT", "layer": "0-1 L01", )", R"("text": "縦\n書\n12\n²")"});
  EXPECT_EQ(check.out.find("Printer_"), std::string::npos);
  EXPECT_EQ(check.out.find("placeholder"), std::string::npos);
}

// An older-generation drawing keeps the default pens and line types: pen 1
// is 0x00C0C0, nearest ACI 132; line type 2 is 0.36 mm dash, 0.72 mm gap,
// 0.36 mm dash. Its group 1 has the scale 1:0.1.
TEST(DxfStyles, PenColoursAndDashPatternsGoOver) {
  ExpectEzdxf();
  JwwTempFolder dir("dxf_styles");
  const std::string input = dir.file("site.jwc"), dxf = dir.file("site.dxf");
  ASSERT_TRUE(renvola::WriteFileBytes(input, CliJwc()));
  ASSERT_EQ(RunCli({"export", input, dxf}).status, 0);
  const CliRun check = Check(dxf, "", true);
  ASSERT_EQ(check.status, 0) << check.err;
  ExpectInOrder(check.out, {R"("LINETYPE2": [0.36, -0.72, 0.36])", R"("LINETYPE9": [0.18, -1.08, 0.18])",
                            R"({"kind": "LINE", "layer": "1-3 壁", "group": -1, "aci": 132, "rgb": 49344, )",
                            R"("length": 5.0})", R"({"kind": "CIRCLE", "layer": "5-0")"});
}

TEST(DxfExportMany, WritesEachFileAsItsNameDotDxf) {
  JwwTempFolder in("dxf_many_in"), out("dxf_many_out");
  ASSERT_TRUE(renvola::WriteFileBytes(in.file("a.jww"), DxfFixtureJww()));
  ASSERT_TRUE(renvola::WriteFileBytes(in.file("b.jwc"), CliJwc()));
  const CliRun run = RunCli({"export", "--out-dir", out.path(), in.file("a.jww"), in.file("b.jwc")});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "2 files: 2 done, 0 partial, 0 failed\n");
  EXPECT_TRUE(std::filesystem::is_regular_file(out.file("a.dxf")));
  EXPECT_TRUE(std::filesystem::is_regular_file(out.file("b.dxf")));
}

struct RefusalCase {
  const char* name;
  std::string out;  // in the temporary folder
  bool existing;
  std::string message;
};

class DxfExportRefused : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(DxfExportRefused, LeavesTheTargetAlone) {
  const RefusalCase& c = GetParam();
  JwwTempFolder dir("dxf_refused");
  ASSERT_TRUE(renvola::WriteFileBytes(dir.file("a.jww"), DxfFixtureJww()));
  const std::string out = dir.file(c.out);
  if (c.existing) std::ofstream(out) << "mine";
  const CliRun run = RunCli({"export", dir.file("a.jww"), out});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  EXPECT_EQ(c.existing ? SlurpFile(out) : std::string(), c.existing ? "mine" : "");
}

INSTANTIATE_TEST_SUITE_P(Targets, DxfExportRefused,
                         ::testing::Values(RefusalCase{"NotDxf", "a.txt", false, "must end in .dxf"},
                                           RefusalCase{"Existing", "a.DXF", true, "give --force"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace testing_support
