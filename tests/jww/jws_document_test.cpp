#include "jww/jws_document.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/core/jws_move.h"
#include "common/jww_builder.h"
#include "common/jww_compare.h"
#include "jww/document_values.h"
#include "support/file_io.h"

namespace renvola {
namespace {

using testing_support::JwwAttr;
using testing_support::JwwFileBuilder;

// A JWS file: the symbol header (signature, 193 reserved bytes, version, base
// point, 16 group scales, six integers, six reals, the framing rectangle), then
// the entity list and the block definition list of the archive.
JwwFileBuilder JwsFile(int ver, std::uint8_t reserved = '.') {
  JwwFileBuilder b(ver);
  b.raw().raw(std::string("JwsData")).fill(reserved, 193).i32(ver).f64(12.5).f64(-3.25);
  for (int g = 0; g < 16; ++g) b.raw().f64(g + 1.5);
  for (int i = 0; i < 6; ++i) b.raw().i32(100 + i);
  for (int i = 0; i < 6; ++i) b.raw().f64(200.5 + i);
  b.raw().f64(-10).f64(-20).f64(30).f64(40);
  return b;
}

// Three entities (a line on group 2, a text with a tab on group 2 layer 3, an
// insert on group 5) and one definition holding a line on group 2.
Bytes SampleJws(int ver, std::uint8_t reserved = '.', const std::u16string& text = u"記号\tA") {
  JwwFileBuilder b = JwsFile(ver, reserved);
  b.count(3);
  b.line({JwwAttr{.nLayer = 1, .nGLayer = 2}, 0, 0, 100, 50});
  b.text({.att = JwwAttr{.nLayer = 3, .nGLayer = 2}, .x1 = 1, .y1 = 2, .x2 = 9, .y2 = 2, .text = text});
  b.block(JwwAttr{.nGLayer = 5}, 10, 10, 1, 1, 0, 0);
  b.count(1);
  b.def(JwwAttr{}, 0, 1, 0, u"部品", 1);
  b.line({JwwAttr{.nLayer = 4, .nGLayer = 2}, 1, 1, 2, 2});
  return b.bytes();
}

TEST(JwsData, ReadsHeaderEntitiesAndDefinitions) {
  for (int ver : {300, 700}) {
    SCOPED_TRACE(ver);
    DocValues.CurMemo = u"left over";
    JwsDocument doc;
    ASSERT_TRUE(doc.ReadData(SampleJws(ver), "/tmp/s.jws"));
    EXPECT_EQ(doc.fileHeader.jwID, u"JwsData");
    EXPECT_EQ(doc.fileHeader.jwVer, ver);
    EXPECT_EQ(doc.fileHeader.BasePoint_x, 12.5);
    EXPECT_EQ(doc.fileHeader.BasePoint_y, -3.25);
    EXPECT_EQ(doc.fileHeader.dmy06, 105);
    EXPECT_EQ(doc.fileHeader.dmy16, 205.5);
    EXPECT_EQ(doc.fileHeader.My2, 40);
    ASSERT_EQ(doc.layerGroups.size(), 16u);
    for (int g = 0; g < 16; ++g) {
      EXPECT_EQ(doc.layerGroups[g].adScale, g + 1.5);
      EXPECT_EQ(doc.layerGroups[g].anGLay, 2);
      EXPECT_TRUE(doc.layerGroups[g].aStrGLayName.empty());
    }
    EXPECT_EQ(doc.lineRecordsN, 1);
    ASSERT_EQ(doc.textRecordsN, 1);
    EXPECT_EQ(doc.textRecords[0].str, u"記号A");  // every string of a symbol loses its control characters
    EXPECT_EQ(doc.blockInsertRecordsN, 1);
    ASSERT_EQ(doc.blockDefsN, 1);
    EXPECT_EQ(doc.blockDefs[0].strName, u"部品");
    EXPECT_EQ(doc.blockTreeN, 1);
    EXPECT_EQ(DocValues.CurFileName, u"/tmp/s.jws");
    EXPECT_TRUE(DocValues.CurMemo.empty());
    EXPECT_TRUE(DocValues.CurDrawTime.empty());
    EXPECT_EQ(DocValues.CurPrtScale, 1.0);
  }
}

TEST(JwsData, FileCheckAcceptsVersions230To700) {
  const std::string path = (std::filesystem::temp_directory_path() / "renvola_jws_check.jws").string();
  struct Case {
    int ver;
    bool accepted;
  };
  for (Case c : {Case{229, false}, Case{230, true}, Case{700, true}, Case{701, false}}) {
    ASSERT_TRUE(WriteFileBytes(path, SampleJws(c.ver)));
    EXPECT_EQ(JwsDocument::AcceptsFile(path), c.accepted) << c.ver;
  }
  Bytes wrongSignature = SampleJws(700);
  wrongSignature[3] = 'W';
  ASSERT_TRUE(WriteFileBytes(path, wrongSignature));
  EXPECT_FALSE(JwsDocument::AcceptsFile(path));
  JwsDocument doc;
  EXPECT_FALSE(doc.ReadFile(path));
  EXPECT_TRUE(doc.layerGroups.empty());
  std::filesystem::remove(path);
}

TEST(JwsData, WritesTheFileItRead) {
  // The reserved bytes and a text with a control character come back as stored.
  JwsDocument doc;
  ASSERT_TRUE(doc.ReadData(SampleJws(700, 'x'), "s.jws"));
  Bytes out;
  ASSERT_TRUE(doc.WriteData(out, 700));
  EXPECT_EQ(out, SampleJws(700, 'x'));
  // A new symbol has dots there.
  EXPECT_EQ(JwsHeader{}.reserved, (FilledArray<193>('.')));
}

TEST(JwsData, Version300IsWrittenAs351) {
  JwsDocument doc;
  ASSERT_TRUE(doc.ReadData(SampleJws(300), "s.jws"));
  doc.lineRecords[0].att.nPenWidth = 0;  // version 300 attributes carry no width
  Bytes out;
  ASSERT_TRUE(doc.WriteData(out, doc.fileHeader.jwVer));
  JwsDocument back;
  ASSERT_TRUE(back.ReadData(out, "s.jws"));
  EXPECT_EQ(back.fileHeader.jwVer, 351);
  testing_support::ExpectSameEntities(doc, doc.fileHeader.n1, back, back.fileHeader.n1);
  for (int g = 0; g < 16; ++g) EXPECT_EQ(back.layerGroups[g].adScale, g + 1.5);

  EXPECT_EQ(JwsDocument::OutputVersion(220), 230);
  EXPECT_EQ(JwsDocument::OutputVersion(300), 351);
  EXPECT_EQ(JwsDocument::OutputVersion(420), 420);
}

TEST(JwsData, EmptyDocumentIsNotWritten) {
  JwsDocument doc;
  Bytes out;
  EXPECT_FALSE(doc.WriteData(out, 700));
  EXPECT_FALSE(doc.WriteFile("/nonexistent-dir/x.jws", 700));
}

TEST(JwsData, GroupMoveChangesOnlyGroupsAndLeavesNoNames) {
  JwsDocument doc;
  ASSERT_TRUE(doc.ReadData(SampleJws(700), "s.jws"));
  MoveJwsLayers(doc, LayerMove::Group(2, 9));
  EXPECT_EQ(+doc.lineRecords[0].att.nGLayer, 9);
  EXPECT_EQ(+doc.lineRecords[0].att.nLayer, 1);
  EXPECT_EQ(+doc.textRecords[0].att.nGLayer, 9);
  EXPECT_EQ(+doc.textRecords[0].att.nLayer, 3);
  EXPECT_EQ(+doc.blockInsertRecords[0].att.nGLayer, 5);
  EXPECT_EQ(+doc.blockDefs[0].mLine[0].att.nGLayer, 9);
  MoveJwsLayers(doc, LayerMove::Layer(9, 3, 4, 0));
  EXPECT_EQ(+doc.textRecords[0].att.nGLayer, 4);
  EXPECT_EQ(+doc.textRecords[0].att.nLayer, 0);
  EXPECT_EQ(+doc.lineRecords[0].att.nGLayer, 9);
  for (const JwwLayerGroup& g : doc.layerGroups) EXPECT_TRUE(g.aStrGLayName.empty());
}

// A file cut anywhere opens without a crash; a cut inside the header leaves an
// empty document, a cut after it keeps what was read completely.
TEST(JwsData, CutFilesOpenAsFarAsTheyGo) {
  const Bytes full = SampleJws(700);
  const std::size_t headerSize = 7 + 193 + 4 + 16 + 16 * 8 + 6 * 4 + 6 * 8 + 4 * 8;
  for (std::size_t cut = 0; cut < full.size(); ++cut) {
    JwsDocument doc;
    const bool ok = doc.ReadData(Bytes(full.begin(), full.begin() + cut), "cut.jws");
    EXPECT_FALSE(ok) << cut;
    if (cut < headerSize) {
      EXPECT_TRUE(doc.layerGroups.empty()) << cut;
    } else {
      EXPECT_EQ(doc.layerGroups.size(), 16u) << cut;
      EXPECT_LE(doc.lineRecordsN + doc.textRecordsN + doc.blockInsertRecordsN, 3) << cut;
    }
  }
}

}  // namespace
}  // namespace renvola
