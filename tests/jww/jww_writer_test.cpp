// The JWW writer: round trips in every version, the archive bytes it produces,
// the normalisations, block numbering, the SXF expansion for old versions, the
// image-text options and what happens when a file cannot be written.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/jww_compare.h"
#include "common/jww_normalise.h"
#include "common/jww_temp_folder.h"
#include "jww/jww_document.h"
#include "jww_fixtures.h"
#include "support/file_io.h"

namespace renvola {
namespace {

// Fields of packed records are compared through a copy (+field), never by reference.

using namespace jww_test;
using testing_support::JwwTempFolder;

// Uses EXPECT rather than ASSERT because gtest's fatal checks need a function that returns void. A
// failed read is therefore reported, but the caller still gets the document and goes on with
// whatever it holds.
JwwDocument Read(const Bytes& bytes) {
  JwwDocument d;
  EXPECT_TRUE(d.ReadData(bytes, "x.jww"));
  return d;
}

// Takes the document by non-const reference, so callers pass a named document and never a
// temporary. Writing uses the options last given to SetWriteOptions, which stay set on the
// document between calls.
Bytes Write(JwwDocument& d, int ver) {
  Bytes out;
  EXPECT_TRUE(d.WriteData(out, ver));
  return out;
}

// Definitions keep their numbers; an insert of a number no definition has gets 0.
void ZeroStrayInserts(JwwDocument& d) {
  // Inserts of known definitions are left alone; only a number that FindBlockDefIndex cannot
  // resolve is set to 0, the same value the writer stores.
  const auto map = [&](JwwBlockInsert& b) {
    if (d.FindBlockDefIndex(b.nNumber) < 0) b.nNumber = 0;
  };
  for (JwwBlockInsert& b : d.blockInsertRecords) map(b);
  // Nested inserts follow the same rule as those placed directly in the drawing.
  for (JwwBlockDef& def : d.blockDefs)
    for (JwwBlockInsert& b : def.mBlock) map(b);
  // The tree was built before the numbers changed, so it is rebuilt to match them before the
  // documents are compared.
  d.BuildBlockTree();
}

// The version is used both to build the source file and to write it back, so no conversion between
// versions happens here. The utf16 flag picks the string form of the source file.
struct RoundTripCase {
  const char* name;
  int ver;
  bool utf16;
};

class RoundTripTest : public ::testing::TestWithParam<RoundTripCase> {};

// The document goes from bytes to first, is written, and comes back as second. The expected side
// is then brought to what the writer should have stored, so a difference means that something was
// lost or changed beyond the known adjustments.
TEST_P(RoundTripTest, ReadWriteReadGivesTheSameDocument) {
  const int v = GetParam().ver;
  const EveryKindFile f(v, GetParam().utf16);
  JwwDocument first = Read(f.bytes());
  // Option 32 selects UTF-16 strings. Taking it from what the reader found keeps the written file
  // in the same string form as its source; otherwise readUtf16Strings would differ between the two
  // documents.
  first.SetWriteOptions(first.readUtf16Strings ? 32 : 0);
  const Bytes written = Write(first, v);
  JwwDocument second = Read(written);

  // The adjustments come after the write on purpose. Applied earlier, they would hand the writer
  // values already in their final form and its own normalising would go untested.
  testing_support::ApplyWriterNormalisations(first, v);
  ZeroStrayInserts(first);
  testing_support::ExpectSameJww(first, second);

  // Writing what was read back changes nothing more.
  second.SetWriteOptions(second.readUtf16Strings ? 32 : 0);
  // Compares bytes, not documents: once the values are normalised, a second pass has to reproduce
  // the first output exactly.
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
std::size_t EntityListStart(const JwwDocument& withHeader, int ver) {
  // Works on a copy so the caller's header and tables stay as they are. They have to be the same
  // ones, because the length of everything before the list depends on them. With no entities and
  // no definitions the output ends in two counts of two bytes each, so the list starts four bytes
  // before the end.
  JwwDocument empty = withHeader;
  std::int32_t none = 0;
  empty.drawOrder.clear();
  empty.fileHeader.n1 = none;
  empty.blockDefs.clear();
  empty.blockDefsN = 0;
  return Write(empty, ver).size() - 4;
}

// Checks the class tags byte by byte. The first object of a class carries the full class name, and
// later ones carry 0x8000 plus the index the class got. Classes and objects share one numbering,
// which starts at 1.
TEST(Writer, ClassTagsAreIntroducedOnceAndReferencedAfter) {
  JwwFileBuilder b(600);
  b.header().count(3);
  b.line(JwwLineSpec{attributes(1, 1, 0, 0)})
      .line(JwwLineSpec{attributes(1, 1, 0, 0)})
      .point(JwwPointSpec{attributes(1, 1, 0, 0)});
  b.count(0);
  JwwDocument d = Read(b.bytes());
  const Bytes out = Write(d, 600);
  // From here the offsets are at for the count, at + 2 for the first tag, and at + 16 for the
  // first line's data.
  const std::size_t at = EntityListStart(d, 600);
  const auto bytesAt = [&](std::size_t pos, std::size_t n) { return Bytes(out.begin() + pos, out.begin() + pos + n); };
  EXPECT_EQ(bytesAt(at, 2), (Bytes{3, 0}));
  // A new class is the marker FF FF, the version as a little-endian word (0x0258 is 600), the name
  // length 8 and the name, 14 bytes in all.
  const Bytes newSen = {0xFF, 0xFF, 0x58, 0x02, 8, 0, 'C', 'D', 'a', 't', 'a', 'S', 'e', 'n'};
  EXPECT_EQ(bytesAt(at + 2, 14), newSen);
  // Skips the count (2), the class tag (14) and one line's data (47), so the second line's tag is
  // at + 63.
  const std::size_t second = at + 2 + 14 + 47;
  EXPECT_EQ(bytesAt(second, 2), (Bytes{0x01, 0x80}));
  const Bytes newTen = {0xFF, 0xFF, 0x58, 0x02, 8, 0, 'C', 'D', 'a', 't', 'a', 'T', 'e', 'n'};
  // The second line takes a two-byte tag and 47 bytes of data, which puts the point's class tag at
  // second + 49.
  EXPECT_EQ(bytesAt(second + 2 + 47, 14), newTen);
  // The point's class takes map index 4 (1 line class, 2 and 3 the lines): a
  // further point would refer to 0x8004.
  b = JwwFileBuilder(600);
  b.header().count(4);
  b.line(JwwLineSpec{attributes(1, 1, 0, 0)}).line(JwwLineSpec{attributes(1, 1, 0, 0)});
  b.point(JwwPointSpec{attributes(1, 1, 0, 0)}).point(JwwPointSpec{attributes(1, 1, 0, 0)});
  b.count(0);
  d = Read(b.bytes());
  const Bytes out4 = Write(d, 600);
  // The offset second still fits because both files have the same header and start with the same
  // two lines. Past the first point's 14-byte tag and 35 bytes of data, the next tag sits at
  // second + 98.
  EXPECT_EQ(Bytes(out4.begin() + second + 2 + 47 + 14 + 35, out4.begin() + second + 2 + 47 + 14 + 37),
            (Bytes{0x04, 0x80}));
}

// Only 71 is inserted in the drawing. Definition 72 is not placed, so its nested insert of 70 does
// not count as a placement either, yet all three have to be written.
TEST(Writer, AllDefinitionsAreWrittenWithTheirNumbers) {
  JwwFileBuilder b(600);
  b.header().count(1).block(attributes(1, 1, 0, 0), 0, 0, 1, 1, 0, 71).count(3);
  b.def(attributes(1, 1, 0, 0), 70, 0, 1, u"a", 1).line(JwwLineSpec{attributes(1, 1, 0, 0)});
  b.def(attributes(1, 1, 0, 0), 71, 0, 2, u"b", 1).line(JwwLineSpec{attributes(1, 1, 0, 0)});
  b.def(attributes(1, 1, 0, 0), 72, 0, 3, u"c", 1).block(attributes(1, 1, 0, 0), 0, 0, 1, 1, 0, 70);
  JwwDocument d = Read(b.bytes());
  EXPECT_EQ(d.placedBlockDefs, 1);  // one placed definition
  const JwwDocument back = Read(Write(d, 600));
  ASSERT_EQ(back.blockDefsN, 3);
  EXPECT_EQ(back.fileHeader.n2, 3);
  for (std::uint32_t i = 0; i < 3; ++i) EXPECT_EQ(+back.blockDefs[i].nNumber, 70 + i);
  EXPECT_EQ(+back.blockInsertRecords[0].nNumber, 71u);
  EXPECT_EQ(+back.blockDefs[2].mBlock[0].nNumber, 70u);  // the nested insert of "a"
  EXPECT_EQ(+back.blockDefs[1].dtime, 2u);
  // An insert of a number no definition has places nothing the program could find: it gets 0.
  d.blockInsertRecords[0].nNumber = 99;
  EXPECT_EQ(+Read(Write(d, 600)).blockInsertRecords[0].nNumber, 0u);

  // A drawing without a single insert still keeps its definitions, including one that is empty.
  JwwFileBuilder noInsert(600);
  noInsert.header().count(0).count(2);
  noInsert.def(attributes(1, 1, 0, 0), 5, 0, 1, u"a", 0);
  noInsert.def(attributes(1, 1, 0, 0), 6, 0, 1, u"b", 1).line(JwwLineSpec{attributes(1, 1, 0, 0)});
  JwwDocument lib = Read(noInsert.bytes());
  const JwwDocument libBack = Read(Write(lib, 600));
  ASSERT_EQ(libBack.blockDefsN, 2);
  EXPECT_EQ(libBack.blockDefs[1].strName, u"b");
  EXPECT_EQ(libBack.blockDefs[1].mLineN, 1);
}

// Version 351 has no room for the six extra parts of an SXF dimension, so they become separate
// entities right after it: two lines and four points. The mode 2 dimension and the one inside the
// definition (mode 1) are expanded, the mode 0 one is not.
TEST(Writer, SxfDimensionForAnOldVersionBecomesSevenEntities) {
  JwwFileBuilder b(420);
  const EveryKindSpec s;
  b.header().count(2);
  b.dim(s.sxfAtt, s.sxfSen, s.sxfMoji, 2, s.ho1, s.ho2, s.te1, s.te2, s.kt1, s.kt2);
  b.dim(s.dimAtt, s.dimSen, s.dimMoji, 0, s.ho1, s.ho2, s.te1, s.te2, s.kt1, s.kt2);  // SXF mode 0: nothing added
  b.count(1).def(attributes(1, 1, 0, 0), 1, 0, 1, u"d", 1);
  b.dim(s.sxfAtt, s.sxfSen, s.sxfMoji, 1, s.ho1, s.ho2, s.te1, s.te2, s.kt1, s.kt2);
  JwwDocument d = Read(b.bytes());
  const Bytes out = Write(d, 351);
  const JwwDocument back = Read(out);
  EXPECT_EQ(back.fileHeader.jwVer, 351);
  // Two dimensions were read and one of them gains six entities, so the stored count has to be 8
  // for the list to be read back in full.
  ASSERT_EQ(back.fileHeader.n1, 2 + 6);
  EXPECT_EQ(back.dimensionRecordsN, 2);
  EXPECT_EQ(back.dimensionRecords[0].bSxfMode, 0);
  ASSERT_EQ(back.lineRecordsN, 2);
  ASSERT_EQ(back.pointRecordsN, 4);
  ExpectLine(back.lineRecords[0], s.ho1, 351, "Ho1");
  ExpectLine(back.lineRecords[1], s.ho2, 351, "Ho2");
  // The added entities stand between their own dimension and the next one, so the drawing order of
  // the original entities is kept.
  const std::vector<int> kinds = {kJwwDimension, kJwwLine,  kJwwLine,  kJwwPoint,
                                  kJwwPoint,     kJwwPoint, kJwwPoint, kJwwDimension};
  for (std::size_t i = 0; i < kinds.size(); ++i) EXPECT_EQ(back.drawOrder[i].kind, kinds[i]) << i;
  ExpectPoint(back.pointRecords[0], s.te1, 351, 1.0, "Te1");
  ExpectPoint(back.pointRecords[1], s.te2, 351, 1.0, "Te2");
  EXPECT_EQ(+back.pointRecords[2].bKariten, 1u);  // reference points become temporary points
  EXPECT_EQ(+back.pointRecords[3].bKariten, 1u);
  EXPECT_EQ(+back.pointRecords[2].start_x, s.kt1.x);
  // The definition's own count grows the same way: one dimension, two lines and four points make
  // 7.
  EXPECT_EQ(back.blockDefs[0].N, 7);
  EXPECT_EQ(back.blockDefs[0].mTenN, 4);
}

// The same document is written at 351, 350 and 600 in turn. Since the last write must still give
// 40 and 108, the conversion may only affect the output and never the document in memory.
TEST(Writer, ConvertsExtendedAttributesForOldVersions) {
  JwwFileBuilder b(600);
  b.header().count(2);
  b.line(JwwLineSpec{attributes(40, 108, 1, 1, 7)});
  b.line(JwwLineSpec{attributes(31, 300, 1, 1, 7)});
  b.count(0);
  JwwDocument d = Read(b.bytes());
  const JwwDocument old = Read(Write(d, 351));
  EXPECT_EQ(+old.lineRecords[0].att.nPenStyle, 6);
  EXPECT_EQ(+old.lineRecords[0].att.nPenColor, 2);
  EXPECT_EQ(+old.lineRecords[1].att.nPenStyle, 1);
  EXPECT_EQ(+old.lineRecords[1].att.nPenColor, 1);
  EXPECT_EQ(+old.lineRecords[0].att.nPenWidth, 7);
  // 351 is the first version that keeps the pen width; at 350 the 7 is dropped and reads back as
  // 0.
  const JwwDocument older = Read(Write(d, 350));
  EXPECT_EQ(+older.lineRecords[0].att.nPenWidth, 0);
  const JwwDocument same = Read(Write(d, 600));
  EXPECT_EQ(+same.lineRecords[0].att.nPenStyle, 40);
  EXPECT_EQ(+same.lineRecords[0].att.nPenColor, 108);
}

TEST(Writer, NewDrawingInAnOldVersion) {
  const EveryKindFile f(700);
  JwwDocument d = Read(f.bytes());
  const JwwDocument old = Read(Write(d, 250));
  EXPECT_EQ(old.fileHeader.jwVer, 250);
  // The twelve entities include one SXF dimension to expand, which adds six.
  EXPECT_EQ(old.fileHeader.n1, 12 + 6);
  EXPECT_EQ(old.fileHeader.dDm11, 0);  // not stored before version 300
  EXPECT_EQ(old.fileHeader.dZoomJumpBairitsu[5], 1);
  EXPECT_EQ(old.fileHeader.dZoomJumpBairitsu[2], d.fileHeader.dZoomJumpBairitsu[2]);
  EXPECT_EQ(old.extraPenTable[5].aPenColor, 0);
}

// Puts values just outside their limits into one file and checks which are clamped and which pass
// through unchanged.
TEST(Writer, HeaderValuesOutOfRangeAreReplacedTheRestWrittenAsRead) {
  JwwFileBuilder b(600);
  // The stored print value holds the resolution in the tens and the flag in the units, so 1 is
  // resolution 0 with the flag set, and the corrected value 11 is resolution 1 with the flag still
  // set.
  b.set("nMaxDrawWid", -450).set("prt", 1);  // nPrtDpi 0, nPrtDispOnlyNonDraw 1
  b.set("anPenWidth3", 0).set("anPenWidth4", 17).set("aPenColor5", -1).set("aPrtPenColor0", 5);
  b.set("anPrtPenWidth6", 501).set("adPrtTenHankei7", 0.05).set("adPrtTenHankei8", 11);
  b.set("adMojiX1", -4).set("adMojiY1", 1e-12).set("dMojiSizeY", 2e10);
  b.set("LtpS_seg20", 3).set("LtpS_0_0", 0);
  b.layerNames.emplace(5, u"");
  b.groupNames.emplace(2, u"^m");
  b.colorNames.emplace(20, u"\u3000 ");
  b.colorNames.emplace(3, u"");
  b.ltypeNames.emplace(21, u"");
  b.header().count(0).count(0);
  JwwDocument d = Read(b.bytes());

  const Bytes out600 = Write(d, 600);
  const JwwDocument w600 = Read(out600);
  // Out of range: a print resolution of 0, pen widths, colours, radii and text sizes.
  EXPECT_EQ(w600.fileHeader.nPrtDpi, 1);  // written as 11
  EXPECT_EQ(w600.fileHeader.nPrtDispOnlyNonDraw, 1);
  EXPECT_EQ(w600.penTable[3].anPenWidth, 1);
  EXPECT_EQ(w600.penTable[4].anPenWidth, 16);
  EXPECT_EQ(w600.penTable[5].aPenColor, 0);
  EXPECT_EQ(w600.penTable[6].anPrtPenWidth, 500);
  EXPECT_EQ(w600.penTable[7].adPrtTenHankei, 0.1);
  EXPECT_EQ(w600.penTable[8].adPrtTenHankei, 10);
  // A negative size loses its sign before the limits apply, so -4 becomes 4 and not the minimum of
  // 1e-10.
  EXPECT_EQ(w600.textTypeTable[1].adMojiX, 4);
  EXPECT_EQ(w600.textTypeTable[1].adMojiY, 1e-10);
  EXPECT_EQ(w600.fileHeader.dMojiSizeY, 1e10);
  // Within range, as read: the paper's print colour, empty and blank names,
  // print colours of the extra pens, line types whatever their segments.
  EXPECT_EQ(w600.fileHeader.nMaxDrawWid, -450);
  EXPECT_EQ(w600.penTable[0].aPrtPenColor, 5);
  EXPECT_EQ(w600.layerTable[5].aStrLayName, u"");
  EXPECT_EQ(w600.layerGroups[2].aStrGLayName, u"^m");
  EXPECT_EQ(w600.extraPenTable[20].astrUDColorName, u"\u3000 ");
  EXPECT_EQ(w600.extraPenTable[3].astrUDColorName, u"");
  EXPECT_EQ(w600.extraPenTable[20].aPrtPenColor, d.extraPenTable[20].aPrtPenColor);
  EXPECT_EQ(w600.extraLineTypeTable[0].alLType, 0);
  EXPECT_EQ(w600.extraLineTypeTable[20].anUDLTypeSegment, 3);
  EXPECT_EQ(w600.extraLineTypeTable[20].alLType, d.extraLineTypeTable[20].alLType);
  EXPECT_EQ(w600.extraLineTypeTable[21].astrUDLTypeName, u"");
  // The reserved header bytes as the file had them (the builder fills them with 0xEE).
  const std::size_t reserved = 8 + 4 + 5 + 8 + 16 * (20 + 16 * 8);
  EXPECT_EQ(Bytes(out600.begin() + reserved, out600.begin() + reserved + 56), Bytes(56, 0xEE));
  // The second reserved stretch starts 76 bytes in: after the first 56 come 20 bytes of other
  // values.
  EXPECT_EQ(Bytes(out600.begin() + reserved + 76, out600.begin() + reserved + 80), Bytes(4, 0xEE));

  // Older versions: widths in hundredths below -101 and the print resolution did not exist.
  const JwwDocument w420 = Read(Write(d, 420));
  EXPECT_EQ(w420.fileHeader.nMaxDrawWid, -101);
  EXPECT_EQ(w420.fileHeader.nPrtDpi, 0);  // written as 1
  EXPECT_EQ(w420.fileHeader.nPrtDispOnlyNonDraw, 1);
  // A new drawing has spaces and zeros there.
  EXPECT_EQ(JwwHeader{}.reservedBeforeSunpou, (FilledArray<56>(0x20)));
  EXPECT_EQ(JwwHeader{}.reservedAfterSunpou, (std::array<std::uint8_t, 4>{}));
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
  JwwDocument d = Read(b.bytes());
  // Every call reuses the same document, so a later call only gets its full paths if the earlier
  // write left the texts in memory untouched.
  const auto texts = [&](int opt) {
    d.SetWriteOptions(opt);
    const JwwDocument back = Read(Write(d, 600));
    std::vector<std::u16string> all;
    for (const JwwText& m : back.textRecords) all.push_back(m.str);
    return all;
  };
  EXPECT_EQ(texts(0), (std::vector<std::u16string>{u"^@BM%temp%pic.bmp,10,10", u"^@BMC:\\dir\\pic.bmp,10,10",
                                                   u"^@BM%temp%d/pic.bmp,1", u"plain"}));
  // Option 8 removes just the %temp% mark; a folder after it, as in d/pic.bmp, stays.
  EXPECT_EQ(texts(8), (std::vector<std::u16string>{u"^@BMpic.bmp,10,10", u"^@BMC:\\dir\\pic.bmp,10,10",
                                                   u"^@BMd/pic.bmp,1", u"plain"}));
  // Option 1 cuts the folder, with either kind of slash, and the mark goes with it. A text with
  // the mark but no folder is left as it is.
  EXPECT_EQ(texts(1), (std::vector<std::u16string>{u"^@BM%temp%pic.bmp,10,10", u"^@BMpic.bmp,10,10", u"^@BMpic.bmp,1",
                                                   u"plain"}));
  EXPECT_EQ(texts(9),
            (std::vector<std::u16string>{u"^@BMpic.bmp,10,10", u"^@BMpic.bmp,10,10", u"^@BMpic.bmp,1", u"plain"}));
  // Options run from 0 to 63 and anything else resets them to 0. The -1 case shows that the value
  // is not merely masked, since that would give 63.
  d.SetWriteOptions(64);
  EXPECT_EQ(d.writeOptions, 0);
  d.SetWriteOptions(-1);
  EXPECT_EQ(d.writeOptions, 0);
  d.SetWriteOptions(63);
  EXPECT_EQ(d.writeOptions, 63);
}

TEST(Writer, StringFormFollowsTheOption) {
  const EveryKindFile f(600);  // Shift-JIS strings
  JwwDocument d = Read(f.bytes());
  EXPECT_FALSE(d.readUtf16Strings);
  d.SetWriteOptions(32);
  const JwwDocument utf = Read(Write(d, 600));
  EXPECT_TRUE(utf.readUtf16Strings);
  EXPECT_EQ(utf.textRecords[0].str, u"図面 text");
}

class WriterFailure : public ::testing::Test {
 protected:
  JwwTempFolder dir{"out"};
};

// Each failure must return false and leave nothing on disk, whether the cause is the document, the
// path, the version or a string.
TEST_F(WriterFailure, NoFileIsLeftBehind) {
  JwwDocument fresh;  // no header read: no tables to write
  EXPECT_FALSE(fresh.WriteFile(dir.file("a.jww"), 600));
  EXPECT_FALSE(std::filesystem::exists(dir.file("a.jww")));

  const EveryKindFile f(600);
  JwwDocument d = Read(f.bytes());
  EXPECT_FALSE(d.WriteFile(dir.file("missing/a.jww"), 600));
  // 219 and 701 lie just outside the accepted range of 220 to 700.
  EXPECT_FALSE(d.WriteFile(dir.file("b.jww"), 219));
  EXPECT_FALSE(d.WriteFile(dir.file("b.jww"), 701));
  EXPECT_FALSE(std::filesystem::exists(dir.file("b.jww")));

  d.layerTable[7].aStrLayName = std::u16string(40000, u'名');  // 80000 Shift-JIS bytes: too long for a string
  EXPECT_FALSE(d.WriteFile(dir.file("c.jww"), 600));
  EXPECT_FALSE(std::filesystem::exists(dir.file("c.jww")));
  // Checking the whole folder also catches leftovers under any other name, such as a partial or
  // temporary file.
  EXPECT_TRUE(std::filesystem::is_empty(dir.dir()));
}

TEST_F(WriterFailure, SuccessWritesTheBytesAndTheSignature) {
  const EveryKindFile f(600);
  JwwDocument d = Read(f.bytes());
  // A wrong signature in memory shows that the writer puts in its own and also corrects the
  // document.
  d.fileHeader.jwID = u"changed";
  ASSERT_TRUE(d.WriteFile(dir.file("ok.jww"), 600));
  EXPECT_EQ(d.fileHeader.jwID, u"JwwData.");
  Bytes onDisk;
  ASSERT_TRUE(ReadFileBytes(dir.file("ok.jww"), onDisk));
  EXPECT_EQ(onDisk, Write(d, 600));
  EXPECT_TRUE(JwwDocument::AcceptsFile(dir.file("ok.jww")));
}

}  // namespace
}  // namespace renvola
