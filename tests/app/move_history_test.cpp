#include "app/core/move_history.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/core/document.h"
#include "common/jww_temp_folder.h"
#include "support/file_helpers.h"

namespace renvola {
namespace {

using Bytes = std::vector<char>;

struct UndoCase {
  const char* name;
  std::string path;
  std::vector<LayerMove> moves;
  MoveOptions options;  // for every move of the case
};

void PrintTo(const UndoCase& c, std::ostream* os) { *os << c.name; }

std::unique_ptr<Document> Read(const std::string& path) {
  auto doc = std::make_unique<Document>(*FormatOfExtension(ExtractExtLower(path)));
  doc->KeepBoundImages();
  EXPECT_TRUE(doc->ReadFile(path)) << path;
  return doc;
}

Bytes Written(Document& doc, const testing_support::JwwTempFolder& folder, const std::string& ext) {
  const std::string path = folder.file("out" + ext);
  EXPECT_TRUE(doc.WriteFile(path));
  std::ifstream in(path, std::ios::binary);
  Bytes bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::filesystem::remove(path);
  return bytes;
}

std::string Sample(const char* name) { return std::string(RENVOLA_SOURCE_DIR) + "/samples/" + name; }
std::string RealSample(const char* name) { return std::string(RENVOLA_REAL_SAMPLES) + "/" + name; }

class UndoTest : public ::testing::TestWithParam<UndoCase> {};

// After every move the document is written; every undo must give back the
// bytes of the state before that move, every redo the bytes after it. The
// moves land on groups and layers that hold elements of their own, which an
// undo must leave where they are.
TEST_P(UndoTest, UndoAndRedoWriteTheBytesOfEachState) {
  const UndoCase& c = GetParam();
  if (!std::filesystem::exists(c.path)) GTEST_SKIP() << c.path << " is not here";
  testing_support::JwwTempFolder folder("undo");
  const std::string ext = ExtractExtLower(c.path);
  std::unique_ptr<Document> doc = Read(c.path);
  std::vector<Bytes> states{Written(*doc, folder, ext)};
  MoveHistory history;
  for (const LayerMove& move : c.moves) {
    history.Move(*doc, move, c.options);
    states.push_back(Written(*doc, folder, ext));
    ASSERT_NE(states.back(), states[states.size() - 2]) << "the move changed nothing: a weak case";
  }
  for (std::size_t i = c.moves.size(); i > 0; --i) {
    ASSERT_TRUE(history.Undo(*doc));
    EXPECT_EQ(Written(*doc, folder, ext), states[i - 1]) << "undo back to state " << i - 1;
  }
  EXPECT_FALSE(history.Undo(*doc));
  for (std::size_t i = 1; i <= c.moves.size(); ++i) {
    ASSERT_TRUE(history.Redo(*doc));
    EXPECT_EQ(Written(*doc, folder, ext), states[i]) << "redo to state " << i;
  }
  EXPECT_FALSE(history.Redo(*doc));
}

INSTANTIATE_TEST_SUITE_P(
    Formats, UndoTest,
    ::testing::Values(
        // Groups 0 to 3 of the plan hold elements and names.
        UndoCase{"jww_groups_and_layers",
                 Sample("plan.jww"),
                 {LayerMove::Group(0, 1), LayerMove::Group(3, 1), LayerMove::Layer(1, 1, 1, 0),
                  LayerMove::Layer(2, 0, 5, 4), LayerMove::Group(5, 2)},
                 {}},
        UndoCase{"jws_group_then_layers",
                 Sample("door.jws"),
                 {LayerMove::Layer(0, 0, 0, 1), LayerMove::Group(0, 7), LayerMove::Layer(7, 1, 3, 1)},
                 {}},
        UndoCase{"jwc_groups_and_layers",
                 Sample("site.jwc"),
                 {LayerMove::Group(1, 0), LayerMove::Layer(0, 0, 2, 0), LayerMove::Group(2, 4)},
                 {}},
        UndoCase{"jwk_layers", Sample("arrow.jwk"), {LayerMove::Layer(0, 0, 0, 1), LayerMove::Group(0, 9)}, {}},
        // Dimensions with their SXF parts, nested blocks and the block tree.
        UndoCase{"jww_real_drawing",
                 RealSample("drawing-v600-a.jww"),
                 {LayerMove::Layer(0, 0, 0, 1), LayerMove::Group(0, 2), LayerMove::Layer(2, 1, 2, 5)},
                 {}},
        UndoCase{"jww_nested_blocks",
                 RealSample("nested-blocks-v700.jww"),
                 {LayerMove::Group(0, 3), LayerMove::Layer(3, 0, 3, 1)},
                 {}},
        // The options carry scales and layer names onto groups that have their own.
        UndoCase{"jww_with_scale_and_layer_names",
                 Sample("plan.jww"),
                 {LayerMove::Group(2, 0), LayerMove::Group(1, 2), LayerMove::Layer(0, 1, 2, 1), LayerMove::Group(0, 1)},
                 {.withScale = true, .withLayerNames = true}},
        UndoCase{"jws_with_scale",
                 Sample("door.jws"),
                 {LayerMove::Group(0, 7), LayerMove::Group(7, 1)},
                 {.withScale = true, .withLayerNames = true}},
        UndoCase{"jwc_with_scale_and_layer_names",
                 Sample("site.jwc"),
                 {LayerMove::Group(0, 1), LayerMove::Group(2, 0), LayerMove::Group(1, 2)},
                 {.withScale = true, .withLayerNames = true}}),
    [](const auto& info) { return std::string(info.param.name); });

// A record is complete on its own: the move and the names before it, whatever
// it held, so that one record can serve move after move.
TEST(MoveRecord, HoldsTheMoveAndTheNamesItTookBack) {
  std::unique_ptr<Document> doc = Read(Sample("site.jwc"));
  const std::u16string source = doc->GroupName(1), target = doc->GroupName(0);
  ASSERT_FALSE(source.empty());
  MoveRecord record;
  record.move = LayerMove::Group(9, 9);
  record.sourceName = u"stale";
  doc->MoveLayers(LayerMove::Group(1, 0), {}, &record);
  EXPECT_EQ(record.move.fromGroup, 1);
  EXPECT_EQ(record.move.toGroup, 0);
  EXPECT_EQ(record.sourceName, source);
  EXPECT_EQ(record.targetName, target);
  EXPECT_FALSE(record.changed.empty());
  doc->UndoMove(record);
  EXPECT_EQ(doc->GroupName(1), source);
  EXPECT_EQ(doc->GroupName(0), target);
}

// The saved state follows the steps: undone back to it, the document has no
// unsaved moves; once its steps are dropped by a new move, it cannot return.
TEST(MoveHistory, KnowsTheSavedState) {
  Document doc(DocFormat::kJwk);
  MoveHistory history;
  EXPECT_TRUE(history.AtSavedState());
  EXPECT_FALSE(history.CanUndo());
  EXPECT_FALSE(history.CanRedo());

  history.Move(doc, LayerMove::Group(0, 1));
  EXPECT_FALSE(history.AtSavedState());
  history.Undo(doc);
  EXPECT_TRUE(history.AtSavedState());
  EXPECT_TRUE(history.CanRedo());
  history.Redo(doc);
  EXPECT_FALSE(history.AtSavedState());

  history.MarkSaved();  // saved after one move
  history.Undo(doc);
  EXPECT_FALSE(history.AtSavedState());
  history.Redo(doc);
  EXPECT_TRUE(history.AtSavedState());

  history.Undo(doc);
  history.Move(doc, LayerMove::Group(2, 3));  // drops the saved move
  EXPECT_FALSE(history.CanRedo());
  history.Undo(doc);
  EXPECT_FALSE(history.AtSavedState());
  EXPECT_FALSE(history.CanUndo());

  history.Clear();
  EXPECT_TRUE(history.AtSavedState());
  EXPECT_FALSE(history.CanRedo());
}

// A step keeps the gaps between the moved attributes, not the drawing.
TEST(OrdinalList, ReadsBackWhatWasAdded) {
  const std::vector<std::uint32_t> ordinals{0, 1, 2, 127, 128, 129, 16383, 16384, 2097152, 4294967295u};
  OrdinalList list;
  for (std::uint32_t o : ordinals) list.Add(o);
  EXPECT_EQ(list.size(), ordinals.size());
  OrdinalList::Reader reader(list);
  std::vector<std::uint32_t> taken;
  for (std::uint64_t o = 0; o <= 4294967295u && !reader.AtEnd(); o = o < 3000000 ? o + 1 : 4294967295u)
    if (reader.Take(static_cast<std::uint32_t>(o))) taken.push_back(static_cast<std::uint32_t>(o));
  EXPECT_EQ(taken, ordinals);

  OrdinalList close;
  for (std::uint32_t o = 5; o < 50005; o += 16) close.Add(o);
  close.Compact();
  EXPECT_LE(close.Bytes(), close.size() + 1) << "ordinals 16 apart take one byte each";
}

}  // namespace
}  // namespace renvola
