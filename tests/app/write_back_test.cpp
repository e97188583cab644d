// A save writes back what it read. For drawings and symbols of every version
// (built here from the byte layouts), the bundled samples and the real
// drawings beside the repository: a file read and saved unedited is the file
// read; a move and its inverse give the file back; one move changes the moved
// records' group and layer fields and the two names, and not one byte more.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/core/document.h"
#include "common/jww_builder.h"
#include "common/jww_temp_folder.h"
#include "common/jww_walk.h"
#include "common/test_names.h"
#include "support/file_io.h"

namespace renvola {
namespace {

using testing_support::JwwAttr;
using testing_support::JwwFileBuilder;
using testing_support::JwwFileLayout;
using testing_support::JwwLineSpec;
using testing_support::JwwPointSpec;
using testing_support::JwwTempFolder;
using testing_support::JwwTextSpec;

constexpr int kFullGroup = 2, kEmptyGroup = 14;

JwwAttr On(int group, int layer, std::uint16_t pen = 1, std::uint8_t style = 1) {
  return JwwAttr{.lGroup = 0,
                 .nPenStyle = style,
                 .nPenColor = pen,
                 .nPenWidth = 0,
                 .nLayer = static_cast<std::uint16_t>(layer),
                 .nGLayer = static_cast<std::uint16_t>(group)};
}

// The entities every built file holds: each kind on group 2 (layers 3 and 7),
// a few on group 5, texts whose stored bytes their text does not encode to.
void Entities(JwwFileBuilder& b) {
  b.count(11);
  b.line(JwwLineSpec{On(2, 3), 0, 0, 100, 0.1});
  b.arc(On(2, 3, 2), 5, 5, 2, 0.1, 1.5, 0.2, 0.5, 0);
  b.point(JwwPointSpec{.att = On(2, 7), .x = 1, .y = 2, .bKariten = 1});
  b.point(JwwPointSpec{.att = On(2, 7, 3, 100), .x = 3, .y = 4, .nCode = 5, .rot = 0.5, .scale = 2});
  b.text(JwwTextSpec{.att = On(2, 3), .x2 = 10, .sizeX = 2.5, .sizeY = 2.5, .text = u"\u2252ABC"});
  b.text(JwwTextSpec{.att = On(5, 0), .text = u"tab\there"});
  b.dim(On(2, 3), JwwLineSpec{On(2, 3), 0, 0, 50, 0}, JwwTextSpec{.att = On(2, 3), .text = u"50"}, 1,
        JwwLineSpec{On(2, 3)}, JwwLineSpec{On(2, 3)}, JwwPointSpec{.att = On(2, 3)}, JwwPointSpec{.att = On(2, 3)},
        JwwPointSpec{.att = On(2, 3)}, JwwPointSpec{.att = On(2, 3)});
  b.solid(On(2, 3), {0, 0, 1, 0, 1, 1, 0, 1});
  b.solid(On(2, 3, 10), {0, 0, 2, 0, 2, 2, 0, 2}, 0x00FF8040);
  b.block(On(2, 7), 10, 20, 1, 1, 0.25, 40);
  b.line(JwwLineSpec{On(5, 15), 9, 9, 9, 9});
  b.count(2);
  // A definition with an extended time stamp placing another, which no insert of the drawing places.
  b.def(On(2, 0), 40, 1, 0x80000005u, u"部品A", 2).line(JwwLineSpec{On(2, 3)}).block(On(2, 3), 0, 0, 1, 1, 0, 41);
  b.def(On(5, 0), 41, 0, 12345, u"部品B", 1).text(JwwTextSpec{.att = On(5, 1), .text = u"中"});
}

// "≒" is stored with its NEC code 0x8790 where the encoder gives 0x81E0.
void StoreNecCode(std::vector<std::uint8_t>& bytes) {
  const std::array<std::uint8_t, 5> jis = {0x81, 0xE0, 'A', 'B', 'C'};
  auto at = std::search(bytes.begin(), bytes.end(), jis.begin(), jis.end());
  ASSERT_NE(at, bytes.end());
  at[0] = 0x87, at[1] = 0x90;
}

std::vector<std::uint8_t> BuiltDrawing(int ver, bool utf16) {
  JwwFileBuilder b(ver, utf16);
  // Values within the ranges the drawing program takes, the rest the builder's counters.
  for (int i = 0; i < 10; ++i) {
    const std::string n = std::to_string(i);
    b.set("anPenWidth" + n, 1 + i).set("anPrtPenWidth" + n, 10 + i).set("adPrtTenHankei" + n, 0.5);
  }
  b.memo = u"一行目\r\n二行目";
  b.groupNames[kFullGroup] = u"詳細図";
  b.groupNames[kEmptyGroup] = u"";
  b.groupNames[7] = u" ";
  for (int l = 0; l < 16; ++l) b.layerNames[kEmptyGroup * 16 + l] = u"";
  b.layerNames[kFullGroup * 16 + 3] = u"躯体";
  for (int i = 1; i <= 256; ++i) b.colorNames[i] = i % 3 ? u"" : u"\u3000";
  for (int i = 1; i <= 32; ++i) b.ltypeNames[i] = u"";
  b.header();
  Entities(b);
  if (ver >= 700) b.images({{u"pic.png", {1, 2, 3, 4, 5}}, {u"", {}}});
  std::vector<std::uint8_t> bytes = b.bytes();
  if (!utf16) StoreNecCode(bytes);
  return bytes;
}

std::vector<std::uint8_t> BuiltSymbol(int ver) {
  JwwFileBuilder b(ver);
  b.raw().raw(std::string("JwsData")).fill('x', 193).i32(ver).f64(12.5).f64(-3.25);
  for (int g = 0; g < 16; ++g) b.raw().f64(g + 1.5);
  for (int i = 0; i < 6; ++i) b.raw().i32(100 + i);
  for (int i = 0; i < 10; ++i) b.raw().f64(200.5 + i);
  Entities(b);
  std::vector<std::uint8_t> bytes = b.bytes();
  StoreNecCode(bytes);
  return bytes;
}

std::vector<std::uint8_t> FileBytes(const std::string& path) {
  Bytes bytes;
  EXPECT_TRUE(ReadFileBytes(path, bytes)) << path;
  return bytes;
}

struct WriteBackCase {
  std::string name;
  std::string extension;                             // ".jww" or ".jws"
  std::function<std::vector<std::uint8_t>()> bytes;  // empty when the file is not at hand
};

void PrintTo(const WriteBackCase& c, std::ostream* os) { *os << c.name; }

// A group move, or a layer move when the layers are given.
struct Move {
  int fromGroup, fromLayer, toGroup, toLayer;
  LayerMove layerMove() const { return {fromGroup, fromLayer, toGroup, toLayer}; }
  Move inverse() const { return {toGroup, toLayer, fromGroup, fromLayer}; }
};

class WriteBackTest : public ::testing::TestWithParam<WriteBackCase> {
 protected:
  void SetUp() override {
    original_ = GetParam().bytes();
    if (original_.empty()) GTEST_SKIP() << "not present";
    layout_ = testing_support::WalkJwwFile(original_);
    ASSERT_EQ(layout_.end, original_.size()) << "the test's walk does not cover the file";
  }

  // The file saved after reading it and making the moves.
  std::vector<std::uint8_t> Saved(const std::vector<std::uint8_t>& in, const std::vector<Move>& moves) {
    const std::string path = folder_.file("in" + GetParam().extension);
    const std::string out = folder_.file("out" + GetParam().extension);
    EXPECT_TRUE(WriteFileBytes(path, in));
    Document doc(*FormatOfExtension(GetParam().extension));
    EXPECT_TRUE(doc.KeepBoundImages());
    EXPECT_TRUE(doc.ReadFile(path)) << "read completely";
    for (const Move& m : moves) doc.MoveLayers(m.layerMove());
    EXPECT_TRUE(doc.WriteFile(out));
    return FileBytes(out);
  }

  // Attributes on a group (and layer, unless -1).
  int On(int group, int layer) const {
    int n = 0;
    for (std::size_t at : layout_.layerFields) {
      const int l = original_[at] | original_[at + 1] << 8, g = original_[at + 2] | original_[at + 3] << 8;
      n += g == group && (layer < 0 || l == layer);
    }
    return n;
  }
  bool Unnamed(const testing_support::ByteSpan& s) const { return s.size == (layout_.utf16 ? 4u : 1u); }
  bool EmptyAndUnnamed(int g) const {
    if (On(g, -1) != 0) return false;
    if (layout_.groupNames.empty()) return true;
    for (int l = 0; l < 16; ++l)
      if (!Unnamed(layout_.layerNames[g * 16 + l])) return false;
    return Unnamed(layout_.groupNames[g]);
  }

  // The fullest group onto the last empty, unnamed one; its fullest layer onto that group's layer 0.
  std::vector<Move> Moves() const {
    int full = 0, empty = -1;
    for (int g = 0; g < 16; ++g) {
      if (On(g, -1) > On(full, -1)) full = g;
      if (EmptyAndUnnamed(g)) empty = g;
    }
    int layer = 0;
    for (int l = 0; l < 16; ++l)
      if (On(full, l) > On(full, layer)) layer = l;
    if (empty < 0 || On(full, -1) == 0) return {};
    return {{full, -1, empty, -1}, {full, layer, empty, 0}};
  }

  JwwTempFolder folder_{"write_back"};
  std::vector<std::uint8_t> original_;
  JwwFileLayout layout_;
};

TEST_P(WriteBackTest, UneditedIsWrittenAsRead) { EXPECT_TRUE(Saved(original_, {}) == original_); }

TEST_P(WriteBackTest, MoveAndItsInverseGiveTheFileBack) {
  const std::vector<Move> moves = Moves();
  ASSERT_FALSE(moves.empty()) << "no empty, unnamed group";
  for (const Move& m : moves) {
    SCOPED_TRACE(m.fromLayer < 0 ? "group move" : "layer move");
    EXPECT_TRUE(Saved(original_, {m, m.inverse()}) == original_);
  }
}

TEST_P(WriteBackTest, OneMoveChangesOnlyTheMovedFieldsAndNames) {
  const std::vector<Move> moves = Moves();
  ASSERT_FALSE(moves.empty()) << "no empty, unnamed group";
  for (const Move& m : moves) {
    SCOPED_TRACE(m.fromLayer < 0 ? "group move" : "layer move");
    const std::vector<std::uint8_t> expected =
        testing_support::MovedJwwBytes(original_, m.fromGroup, m.fromLayer, m.toGroup, m.toLayer);
    ASSERT_NE(expected, original_);
    const std::vector<std::uint8_t> saved = Saved(original_, {m});
    EXPECT_EQ(saved.size(), expected.size());
    const auto differ = std::mismatch(saved.begin(), saved.end(), expected.begin(), expected.end());
    EXPECT_TRUE(differ.first == saved.end()) << "first differing byte " << (differ.first - saved.begin());
  }
}

std::vector<WriteBackCase> Cases() {
  std::vector<WriteBackCase> cases;
  struct Version {
    int ver;
    bool utf16;
  };
  for (Version v :
       {Version{220, false}, Version{224, false}, Version{229, false}, Version{230, false}, Version{300, false},
        Version{350, false}, Version{351, false}, Version{420, false}, Version{420, true}, Version{600, false},
        Version{600, true}, Version{700, false}, Version{700, true}}) {
    cases.push_back({"jww_v" + std::to_string(v.ver) + (v.utf16 ? "_utf16" : ""), ".jww",
                     [v] { return BuiltDrawing(v.ver, v.utf16); }});
  }
  for (int ver : {230, 351, 600, 700})
    cases.push_back({"jws_v" + std::to_string(ver), ".jws", [ver] { return BuiltSymbol(ver); }});
  const auto file = [](const std::string& path) {
    return [path] { return std::filesystem::exists(path) ? FileBytes(path) : std::vector<std::uint8_t>{}; };
  };
  for (const char* s : {"plan.jww", "door.jws"})
    cases.push_back({std::string("sample_") + s, std::filesystem::path(s).extension().string(),
                     file(std::string(RENVOLA_SOURCE_DIR) + "/samples/" + s)});
  for (const char* s : {"drawing-v600-a.jww", "drawing-v600-b.jww", "nested-blocks-v700.jww"})
    cases.push_back({std::string("real_") + s, ".jww", file(std::string(RENVOLA_REAL_SAMPLES) + "/" + s)});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Files, WriteBackTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return testing_support::TestNameOf(info.param.name); });

}  // namespace
}  // namespace renvola
