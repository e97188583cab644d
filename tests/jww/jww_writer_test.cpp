// The JWW writer: round trips in every version, the archive bytes it produces,
// the normalisations, block numbering, the SXF expansion for old versions, the
// image-text options and what happens when a file cannot be written.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "common/jww_compare.h"
#include "common/jww_normalise.h"
#include "common/jww_temp_folder.h"
#include "jww/jww_data.h"
#include "jww_fixtures.h"
#include "support/file_io.h"

namespace renvola {
namespace {

// Fields of packed records are compared through a copy (+field), never by reference.

using namespace jww_test;
using testing_support::JwwTempFolder;

TJwwData Read(const Bytes& bytes) {
  TJwwData d;
  EXPECT_TRUE(d.ReadData(bytes, "x.jww"));
  return d;
}

Bytes Write(TJwwData& d, int ver) {
  Bytes out;
  EXPECT_TRUE(d.WriteData(out, ver));
  return out;
}

// Definitions are written numbered by position; inserts refer to the first
// definition with their number, or to 0 when none has it.
void RenumberBlocks(TJwwData& d) {
  std::map<std::uint32_t, std::uint32_t> first;
  for (std::size_t i = 0; i < d.EntBlockDef.size(); ++i) first.emplace(std::uint32_t{d.EntBlockDef[i].nNumber}, i);
  const auto map = [&](TEntJwwBlock& b) {
    auto it = first.find(std::uint32_t{b.nNumber});
    b.nNumber = it == first.end() ? 0 : it->second;
  };
  for (TEntJwwBlock& b : d.EntBlock) map(b);
  for (std::size_t i = 0; i < d.EntBlockDef.size(); ++i) {
    for (TEntJwwBlock& b : d.EntBlockDef[i].mBlock) map(b);
    d.EntBlockDef[i].nNumber = static_cast<std::uint32_t>(i);
  }
  d.MakeBlockTree();
}

struct RoundTripCase {
  const char* name;
  int ver;
  bool utf16;
};

class RoundTripTest : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(RoundTripTest, ReadWriteReadGivesTheSameDocument) {
  const int v = GetParam().ver;
  const EveryKindFile f(v, GetParam().utf16);
  TJwwData first = Read(f.bytes());
  first.SetFileOutOption(first.MojiEncode ? 32 : 0);
  const Bytes written = Write(first, v);
  TJwwData second = Read(written);

  testing_support::ApplyWriterNormalisations(first, v);
  RenumberBlocks(first);
  testing_support::ExpectSameJww(first, second);

  // Writing what was read back changes nothing more.
  second.SetFileOutOption(second.MojiEncode ? 32 : 0);
  EXPECT_EQ(Write(second, v), written);
}

INSTANTIATE_TEST_SUITE_P(Versions, RoundTripTest,
                         ::testing::Values(RoundTripCase{"v220", 220, false}, RoundTripCase{"v222", 222, false},
                                           RoundTripCase{"v224", 224, false}, RoundTripCase{"v229", 229, false},
                                           RoundTripCase{"v230", 230, false}, RoundTripCase{"v250", 250, true},
                                           RoundTripCase{"v300", 300, false}, RoundTripCase{"v350", 350, false},
                                           RoundTripCase{"v351", 351, false}, RoundTripCase{"v419", 419, false},
                                           RoundTripCase{"v420", 420, true}, RoundTripCase{"v600", 600, false},
                                           RoundTripCase{"v700", 700, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Offset of the entity list in a written file: everything before the two counts of an empty drawing.
std::size_t EntityListStart(const TJwwData& withHeader, int ver) {
  TJwwData empty = withHeader;
  std::int32_t none = 0;
  empty.EntNo.clear();
  empty.Enthd.n1 = none;
  empty.EntBlockDef.clear();
  empty.EntBlockDefN = 0;
  return Write(empty, ver).size() - 4;
}

TEST(Writer, ClassTagsAreIntroducedOnceAndReferencedAfter) {
  JwwFileBuilder b(600);
  b.header().count(3);
  b.line(JwwLineSpec{Att(1, 1, 0, 0)}).line(JwwLineSpec{Att(1, 1, 0, 0)}).point(JwwPointSpec{Att(1, 1, 0, 0)});
  b.count(0);
  TJwwData d = Read(b.bytes());
  const Bytes out = Write(d, 600);
  const std::size_t at = EntityListStart(d, 600);
  const auto bytesAt = [&](std::size_t pos, std::size_t n) { return Bytes(out.begin() + pos, out.begin() + pos + n); };
  EXPECT_EQ(bytesAt(at, 2), (Bytes{3, 0}));
  const Bytes newSen = {0xFF, 0xFF, 0x58, 0x02, 8, 0, 'C', 'D', 'a', 't', 'a', 'S', 'e', 'n'};
  EXPECT_EQ(bytesAt(at + 2, 14), newSen);
  const std::size_t second = at + 2 + 14 + 47;
  EXPECT_EQ(bytesAt(second, 2), (Bytes{0x01, 0x80}));
  const Bytes newTen = {0xFF, 0xFF, 0x58, 0x02, 8, 0, 'C', 'D', 'a', 't', 'a', 'T', 'e', 'n'};
  EXPECT_EQ(bytesAt(second + 2 + 47, 14), newTen);
  // The point's class takes map index 4 (1 line class, 2 and 3 the lines): a
  // further point would refer to 0x8004.
  b = JwwFileBuilder(600);
  b.header().count(4);
  b.line(JwwLineSpec{Att(1, 1, 0, 0)}).line(JwwLineSpec{Att(1, 1, 0, 0)});
  b.point(JwwPointSpec{Att(1, 1, 0, 0)}).point(JwwPointSpec{Att(1, 1, 0, 0)});
  b.count(0);
  d = Read(b.bytes());
  const Bytes out4 = Write(d, 600);
  EXPECT_EQ(Bytes(out4.begin() + second + 2 + 47 + 14 + 35, out4.begin() + second + 2 + 47 + 14 + 37),
            (Bytes{0x04, 0x80}));
}

TEST(Writer, AllDefinitionsAreWrittenNumberedByPosition) {
  JwwFileBuilder b(600);
  b.header().count(1).block(Att(1, 1, 0, 0), 0, 0, 1, 1, 0, 71).count(3);
  b.def(Att(1, 1, 0, 0), 70, 0, 1, u"a", 1).line(JwwLineSpec{Att(1, 1, 0, 0)});
  b.def(Att(1, 1, 0, 0), 71, 0, 2, u"b", 1).line(JwwLineSpec{Att(1, 1, 0, 0)});
  b.def(Att(1, 1, 0, 0), 72, 0, 3, u"c", 1).block(Att(1, 1, 0, 0), 0, 0, 1, 1, 0, 70);
  TJwwData d = Read(b.bytes());
  EXPECT_EQ(d.EntBlockNum, 1);  // one placed definition
  const TJwwData back = Read(Write(d, 600));
  ASSERT_EQ(back.EntBlockDefN, 3);
  EXPECT_EQ(back.Enthd.n2, 3);
  for (std::uint32_t i = 0; i < 3; ++i) EXPECT_EQ(+back.EntBlockDef[i].nNumber, i);
  EXPECT_EQ(+back.EntBlock[0].nNumber, 1u);
  EXPECT_EQ(+back.EntBlockDef[2].mBlock[0].nNumber, 0u);  // the nested insert of "a"
  EXPECT_EQ(+back.EntBlockDef[1].dtime, 2u);

  JwwFileBuilder noInsert(600);
  noInsert.header().count(0).count(2);
  noInsert.def(Att(1, 1, 0, 0), 5, 0, 1, u"a", 0);
  noInsert.def(Att(1, 1, 0, 0), 6, 0, 1, u"b", 1).line(JwwLineSpec{Att(1, 1, 0, 0)});
  TJwwData lib = Read(noInsert.bytes());
  const TJwwData libBack = Read(Write(lib, 600));
  ASSERT_EQ(libBack.EntBlockDefN, 2);
  EXPECT_EQ(libBack.EntBlockDef[1].strName, u"b");
  EXPECT_EQ(libBack.EntBlockDef[1].mLineN, 1);
}

TEST(Writer, SxfDimensionForAnOldVersionBecomesSevenEntities) {
  JwwFileBuilder b(420);
  const EveryKindSpec s;
  b.header().count(2);
  b.dim(s.sxfAtt, s.sxfSen, s.sxfMoji, 2, s.ho1, s.ho2, s.te1, s.te2, s.kt1, s.kt2);
  b.dim(s.dimAtt, s.dimSen, s.dimMoji, 0, s.ho1, s.ho2, s.te1, s.te2, s.kt1, s.kt2);  // SXF mode 0: nothing added
  b.count(1).def(Att(1, 1, 0, 0), 1, 0, 1, u"d", 1);
  b.dim(s.sxfAtt, s.sxfSen, s.sxfMoji, 1, s.ho1, s.ho2, s.te1, s.te2, s.kt1, s.kt2);
  TJwwData d = Read(b.bytes());
  const Bytes out = Write(d, 351);
  const TJwwData back = Read(out);
  EXPECT_EQ(back.Enthd.jwVer, 351);
  ASSERT_EQ(back.Enthd.n1, 2 + 6);
  EXPECT_EQ(back.EntSunpoN, 2);
  EXPECT_EQ(back.EntSunpo[0].bSxfMode, 0);
  ASSERT_EQ(back.EntLineN, 2);
  ASSERT_EQ(back.EntTenN, 4);
  ExpectLine(back.EntLine[0], s.ho1, 351, "Ho1");
  ExpectLine(back.EntLine[1], s.ho2, 351, "Ho2");
  const std::vector<int> kinds = {kJwwSunpo, kJwwLine, kJwwLine, kJwwTen, kJwwTen, kJwwTen, kJwwTen, kJwwSunpo};
  for (std::size_t i = 0; i < kinds.size(); ++i) EXPECT_EQ(back.EntNo[i].EntType, kinds[i]) << i;
  ExpectPoint(back.EntTen[0], s.te1, 351, 1.0, "Te1");
  ExpectPoint(back.EntTen[1], s.te2, 351, 1.0, "Te2");
  EXPECT_EQ(+back.EntTen[2].bKariten, 1u);  // reference points become temporary points
  EXPECT_EQ(+back.EntTen[3].bKariten, 1u);
  EXPECT_EQ(+back.EntTen[2].start_x, s.kt1.x);
  EXPECT_EQ(back.EntBlockDef[0].N, 7);
  EXPECT_EQ(back.EntBlockDef[0].mTenN, 4);
}

TEST(Writer, ConvertsExtendedAttributesForOldVersions) {
  JwwFileBuilder b(600);
  b.header().count(2);
  b.line(JwwLineSpec{Att(40, 108, 1, 1, 7)});
  b.line(JwwLineSpec{Att(31, 300, 1, 1, 7)});
  b.count(0);
  TJwwData d = Read(b.bytes());
  const TJwwData old = Read(Write(d, 351));
  EXPECT_EQ(+old.EntLine[0].att.nPenStyle, 6);
  EXPECT_EQ(+old.EntLine[0].att.nPenColor, 2);
  EXPECT_EQ(+old.EntLine[1].att.nPenStyle, 1);
  EXPECT_EQ(+old.EntLine[1].att.nPenColor, 1);
  EXPECT_EQ(+old.EntLine[0].att.nPenWidth, 7);
  const TJwwData older = Read(Write(d, 350));
  EXPECT_EQ(+older.EntLine[0].att.nPenWidth, 0);
  const TJwwData same = Read(Write(d, 600));
  EXPECT_EQ(+same.EntLine[0].att.nPenStyle, 40);
  EXPECT_EQ(+same.EntLine[0].att.nPenColor, 108);
}

TEST(Writer, NewDrawingInAnOldVersion) {
  const EveryKindFile f(700);
  TJwwData d = Read(f.bytes());
  const TJwwData old = Read(Write(d, 250));
  EXPECT_EQ(old.Enthd.jwVer, 250);
  EXPECT_EQ(old.Enthd.n1, 12 + 6);
  EXPECT_EQ(old.Enthd.dDm11, 0);  // not stored before version 300
  EXPECT_EQ(old.Enthd.dZoomJumpBairitsu[5], 1);
  EXPECT_EQ(old.Enthd.dZoomJumpBairitsu[2], d.Enthd.dZoomJumpBairitsu[2]);
  EXPECT_EQ(old.EntColS[5].aPenColor, 0);
}

TEST(Writer, HeaderNormalisations) {
  JwwFileBuilder b(600);
  b.set("nMaxDrawWid", -450).set("prt", 1);  // nPrtDpi 0, nPrtDispOnlyNonDraw 1
  b.set("anPenWidth3", 0).set("anPenWidth4", 17).set("aPenColor5", -1).set("aPrtPenColor0", 5);
  b.set("anPrtPenWidth6", 501).set("adPrtTenHankei7", 0.05).set("adPrtTenHankei8", 11);
  b.set("adMojiX1", -4).set("adMojiY1", 1e-12).set("dMojiSizeY", 2e10);
  b.set("LtpS_seg20", 3).set("LtpS_seg10", 3).set("LtpS_seg21", 4).set("LtpS_0_0", 0);
  b.layerNames.emplace(5, u"");
  b.groupNames.emplace(2, u"^m");
  b.colorNames.emplace(20, u"\u3000 ");
  b.colorNames.emplace(3, u"");
  b.ltypeNames.emplace(21, u"");
  b.header().count(0).count(0);
  TJwwData d = Read(b.bytes());
  EXPECT_EQ(d.EntLay[5].aStrLayName, u"");

  const Bytes out600 = Write(d, 600);
  const TJwwData w600 = Read(out600);
  EXPECT_EQ(w600.Enthd.nMaxDrawWid, -450);
  EXPECT_EQ(w600.Enthd.nPrtDpi, 1);  // written as 11
  EXPECT_EQ(w600.Enthd.nPrtDispOnlyNonDraw, 1);
  EXPECT_EQ(w600.EntCol[3].anPenWidth, 1);
  EXPECT_EQ(w600.EntCol[4].anPenWidth, 16);
  EXPECT_EQ(w600.EntCol[5].aPenColor, 0);
  EXPECT_EQ(w600.EntCol[0].aPrtPenColor, 0xFFFFFF);
  EXPECT_EQ(w600.EntCol[6].anPrtPenWidth, 500);
  EXPECT_EQ(w600.EntCol[7].adPrtTenHankei, 0.1);
  EXPECT_EQ(w600.EntCol[8].adPrtTenHankei, 10);
  EXPECT_EQ(w600.EntMoj[1].adMojiX, 4);
  EXPECT_EQ(w600.EntMoj[1].adMojiY, 1e-10);
  EXPECT_EQ(w600.Enthd.dMojiSizeY, 1e10);
  EXPECT_EQ(w600.EntLay[5].aStrLayName, u" ");
  EXPECT_EQ(w600.EntLgrp[2].aStrGLayName, u" ");
  EXPECT_EQ(w600.EntColS[20].astrUDColorName, u"Color_20");
  EXPECT_EQ(w600.EntColS[3].astrUDColorName, u"Color_3");
  EXPECT_EQ(w600.EntColS[20].aPrtPenColor, d.EntColS[20].aPenColor);  // above 16: the screen colour
  EXPECT_EQ(w600.EntColS[16].aPrtPenColor, d.EntColS[16].aPrtPenColor);
  EXPECT_EQ(w600.EntLtpS[0].alLType, -1);
  const TEntJwwLineTypeExNo& t20 = w600.EntLtpS[20];
  EXPECT_EQ(static_cast<std::uint32_t>(t20.alLType), 0xC3C3C3C3u);
  EXPECT_EQ(t20.anTokushuSenUintDot, 8);
  EXPECT_EQ(t20.anTokushuSenPich, 1);
  EXPECT_EQ(t20.anPrtTokushuSenPich, 8);
  EXPECT_EQ(t20.astrUDLTypeName, u"LType_20");
  EXPECT_EQ(t20.anUDLTypeSegment, 2);
  EXPECT_EQ(t20.aadUDLTypePitch[1], 1.0);
  EXPECT_EQ(t20.aadUDLTypePitch[2], 0.0);
  EXPECT_EQ(w600.EntLtpS[10].anUDLTypeSegment, 3);  // only user types above 16 are replaced
  EXPECT_EQ(w600.EntLtpS[21].astrUDLTypeName, u"LType_21");
  EXPECT_EQ(w600.EntLtpS[21].anUDLTypeSegment, 4);

  // The reserved header bytes: 56 spaces after the groups, 4 zeros after lnSunpou5.
  const std::size_t reserved = 8 + 4 + 5 + 8 + 16 * (20 + 16 * 8);
  EXPECT_EQ(Bytes(out600.begin() + reserved, out600.begin() + reserved + 56), Bytes(56, 0x20));
  EXPECT_EQ(Bytes(out600.begin() + reserved + 76, out600.begin() + reserved + 80), Bytes(4, 0));

  const TJwwData w420 = Read(Write(d, 420));
  EXPECT_EQ(w420.Enthd.nMaxDrawWid, -101);
  EXPECT_EQ(w420.Enthd.nPrtDpi, 0);  // written as 1
  EXPECT_EQ(w420.Enthd.nPrtDispOnlyNonDraw, 1);
}

TEST(Writer, TextOptionsForImageTexts) {
  JwwFileBuilder b(600);
  b.header().count(4);
  for (const char16_t* t :
       {u"^@BM%temp%pic.bmp,10,10", u"^@BMC:\\dir\\pic.bmp,10,10", u"^@BM%temp%d/pic.bmp,1", u"plain"}) {
    JwwTextSpec image;
    image.text = t;
    b.text(image);
  }
  b.count(0);
  TJwwData d = Read(b.bytes());
  const auto texts = [&](int opt) {
    d.SetFileOutOption(opt);
    const TJwwData back = Read(Write(d, 600));
    std::vector<std::u16string> all;
    for (const TEntJwwMoji& m : back.EntMoji) all.push_back(m.str);
    return all;
  };
  EXPECT_EQ(texts(0), (std::vector<std::u16string>{u"^@BM%temp%pic.bmp,10,10", u"^@BMC:\\dir\\pic.bmp,10,10",
                                                   u"^@BM%temp%d/pic.bmp,1", u"plain"}));
  EXPECT_EQ(texts(8), (std::vector<std::u16string>{u"^@BMpic.bmp,10,10", u"^@BMC:\\dir\\pic.bmp,10,10",
                                                   u"^@BMd/pic.bmp,1", u"plain"}));
  EXPECT_EQ(texts(1), (std::vector<std::u16string>{u"^@BM%temp%pic.bmp,10,10", u"^@BMpic.bmp,10,10", u"^@BMpic.bmp,1",
                                                   u"plain"}));
  EXPECT_EQ(texts(9),
            (std::vector<std::u16string>{u"^@BMpic.bmp,10,10", u"^@BMpic.bmp,10,10", u"^@BMpic.bmp,1", u"plain"}));
  d.SetFileOutOption(64);
  EXPECT_EQ(d.FileOutOpt, 0);
  d.SetFileOutOption(-1);
  EXPECT_EQ(d.FileOutOpt, 0);
  d.SetFileOutOption(63);
  EXPECT_EQ(d.FileOutOpt, 63);
}

TEST(Writer, StringFormFollowsTheOption) {
  const EveryKindFile f(600);  // Shift-JIS strings
  TJwwData d = Read(f.bytes());
  EXPECT_FALSE(d.MojiEncode);
  d.SetFileOutOption(32);
  const TJwwData utf = Read(Write(d, 600));
  EXPECT_TRUE(utf.MojiEncode);
  EXPECT_EQ(utf.EntMoji[0].str, u"図面 text");
}

class WriterFailure : public ::testing::Test {
 protected:
  JwwTempFolder dir{"out"};
};

TEST_F(WriterFailure, NoFileIsLeftBehind) {
  TJwwData fresh;  // no header read: no tables to write
  EXPECT_FALSE(fresh.FileOut(dir.file("a.jww"), 600));
  EXPECT_FALSE(std::filesystem::exists(dir.file("a.jww")));

  const EveryKindFile f(600);
  TJwwData d = Read(f.bytes());
  EXPECT_FALSE(d.FileOut(dir.file("missing/a.jww"), 600));
  EXPECT_FALSE(d.FileOut(dir.file("b.jww"), 219));
  EXPECT_FALSE(d.FileOut(dir.file("b.jww"), 701));
  EXPECT_FALSE(std::filesystem::exists(dir.file("b.jww")));

  d.EntLay[7].aStrLayName = std::u16string(40000, u'名');  // 80000 Shift-JIS bytes: too long for a string
  EXPECT_FALSE(d.FileOut(dir.file("c.jww"), 600));
  EXPECT_FALSE(std::filesystem::exists(dir.file("c.jww")));
  EXPECT_TRUE(std::filesystem::is_empty(dir.dir()));
}

TEST_F(WriterFailure, SuccessWritesTheBytesAndTheSignature) {
  const EveryKindFile f(600);
  TJwwData d = Read(f.bytes());
  d.Enthd.jwID = u"changed";
  ASSERT_TRUE(d.FileOut(dir.file("ok.jww"), 600));
  EXPECT_EQ(d.Enthd.jwID, u"JwwData.");
  Bytes onDisk;
  ASSERT_TRUE(ReadFileBytes(dir.file("ok.jww"), onDisk));
  EXPECT_EQ(onDisk, Write(d, 600));
  EXPECT_TRUE(TJwwData::FileCheck(dir.file("ok.jww")));
}

}  // namespace
}  // namespace renvola
