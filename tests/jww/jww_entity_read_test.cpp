// Reading the entity list and the block definitions: every kind, the version
// rules, the repairs, the class tags, and files that claim more than they hold.
#include <gtest/gtest.h>

#include <limits>

#include "common/jww_temp_folder.h"
#include "jww/jww_document.h"
#include "jww_fixtures.h"
#include "support/file_io.h"

namespace renvola {
namespace {

// Fields of packed records are compared through a copy (+field), never by reference.

using namespace jww_test;

struct KindCase {
  const char* name;
  int ver;
  bool utf16;
};

class EveryKindReadTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(EveryKindReadTest, ReadsEveryRecordAsStored) {
  const int v = GetParam().ver;
  EveryKindFile f(v, GetParam().utf16);
  const EveryKindSpec& s = f.kinds;
  JwwDocument d;
  ASSERT_TRUE(d.ReadData(f.bytes(), "x.jww"));
  EXPECT_EQ(d.readUtf16Strings, GetParam().utf16);

  // Drawing order: file order, indexes into the kind arrays.
  const std::vector<std::pair<int, int>> order = {{1, 0}, {2, 0}, {3, 0}, {3, 1}, {4, 0}, {5, 0},
                                                  {5, 1}, {6, 0}, {6, 1}, {7, 0}, {7, 1}, {1, 1}};
  ASSERT_EQ(d.fileHeader.n1, 12);
  ASSERT_EQ(d.drawOrder.size(), 12u);
  for (std::size_t i = 0; i < order.size(); ++i) {
    EXPECT_EQ(d.drawOrder[i].kind, order[i].first) << i;
    EXPECT_EQ(d.drawOrder[i].index, order[i].second) << i;
  }
  EXPECT_EQ(d.lineRecordsN, 2);
  EXPECT_EQ(d.arcRecordsN, 1);
  EXPECT_EQ(d.pointRecordsN, 2);
  EXPECT_EQ(d.textRecordsN, 1);
  EXPECT_EQ(d.dimensionRecordsN, 2);
  EXPECT_EQ(d.solidRecordsN, 2);
  EXPECT_EQ(d.blockInsertRecordsN, 2);

  ExpectLine(d.lineRecords[0], s.line, v, "line");
  const JwwArc& arc = d.arcRecords[0];
  ExpectAttr(arc.att, s.arcAtt, v, "arc");
  EXPECT_EQ(+arc.start_x, 5);
  EXPECT_EQ(+arc.dHankei, 2);
  EXPECT_EQ(+arc.radKaishiKaku, 0.1);
  EXPECT_EQ(+arc.radEnkoKaku, 1.5);
  EXPECT_EQ(+arc.radKatamukiKaku, 0.2);
  EXPECT_EQ(+arc.dHenpeiRitsu, 0.5);
  EXPECT_EQ(+arc.bZenEnFlg, 0u);
  ExpectPoint(d.pointRecords[0], s.plainPoint, v, 1.0, "plain point");
  ExpectPoint(d.pointRecords[1], s.codedPoint, v, 1.0, "coded point");
  ExpectText(d.textRecords[0], s.text, v, "text");

  // A dimension: below version 420 its six sub-records carry its attribute and zeros.
  const JwwDimension& dim = d.dimensionRecords[0];
  ExpectAttr(dim.att, s.dimAtt, v, "dim");
  ExpectLine(dim.Sen, s.dimSen, v, "dim Sen");
  ExpectText(dim.Moji, s.dimMoji, v, "dim Moji");
  EXPECT_EQ(dim.bSxfMode, 0);
  const JwwDimension& sxf = d.dimensionRecords[1];
  if (v >= 420) {
    EXPECT_EQ(sxf.bSxfMode, 2);
    ExpectLine(sxf.Ho1, s.ho1, v, "Ho1");
    ExpectLine(sxf.Ho2, s.ho2, v, "Ho2");
    ExpectPoint(sxf.Te1, s.te1, v, 0.0, "Te1");
    ExpectPoint(sxf.Te2, s.te2, v, 0.0, "Te2");
    ExpectPoint(sxf.Kt1, s.kt1, v, 0.0, "Kt1");
    ExpectPoint(sxf.Kt2, s.kt2, v, 0.0, "Kt2");
  } else {
    EXPECT_EQ(sxf.bSxfMode, 0);
    for (const JwwLine* l : {&sxf.Ho1, &sxf.Ho2}) {
      ExpectLine(*l, JwwLineSpec{s.sxfAtt}, v, "old Ho");
    }
    for (const JwwPoint* p : {&sxf.Te1, &sxf.Te2, &sxf.Kt1, &sxf.Kt2}) {
      ExpectAttr(p->att, s.sxfAtt, v, "old point");
      EXPECT_EQ(+p->start_x, 0);
      EXPECT_EQ(+p->bKariten, 0u);
      EXPECT_EQ(+p->nCode, 0u);
      EXPECT_EQ(+p->dBairitsu, 0);
    }
  }

  ExpectAttr(d.solidRecords[0].att, s.solidAtt, v, "solid");
  EXPECT_EQ(+d.solidRecords[0].DPoint3_y, 10);
  EXPECT_EQ(+d.solidRecords[0].Color, 0u);
  ExpectAttr(d.solidRecords[1].att, s.ownColourSolidAtt, v, "own colour solid");
  EXPECT_EQ(+d.solidRecords[1].Color, 0x123456u);
  const JwwBlockInsert& ins = d.blockInsertRecords[0];
  ExpectAttr(ins.att, s.insertAtt, v, "insert");
  EXPECT_EQ(+ins.DPKijunTen_x, 100);
  EXPECT_EQ(+ins.dBairitsuX, 2);
  EXPECT_EQ(+ins.dBairitsuY, 3);
  EXPECT_EQ(+ins.radKaitenKaku, 0.25);
  EXPECT_EQ(+ins.nNumber, 10u);

  // Definitions.
  ASSERT_EQ(d.blockDefsN, 3);
  ASSERT_EQ(d.fileHeader.n2, 3);
  const JwwBlockDef& a = d.blockDefs[0];
  ExpectAttr(a.att, s.defAtt, v, "def A");
  EXPECT_EQ(+a.nNumber, 10u);
  EXPECT_EQ(+a.bRefferd, 1u);
  EXPECT_EQ(+a.dtime, 0x80000005u);  // an extended time stamp, with its 8 more bytes kept
  EXPECT_EQ(a.dtimeExtension, (std::array<std::uint8_t, 8>{0xDD, 0xDD, 0xDD, 0xDD, 0xDD, 0xDD, 0xDD, 0xDD}));
  EXPECT_EQ(a.strName, u"部品A");
  EXPECT_EQ(a.N, 4);
  EXPECT_EQ(a.mLineN, 1);
  EXPECT_EQ(a.mTenN, 1);
  EXPECT_EQ(a.mMojiN, 1);
  EXPECT_EQ(a.mBlockN, 1);
  ExpectLine(a.mLine[0], s.defLine, v, "def line");
  ExpectPoint(a.mTen[0], s.defPoint, v, 0.0, "def point");  // inside a definition a plain point has scale 0
  ExpectText(a.mMoji[0], s.defText, v, "def text");
  EXPECT_EQ(+a.mBlock[0].nNumber, 20u);
  EXPECT_EQ(a.mNo[3].kind, kJwwBlockInsert);
  const JwwBlockDef& b = d.blockDefs[1];
  EXPECT_EQ(+b.dtime, 12345u);
  EXPECT_EQ(b.N, 3);
  EXPECT_EQ(b.mEnkoN, 1);
  EXPECT_EQ(+b.mSolid[0].Color, 0xFF00FFu);
  EXPECT_EQ(b.mSunpoN, 1);
  EXPECT_EQ(d.blockDefs[2].strName, u"C");

  // The block tree is built at the end of reading.
  ASSERT_EQ(d.blockTreeN, 3);
  EXPECT_EQ(d.blockTree[0].defno, 0);
  EXPECT_EQ(d.blockTree[1].defno, -1);
  EXPECT_EQ(d.blockTree[2].defno, 1);
  EXPECT_EQ(d.blockTree[2].level, 1);
  EXPECT_EQ(d.placedBlockDefs, 2);
}

INSTANTIATE_TEST_SUITE_P(Versions, EveryKindReadTest,
                         ::testing::Values(KindCase{"v220", 220, false}, KindCase{"v224", 224, true},
                                           KindCase{"v229", 229, false}, KindCase{"v230", 230, false},
                                           KindCase{"v250", 250, false}, KindCase{"v300", 300, true},
                                           KindCase{"v350", 350, false}, KindCase{"v351", 351, false},
                                           KindCase{"v419", 419, true}, KindCase{"v420", 420, false},
                                           KindCase{"v600_utf16", 600, true}, KindCase{"v700", 700, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The head of a version 600 file with an empty list of definitions to follow.
JwwFileBuilder Head(int ver = 600) {
  JwwFileBuilder b(ver);
  b.header();
  return b;
}

TEST(EntityRead, TagThatSelectsNoKindIsSkippedAndNotCounted) {
  JwwFileBuilder b = Head();
  b.count(2);
  b.raw().u16(0x8001);  // a class reference before any class was introduced
  b.raw().u16(0x0005);  // an object reference
  b.line(JwwLineSpec{attributes(1, 1, 0, 0), 1, 1, 2, 2});
  b.line(JwwLineSpec{attributes(1, 1, 0, 0), 3, 3, 4, 4});
  b.count(0);
  JwwDocument d;
  ASSERT_TRUE(d.ReadData(b.bytes(), "x.jww"));
  EXPECT_EQ(d.lineRecordsN, 2);
  EXPECT_EQ(+d.lineRecords[1].start_x, 3);
}

TEST(EntityRead, UnknownClassEndsReadingKeepingWhatCameBefore) {
  JwwFileBuilder b = Head();
  b.count(3);
  b.line(JwwLineSpec{attributes(1, 1, 0, 0), 1, 1, 2, 2});
  b.tag("CDataImage");
  b.raw().fill(0, 47);
  b.line(JwwLineSpec{attributes(1, 1, 0, 0), 3, 3, 4, 4});
  b.count(0);
  JwwDocument d;
  EXPECT_FALSE(d.ReadData(b.bytes(), "x.jww"));
  EXPECT_EQ(d.lineRecordsN, 1);
  EXPECT_EQ(d.fileHeader.n1, 1);
  EXPECT_EQ(d.drawOrder.size(), 1u);
}

TEST(EntityRead, ClassReferenceWithTheLongForm) {
  JwwFileBuilder b = Head();
  b.count(2);
  b.line(JwwLineSpec{attributes(1, 1, 0, 0), 1, 1, 2, 2});
  b.raw().u16(0x7FFF).u32(0x80000001u);  // the line class, index 1, in the escaped form
  b.raw().u32(0).u8(1).u16(1).u16(0).u16(0).u16(0).u16(0).f64(5).f64(6).f64(7).f64(8);
  b.count(0);
  JwwDocument d;
  ASSERT_TRUE(d.ReadData(b.bytes(), "x.jww"));
  ASSERT_EQ(d.lineRecordsN, 2);
  EXPECT_EQ(+d.lineRecords[1].end_y, 8);
}

TEST(EntityRead, TextSizesThatAreNotNumbersAreRepaired) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  JwwFileBuilder b = Head();
  b.count(2);
  JwwTextSpec t;
  t.att = attributes(1, 1, 0, 0);
  t.sizeX = nan;
  t.sizeY = std::numeric_limits<double>::infinity();
  t.spacing = nan;
  b.text(t);
  b.dim(attributes(1, 1, 0, 0), JwwLineSpec{attributes(1, 1, 0, 0)}, t);
  b.count(0);
  JwwDocument d;
  ASSERT_TRUE(d.ReadData(b.bytes(), "x.jww"));
  for (const JwwTextFixed* m : {static_cast<const JwwTextFixed*>(&d.textRecords[0]),
                                static_cast<const JwwTextFixed*>(&d.dimensionRecords[0].Moji)}) {
    EXPECT_EQ(+m->dSizeX, 3.0);
    EXPECT_EQ(+m->dSizeY, 3.0);
    EXPECT_EQ(+m->dKankaku, 0.0);
  }
}

TEST(EntityRead, PointWithCodeConsumesTwentyMoreBytes) {
  JwwFileBuilder plain = Head(), coded = Head();
  plain.count(1).point(JwwPointSpec{attributes(1, 1, 0, 0)}).count(0);
  coded.count(1).point(JwwPointSpec{attributes(100, 1, 0, 0)}).count(0);
  EXPECT_EQ(coded.bytes().size(), plain.bytes().size() + 20);
  JwwFileBuilder s1 = Head(), s10 = Head();
  s1.count(1).solid(attributes(1, 1, 0, 0), std::vector<double>(8, 1.0)).count(0);
  s10.count(1).solid(attributes(1, 10, 0, 0), std::vector<double>(8, 1.0), 5).count(0);
  EXPECT_EQ(s10.bytes().size(), s1.bytes().size() + 4);
  JwwDocument d;
  for (const JwwFileBuilder* f : {&plain, &coded, &s1, &s10}) EXPECT_TRUE(d.ReadData(f->bytes(), "x.jww"));
}

// Files that announce far more than they hold: reading stops at the end of the
// file instead of reserving or looping for the claimed numbers.
TEST(EntityRead, HugeCountsAreClaimsNotAllocations) {
  {
    JwwFileBuilder b = Head();
    b.count(0xFFFFFFFFu);
    b.line(JwwLineSpec{attributes(1, 1, 0, 0)});
    JwwDocument d;
    EXPECT_FALSE(d.ReadData(b.bytes(), "x.jww"));
    EXPECT_EQ(d.fileHeader.n1, 1);
    EXPECT_EQ(d.drawOrder.size(), 1u);
    // Room is made for what the bytes of the file could hold, not for the claim.
    EXPECT_LE(d.drawOrder.capacity() * sizeof(JwwOrderEntry) + d.lineRecords.capacity() * sizeof(JwwLine),
              b.bytes().size());
  }
  {
    JwwFileBuilder b = Head();
    b.count(0).count(0xFFFFFFF0u);
    b.def(attributes(1, 1, 0, 0), 1, 0, 0, u"A", 0xFFFFFFFFu);
    b.line(JwwLineSpec{attributes(1, 1, 0, 0)});
    JwwDocument d;
    EXPECT_FALSE(d.ReadData(b.bytes(), "x.jww"));
    ASSERT_EQ(d.blockDefsN, 1);
    EXPECT_EQ(d.fileHeader.n2, 1);
    EXPECT_EQ(d.blockDefs[0].N, 1);
    EXPECT_EQ(d.blockDefs[0].mLineN, 1);
  }
  {
    // Tags that select nothing cannot make the reader spin: each consumes bytes.
    JwwFileBuilder b = Head();
    b.count(0xFFFFFFFFu);
    for (int i = 0; i < 1000; ++i) b.raw().u16(0x0001);
    JwwDocument d;
    EXPECT_FALSE(d.ReadData(b.bytes(), "x.jww"));
    EXPECT_EQ(d.fileHeader.n1, 0);
  }
}

// A list whose claim is true fills arrays made once to its size: no array
// grows by doubling, which would take page faults for twice its memory.
TEST(EntityRead, ArraysAreSizedByTheClaim) {
  JwwFileBuilder b = Head();
  const int n = 30000;
  b.count(n);
  for (int i = 0; i < n; ++i) {
    if (i % 3 == 0) {
      JwwTextSpec t;
      t.att = attributes(1, 2, 0, 0);
      t.text = u"A";
      b.text(t);
    } else {
      b.line(JwwLineSpec{attributes(1, 1, 0, 0), 0, 0, 1, 1});
    }
  }
  b.count(0);
  JwwDocument d;
  ASSERT_TRUE(d.ReadData(b.bytes(), "x.jww"));
  ASSERT_EQ(d.lineRecords.size(), 20000u);
  ASSERT_EQ(d.textRecords.size(), 10000u);
  EXPECT_EQ(d.drawOrder.capacity(), d.drawOrder.size());
  EXPECT_LE(d.lineRecords.capacity(), d.lineRecords.size() * 11 / 10);
  EXPECT_LE(d.textRecords.capacity(), d.textRecords.size() * 11 / 10);
}

TEST(EntityRead, EndOfFileBeforeTheDefinitionCountFails) {
  JwwFileBuilder b = Head();
  b.count(1).line(JwwLineSpec{attributes(1, 1, 0, 0)});
  JwwDocument d;
  EXPECT_FALSE(d.ReadData(b.bytes(), "x.jww"));
  EXPECT_EQ(d.lineRecordsN, 1);
  EXPECT_EQ(d.blockDefsN, 0);
}

// A file is read through a window of a megabyte that moves on: records and
// strings that straddle its edges must read as they do from the bytes in memory.
TEST(FileRead, ReadsAsTheBytesInMemoryAcrossTheReadingWindow) {
  for (const bool utf16 : {false, true}) {
    JwwFileBuilder b(700, utf16);
    b.header();
    const int n = 20000;
    b.count(n);
    for (int i = 0; i < n; ++i) {
      const double x = i;
      if (i % 3 == 0) {
        JwwTextSpec t;
        t.att = attributes(1, 2, i % 16, i / 16 % 16);
        t.x1 = x, t.x2 = x + 5, t.y2 = 1;
        t.text = std::u16string(static_cast<std::size_t>(i % 701), i % 2 ? u'図' : u'A');
        b.text(t);
      } else {
        b.line(JwwLineSpec{attributes(1, 1, i % 16, i / 7 % 16), x, x, x + 1, -x});
      }
    }
    b.count(0);
    b.raw().u32(0);  // no bound images
    ASSERT_GT(b.bytes().size(), std::size_t{3} << 20);

    const testing_support::JwwTempFolder folder;
    const std::string path = folder.file("big.jww");
    ASSERT_TRUE(WriteFileBytes(path, b.bytes()));
    JwwDocument fromFile, fromBytes;
    ASSERT_TRUE(fromFile.ReadFile(path));
    ASSERT_TRUE(fromBytes.ReadData(b.bytes(), path));
    EXPECT_EQ(fromFile.drawOrder.size(), static_cast<std::size_t>(n));
    Bytes a, c;
    ASSERT_TRUE(fromFile.WriteData(a, 700));
    ASSERT_TRUE(fromBytes.WriteData(c, 700));
    EXPECT_TRUE(a == c) << "utf16 " << utf16;
  }
}

TEST(Release, LeavesNoDefinitionsAndStartsOver) {
  EveryKindFile f(600);
  JwwDocument d;
  ASSERT_TRUE(d.ReadData(f.bytes(), "x.jww"));
  d.Release();
  EXPECT_EQ(d.blockDefsN, 0);
  EXPECT_TRUE(d.blockDefs.empty());
  EXPECT_EQ(d.lineRecordsN, 0);
  EXPECT_TRUE(d.drawOrder.empty());
  EXPECT_EQ(d.blockTreeN, 0);
  EXPECT_TRUE(d.layerGroups.empty());
  EXPECT_EQ(d.fileHeader.dBairitsu, 1);
  JwwFileBuilder empty = Head(250);
  empty.count(0).count(0);
  ASSERT_TRUE(d.ReadData(empty.bytes(), "y.jww"));
  EXPECT_EQ(d.fileHeader.dDm11, 0);  // a version 250 file has none: the initial value
  EXPECT_EQ(d.fileHeader.nZoomJumpGLay[0], -1);
}

}  // namespace
}  // namespace renvola
