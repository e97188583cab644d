// The whole job with the mouse on every format: open, a layer move inside
// window A, a layer move from window A to window B, a group move on the page,
// Save As, and the saved file read back with the format's reader.
#include <array>

#include "app/core/ui_texts.h"
#include "app/thumbnail_drawing.h"
#include "layer_flow_fixture.h"

namespace renvola_gui_test {
namespace {

struct MoveFlow {
  const char* name;
  const char* sample;
  renvola::DocFormat format;
  int groupA, groupB;        // shown in window A and window B
  int insideFrom, insideTo;  // layer move inside window A
  int acrossFrom, acrossTo;  // layer of A onto a layer of B
  int groupFrom, groupTo;    // group move on the page
};

void PrintTo(const MoveFlow& f, std::ostream* os) { *os << f.name; }

using SlotTotals = std::array<std::array<std::uint64_t, 16>, 16>;

SlotTotals Totals(const renvola::Document& doc) {
  const renvola::DocumentCounts counts = doc.Counts();
  SlotTotals t{};
  for (int g = 0; g < 16; ++g)
    for (int l = 0; l < 16; ++l) t[g][l] = renvola::ElementTotal(counts, g, l);
  return t;
}

void MoveSlot(SlotTotals& t, int g1, int l1, int g2, int l2) {
  t[g2][l2] += t[g1][l1];
  t[g1][l1] = 0;
}

// A JWW file keeps an empty name as one blank.
class LayerMovesSaveTest : public LayerFlowTest, public ::testing::WithParamInterface<MoveFlow> {};

TEST_P(LayerMovesSaveTest, MovesMadeWithTheMouseAreSavedAndReadBack) {
  const MoveFlow& f = GetParam();
  renvola::MainWindow& form = OpenOnGroups(f.sample);
  const renvola::Document& doc = *form.session().document();
  SlotTotals expected = Totals(doc);
  const renvola::EntityCounts kinds = doc.Counts().kinds;
  const std::u16string movedGroupName = doc.GroupName(f.groupFrom);

  DoubleClick(groups(), f.groupA);
  DoubleClick(groups(), f.groupB);
  renvola::LayerWindow& a = page().layerWindowA();
  renvola::LayerWindow& b = page().layerWindowB();
  b.move(a.x() + a.width() + 10, a.y());
  Drag(a.panel(), f.insideFrom, CellCentre(a.panel(), f.insideTo));
  MoveSlot(expected, f.groupA, f.insideFrom, f.groupA, f.insideTo);
  Drag(a.panel(), f.acrossFrom, CellCentre(b.panel(), f.acrossTo));
  MoveSlot(expected, f.groupA, f.acrossFrom, f.groupB, f.acrossTo);
  Drag(groups(), f.groupFrom, CellCentre(groups(), f.groupTo));
  for (int l = 0; l < 16; ++l) MoveSlot(expected, f.groupFrom, l, f.groupTo, l);
  ASSERT_EQ(prompts_.Texts("yesno").size(), 3u);
  EXPECT_EQ(Totals(doc), expected);
  EXPECT_TRUE(form.windowTitle().endsWith(QStringLiteral(" *")));

  const std::string saved = dir_.file(std::string("_") + f.sample);
  prompts_.saveAnswer = Q(saved);
  form.SaveAsWithDialog();
  EXPECT_EQ(form.StatusText(), QString::fromStdU16String(renvola::ui_text::Saved(f.format)));
  EXPECT_FALSE(form.windowTitle().endsWith(QStringLiteral(" *")));

  renvola::Document back(f.format);
  ASSERT_TRUE(back.ReadFile(saved));
  EXPECT_EQ(Totals(back), expected);
  const renvola::EntityCounts backKinds = back.Counts().kinds;
  EXPECT_EQ(backKinds.lines, kinds.lines);
  EXPECT_EQ(backKinds.arcs, kinds.arcs);
  EXPECT_EQ(backKinds.points + backKinds.temporaryPoints, kinds.points + kinds.temporaryPoints);
  EXPECT_EQ(backKinds.texts, kinds.texts);
  EXPECT_EQ(backKinds.blockInserts, kinds.blockInserts);
  EXPECT_EQ(back.GroupName(f.groupTo), movedGroupName);
  for (int g = 0; g < 16; ++g) {
    EXPECT_EQ(back.GroupName(g), doc.GroupName(g)) << g;
    for (int l = 0; l < 16; ++l) EXPECT_EQ(back.LayerName(g, l), doc.LayerName(g, l)) << g << " " << l;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Formats, LayerMovesSaveTest,
    ::testing::Values(MoveFlow{"jww", "plan.jww", renvola::DocFormat::kJww, 0, 3, 1, 6, 0, 9, 2, 5},
                      MoveFlow{"jws", "door.jws", renvola::DocFormat::kJws, 0, 4, 1, 7, 0, 2, 0, 11},
                      MoveFlow{"jwc", "site.jwc", renvola::DocFormat::kJwc, 0, 1, 2, 8, 0, 5, 2, 12},
                      MoveFlow{"jwk", "arrow.jwk", renvola::DocFormat::kJwk, 0, 6, 0, 3, 3, 1, 6, 9}),
    [](const ::testing::TestParamInfo<MoveFlow>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace renvola_gui_test
