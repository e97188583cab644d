// The options of a group move over the four formats: the scale and the layer
// names carried along where the format keeps them, nothing else changed, and
// undo and redo taking the whole move back and making it again; the notes of
// the question before a group move.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "app/core/document.h"
#include "app/core/group_move_consequences.h"
#include "app/core/move_history.h"
#include "app/core/move_prompt.h"
#include "support/file_helpers.h"

namespace renvola {
namespace {

std::string Sample(const char* name) { return std::string(RENVOLA_SOURCE_DIR) + "/samples/" + name; }

std::unique_ptr<Document> Read(const char* name) {
  const std::string path = Sample(name);
  auto doc = std::make_unique<Document>(*FormatOfExtension(ExtractExtLower(path)));
  EXPECT_TRUE(doc->ReadFile(path)) << path;
  return doc;
}

// Everything of a document that a group move may touch, group by group.
struct GroupState {
  std::u16string name;
  std::optional<double> scale;
  std::vector<std::u16string> layerNames;
  std::uint64_t elements = 0;
  bool operator==(const GroupState&) const = default;
};

std::vector<GroupState> StateOf(const Document& doc) {
  const DocumentCounts counts = doc.Counts();
  std::vector<GroupState> groups;
  for (int g = 0; g < 16; ++g) {
    GroupState s{doc.GroupName(g), doc.GroupScale(g), {}, counts.sums.Sum(g, -1).elements};
    for (int l = 0; l < 16; ++l) s.layerNames.push_back(doc.LayerName(g, l));
    groups.push_back(std::move(s));
  }
  return groups;
}

struct OptionsCase {
  const char* name;
  const char* sample;
  int from, to;
  bool keepsScales, keepsLayerNames;
};

void PrintTo(const OptionsCase& c, std::ostream* os) { *os << c.name; }

class GroupMoveOptions : public ::testing::TestWithParam<OptionsCase> {};

// With both options the target takes the source's scale and its 16 layer
// names, which the source loses; the source keeps its scale. Undo gives back
// the state before, redo the state after, as a whole.
TEST_P(GroupMoveOptions, CarryScaleAndLayerNamesAndUndoWhole) {
  const OptionsCase& c = GetParam();
  std::unique_ptr<Document> doc = Read(c.sample);
  const std::vector<GroupState> before = StateOf(*doc);
  ASSERT_GT(before[c.from].elements, 0u);
  MoveHistory history;
  history.Move(*doc, LayerMove::Group(c.from, c.to), {.withScale = true, .withLayerNames = true});
  const std::vector<GroupState> after = StateOf(*doc);

  std::vector<GroupState> expected = before;
  expected[c.to].name = before[c.from].name;
  expected[c.from].name.clear();
  expected[c.to].elements += before[c.from].elements;
  expected[c.from].elements = 0;
  if (c.keepsScales) expected[c.to].scale = before[c.from].scale;
  if (c.keepsLayerNames) {
    expected[c.to].layerNames = before[c.from].layerNames;
    expected[c.from].layerNames.assign(16, u"");
  }
  EXPECT_EQ(after, expected);
  if (c.keepsScales) EXPECT_NE(before[c.from].scale, before[c.to].scale) << "a weak case: the scales are alike";

  ASSERT_TRUE(history.Undo(*doc));
  EXPECT_EQ(StateOf(*doc), before);
  ASSERT_TRUE(history.Redo(*doc));
  EXPECT_EQ(StateOf(*doc), after);
}

// Without options a group move is what it always was: the scales and the
// layer names stay where they are.
TEST_P(GroupMoveOptions, OffKeepScalesAndLayerNames) {
  const OptionsCase& c = GetParam();
  std::unique_ptr<Document> doc = Read(c.sample);
  const std::vector<GroupState> before = StateOf(*doc);
  doc->MoveLayers(LayerMove::Group(c.from, c.to));
  const std::vector<GroupState> after = StateOf(*doc);
  for (int g = 0; g < 16; ++g) {
    EXPECT_EQ(after[g].scale, before[g].scale) << g;
    EXPECT_EQ(after[g].layerNames, before[g].layerNames) << g;
  }
}

INSTANTIATE_TEST_SUITE_P(Formats, GroupMoveOptions,
                         ::testing::Values(
                             // 詳細図 at 1:20 onto an empty group at 1:100
                             OptionsCase{"jww", "plan.jww", 2, 7, true, true},
                             OptionsCase{"jws", "door.jws", 0, 5, true, false},
                             OptionsCase{"jwc", "site.jwc", 1, 4, true, true},
                             OptionsCase{"jwk", "arrow.jwk", 0, 9, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A layer move carries neither, whatever the options say.
TEST(GroupMoveOptions, LayerMoveIgnoresThem) {
  std::unique_ptr<Document> doc = Read("plan.jww");
  const std::vector<GroupState> before = StateOf(*doc);
  doc->MoveLayers(LayerMove::Layer(2, 0, 7, 0), {.withScale = true, .withLayerNames = true});
  const std::vector<GroupState> after = StateOf(*doc);
  EXPECT_EQ(after[7].scale, before[7].scale);
  EXPECT_EQ(after[7].layerNames[0], before[2].layerNames[0]);  // the layer's own name moves, as always
  EXPECT_EQ(after[7].layerNames[1], before[7].layerNames[1]);
}

struct NotesCase {
  const char* name;
  const char* sample;
  int from, to;
  std::u16string text;
};

void PrintTo(const NotesCase& c, std::ostream* os) { *os << c.name; }

class GroupMoveNotes : public ::testing::TestWithParam<NotesCase> {};

TEST_P(GroupMoveNotes, SayWhatTheMoveLeavesAsItWas) {
  const NotesCase& c = GetParam();
  std::unique_ptr<Document> doc = Read(c.sample);
  const GroupMoveConsequences consequences = DescribeGroupMove(*doc, c.from, c.to, {});
  EXPECT_EQ(consequences.text, c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Samples, GroupMoveNotes,
    ::testing::Values(
        // The target's layers have no names: nothing is replaced.
        NotesCase{"jww_scale_and_names_left_behind", "plan.jww", 2, 7,
                  u"縮尺が異なります：[2] 1/20.000、[7] 1/100.000。\r\n"
                  u"縮尺を移さないと、図形は用紙上の大きさのまま、実寸が5倍になります。\r\n"
                  u"縮尺も移すと、レイヤグループ[7]の縮尺は1/20.000になります。\r\n"
                  u"レイヤ名を移さないと、レイヤグループ[2]のレイヤ名（躯体、仕上、注記）は[2]に残ります。\r\n"},
        NotesCase{"jww_more_than_three_names_onto_named_layers", "plan.jww", 0, 1,
                  u"縮尺が異なります：[0] 1/100.000、[1] 1/200.000。\r\n"
                  u"縮尺を移さないと、図形は用紙上の大きさのまま、実寸が2倍になります。\r\n"
                  u"縮尺も移すと、レイヤグループ[1]の縮尺は1/100.000になります。\r\n"
                  u"レイヤ名を移さないと、レイヤグループ[0]のレイヤ名（通り芯、壁、建具 ほか）は[0]に残ります。\r\n"
                  u"レイヤ名を移すと、レイヤグループ[1]のレイヤ名（敷地、建物、植栽 "
                  u"ほか）は[0]のレイヤ名に置き換わります。\r\n"},
        NotesCase{"jww_same_scale_unnamed_layers", "plan.jww", 4, 5, u""},
        NotesCase{"jwc_real_size_halved", "site.jwc", 0, 1,
                  u"縮尺が異なります：[0] 1/200.000、[1] 1/100.000。\r\n"
                  u"縮尺を移さないと、図形は用紙上の大きさのまま、実寸が0.5倍になります。\r\n"
                  u"縮尺も移すと、レイヤグループ[1]の縮尺は1/200.000になります。\r\n"
                  u"レイヤ名を移さないと、レイヤグループ[0]のレイヤ名（敷地、道路、植栽 ほか）は[0]に残ります。\r\n"
                  u"レイヤ名を移すと、レイヤグループ[1]のレイヤ名（壁、建具）は[0]のレイヤ名に置き換わります。\r\n"},
        NotesCase{"jwk_nothing", "arrow.jwk", 0, 9, u""}),
    [](const auto& info) { return std::string(info.param.name); });

// Older writers stored an empty name as one blank: a name of blanks names nothing.
TEST(GroupMoveNotes, BlankLayerNamesCountAsNone) {
  std::unique_ptr<Document> doc = Read("plan.jww");
  auto& jww = std::get<JwwDocument>(doc->data());
  for (int l = 0; l < 16; ++l) jww.layerTable[7 * 16 + l].aStrLayName = l % 2 ? u" " : u"\u3000 ";
  EXPECT_FALSE(DescribeGroupMove(*doc, 2, 7, {}).targetLayersNamed);
  jww.layerTable[7 * 16 + 5].aStrLayName = u" 壁";
  EXPECT_TRUE(DescribeGroupMove(*doc, 2, 7, {}).targetLayersNamed);
}

TEST(GroupMoveNotes, GoBeforeTheLastLineOfTheQuestion) {
  EXPECT_EQ(GroupMoveQuestion(2, 12, u"縮尺が異なります。\r\n"),
            u"レイヤグループ[2]の図形を\r\nレイヤグループ[C]へ移動します。\r\n縮尺が異なります。\r\nよろしいですか？");
}

TEST(GroupMoveNotes, SayWhichOptionsTheFormatOffers) {
  for (const auto& [sample, scale, names] :
       {std::tuple{"plan.jww", true, true}, std::tuple{"door.jws", true, false}, std::tuple{"site.jwc", true, true},
        std::tuple{"arrow.jwk", false, false}}) {
    std::unique_ptr<Document> doc = Read(sample);
    const GroupMoveConsequences c = DescribeGroupMove(*doc, 0, 1, {});
    EXPECT_EQ(c.scaleCanMove, scale) << sample;
    EXPECT_EQ(c.layerNamesCanMove, names) << sample;
  }
}

}  // namespace
}  // namespace renvola
