// Undo and redo of the moves made with the mouse, on every format: the keys,
// the greyed commands, the status texts, the caption's " *", and the bytes of
// the files saved after undo and redo.
#include <QAction>
#include <QTest>
#include <fstream>
#include <iterator>

#include "app/core/ui_texts.h"
#include "layer_flow_fixture.h"

namespace renvola_gui_test {
namespace {

// One format's sample and the moves to make in it: insideFrom and insideTo are cells of window A's
// panel, groupFrom and groupTo cells of the page's group panel.
struct UndoFlow {
  const char* name;
  const char* sample;
  int groupA, groupB;        // shown in window A and window B
  int insideFrom, insideTo;  // layer move inside window A
  int groupFrom, groupTo;    // group move on the page
};

void PrintTo(const UndoFlow& f, std::ostream* os) { *os << f.name; }

// A file that can't be opened gives an empty vector, not an error, so a save that wrote nothing
// shows up where the bytes are compared.
std::vector<char> Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class UndoFlowTest : public LayerFlowTest, public ::testing::WithParamInterface<UndoFlow> {
 protected:
  // The answer to the save prompt is set first because the command asks for the path while it
  // runs. The extension follows the document's own format, and the file written becomes the saved
  // state that the caption's mark is measured against.
  std::vector<char> SaveAs(renvola::MainWindow& form, const std::string& name) {
    const std::string path = dir_.file(name + "." + renvola::FormatName(form.session().document()->format()));
    prompts_.saveAnswer = Q(path);
    form.SaveAsWithDialog();
    return Bytes(path);
  }
  static bool Unsaved(const renvola::MainWindow& form) { return form.windowTitle().endsWith(QStringLiteral(" *")); }
  // Sends only the first chord of the sequence.
  static void Key(QWidget* window, const char* keys) {
    const QKeySequence sequence(QString::fromLatin1(keys));
    QTest::keyClick(window, sequence[0].key(), sequence[0].keyboardModifiers());
  }
};

TEST_P(UndoFlowTest, UndoneMovesSaveTheBytesOfTheFileWithoutThem) {
  const UndoFlow& f = GetParam();
  renvola::MainWindow& form = OpenOnGroups(f.sample);
  EXPECT_FALSE(form.undoAction().isEnabled());
  EXPECT_FALSE(form.redoAction().isEnabled());
  // The baseline is saved by the program too, so the later comparison is between two outputs of
  // the same writer, whatever bytes the sample itself has.
  const std::vector<char> unmoved = SaveAs(form, "unmoved");

  DoubleClick(groups(), f.groupA);
  renvola::LayerWindow& a = page().layerWindowA();
  Drag(a.panel(), f.insideFrom, CellCentre(a.panel(), f.insideTo));
  Drag(groups(), f.groupFrom, CellCentre(groups(), f.groupTo));
  // One yes/no question for each move. With another count the two undos below would not match the
  // moves, so the test stops here.
  ASSERT_EQ(prompts_.Texts("yesno").size(), 2u);
  EXPECT_TRUE(Unsaved(form));
  EXPECT_TRUE(form.undoAction().isEnabled());
  const std::vector<char> moved = SaveAs(form, "moved");
  EXPECT_FALSE(Unsaved(form));
  EXPECT_NE(moved, unmoved);

  Key(&form, "Ctrl+Z");
  EXPECT_EQ(form.StatusText(), QString::fromUtf16(renvola::ui_text::kUndone));
  EXPECT_TRUE(Unsaved(form)) << "the saved state has the moves";
  Key(&form, "Ctrl+Z");
  EXPECT_FALSE(form.undoAction().isEnabled());
  EXPECT_TRUE(form.redoAction().isEnabled());
  // Two undos for two moves give the bytes of the first save again. This save also shifts the
  // saved state, so the next redo counts as a change.
  EXPECT_EQ(SaveAs(form, "undone"), unmoved);
  EXPECT_FALSE(Unsaved(form));

  Key(&form, "Ctrl+Y");
  EXPECT_EQ(form.StatusText(), QString::fromUtf16(renvola::ui_text::kRedone));
  EXPECT_TRUE(Unsaved(form));
  // The other redo key, used for the second move; the redo list has outlived the save made in
  // between.
  Key(&form, "Ctrl+Shift+Z");
  EXPECT_FALSE(form.redoAction().isEnabled());
  EXPECT_EQ(SaveAs(form, "redone"), moved);

  Key(&form, "Ctrl+Z");
  EXPECT_TRUE(Unsaved(form));
  Key(&form, "Ctrl+Y");
  EXPECT_FALSE(Unsaved(form)) << "redone back to the saved state";
  // A new move drops the moves undone.
  Key(&form, "Ctrl+Z");
  Drag(groups(), f.groupTo, CellCentre(groups(), f.groupFrom));
  EXPECT_FALSE(form.redoAction().isEnabled());
  EXPECT_TRUE(Unsaved(form));
}

INSTANTIATE_TEST_SUITE_P(Formats, UndoFlowTest,
                         ::testing::Values(UndoFlow{"jww", "plan.jww", 0, 3, 1, 6, 0, 1},
                                           UndoFlow{"jws", "door.jws", 0, 4, 1, 7, 0, 11},
                                           UndoFlow{"jwc", "site.jwc", 0, 1, 2, 8, 1, 0},
                                           UndoFlow{"jwk", "arrow.jwk", 0, 6, 0, 3, 0, 9}),
                         [](const ::testing::TestParamInfo<UndoFlow>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace renvola_gui_test
