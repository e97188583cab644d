// The JWW header of every version: where each field comes from, which steps a
// version stores, the values decoded while reading and the shared document values.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "common/jww_builder.h"
#include "common/jww_temp_folder.h"
#include "jww/document_values.h"
#include "jww/jww_document.h"
#include "support/file_io.h"

namespace renvola {
namespace {

using testing_support::JwwFileBuilder;

// A file of the version with an empty drawing after the header.
JwwFileBuilder EmptyDrawing(int ver, bool utf16 = false) {
  // The order of the calls is the order of the bytes: header, entity count, count of block
  // definitions, then the image count. EveryKindFile builds its files in the same order.
  JwwFileBuilder b(ver, utf16);
  b.header();
  b.count(0).count(0);
  // Version 700 files carry one more count after the definitions, that of the bound images. A zero
  // here ends the file with no images; lower versions end at the definition count.
  if (ver >= 700) b.raw().u32(0);
  return b;
}

// One header value and how to fetch it from a document. The getter widens to double, which holds
// any 32-bit integer exactly, so flags, colours and lengths can share one table and be compared
// with EXPECT_EQ without a tolerance.
struct HeaderField {
  const char* name;  // as the builder names it
  std::function<double(const JwwDocument&)> get;
  // What the document must hold when the version does not store the field: 0 for most entries, 1
  // for scale factors and -1 for the zoom view groups.
  double initial;
};

// The table that ReadsExactlyTheStepsOfItsVersion walks. It samples the header rather than listing
// it whole: arrays are probed at a few indexes, often the first or last, so a loop that stops
// early or starts late shows up. The number in a name is normally the array index, but
// LtpS_pitch32_10 counts pitches from 1 and is therefore read from aadUDLTypePitch[9].
const std::vector<HeaderField>& HeaderFields() {
  // Built on the first call and shared by the later ones, so the reference returned stays valid
  // for the rest of the run.
  static const std::vector<HeaderField> fields = {
      {"nZumen", [](const JwwDocument& d) { return d.fileHeader.nZumen; }, 0},
      {"nWriteGLay", [](const JwwDocument& d) { return d.fileHeader.nWriteGLay; }, 0},
      {"anGLay0", [](const JwwDocument& d) { return d.layerGroups[0].anGLay; }, 0},
      {"adScale3", [](const JwwDocument& d) { return d.layerGroups[3].adScale; }, 0},
      {"anGLayProtect15", [](const JwwDocument& d) { return d.layerGroups[15].anGLayProtect; }, 0},
      {"aanLay17", [](const JwwDocument& d) { return d.layerTable[17].aanLay; }, 0},
      {"aanLayProtect255", [](const JwwDocument& d) { return d.layerTable[255].aanLayProtect; }, 0},
      {"lnSunpou1", [](const JwwDocument& d) { return d.fileHeader.lnSunpou1; }, 0},
      {"lnSunpou5", [](const JwwDocument& d) { return d.fileHeader.lnSunpou5; }, 0},
      {"nMaxDrawWid", [](const JwwDocument& d) { return d.fileHeader.nMaxDrawWid; }, 0},
      {"DPPrtGenten_x", [](const JwwDocument& d) { return d.fileHeader.DPPrtGenten_x; }, 0},
      {"dPrtBairitsu", [](const JwwDocument& d) { return d.fileHeader.dPrtBairitsu; }, 1},
      {"nMemoriMode", [](const JwwDocument& d) { return d.fileHeader.nMemoriMode; }, 0},
      {"dMemoriHyoujiMin", [](const JwwDocument& d) { return d.fileHeader.dMemoriHyoujiMin; }, 1},
      {"DpMemoriKjTen_y", [](const JwwDocument& d) { return d.fileHeader.DpMemoriKjTen_y; }, 0},
      {"dKageLevel", [](const JwwDocument& d) { return d.fileHeader.dKageLevel; }, 0},
      {"nKage9_15JiFlg", [](const JwwDocument& d) { return d.fileHeader.nKage9_15JiFlg; }, 0},
      {"dKabeKageLevel", [](const JwwDocument& d) { return d.fileHeader.dKabeKageLevel; }, 0},
      {"dTenkuuZuLevel", [](const JwwDocument& d) { return d.fileHeader.dTenkuuZuLevel; }, 0},
      {"dTenkuuZuEnkoR", [](const JwwDocument& d) { return d.fileHeader.dTenkuuZuEnkoR; }, 0},
      {"nMMTani3D", [](const JwwDocument& d) { return d.fileHeader.nMMTani3D; }, 0},
      {"dBairitsu", [](const JwwDocument& d) { return d.fileHeader.dBairitsu; }, 1},
      {"dHanniBairitsu", [](const JwwDocument& d) { return d.fileHeader.dHanniBairitsu; }, 1},
      {"DPHanniGenten_y", [](const JwwDocument& d) { return d.fileHeader.DPHanniGenten_y; }, 0},
      {"dZoomJumpBairitsu0", [](const JwwDocument& d) { return d.fileHeader.dZoomJumpBairitsu[0]; }, 1},
      {"DPZoomJumpGenten_y3", [](const JwwDocument& d) { return d.fileHeader.DPZoomJumpGenten_y[3]; }, 0},
      {"dZoomJumpBairitsu4", [](const JwwDocument& d) { return d.fileHeader.dZoomJumpBairitsu[4]; }, 1},
      {"DPZoomJumpGenten_x7", [](const JwwDocument& d) { return d.fileHeader.DPZoomJumpGenten_x[7]; }, 0},
      {"nZoomJumpGLay0", [](const JwwDocument& d) { return d.fileHeader.nZoomJumpGLay[0]; }, -1},
      {"nZoomJumpGLay7", [](const JwwDocument& d) { return d.fileHeader.nZoomJumpGLay[7]; }, -1},
      {"dDm11", [](const JwwDocument& d) { return d.fileHeader.dDm11; }, 0},
      {"lnDm1", [](const JwwDocument& d) { return d.fileHeader.lnDm1; }, 0},
      {"dDm22", [](const JwwDocument& d) { return d.fileHeader.dDm22; }, 0},
      {"dMojiBG", [](const JwwDocument& d) { return d.fileHeader.dMojiBG; }, 0},
      {"nMojiBG", [](const JwwDocument& d) { return d.fileHeader.nMojiBG; }, 0},
      {"adFukusenSuuchi9", [](const JwwDocument& d) { return d.fileHeader.adFukusenSuuchi[9]; }, 0},
      {"dRyougawaFukusenTomeDe", [](const JwwDocument& d) { return d.fileHeader.dRyougawaFukusenTomeDe; }, 0},
      {"aPenColor0", [](const JwwDocument& d) { return d.penTable[0].aPenColor; }, 0},
      {"anPenWidth9", [](const JwwDocument& d) { return d.penTable[9].anPenWidth; }, 0},
      {"aPrtPenColor1", [](const JwwDocument& d) { return d.penTable[1].aPrtPenColor; }, 0},
      {"adPrtTenHankei9", [](const JwwDocument& d) { return d.penTable[9].adPrtTenHankei; }, 0},
      {"Ltp1_0_0", [](const JwwDocument& d) { return d.lineTypeTable[0].alLType; }, 0},
      {"Ltp1_7_3", [](const JwwDocument& d) { return d.lineTypeTable[7].anPrtTokushuSenPich; }, 0},
      {"Ltp2_0_1", [](const JwwDocument& d) { return d.randomLineTable[0].anRandSenWide; }, 0},
      {"Ltp2_4_4", [](const JwwDocument& d) { return d.randomLineTable[4].anPrtTokushuSenPich; }, 0},
      {"Ltp3_3_2", [](const JwwDocument& d) { return d.doubleLengthLineTable[3].anTokushuSenPich; }, 0},
      {"nDrawGamenTen", [](const JwwDocument& d) { return d.fileHeader.nDrawGamenTen; }, 0},
      {"nPrtKyoutsuuGray", [](const JwwDocument& d) { return d.fileHeader.nPrtKyoutsuuGray; }, 0},
      {"lnDrawTime", [](const JwwDocument& d) { return d.fileHeader.lnDrawTime; }, 0},
      {"dEye_H_Ichi_3", [](const JwwDocument& d) { return d.fileHeader.dEye_H_Ichi_3; }, 0},
      {"dEye_V_Ichi_3", [](const JwwDocument& d) { return d.fileHeader.dEye_V_Ichi_3; }, 0},
      {"dSenNagasaSnpou", [](const JwwDocument& d) { return d.fileHeader.dSenNagasaSnpou; }, 0},
      {"dEnHankeiSnpou", [](const JwwDocument& d) { return d.fileHeader.dEnHankeiSnpou; }, 0},
      {"nSolidNinniColor", [](const JwwDocument& d) { return d.fileHeader.nSolidNinniColor; }, 0},
      {"SolidColor", [](const JwwDocument& d) { return d.fileHeader.SolidColor; }, 0},
      {"ColS_aPenColor0", [](const JwwDocument& d) { return d.extraPenTable[0].aPenColor; }, 0},
      {"ColS_anPenWidth256", [](const JwwDocument& d) { return d.extraPenTable[256].anPenWidth; }, 0},
      {"ColS_aPrtPenColor17", [](const JwwDocument& d) { return d.extraPenTable[17].aPrtPenColor; }, 0},
      {"ColS_adPrtTenHankei256", [](const JwwDocument& d) { return d.extraPenTable[256].adPrtTenHankei; }, 0},
      {"LtpS_0_0", [](const JwwDocument& d) { return d.extraLineTypeTable[0].alLType; }, 0},
      {"LtpS_32_3", [](const JwwDocument& d) { return d.extraLineTypeTable[32].anPrtTokushuSenPich; }, 0},
      {"LtpS_seg32", [](const JwwDocument& d) { return d.extraLineTypeTable[32].anUDLTypeSegment; }, 0},
      {"LtpS_pitch32_10", [](const JwwDocument& d) { return d.extraLineTypeTable[32].aadUDLTypePitch[9]; }, 0},
      {"adMojiX0", [](const JwwDocument& d) { return d.textTypeTable[0].adMojiX; }, 0},
      {"anMojiCol9", [](const JwwDocument& d) { return d.textTypeTable[9].anMojiCol; }, 0},
      {"dMojiSizeX", [](const JwwDocument& d) { return d.fileHeader.dMojiSizeX; }, 0},
      {"dMojiKankaku", [](const JwwDocument& d) { return d.fileHeader.dMojiKankaku; }, 0},
      {"nMojiShu", [](const JwwDocument& d) { return d.fileHeader.nMojiShu; }, 0},
      {"nMojiKijunZureOn", [](const JwwDocument& d) { return d.fileHeader.nMojiKijunZureOn; }, 0},
      {"adMojiKijunZureY2", [](const JwwDocument& d) { return d.fileHeader.adMojiKijunZureY2; }, 0},
  };
  return fields;
}

// Which optional header steps a version stores.
struct VersionCase {
  // The flags are written out by hand instead of being worked out from ver, so they check the
  // builder as well as the reader. A step that has appeared stays in the higher versions: no flag
  // goes back to false further down the list of cases.
  const char* name;
  int ver;
  bool sky;       // dTenkuuZuLevel, dTenkuuZuEnkoR (300 on)
  bool eight;     // eight zoom views with groups and dDm11 ... nMojiBG (300 on)
  bool eye;       // drawing time and viewpoint (223 on)
  bool sizes;     // dimension sizes (225 on)
  bool solid;     // solid colour settings (230 on)
  bool extended;  // extended colours and line types (420 on)
};

class HeaderVersionTest : public ::testing::TestWithParam<VersionCase> {};

// Works in two stages. The builder is first held against the flags of the case, then the reader
// against the builder. A failure among the has() checks therefore points at the test-side builder,
// one further down at the reader.
TEST_P(HeaderVersionTest, ReadsExactlyTheStepsOfItsVersion) {
  const VersionCase& c = GetParam();
  JwwFileBuilder b = EmptyDrawing(c.ver);
  EXPECT_EQ(b.has("dTenkuuZuLevel"), c.sky);
  EXPECT_EQ(b.has("dDm11"), c.eight);
  // Views 0 to 3 are stored from version 220 on, views 4 to 7 only from 300. That is why index 7
  // follows the flag while index 3 must be there for each case.
  EXPECT_EQ(b.has("dZoomJumpBairitsu7"), c.eight);
  EXPECT_TRUE(b.has("dZoomJumpBairitsu3"));
  EXPECT_EQ(b.has("lnDrawTime"), c.eye);
  EXPECT_EQ(b.has("dSenNagasaSnpou"), c.sizes);
  EXPECT_EQ(b.has("SolidColor"), c.solid);
  EXPECT_EQ(b.has("ColS_aPenColor0"), c.extended);

  JwwDocument d;
  ASSERT_TRUE(d.ReadData(b.bytes(), "x.jww"));
  EXPECT_EQ(d.fileHeader.jwVer, c.ver);
  EXPECT_EQ(d.fileHeader.jwID, u"JwwData.");
  for (const HeaderField& f : HeaderFields()) {
    // A field the version stores must equal what the builder wrote, any other must keep its
    // initial value. For version 250, dDm11 has to be 0 and nZoomJumpGLay7 has to be -1. Since the
    // header is read in sequence, one step too many or too few also shifts the fields behind it,
    // so a wrong version rule usually shows as a run of failures starting at the faulty step.
    EXPECT_EQ(f.get(d), b.has(f.name) ? b.value(f.name) : f.initial) << f.name;
  }
  // The file holds one number for two settings: the tens go to nPrtDpi and the last digit to
  // nPrtDispOnlyNonDraw. CombinedPrintValue tries chosen numbers.
  const int prt = static_cast<int>(b.value("prt"));
  EXPECT_EQ(d.fileHeader.nPrtDpi, prt / 10);
  EXPECT_EQ(d.fileHeader.nPrtDispOnlyNonDraw, prt % 10);
  EXPECT_EQ(d.fileHeader.strMemo, u"memo");
  // Layers lie in one flat table, sixteen to a group, so 0x3C is index 60: group 3, layer 12. The
  // hexadecimal digits of the index are also the digits in the name the builder gives.
  EXPECT_EQ(d.layerTable[0x3C].aStrLayName, u"L3C");
  EXPECT_EQ(d.layerGroups[0xB].aStrGLayName, u"GB");
  // Below version 420 the extended tables still exist at full size, with empty names, so indexing
  // entry 256 is valid for any version.
  EXPECT_EQ(d.extraPenTable[256].astrUDColorName, c.extended ? u"C256" : u"");
  EXPECT_EQ(d.extraLineTypeTable[5].astrUDLTypeName, c.extended ? u"T5" : u"");
  EXPECT_EQ(d.drawOrder.size(), 0u);
  EXPECT_EQ(d.fileHeader.n1, 0);
}

// The versions sit in pairs on both sides of a change: 222 and 223, 224 and 225, 229 and 230, 299
// and 300, 419 and 420. The pair 350 and 351 changes no flag here; that limit concerns the pen
// width of entities. 220 and 700 are the ends of the accepted range.
INSTANTIATE_TEST_SUITE_P(Versions, HeaderVersionTest,
                         ::testing::Values(VersionCase{"v220", 220, false, false, false, false, false, false},
                                           VersionCase{"v222", 222, false, false, false, false, false, false},
                                           VersionCase{"v223", 223, false, false, true, false, false, false},
                                           VersionCase{"v224", 224, false, false, true, false, false, false},
                                           VersionCase{"v225", 225, false, false, true, true, false, false},
                                           VersionCase{"v229", 229, false, false, true, true, false, false},
                                           VersionCase{"v230", 230, false, false, true, true, true, false},
                                           VersionCase{"v231", 231, false, false, true, true, true, false},
                                           VersionCase{"v250", 250, false, false, true, true, true, false},
                                           VersionCase{"v299", 299, false, false, true, true, true, false},
                                           VersionCase{"v300", 300, true, true, true, true, true, false},
                                           VersionCase{"v350", 350, true, true, true, true, true, false},
                                           VersionCase{"v351", 351, true, true, true, true, true, false},
                                           VersionCase{"v419", 419, true, true, true, true, true, false},
                                           VersionCase{"v420", 420, true, true, true, true, true, true},
                                           VersionCase{"v600", 600, true, true, true, true, true, true},
                                           VersionCase{"v700", 700, true, true, true, true, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The second builder argument selects UTF-16 strings. The reader has to find the form out from the
// file, as ReadData is given only the bytes and a path.
TEST(HeaderRead, StringsInUtf16FormSetMojiEncode) {
  JwwFileBuilder b(600, true);
  b.memo = u"一行目\r\n二行目";
  // Memo and names are set before header(), the call that writes the header bytes.
  b.layerNames.emplace(0, u"壁");
  b.header().count(0).count(0);
  JwwDocument d;
  ASSERT_TRUE(d.ReadData(b.bytes(), "x.jww"));
  EXPECT_TRUE(d.readUtf16Strings);
  EXPECT_EQ(d.fileHeader.strMemo, u"一行目\r\n二行目");  // the memo keeps its line break
  EXPECT_EQ(d.layerTable[0].aStrLayName, u"壁");
}

// The counterpart for Shift_JIS, the builder's default form. The tab in the layer name is removed
// without a substitute, so three characters become two, whereas the memo of the test above keeps
// its line break.
TEST(HeaderRead, ShiftJisStringsLeaveMojiEncodeClear) {
  JwwFileBuilder b(600);
  b.layerNames.emplace(1, u"柱\tA");
  b.header().count(0).count(0);
  JwwDocument d;
  ASSERT_TRUE(d.ReadData(b.bytes(), "x.jww"));
  EXPECT_FALSE(d.readUtf16Strings);
  EXPECT_EQ(d.layerTable[1].aStrLayName, u"柱A");  // control characters dropped from names
}

// stored is the number in the file, hundredths the expected bSenHaba100, and decoded the expected
// nMaxDrawWidBak.
struct WidthCase {
  const char* name;
  int stored;
  bool hundredths;
  int decoded;
};

class MaxDrawWidTest : public ::testing::TestWithParam<WidthCase> {};

TEST_P(MaxDrawWidTest, DecodesTheWidthMode) {
  JwwFileBuilder b(600);
  b.set("nMaxDrawWid", GetParam().stored).header().count(0).count(0);
  JwwDocument d;
  ASSERT_TRUE(d.ReadData(b.bytes(), "x.jww"));
  // Decoding leaves the stored number untouched; the results go into two separate fields.
  EXPECT_EQ(d.fileHeader.nMaxDrawWid, GetParam().stored);
  EXPECT_EQ(d.fileHeader.bSenHaba100, GetParam().hundredths);
  EXPECT_EQ(d.fileHeader.nMaxDrawWidBak, GetParam().decoded);
}

// Two ranges carry a value. In the cases from -500 to -401 the result is stored + 400: -450 gives
// -50. In those from -250 to -201 it is -200 - stored: -250 gives 50. The cases -350, -150 and
// -501 lie outside both and fall back to -100, still with the flag set. -100 and 3 pass through
// unchanged with the flag clear.
INSTANTIATE_TEST_SUITE_P(Cases, MaxDrawWidTest,
                         ::testing::Values(WidthCase{"m450", -450, true, -50}, WidthCase{"m401", -401, true, -1},
                                           WidthCase{"m500", -500, true, -100}, WidthCase{"m250", -250, true, 50},
                                           WidthCase{"m201", -201, true, 1}, WidthCase{"m350", -350, true, -100},
                                           WidthCase{"m150", -150, true, -100}, WidthCase{"m501", -501, true, -100},
                                           WidthCase{"m100", -100, false, -100}, WidthCase{"p3", 3, false, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HeaderRead, CombinedPrintValue) {
  // Naming std::tuple in the first entry fixes the element type of the list, which lets the others
  // be bare braces. 12 splits into 12 / 10 = 1 and 12 % 10 = 2; 3 and 40 show that either half may
  // be zero.
  for (auto [stored, dpi, only] : {std::tuple{3, 0, 3}, {12, 1, 2}, {0, 0, 0}, {40, 4, 0}}) {
    JwwFileBuilder b(600);
    b.set("prt", stored).header().count(0).count(0);
    JwwDocument d;
    ASSERT_TRUE(d.ReadData(b.bytes(), "x.jww"));
    EXPECT_EQ(d.fileHeader.nPrtDpi, dpi) << stored;
    EXPECT_EQ(d.fileHeader.nPrtDispOnlyNonDraw, only) << stored;
  }
}

// Sizes that are NaN or infinite become 3.0 and spacings become 0.0, the same values the entity
// reader uses for text records. The repair covers both the table of text types and the current
// text settings, and ReadData still succeeds. An unrepaired NaN could not slip through, since it
// compares unequal to any number.
TEST(HeaderRead, TextSizesThatAreNotNumbersAreRepaired) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  JwwFileBuilder b(600);
  b.set("adMojiX2", nan).set("adMojiY2", inf).set("adMojiD2", nan);
  b.set("dMojiSizeX", -inf).set("dMojiSizeY", nan).set("dMojiKankaku", inf);
  b.header().count(0).count(0);
  JwwDocument d;
  ASSERT_TRUE(d.ReadData(b.bytes(), "x.jww"));
  EXPECT_EQ(d.textTypeTable[2].adMojiX, 3.0);
  EXPECT_EQ(d.textTypeTable[2].adMojiY, 3.0);
  EXPECT_EQ(d.textTypeTable[2].adMojiD, 0.0);
  // The next entry must come through as written: the repair touches only values that are not
  // finite.
  EXPECT_EQ(d.textTypeTable[3].adMojiX, b.value("adMojiX3"));
  EXPECT_EQ(d.fileHeader.dMojiSizeX, 3.0);
  EXPECT_EQ(d.fileHeader.dMojiSizeY, 3.0);
  EXPECT_EQ(d.fileHeader.dMojiKankaku, 0.0);
}

// memo1 is the first line of the memo and memo2 the rest. memo is the whole text with its first
// line break replaced by an ideographic space, U+3000. time is lnDrawTime, in seconds, shown as
// hours and two-digit minutes.
struct MemoCase {
  const char* name;
  std::u16string stored;
  int drawTime;
  std::u16string memo1, memo2, memo, time;
};

class DocValuesTest : public ::testing::TestWithParam<MemoCase> {};

TEST_P(DocValuesTest, SetAfterTheHeader) {
  const MemoCase& c = GetParam();
  // DocValues is shared by the whole program, so values left by an earlier test must go before the
  // expectations below mean anything.
  ResetDocValues();
  JwwFileBuilder b(600);
  b.memo = c.stored;
  b.set("lnDrawTime", c.drawTime).set("dPrtBairitsu", 50);
  b.header().count(0).count(0);
  JwwDocument d;
  ASSERT_TRUE(d.ReadData(b.bytes(), "/home/u/図面.jww"));
  // The path handed to ReadData becomes the current file name, converted to UTF-16, even though
  // the bytes come from memory.
  EXPECT_EQ(DocValues.CurFileName, u"/home/u/図面.jww");
  EXPECT_EQ(DocValues.CurMemo1, c.memo1);
  EXPECT_EQ(DocValues.CurMemo2, c.memo2);
  EXPECT_EQ(DocValues.CurMemo, c.memo);
  EXPECT_EQ(DocValues.CurDrawTime, c.time);
  EXPECT_EQ(DocValues.CurPrtScale, 50.0);
}

// 3725 seconds are 1 hour, 2 minutes and 5 seconds, giving "1 : 02"; seconds are cut off, so 59
// gives "0 : 00". Hours do not wrap at 24: 360000 gives "100 : 00". In ThreeLines only the first
// break turns into U+3000, the second stays. EndsInBreak gets the space although nothing follows
// it, and OneLine, having no break, gets none.
INSTANTIATE_TEST_SUITE_P(
    Cases, DocValuesTest,
    ::testing::Values(MemoCase{"ThreeLines", u"A\r\nB\r\nC", 3725, u"A", u"B\r\nC", u"A\u3000B\r\nC", u"1 : 02"},
                      MemoCase{"OneLine", u"plan", 0, u"plan", u"", u"plan", u"0 : 00"},
                      MemoCase{"EndsInBreak", u"A\r\n", 360000, u"A", u"", u"A\u3000", u"100 : 00"},
                      MemoCase{"Empty", u"", 59, u"", u"", u"", u"0 : 00"}),
    [](const auto& info) { return std::string(info.param.name); });

// The shared values may change only once the header has been read. A failed read must leave the
// file name of the previous drawing in place, which the marker "before" makes visible.
TEST(HeaderRead, FailedHeaderLeavesDocumentEmptyAndValuesAlone) {
  ResetDocValues();
  DocValues.CurFileName = u"before";
  Bytes file = EmptyDrawing(600).bytes();
  // The cut has to fall inside the layer names of the builder's default header. If the lengths of
  // the strings before them change, this number must be chosen again, or the part expected below
  // no longer matches.
  file.resize(3000);  // cut inside the layer names
  JwwDocument d;
  EXPECT_FALSE(d.ReadData(file, "x.jww"));
  EXPECT_TRUE(d.layerGroups.empty());
  EXPECT_TRUE(d.layerTable.empty());
  // Only the version of the first bytes stays, and the place of the damage.
  EXPECT_EQ(d.fileHeader.jwVer, 600);
  EXPECT_EQ(d.readStop.section, FileSection::kHeader);
  EXPECT_EQ(d.readStop.part, FilePart::kLayerNames);
  // Only an upper limit is checked: the reported place cannot lie behind the end of the shortened
  // file.
  EXPECT_LE(d.readStop.offset, 3000u);
  EXPECT_EQ(DocValues.CurFileName, u"before");
}

// ver 0 stands for a file that ends after head, with no version number at all.
struct CheckCase {
  const char* name;
  std::string head;
  int ver;
  FileRefusal refusal;
};

class FileCheckTest : public ::testing::TestWithParam<CheckCase> {};

// CheckFile takes a path, so the few bytes of the case go to a real file first. No header follows
// the version, which shows that the verdict needs nothing beyond signature and version.
TEST_P(FileCheckTest, SignatureAndVersion) {
  testing_support::JwwTempFolder dir;
  testing_support::ByteBuilder b;
  b.raw(GetParam().head);
  if (GetParam().ver) b.i32(GetParam().ver);
  ASSERT_TRUE(WriteFileBytes(dir.file("a.jww"), b.bytes()));
  const FileCheck check = JwwDocument::CheckFile(dir.file("a.jww"));
  EXPECT_EQ(check.refusal, GetParam().refusal);
  // The version and the supported range are checked for this refusal only; the other cases make no
  // demand on these fields. Both limits are inclusive, as the cases 220 and 700 are accepted while
  // 219 and 701 are not.
  if (check.refusal == FileRefusal::kUnsupportedVersion) {
    EXPECT_EQ(check.version, GetParam().ver);
    EXPECT_EQ(check.lowestVersion, 220);
    EXPECT_EQ(check.highestVersion, 700);
  }
  // AcceptsFile must agree with CheckFile: true exactly when there is no reason for refusal.
  EXPECT_EQ(JwwDocument::AcceptsFile(dir.file("a.jww")), GetParam().refusal == FileRefusal::kNone);
}

// The signature is eight characters long. JwsSignature pairs a wrong one with a supported version,
// so the signature alone decides. A file that stops right after a correct signature counts as
// kWrongSignature too, while one of zero bytes has its own answer, kEmpty.
INSTANTIATE_TEST_SUITE_P(Cases, FileCheckTest,
                         ::testing::Values(CheckCase{"v220", "JwwData.", 220, FileRefusal::kNone},
                                           CheckCase{"v700", "JwwData.", 700, FileRefusal::kNone},
                                           CheckCase{"v219", "JwwData.", 219, FileRefusal::kUnsupportedVersion},
                                           CheckCase{"v701", "JwwData.", 701, FileRefusal::kUnsupportedVersion},
                                           CheckCase{"JwsSignature", "JwsData.", 600, FileRefusal::kWrongSignature},
                                           CheckCase{"NoVersion", "JwwData.", 0, FileRefusal::kWrongSignature},
                                           CheckCase{"Empty", "", 0, FileRefusal::kEmpty}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AcceptsFile, MissingFile) {
  EXPECT_EQ(JwwDocument::CheckFile("/nonexistent/renvola/a.jww").refusal, FileRefusal::kMissing);
}

// The document is filled by a good read first; otherwise an empty result would prove nothing. Here
// even jwVer returns to 0, unlike after a damaged header, where the version already read stays.
TEST(ReadFile, MissingFileGivesAnEmptyDocument) {
  JwwDocument d;
  ASSERT_TRUE(d.ReadData(EmptyDrawing(600).bytes(), "x.jww"));
  EXPECT_FALSE(d.ReadFile("/nonexistent/renvola/a.jww"));
  EXPECT_TRUE(d.layerGroups.empty());
  EXPECT_EQ(d.fileHeader.jwVer, 0);
}

// Clear separates settings from content. The image folder, the two image switches and the extents
// survive, while the write options, the string form, the images and the header fields go back to
// their initial state.
TEST(Clear, KeepsWorkFolderSwitchesAndExtents) {
  JwwDocument d;
  d.boundImageFolder = "/tmp/w/";
  d.unpackBoundImages = d.readImageSection = true;
  d.extMaxX = 5;
  d.writeOptions = 32;
  d.readUtf16Strings = true;
  // The list and its count are separate members, so both are filled here and both must be reset.
  d.boundImages.push_back({u"a.bmp", 1, false});
  d.boundImagesN = 1;
  d.Clear();
  EXPECT_EQ(d.boundImageFolder, "/tmp/w/");
  EXPECT_TRUE(d.unpackBoundImages && d.readImageSection);
  EXPECT_EQ(d.extMaxX, 5);
  EXPECT_EQ(d.writeOptions, 0);
  EXPECT_FALSE(d.readUtf16Strings);
  EXPECT_EQ(d.boundImagesN, 0);
  EXPECT_TRUE(d.boundImages.empty());
  // The header returns to its initial values, not to plain zeros: scales to 1 and zoom view groups
  // to -1. These are the values HeaderFields expects for steps a version does not store.
  EXPECT_EQ(d.fileHeader.dPrtBairitsu, 1);
  EXPECT_EQ(d.fileHeader.nZoomJumpGLay[7], -1);
}

}  // namespace
}  // namespace renvola
