// renvola-cli apply and rename as processes, on the four formats: what they
// write, the plan of --dry-run, the --report lines and the exit statuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "app/core/document.h"
#include "app/core/layer_names.h"
#include "cli/cli_fixtures.h"
#include "cli/cli_runner.h"
#include "support/file_helpers.h"
#include "support/file_io.h"

namespace testing_support {
namespace {

namespace fs = std::filesystem;
using renvola::Document;
using renvola::FormatOfExtension;

// Samples are read where they lie in the source tree, so the tests name them only as inputs and
// send results to a temporary folder.
std::string SamplePath(const std::string& name) { return std::string(RENVOLA_SOURCE_DIR) + "/samples/" + name; }

// The extension alone picks the format, and its lookup is dereferenced unchecked, so the path must
// end in one of the four known extensions. A failed read is recorded but the document is still
// returned, so the caller's own checks run as well.
std::unique_ptr<Document> Read(const std::string& path) {
  auto doc = std::make_unique<Document>(*FormatOfExtension(renvola::ExtractExtLower(path)));
  EXPECT_TRUE(doc->ReadFile(path)) << path;
  return doc;
}

// Binary mode keeps \r\n and \n as given, which the file lists below depend on. The temporary
// stream closes at the end of the statement, so the file is complete before the CLI is started.
void WriteText(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// By name (配置図 onto group 7 with its scale and layer names, then its
// layer 植栽 onto layer F-3 renamed) and by number (group 3 onto group 9,
// layer 2-0 onto 2-5); plan.jww and site.jwc both have these names.
constexpr char kRules[] =
    "kind,group,layer,name,any_width,to_group,to_layer,new_name,with_scale,with_layer_names\n"
    "group,,,配置図,,7,,,yes,yes\n"
    "layer,,,植栽,,F,3,S-PLT,,\n"
    "group,3,,,,9,,,,\n"
    "layer,2,0,,,2,5,,,\n";

// The same four kinds of rule with names that plan.jww has: 詳細図 is its group 2 and 寸法 its layer
// 0-3. The expected plan below quotes rule and line numbers, so reordering these rows changes it.
constexpr char kPlanRules[] =
    "kind,group,layer,name,any_width,to_group,to_layer,new_name,with_scale,with_layer_names\n"
    "group,,,詳細図,,7,,,yes,yes\n"
    "layer,,,寸法,,F,3,S-DIM,,\n"
    "group,3,,,,9,,,,\n"
    "layer,1,0,,,1,5,,,\n";

class CliApplySamples : public ::testing::TestWithParam<const char*> {};

// The moves are checked by comparing element sums of the input and the output, so no counts of the
// samples are fixed here.
TEST_P(CliApplySamples, WritesTheMovesByNumberAndByNameWhereTheFormatKeepsNames) {
  JwwTempFolder dir("cli_apply");
  const std::string rules = dir.file("rules.csv");
  WriteText(rules, kRules);
  const std::string sample = GetParam(), in = SamplePath(sample), ext = renvola::ExtractExtLower(in);
  // The output keeps the input's extension because Read picks the format from it.
  const std::string out = dir.file("out" + ext), report = dir.file("r.jsonl");
  const auto before = Read(in);
  const CliRun run = RunCli({"apply", rules, in, out, "--report", report});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "");
  const auto after = Read(out);
  // Only these two formats keep names, so in the other two the by-name rules match nothing while
  // the by-number rules still apply.
  const bool names = ext == ".jww" || ext == ".jwc";
  // Layer -1 asks for the sum over the whole group.
  const auto sums = [](const Document& d, int g, int l) { return d.Counts().sums.Sum(g, l).elements; };
  // A move adds to what the target already holds, so source and target are summed beforehand. The
  // by-name rules end in groups 7 and F and so add nothing to group 9 or layer 2-5.
  EXPECT_EQ(sums(*after, 9, -1), sums(*before, 3, -1) + sums(*before, 9, -1));
  EXPECT_EQ(sums(*after, 2, 5), sums(*before, 2, 0) + sums(*before, 2, 5));
  const std::string line = SlurpFile(report);
  EXPECT_EQ(LineCount(line), 1);
  ExpectInOrder(line, {"{\"file\":", "\"outcome\":\"done\"", "\"moves\":"});
  if (names) {
    // The by-name rules find the group at a different index in each drawing, and the checks of the
    // source must follow it.
    const int source = ext == ".jww" ? 1 : 0;  // 配置図
    EXPECT_EQ(after->GroupName(7), u"配置図");
    // The name moves along with the group, so the source is left with a blank one.
    EXPECT_TRUE(renvola::IsBlankName(after->GroupName(source)));
    // The rule writes the group as the hexadecimal digit F, which is 15 here.
    EXPECT_EQ(after->LayerName(15, 3), u"S-PLT");
    // 植栽 is layer 2 of the source group. Rule 1 sends that whole group to 7, yet the layer's
    // elements arrive in F-3, so the layer rule wins for them. The equality also needs F-3 to be
    // empty in the samples.
    EXPECT_EQ(sums(*after, 15, 3), sums(*before, source, 2));
  } else {
    ExpectInOrder(line, {"rule 1 (line 2): matches nothing: a ", "keeps no group or layer names"});
  }
}

INSTANTIATE_TEST_SUITE_P(Formats, CliApplySamples, ::testing::Values("plan.jww", "door.jws", "site.jwc", "arrow.jwk"),
                         [](const auto& info) {
                           // Test names may not contain a dot, so plan.jww becomes plan.
                           return std::string(info.param).substr(0, std::string(info.param).find('.'));
                         });

TEST(CliApply, PlanJwwAsPlannedWithCountsScaleAndLayerNames) {
  JwwTempFolder dir("cli_apply_plan");
  const std::string rules = dir.file("rules.csv"), out = dir.file("out.jww");
  WriteText(rules, kPlanRules);
  // The dry run takes the same arguments as the real run below and comes first, so that the
  // absence of the output proves something.
  const CliRun dry = RunCli({"apply", rules, SamplePath("plan.jww"), out, "--dry-run"});
  EXPECT_EQ(dry.status, 0) << dry.err;
  EXPECT_FALSE(fs::exists(out));
  // The total is the sum of the four rules: 15 + 5 + 45 + 8 = 73 elements. The one rename is
  // S-DIM; names that travel with group 2 are not counted. Without --strict the scale conflict of
  // rule 3 is only reported, and the status stays 0.
  ExpectInOrder(dry.out, {"plan.jww: 4 moves, 73 elements, 1 renames\n",
                          "  rule 1 (line 2): group 2 \"詳細図\" onto group 7, 15 elements, with its scale, with its "
                          "layer names\n",
                          "  rule 2 (line 3): layer 0-3 \"寸法\" onto layer F-3, 5 elements, named \"S-DIM\"\n",
                          "  rule 3 (line 4): group 3 \"図枠\" onto group 9, 45 elements; conflict: the scales differ "
                          "(1:1 onto 1:100): the moved elements change their real size\n",
                          "  rule 4 (line 5): layer 1-0 \"敷地\" onto layer 1-5, 8 elements\n",
                          "dry run: nothing was written\n"});
  ASSERT_EQ(RunCli({"apply", rules, SamplePath("plan.jww"), out}).status, 0);
  const auto doc = Read(out);
  EXPECT_EQ(doc->GroupName(7), u"詳細図");
  // 詳細図 is drawn at 1:20, and with_scale hands that scale to group 7.
  EXPECT_EQ(doc->GroupScale(7), 20.0);
  // This name comes from with_layer_names, not from a rule of its own.
  EXPECT_EQ(doc->LayerName(7, 0), u"躯体");
  EXPECT_EQ(doc->LayerName(15, 3), u"S-DIM");
  // The same 5 elements that the dry run announced for rule 2.
  EXPECT_EQ(doc->Counts().sums.Sum(15, 3).elements, 5u);
}

// Many files: a dry run writes nothing and makes no folder; the report has a
// line per input; --strict refuses the file with a conflict; the exit status
// is the worst of the files'.
TEST(CliApply, ManyFilesDryRunReportStrictAndWorstStatus) {
  JwwTempFolder dir("cli_apply_many");
  const std::string rules = dir.file("rules.csv"), out = dir.file("out"), list = dir.file("list.txt");
  // Onto group 1, which holds elements of its own in plan.jww and site.jwc: a conflict there.
  WriteText(rules, "kind,group,to_group\ngroup,0,1\n");
  const std::string cut = dir.file("cut.jww"), odd = dir.file("odd.txt");
  std::vector<std::uint8_t> bytes;
  ASSERT_TRUE(renvola::ReadFileBytes(SamplePath("plan.jww"), bytes));
  // The one buffer is shortened twice, so the longer cut has to come first: growing it again would
  // add zeros in place of the drawing's bytes.
  bytes.resize(22000);  // among the entities: read in part, written
  ASSERT_TRUE(renvola::WriteFileBytes(cut, bytes));
  bytes.resize(14000);  // inside the header: nothing to write
  const std::string header = dir.file("header.jww");
  ASSERT_TRUE(renvola::WriteFileBytes(header, bytes));
  WriteText(odd, "x");
  // The list mixes \r\n, an empty line and \n. It must yield three paths: with the three arguments
  // below that makes the 6 files of the summary, so the empty line counts for nothing.
  WriteText(list, SamplePath("door.jws") + "\r\n\n" + SamplePath("arrow.jwk") + "\n" + cut + "\n");

  // The extension of the report's name selects its form: CSV here, one JSON object a line for the
  // .jsonl below.
  const std::string csv = dir.file("report.csv");
  const CliRun dry = RunCli({"apply", rules, "--out-dir", out, "--dry-run", "--report", csv, "--files-from", list,
                             SamplePath("plan.jww"), odd, header});
  EXPECT_EQ(dry.status, 2) << dry.err;  // odd.txt
  EXPECT_FALSE(fs::exists(out));
  // Planned are door.jws, arrow.jwk and plan.jww, partial is cut.jww, and failed are odd.txt and
  // header.jww.
  ExpectInOrder(dry.out, {"6 files: 3 planned, 1 partial, 2 failed\n", "dry run: nothing was written\n"});
  const std::string report = SlurpFile(csv);
  // The header row and one row for each of the 6 inputs, failed ones included.
  EXPECT_EQ(LineCount(report), 7);
  ExpectInOrder(report, {"file,outcome,moves,elements_moved,renames,warnings\n"});
  // Each row is looked for on its own, so the order of the rows is left open. Quotes inside a
  // quoted CSV field are doubled, hence the pairs around the group names.
  for (const std::string& fragment :
       {SamplePath("plan.jww") +
            ",planned,1,71,0,\"rule 1 (line 2): group 0 \"\"1階平面図\"\" onto group 1, 71 elements; "
            "conflict: group 1 holds 23 elements of its own; conflict: the name \"\"配置図\"\" of group 1 "
            "is replaced; conflict: the scales differ (1:100 onto 1:200): the moved elements change "
            "their real size\"\n",
        odd + ",refused,0,0,0,\"unknown extension; expected .jww, .jws, .jwc or .jwk\"\n", cut + ",partial,"}) {
    EXPECT_NE(report.find(fragment), std::string::npos) << fragment << "\n" << report;
  }

  // The same list on standard input.
  const CliRun piped = RunProgram("sh", {"-c", std::string(RENVOLA_CLI) + " apply " + rules + " --out-dir " + out +
                                                   " --dry-run --files-from - < " + list});
  // Only the list is given this time, so 3 files instead of 6.
  ExpectInOrder(piped.out, {"3 files: 2 planned, 1 partial, 0 failed\n"});

  const std::string jsonl = dir.file("report.jsonl");
  // This run writes for real. The rule that moves group 0 onto group 1 conflicts in plan.jww,
  // which --strict turns from a warning into a refusal of that file alone.
  const CliRun strict = RunCli({"apply", rules, "--out-dir", out, "--strict", "--report", jsonl, SamplePath("plan.jww"),
                                SamplePath("door.jws"), SamplePath("arrow.jwk")});
  EXPECT_EQ(strict.status, 2);
  EXPECT_NE(strict.err.find("plan.jww: refused (--strict)"), std::string::npos) << strict.err;
  EXPECT_FALSE(fs::exists(fs::path(out) / "plan.jww"));
  EXPECT_TRUE(fs::exists(fs::path(out) / "arrow.jwk"));
  const std::string lines = SlurpFile(jsonl);
  // JSON lines have no header row, so 3 inputs give exactly 3 lines.
  EXPECT_EQ(LineCount(lines), 3);
  // A refused file still gets its line, with no moves counted.
  EXPECT_NE(lines.find("\"outcome\":\"refused\",\"moves\":0"), std::string::npos) << lines;
}

// The example the package ships applies to every sample as the README shows.
TEST(CliApply, ShippedExampleOnTheSamples) {
  JwwTempFolder dir("cli_apply_example");
  // The rules come from the shipped data folder, so an edit of that file must keep the names
  // expected below or change them here too.
  const std::string rules = std::string(RENVOLA_SOURCE_DIR) + "/data/layer-rules.csv";
  const CliRun run = RunCli({"apply", rules, "--out-dir", dir.file("out"), SamplePath("plan.jww"),
                             SamplePath("door.jws"), SamplePath("site.jwc"), SamplePath("arrow.jwk")});
  EXPECT_EQ(run.status, 0) << run.err;
  // A real run counts files as done where a dry run says planned.
  EXPECT_EQ(run.out, "4 files: 4 done, 0 partial, 0 failed\n");
  const auto plan = Read(dir.file("out/plan.jww"));
  EXPECT_EQ(plan->GroupName(7), u"詳細図");
  EXPECT_EQ(plan->LayerName(15, 3), u"S-DIM");
  EXPECT_EQ(plan->LayerName(0, 0), u"S-GRD");
  EXPECT_EQ(plan->GroupName(3), u"S-TTL");
}

TEST(CliApply, RulesFileErrorsStopTheRunBeforeAnyFile) {
  JwwTempFolder dir("cli_apply_rules");
  const std::string rules = dir.file("rules.csv"), out = dir.file("out.jww");
  WriteText(rules, "kind,group,to_group\ngroup,0,G\n");
  CliRun run = RunCli({"apply", rules, SamplePath("plan.jww"), out});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "renvola-cli: " + rules + ": line 2: to_group \"G\": expected one hexadecimal digit 0 to F\n");
  EXPECT_FALSE(fs::exists(out));
  run = RunCli({"apply", dir.file("missing.csv"), SamplePath("plan.jww"), out});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(RunCli({"apply", rules, SamplePath("plan.jww")}).status, 2);
  EXPECT_EQ(RunCli({"apply", rules, "--report", "r.txt", SamplePath("plan.jww"), out}).status, 2);
}

struct RenameCase {
  const char* name;
  const char* sample;
  // Arguments placed after the input and output paths, each option followed by its value.
  std::vector<std::string> renames;
  int status;
  const char* message;  // a part of stderr
};
// GoogleTest finds this by its name and prints the case's name in messages; without it the struct
// would be shown as raw bytes.
void PrintTo(const RenameCase& c, std::ostream* os) { *os << c.name; }

class CliRename : public ::testing::TestWithParam<RenameCase> {};

TEST_P(CliRename, WritesNamesOrRefusesWithoutWriting) {
  const RenameCase& c = GetParam();
  JwwTempFolder dir("cli_rename");
  const std::string in = SamplePath(c.sample), out = dir.file(std::string("out") + renvola::ExtractExtLower(in));
  std::vector<std::string> args = {"rename", in, out};
  args.insert(args.end(), c.renames.begin(), c.renames.end());
  const CliRun run = RunCli(args);
  EXPECT_EQ(run.status, c.status) << run.err;
  EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  // The output exists exactly when the rename succeeds, so a refusal must not leave a file behind.
  EXPECT_EQ(fs::exists(out), c.status == 0);
}

// Lengths count in Shift-JIS bytes: eight full-width letters take 16 and fit a JWC group name,
// while 寸法寸法寸 takes 5 × 2 = 10 and exceeds the 8 of a layer name. That case also gives a valid
// group name, to show that one bad name stops the others.
INSTANTIATE_TEST_SUITE_P(
    Cases, CliRename,
    ::testing::Values(
        RenameCase{"jww", "plan.jww", {"--group", "2=詳細図２", "--layer", "25=S-BMK-SRVR"}, 0, ""},
        RenameCase{"jwc_16_bytes", "site.jwc", {"--group", "1=ＡＢＣＤＥＦＧＨ"}, 0, ""},
        RenameCase{"jwc_too_long",
                   "site.jwc",
                   {"--layer", "13=寸法寸法寸", "--group", "1=ok"},
                   2,
                   "--layer 13=寸法寸法寸: the name is 10 Shift-JIS bytes long; a JWC drawing holds 8 in a layer name; "
                   "nothing written"},
        RenameCase{"jws_keeps_no_names",
                   "door.jws",
                   {"--group", "0=a"},
                   2,
                   "cannot be given: a JWS symbol keeps no group or layer names"},
        RenameCase{"jwk_keeps_no_names", "arrow.jwk", {"--layer", "00=a"}, 2, "keeps no group or layer names"},
        RenameCase{"control_character", "plan.jww", {"--group", "2=a\tb"}, 2, "holds a control character (U+0009)"},
        RenameCase{"no_shift_jis_form", "plan.jww", {"--group", "2=한"}, 2, "which Shift-JIS cannot write"},
        RenameCase{"bad_argument", "plan.jww", {"--layer", "2=x"}, 2, "expected two hexadecimal digits"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CliRename, NamesReadBack) {
  JwwTempFolder dir("cli_rename_back");
  const std::string out = dir.file("out.jww"), jwc = dir.file("out.jwc");
  // In --layer the first digit is the group and the second the layer, so 25 is layer 5 of group 2.
  // With nothing after the equals sign, layer 0-0 ends up without a name.
  ASSERT_EQ(RunCli({"rename", SamplePath("plan.jww"), out, "--group", "2=詳細図２", "--layer", "25=S-BMK-SRVR",
                    "--layer", "00="})
                .status,
            0);
  const auto doc = Read(out);
  EXPECT_EQ(doc->GroupName(2), u"詳細図２");
  EXPECT_EQ(doc->LayerName(2, 5), u"S-BMK-SRVR");
  EXPECT_EQ(doc->LayerName(0, 0), u"");
  ASSERT_EQ(RunCli({"rename", SamplePath("site.jwc"), jwc, "--group", "1=ＡＢＣＤＥＦＧＨ"}).status, 0);
  EXPECT_EQ(Read(jwc)->GroupName(1), u"ＡＢＣＤＥＦＧＨ");
}

TEST(CliVersion, PrintsTheVersion) {
  const CliRun run = RunCli({"--version"});
  EXPECT_EQ(run.status, 0);
  // Searching backwards from position 0 can match only at the start, so this tests the prefix and
  // leaves the version number open.
  EXPECT_EQ(run.out.rfind("renvola-cli ", 0), 0u);
}

}  // namespace
}  // namespace testing_support
