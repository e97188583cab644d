// The rules of `apply`: the file, the patterns, the plan of each rule in
// order with its conflicts, and the plan made on documents of every format.
#include "app/core/layer_rules.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/core/document.h"
#include "app/core/layer_names.h"
#include "app/core/move_history.h"
#include "app/core/name_pattern.h"
#include "app/core/rule_apply.h"
#include "app/core/rule_plan.h"
#include "common/jwc_builder.h"
#include "common/jww_builder.h"
#include "common/jww_temp_folder.h"
#include "support/file_io.h"

namespace renvola {
namespace {

using testing_support::JwwAttr;
using testing_support::JwwFileBuilder;
using testing_support::JwwLineSpec;

// A JWW drawing of version 600 whose groups and layers carry the names an
// office's rules look for:
//   group 0 "平面" 1:100: layer 0 "壁" 2 lines, layer 3 "ＤＩＭ" 1 line
//   group 1 "詳細" 1:20:  layer 3 "ｽﾝﾎﾟｳ" 1 line, layer 5 "寸法" 1 line
//   group 2 "S-BMK-SRVR" 1:100, empty
//   group 5 unnamed 1:100: layer 1 "寸法" 1 line
// every other group and layer unnamed and empty.
std::vector<std::uint8_t> RulesJww() {
  JwwFileBuilder b(600);
  // Every name and scale is set here, so the plan cases do not depend on what the builder starts
  // with. Only group 1 differs in scale, which is what the kScalesDiffer cases rely on.
  for (int g = 0; g < 16; ++g) {
    b.groupNames[g] = u"";
    b.set("adScale" + std::to_string(g), g == 1 ? 20 : 100);
    for (int l = 0; l < 16; ++l) b.layerNames[g * 16 + l] = u"";
  }
  b.groupNames[0] = u"平面", b.groupNames[1] = u"詳細", b.groupNames[2] = u"S-BMK-SRVR";
  // The index is group * 16 + layer, so 0x13 is layer 3 of group 1. "寸法" is given to both 0x15 and
  // 0x51 on purpose: a rule that names it without a group has two candidates.
  b.layerNames[0x00] = u"壁", b.layerNames[0x03] = u"ＤＩＭ", b.layerNames[0x13] = u"ｽﾝﾎﾟｳ";
  b.layerNames[0x15] = u"寸法", b.layerNames[0x51] = u"寸法";
  // The count is written ahead of the lines, so adding a pair to the loop below means raising this
  // number too.
  b.header().count(6);
  for (auto [g, l] : {std::pair{0, 0}, {0, 0}, {0, 3}, {1, 3}, {1, 5}, {5, 1}}) {
    b.line(JwwLineSpec{JwwAttr{.nLayer = static_cast<std::uint16_t>(l), .nGLayer = static_cast<std::uint16_t>(g)}, 0, 0,
                       10, 10});
  }
  b.count(0);
  return b.bytes();
}

// A JWC drawing with group 1 "平面" and its layer 3 "壁" holding a line.
std::vector<std::uint8_t> RulesJwc() {
  testing_support::JwcFile f;
  f.block2Tail = "1,1,1,1,1,0,3,2,1,0,0,5,10,0,0,0,0,0,0,0,5,5,0,0,0,420,0";
  // The last value packs group 1 and layer 3 into one byte, the same number that indexes the
  // layer's name below.
  f.lines.push_back({0, 0, 30, 40, 1, 1, 0x13});
  f.scales.fill(1);
  f.groupNames[1] = "\x95\xbd\x96\xca";  // 平面
  f.layerNames[0x13] = "\x95\xc7";       // 壁
  return testing_support::BuildJwc(f);
}

// ext is a known extension with its dot, such as ".jwc", since the format is dereferenced straight
// away. The EXPECTs do not stop the test, so a failed read still returns a document and the checks
// that follow may fail as well.
std::unique_ptr<Document> ReadDocument(const std::vector<std::uint8_t>& bytes, const std::string& ext) {
  testing_support::JwwTempFolder folder("rules");
  const std::string path = folder.file("drawing" + ext);
  EXPECT_TRUE(WriteFileBytes(path, bytes));
  auto doc = std::make_unique<Document>(*FormatOfExtension(ext));
  EXPECT_TRUE(doc->ReadFile(path));
  return doc;
}

// Samples are read straight from the source tree. The tests change only the document in memory and
// write their results to temporary folders, so the sample files stay as they are.
std::unique_ptr<Document> SampleDocument(const std::string& name) {
  const std::string path = std::string(RENVOLA_SOURCE_DIR) + "/samples/" + name;
  auto doc = std::make_unique<Document>(*FormatOfExtension(path.substr(path.rfind('.'))));
  EXPECT_TRUE(doc->ReadFile(path));
  return doc;
}

// Rule strings in the tests follow this column order and may leave off trailing columns.
// "layer,5,,寸法,,F,3,S-DIM" takes the layer named "寸法" in group 5, moves it to group 15, layer 3,
// and names it "S-DIM". Groups and layers are single hexadecimal digits.
constexpr char kHeader[] = "kind,group,layer,name,any_width,to_group,to_layer,new_name,with_scale,with_layer_names\n";

// A mistake in a test's own rule lines is reported here with the parser's message, before it can
// show up as a puzzling plan.
std::vector<LayerRule> Rules(const std::string& lines) {
  const RulesFile file = ParseRules(kHeader + lines);
  EXPECT_TRUE(file.ok()) << RulesErrorText(file);
  return file.rules;
}

// ---- patterns ----

struct PatternCase {
  const char* name;
  std::u16string pattern;
  // When true, full-width and half-width forms count as equal, whichever of the two the pattern or
  // the name uses.
  bool foldWidth;
  std::u16string text;
  bool matches;
};
void PrintTo(const PatternCase& c, std::ostream* os) { *os << c.name; }

class NamePatternTest : public ::testing::TestWithParam<PatternCase> {};

TEST_P(NamePatternTest, Matches) {
  const PatternCase& c = GetParam();
  EXPECT_EQ(NamePattern(c.pattern, c.foldWidth).Matches(c.text), c.matches);
}

// Half-width "ｽﾝﾎﾟｳ" has five characters and "スンポウ" four, so folding must join ﾎ and its mark ﾟ
// into one. The "?" before 木 has to take both UTF-16 units of one character. In "*a*b*c" against
// "xaxbxbxc" the last star takes "xbx", passing over the second b. The last case has no time limit
// of its own: a matcher that tried every split of the 2000 letters among the stars would simply
// not finish.
INSTANTIATE_TEST_SUITE_P(
    Cases, NamePatternTest,
    ::testing::Values(PatternCase{"exact", u"寸法", false, u"寸法", true},
                      PatternCase{"exact_is_whole_name", u"寸法", false, u"寸法線", false},
                      PatternCase{"case_counts", u"dim", false, u"DIM", false},
                      PatternCase{"star_any_run", u"S-*-SRVR", false, u"S-BMK-SRVR", true},
                      PatternCase{"star_empty_run", u"寸法*", false, u"寸法", true},
                      PatternCase{"stars_backtrack", u"*a*b*c", false, u"xaxbxbxc", true},
                      PatternCase{"stars_fail_late", u"*a*b*c", false, u"xaxbxbx", false},
                      PatternCase{"question_one_char", u"L?", false, u"L3", true},
                      PatternCase{"question_not_zero", u"L?", false, u"L", false},
                      PatternCase{"question_takes_surrogate_pair", u"?木", false, u"\U00020B9F木", true},
                      PatternCase{"width_folded_ascii", u"DIM", true, u"ＤＩＭ", true},
                      PatternCase{"width_folded_kana_voiced", u"スンポウ", true, u"ｽﾝﾎﾟｳ", true},
                      PatternCase{"width_folded_pattern_side", u"ｽﾝ*", true, u"スンポウ", true},
                      PatternCase{"width_folded_question_one_kana", u"ｽﾝ?ｳ", true, u"スンポウ", true},
                      PatternCase{"width_not_folded", u"DIM", false, u"ＤＩＭ", false},
                      PatternCase{"many_stars_no_blowup", u"*a*a*a*a*a*a*a*a*a*a*b", false, std::u16string(2000, u'a'),
                                  false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the rules file ----

struct FileErrorCase {
  const char* name;
  std::string csv;
  RulesError error;
  int line;
};
void PrintTo(const FileErrorCase& c, std::ostream* os) { *os << c.name; }

class RulesFileErrorTest : public ::testing::TestWithParam<FileErrorCase> {};

TEST_P(RulesFileErrorTest, RefusedWithLine) {
  const FileErrorCase& c = GetParam();
  const RulesFile file = ParseRules(c.csv);
  EXPECT_EQ(file.error, c.error) << RulesErrorText(file);
  EXPECT_EQ(file.errorLine, c.line);
  // An error on a later line also withdraws the rules before it, so a caller never gets half a
  // file.
  EXPECT_TRUE(file.rules.empty());
  EXPECT_FALSE(RulesErrorText(file).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RulesFileErrorTest,
    ::testing::Values(
        FileErrorCase{"empty", "", RulesError::kNoHeader, 0},
        FileErrorCase{"shift_jis_bytes", "kind,name\nlayer,\x90\x6f\x96\x40\n", RulesError::kNotUtf8, 0},
        FileErrorCase{"unknown_column", "kind,grup\n", RulesError::kUnknownColumn, 1},
        FileErrorCase{"repeated_column", "kind,name,Name\n", RulesError::kRepeatedColumn, 1},
        FileErrorCase{"no_kind", "group,to_group\n2,5\n", RulesError::kNoKindColumn, 1},
        FileErrorCase{"open_quote", "kind,name\nlayer,\"寸法\n", RulesError::kUnclosedQuote, 2},
        FileErrorCase{"bad_kind", "kind,group,to_group\nlayers,2,5\n", RulesError::kBadKind, 2},
        FileErrorCase{"two_digit_group", "kind,group,to_group\ngroup,10,5\n", RulesError::kBadNumber, 2},
        FileErrorCase{"bad_yes_no", "kind,group,to_group,with_scale\ngroup,2,5,maybe\n", RulesError::kBadYesNo, 2},
        FileErrorCase{"nothing_to_match", "kind,to_group\ngroup,5\n", RulesError::kNothingToMatch, 2},
        FileErrorCase{"layer_on_group_rule", "kind,group,layer,to_group\ngroup,2,3,5\n", RulesError::kLayerOnGroupRule,
                      2},
        FileErrorCase{"layer_target_half", "kind,group,layer,to_group\nlayer,2,3,5\n", RulesError::kTargetIncomplete,
                      2},
        FileErrorCase{"scale_on_layer_rule", "kind,group,layer,to_group,to_layer,with_scale\nlayer,2,3,5,0,yes\n",
                      RulesError::kOptionOnLayerRule, 2},
        FileErrorCase{"no_effect", "kind,name\nlayer,寸法\n", RulesError::kNoEffect, 2},
        FileErrorCase{"extra_field", "kind,group,to_group\ngroup,2,5,oops\n", RulesError::kExtraFields, 2},
        FileErrorCase{"line_counts_quoted_breaks", "kind,name,new_name\nlayer,a,\"x\ny\"\nlayer,b\n",
                      RulesError::kNoEffect, 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RulesFile, ColumnsInAnyOrderWithSpreadsheetHabits) {
  // A BOM, CR LF, columns reordered and in upper case, trailing empty
  // columns, quoted fields, empty lines, Japanese kinds and yes words.
  const RulesFile file = ParseRules(
      "\xEF\xBB\xBFNew_Name,Kind,Name,To_Group,With_Scale,,\r\n"
      "\"詳細, 図\",group,\"a\"\"b\",7,はい,,\r\n"
      ",,,,,,\r\n"
      "S-DIM,レイヤ,寸法*,,,,\r\n");
  ASSERT_TRUE(file.ok()) << RulesErrorText(file);
  // The sizes are asserted because the lines below index both rules.
  ASSERT_EQ(file.rules.size(), 2u);
  const LayerRule& a = file.rules[0];
  EXPECT_EQ(a.line, 2);
  EXPECT_FALSE(a.isLayerRule);
  // Inside a quoted field a doubled quote stands for one quote character.
  EXPECT_EQ(a.name.text(), u"a\"b");
  EXPECT_EQ(a.toGroup, 7);
  EXPECT_TRUE(a.options.withScale);
  EXPECT_EQ(a.newName, u"詳細, 図");
  const LayerRule& b = file.rules[1];
  EXPECT_EQ(b.line, 4);
  EXPECT_TRUE(b.isLayerRule);
  // A rule without a target only renames.
  EXPECT_FALSE(b.IsMove());
  EXPECT_EQ(b.newName, u"S-DIM");
}

// ---- the plan ----

struct PlanCase {
  const char* name;
  std::string rules;  // lines after the header
  std::vector<RuleOutcome> outcomes;
  // The inner lists are compared in order. A step beyond the end of the outer list is expected to
  // have no conflicts, so cases may leave it short or empty.
  std::vector<std::vector<ConflictKind>> conflicts;  // per step
  int moves;
  // The total runs over the steps, so elements moved twice count twice: the three lines of group 0
  // that go to group 7 and then to group 8 make 6.
  std::uint64_t elementsMoved;
  // Counts names changed through new_name. A name that merely travels with its group is not
  // counted, nor is a new name equal to the present one.
  int renames;
  std::vector<std::pair<NameSlot, std::u16string>> namesAfter;
};
void PrintTo(const PlanCase& c, std::ostream* os) { *os << c.name; }

using enum RuleOutcome;
using enum ConflictKind;

class RulePlanTest : public ::testing::TestWithParam<PlanCase> {};

TEST_P(RulePlanTest, PlansEachRuleInOrder) {
  const PlanCase& c = GetParam();
  const auto doc = ReadDocument(RulesJww(), ".jww");
  const RulePlan plan = PlanRules(Rules(c.rules), *doc);
  // This must stop the test on a mismatch, because the loop indexes the expected outcomes by step.
  ASSERT_EQ(plan.steps.size(), c.outcomes.size());
  for (std::size_t i = 0; i < plan.steps.size(); ++i) {
    EXPECT_EQ(plan.steps[i].outcome, c.outcomes[i]) << "step " << i;
    std::vector<ConflictKind> kinds;
    for (const Conflict& k : plan.steps[i].conflicts) kinds.push_back(k.kind);
    EXPECT_EQ(kinds, i < c.conflicts.size() ? c.conflicts[i] : std::vector<ConflictKind>{}) << "step " << i;
  }
  EXPECT_EQ(plan.Moves(), c.moves);
  EXPECT_EQ(plan.ElementsMoved(), c.elementsMoved);
  EXPECT_EQ(plan.Renames(), c.renames);
  // Names are read from the state the plan foresees; nothing has been applied to the document
  // here.
  for (const auto& [slot, name] : c.namesAfter) EXPECT_EQ(plan.after.Name(slot), name);
}

// Moving group 1 onto group 0 with its layer names reports kTargetNamed three times, for the three
// names group 0 has to lose: "平面", "壁" and "ＤＩＭ". The same case still reports kScalesDiffer
// although the scale is carried, because group 0 holds elements; onto the empty group 7, carrying
// the scale removes that conflict. Name "*" is ambiguous because it fits groups 0, 1 and 2, while
// groups without a name are not candidates. A rule whose source is already its target gives
// kInPlace and counts no move, so running the same rules again is harmless.
INSTANTIATE_TEST_SUITE_P(
    Cases, RulePlanTest,
    ::testing::Values(
        PlanCase{"group_by_number_onto_empty_group",
                 "group,0,,,,7\n",
                 {kApplied},
                 {{}},
                 1,
                 3,
                 0,
                 {{NameSlot::Group(7), u"平面"}, {NameSlot::Group(0), u""}}},
        PlanCase{"group_by_name_onto_group_with_other_scale",
                 "group,,,詳細,,7\n",
                 {kApplied},
                 {{kScalesDiffer}},
                 1,
                 2,
                 0,
                 {}},
        PlanCase{"scale_carried_no_conflict", "group,,,詳細,,7,,,yes\n", {kApplied}, {{}}, 1, 2, 0, {}},
        PlanCase{"group_onto_named_group_with_elements",
                 "group,1,,,,0\n",
                 {kApplied},
                 {{kTargetHoldsElements, kTargetNamed, kScalesDiffer}},
                 1,
                 2,
                 0,
                 {{NameSlot::Group(0), u"詳細"}}},
        PlanCase{"new_name_given_on_target",
                 "group,,,詳細,,2,,S-BMK-SRVR,yes\n",
                 {kApplied},
                 {{}},
                 1,
                 2,
                 1,
                 {{NameSlot::Group(2), u"S-BMK-SRVR"}}},
        PlanCase{"layer_names_carried_replace_named_target_layers",
                 "group,1,,,,0,,,yes,yes\n",
                 {kApplied},
                 {{kTargetHoldsElements, kTargetNamed, kTargetNamed, kTargetNamed, kScalesDiffer}},
                 1,
                 2,
                 0,
                 {{NameSlot::Layer(0, 3), u"ｽﾝﾎﾟｳ"}, {NameSlot::Layer(0, 5), u"寸法"}, {NameSlot::Layer(1, 3), u""}}},
        PlanCase{"layer_by_name_is_ambiguous", "layer,,,寸法,,F,3\n", {kAmbiguous}, {}, 0, 0, 0, {}},
        PlanCase{"layer_by_name_within_a_group",
                 "layer,5,,寸法,,F,3,S-DIM\n",
                 {kApplied},
                 {{}},
                 1,
                 1,
                 1,
                 {{NameSlot::Layer(15, 3), u"S-DIM"}, {NameSlot::Layer(5, 1), u""}}},
        PlanCase{"layer_across_scales", "layer,1,5,,,F,3\n", {kApplied}, {{kScalesDiffer}}, 1, 1, 0, {}},
        PlanCase{"width_forms_folded",
                 "layer,,,DIM,yes,,,S-DIM\nlayer,,,スンポウ,yes,,,S-DIM2\n",
                 {kApplied, kApplied},
                 {},
                 0,
                 0,
                 2,
                 {{NameSlot::Layer(0, 3), u"S-DIM"}, {NameSlot::Layer(1, 3), u"S-DIM2"}}},
        PlanCase{"width_forms_not_folded", "layer,,,DIM,,,,S-DIM\n", {kNoMatch}, {}, 0, 0, 0, {}},
        PlanCase{"wildcard_group_name",
                 "group,,,S-*-SRVR,,,,S-BMK\n",
                 {kApplied},
                 {{}},
                 0,
                 0,
                 1,
                 {{NameSlot::Group(2), u"S-BMK"}}},
        PlanCase{"wildcard_matching_two_groups_is_ambiguous", "group,,,*,,9\n", {kAmbiguous}, {}, 0, 0, 0, {}},
        // The JWW file's unnamed layers read as " ": "?" sees no name there, only "壁".
        PlanCase{"blank_names_are_no_names",
                 "layer,0,,?,,,,X\n",
                 {kApplied},
                 {{}},
                 0,
                 0,
                 1,
                 {{NameSlot::Layer(0, 0), u"X"}}},
        // The second rule sees the name the first moved onto group 7.
        PlanCase{"order_later_rule_sees_earlier_move",
                 "group,,,平面,,7\ngroup,7,,平面,,,,平面図\n",
                 {kApplied, kApplied},
                 {{}, {}},
                 1,
                 3,
                 1,
                 {{NameSlot::Group(7), u"平面図"}}},
        PlanCase{"order_earlier_move_empties_source",
                 "group,,,平面,,7\ngroup,,,平面,,8\n",
                 {kApplied, kApplied},
                 {{}, {}},
                 2,
                 6,
                 0,
                 {{NameSlot::Group(8), u"平面"}}},
        PlanCase{"already_in_place_rerun", "group,,,平面,,0\n", {kInPlace}, {{}}, 0, 0, 0, {}},
        PlanCase{"same_new_name_is_no_rename", "group,0,,,,,,平面\n", {kApplied}, {{}}, 0, 0, 0, {}},
        PlanCase{"new_name_with_control_character_refused",
                 "layer,0,0,,,,,\"a\tb\"\n",
                 {kNameRefused},
                 {},
                 0,
                 0,
                 0,
                 {{NameSlot::Layer(0, 0), u"壁"}}},
        PlanCase{"no_match", "group,,,配置図,,7\n", {kNoMatch}, {}, 0, 0, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RulePlan, TroubledSaysWhatStrictRefuses) {
  const auto doc = ReadDocument(RulesJww(), ".jww");
  // The first rule is free of conflicts because group 7 is empty, unnamed and has the same 1:100
  // scale as group 0.
  EXPECT_FALSE(PlanRules(Rules("group,0,,,,7\ngroup,,,配置図,,8\n"), *doc).Troubled());  // no match is no trouble
  EXPECT_TRUE(PlanRules(Rules("group,1,,,,7\n"), *doc).Troubled());                      // scales differ
  EXPECT_TRUE(PlanRules(Rules("layer,,,寸法,,F,3\n"), *doc).Troubled());                 // ambiguous
  EXPECT_TRUE(PlanRules(Rules("layer,0,0,,,,,\"a\nb\"\n"), *doc).Troubled());            // refused name
}

// ---- names ----

struct NameCase {
  const char* name;
  // Selects the drawing the name is checked against, since the limits belong to the format: the
  // JWC file is tight, the JWW file allows long names.
  bool jwc;
  NameSlot slot;
  std::u16string text;
  NameProblem problem;
};
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

class NameCheckTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(NameCheckTest, RefusesWhatTheFormatCannotHold) {
  const NameCase& c = GetParam();
  const auto doc = c.jwc ? ReadDocument(RulesJwc(), ".jwc") : ReadDocument(RulesJww(), ".jww");
  EXPECT_EQ(CheckName(*doc, c.slot, c.text).problem, c.problem);
}

// Lengths are counted in Shift_JIS bytes, not characters. Eight kanji take 16 bytes and just fit a
// JWC group name, while one more letter makes 17; a JWC layer name ends at 8. Half-width kana take
// one byte each, so "ｽﾝﾎﾟｳ123" is 5 + 3 = 8 and fits. A literal "?" must pass, so it cannot serve
// as the sign of a failed conversion. The empty name is allowed in order to clear one.
INSTANTIATE_TEST_SUITE_P(
    Cases, NameCheckTest,
    ::testing::Values(
        NameCase{"jwc_group_16_bytes", true, NameSlot::Group(1), u"詳細図面詳細図面", NameProblem::kNone},
        NameCase{"jwc_group_17_bytes", true, NameSlot::Group(1), u"詳細図面詳細図面X", NameProblem::kTooLong},
        NameCase{"jwc_layer_8_bytes", true, NameSlot::Layer(1, 3), u"寸法寸法", NameProblem::kNone},
        NameCase{"jwc_layer_9_bytes", true, NameSlot::Layer(1, 3), u"寸法寸法a", NameProblem::kTooLong},
        NameCase{"jwc_half_width_kana_one_byte", true, NameSlot::Layer(1, 3), u"ｽﾝﾎﾟｳ123", NameProblem::kNone},
        NameCase{"jww_long_name", false, NameSlot::Group(0), std::u16string(1000, u'寸'), NameProblem::kNone},
        NameCase{"jww_too_long", false, NameSlot::Group(0), std::u16string(32767, u'寸'), NameProblem::kTooLong},
        NameCase{"no_shift_jis_form", false, NameSlot::Layer(0, 0), u"壁\U0001F600", NameProblem::kNoShiftJisForm},
        NameCase{"hangul_no_form", true, NameSlot::Layer(1, 3), u"한", NameProblem::kNoShiftJisForm},
        NameCase{"control_character", false, NameSlot::Layer(0, 0), u"壁\r", NameProblem::kControlCharacter},
        NameCase{"caret_m_kept_as_written", false, NameSlot::Layer(0, 0), u"a^mb\\n", NameProblem::kNone},
        NameCase{"question_mark_is_fine", false, NameSlot::Layer(0, 0), u"?", NameProblem::kNone},
        NameCase{"empty_clears", true, NameSlot::Group(1), u"", NameProblem::kNone}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NameCheck, SymbolsKeepNoNames) {
  for (const char* sample : {"door.jws", "arrow.jwk"}) {
    const auto doc = SampleDocument(sample);
    EXPECT_EQ(CheckName(*doc, NameSlot::Group(0), u"a").problem, NameProblem::kNoNames) << sample;
    // The first rule looks for a name and the second gives one, and both need names that symbols
    // do not keep. The third uses numbers alone and therefore still works.
    const RulePlan plan = PlanRules(Rules("group,,,*,,1\ngroup,0,,,,,,a\ngroup,0,,,,1\n"), *doc);
    ASSERT_EQ(plan.steps.size(), 3u);
    EXPECT_EQ(plan.steps[0].outcome, kNoNames) << sample;
    EXPECT_EQ(plan.steps[1].outcome, kNoNames) << sample;
    EXPECT_EQ(plan.steps[2].outcome, kApplied) << sample;  // by number they move
  }
}

// ---- the plan made on documents ----

// Whatever the rules, the document after ApplyPlan holds the names, scales
// and counts the plan foresaw.
TEST(ApplyPlan, DocumentEndsAsPlannedInEveryFormat) {
  // Later rules start from what earlier ones left, so their order matters. Group 3 joins group 0
  // before group 0 goes to group 1, and so travels with it. Group 1 is sent to group A just before
  // that, which leaves its place empty for group 0. Reordering the last two would send both
  // groups' elements to A.
  const std::string rules =
      "group,,,詳細図,,7\n"
      "layer,0,3,,,F,3,S-DIM\n"
      "group,,,平面,,9,,,,\n"
      "layer,,,注記,,,,NOTE\n"
      "group,3,,,,0\n"
      "layer,1,3,,,1,4\n"
      "group,4,,,,5\n"
      "group,1,,,,A,,,yes,yes\n"
      "group,0,,,,1,,,yes,yes\n";
  for (const char* sample : {"plan.jww", "door.jws", "site.jwc", "arrow.jwk"}) {
    SCOPED_TRACE(sample);
    auto doc = SampleDocument(sample);
    const RulePlan plan = PlanRules(Rules(rules), *doc);
    // The plan is applied to the very document it was made from, with no change in between; its
    // foreseen state holds only from that starting point.
    ApplyPlan(*doc, plan);
    // The state is taken afresh from the document, so an element or name that the plan counted but
    // ApplyPlan missed shows up as a difference.
    const LayerState now = LayerState::Of(*doc);
    EXPECT_EQ(now.groupNames, plan.after.groupNames);
    EXPECT_EQ(now.layerNames, plan.after.layerNames);
    EXPECT_EQ(now.scales, plan.after.scales);
    EXPECT_EQ(now.elements, plan.after.elements);
  }
}

// Returns the document as the bytes of a written file, so comparisons cover everything the format
// stores and not just layers and names. This relies on writing the same state twice giving the
// same bytes.
std::vector<std::uint8_t> Written(Document& doc) {
  testing_support::JwwTempFolder folder("rules_written");
  const std::string path = folder.file(std::string("out.") + FormatName(doc.format()));
  EXPECT_TRUE(doc.WriteFile(path));
  std::vector<std::uint8_t> bytes;
  EXPECT_TRUE(ReadFileBytes(path, bytes));
  return bytes;
}

// A plan and a rename are one undo step each: undone, the file written is the
// one written before; redone, the one written after.
TEST(ApplyPlan, OneUndoStepEach) {
  for (const char* sample : {"plan.jww", "door.jws", "site.jwc", "arrow.jwk"}) {
    SCOPED_TRACE(sample);
    auto doc = SampleDocument(sample);
    const std::vector<std::uint8_t> before = Written(*doc);
    MoveHistory history;
    // The plan has three rules, so a single Undo further down must take back all of them together.
    // On symbols the last rule, a rename, has no effect, but the two moves by number remain.
    history.Apply(*doc, PlanRules(Rules("group,0,,,,7,,,yes,yes\nlayer,1,0,,,7,5\ngroup,7,,,,,,図面\n"), *doc));
    const std::vector<std::uint8_t> applied = Written(*doc);
    // Without a real change here, the comparisons after Undo and Redo would pass even if both did
    // nothing.
    EXPECT_NE(applied, before);
    const bool names = KeepsNames(*doc);
    if (names) history.Rename(*doc, NameSlot::Layer(7, 5), u"S-BMK-SRVR");
    const std::vector<std::uint8_t> renamed = Written(*doc);
    // For symbols no rename was made, so the two files must be equal; for drawings they must
    // differ.
    EXPECT_EQ(renamed != applied, names);
    if (names) {
      const std::optional<TakenStep> rename = history.Undo(*doc);
      // This stops the test before the line below reads a step that does not exist.
      ASSERT_TRUE(rename);
      EXPECT_FALSE(rename->move);  // a rename names no move: everything is drawn again
      EXPECT_EQ(Written(*doc), applied);
    }
    // Where a rename was made it has already been undone above, so this step is the plan, and
    // afterwards the history has nothing left to undo.
    ASSERT_TRUE(history.Undo(*doc));
    EXPECT_EQ(Written(*doc), before);
    EXPECT_FALSE(history.CanUndo());
    // Redo goes forward in the original order: the plan comes first, then the rename where there
    // was one.
    ASSERT_TRUE(history.Redo(*doc));
    EXPECT_EQ(Written(*doc), applied);
    if (names) {
      ASSERT_TRUE(history.Redo(*doc));
      EXPECT_EQ(Written(*doc), renamed);
    }
    EXPECT_FALSE(history.CanRedo());
  }
}

}  // namespace
}  // namespace renvola
