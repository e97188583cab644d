/*
 * Checks what JwcDocument::ReadFile makes of a JWC drawing: header numbers, tables, elements,
 * texts and names. The tests alter a fixture, build its bytes, write them to a temporary file and
 * look at the document read from it. Stored lengths are multiplied by the header's dataUnit, and
 * texts are found through segment and offset addresses into a string area. Besides plain drawings
 * there are files with 16-bit scales, a zero width, addresses outside the string area and control
 * characters, as well as the test of the drawing id that AcceptsFile makes.
 */
#include <gtest/gtest.h>

#include "jwc/jwc_document.h"
#include "jwc_fixtures.h"
#include "jww/document_values.h"
#include "support/sjis.h"

namespace renvola {
namespace {

using namespace jwc_test;

// The data unit is the paper width in millimetres divided by the drawing width: 420 / 518 for
// paper size 3. A stored length of 259 thus reads as 210.
constexpr float kA3Unit = 420.0f / 518.0f;

TEST(JwcRead, RichDrawingHeader) {
  // DocValues is global and a read fills it, so values left by an earlier read could otherwise
  // satisfy the checks at the end of this test.
  ResetDocValues();
  const std::string path = WriteTemp("rich.jwc", testing_support::BuildJwc(RichJwc()));
  EXPECT_TRUE(JwcDocument::AcceptsFile(path));
  JwcDocument d;
  ASSERT_TRUE(d.ReadFile(path));
  const JwcHeader& h = d.fileHeader;
  EXPECT_EQ(h.jwID, u"jw_cad(c)data.......  f");
  EXPECT_TRUE(h.scaleF);
  EXPECT_EQ(h.comment1, u"テスト図面");
  EXPECT_EQ(h.lineCount, 2);
  EXPECT_EQ(h.arcCount, 3);
  EXPECT_EQ(h.textCount, 2);
  EXPECT_EQ(h.pointCount, 2);
  EXPECT_EQ(h.virtualPointCount, 3);
  EXPECT_EQ(h.curMpcol, 5);
  EXPECT_FLOAT_EQ(h.wLayScale, 100);
  EXPECT_EQ(h.psize, 3);
  EXPECT_FLOAT_EQ(h.plotOrgY, -20);
  EXPECT_EQ(h.drawtime, 1234);
  EXPECT_EQ(h.penWidth[5], 6);
  EXPECT_FLOAT_EQ(h.gridScale, 0.25f);
  EXPECT_EQ(h.drawWidth, 518);
  EXPECT_EQ(h.flgPthin, 1);
  EXPECT_FLOAT_EQ(h.arAng, 15);
  EXPECT_EQ(h.mvKeta, 3);
  EXPECT_FLOAT_EQ(h.sOfsetYT, 3);
  EXPECT_EQ(h.sOrgYm, 2);
  EXPECT_FLOAT_EQ(h.dlinDist[4], 250);
  EXPECT_FLOAT_EQ(h.svScrnScl, 0.75f);
  EXPECT_EQ(h.sBufAdr1, 0x60000);
  // The area is ten bytes long: six Shift-JIS bytes for the three kana and two for "AB", each
  // string followed by a zero byte.
  EXPECT_EQ(h.sBufAdr2, 0x6000A);
  EXPECT_FLOAT_EQ(h.subZm1Y, 4);
  EXPECT_FLOAT_EQ(h.hiHi, -23.5f);
  EXPECT_EQ(h.flg25Dm, -1);
  EXPECT_EQ(h.flgExtra[0], 14);
  EXPECT_FLOAT_EQ(h.dataUnit, kA3Unit);

  EXPECT_EQ(DocValues.CurFileName, Utf8ToStr(path));
  // The memo joins the two comments of the header with a full-width space.
  EXPECT_EQ(DocValues.CurMemo, u"テスト図面　memo2");
  EXPECT_EQ(DocValues.CurPrtScale, 1.0);
}

TEST(JwcRead, RichDrawingTablesAndElements) {
  const std::string path = WriteTemp("rich.jwc", testing_support::BuildJwc(RichJwc()));
  JwcDocument d;
  ASSERT_TRUE(d.ReadFile(path));

  // Slot 0 is scaled like the others, although it is not counted as an element.
  EXPECT_FLOAT_EQ(d.virtualPointRecords[0].x, 99 * kA3Unit);
  EXPECT_FLOAT_EQ(d.virtualPointRecords[2].x, -5.5f * kA3Unit);
  EXPECT_FLOAT_EQ(d.virtualPointRecords[3].y, 420);
  EXPECT_EQ(d.virtualPointRecords[2].lay, 0x37);
  EXPECT_EQ(d.textTypeTable[10].penNo, 5);
  EXPECT_EQ(d.textTypeTable[2].width, 25);
  EXPECT_EQ(d.textTypeTable[5].dist, 10);
  EXPECT_EQ(d.textTypeTable[11].height, 0);     // slot 11 is not stored
  EXPECT_FLOAT_EQ(d.layerGroups[1].scale, 50);  // group scales are not scaled
  EXPECT_FLOAT_EQ(d.layerGroups[15].scale, 1600);
  EXPECT_EQ(d.layerGroups[14].w_lay, 14);
  EXPECT_EQ(d.layerGroups[5].dispF, 2);
  EXPECT_EQ(d.layerTable[7].dispF, 3);

  // The counts are asserted before the records are indexed, so a short read ends the test instead
  // of reaching past the vector.
  ASSERT_EQ(d.lineRecordsN, 2);
  EXPECT_FLOAT_EQ(d.lineRecords[0].x2, 100 * kA3Unit);
  EXPECT_FLOAT_EQ(d.lineRecords[1].x2, 210);
  EXPECT_FLOAT_EQ(d.lineRecords[1].y2, -420);
  EXPECT_EQ(d.lineRecords[0].flg3, 3);
  EXPECT_EQ(d.lineRecords[1].typ, 0x13);
  EXPECT_EQ(d.lineRecords[1].col, 8);

  ASSERT_EQ(d.arcRecordsN, 3);
  // The radius is a length and takes the data unit, 25 × 420/518 or about 20.27. The ratio h and
  // the angles st, et and tt are compared without that factor.
  EXPECT_FLOAT_EQ(d.arcRecords[0].r, 25 * kA3Unit);
  EXPECT_FLOAT_EQ(d.arcRecords[0].h, 1.0f);
  EXPECT_FLOAT_EQ(d.arcRecords[0].st, 30);
  EXPECT_FLOAT_EQ(d.arcRecords[0].et, 350.5f);
  EXPECT_FLOAT_EQ(d.arcRecords[0].tt, -15.25f);
  EXPECT_FLOAT_EQ(d.arcRecords[1].h, 0.5f);
  EXPECT_FLOAT_EQ(d.arcRecords[1].et, 360);
  EXPECT_FLOAT_EQ(d.arcRecords[1].tt, 45);
  EXPECT_EQ(d.arcRecords[1].flg3, 6);
  EXPECT_FLOAT_EQ(d.arcRecords[2].h, 0.0001f);
  EXPECT_FLOAT_EQ(d.arcRecords[2].st, -90);
  EXPECT_EQ(d.arcRecords[2].lay, 0xF0);

  ASSERT_EQ(d.textRecordsN, 2);
  EXPECT_EQ(d.textRecords[0].s, u"あいう");
  EXPECT_EQ(d.textRecords[0].p, 0x60000);
  EXPECT_EQ(d.textRecords[0].no, 3);
  EXPECT_EQ(d.textRecords[0].flg1, 32);
  EXPECT_FLOAT_EQ(d.textRecords[0].x2, 30 * kA3Unit);
  EXPECT_EQ(d.textRecords[1].s, u"AB");

  ASSERT_EQ(d.pointRecordsN, 2);
  EXPECT_FLOAT_EQ(d.pointRecords[1].y, 4.5f * kA3Unit);
  EXPECT_EQ(d.pointRecords[1].col, 9);
  EXPECT_EQ(d.pointRecords[1].flg2, 2);

  EXPECT_EQ(d.layerTable[0x37].name, u"壁");
  EXPECT_EQ(d.layerTable[0].name, u"layer0");
  EXPECT_EQ(d.layerGroups[3].name, u"通り芯");
  // Sixteen characters fill the 16-byte name field and leave no room for a zero byte, so the
  // reader must stop at the end of the field.
  EXPECT_EQ(d.layerGroups[15].name, u"0123456789ABCDEF");
}

TEST(JwcRead, ScalesAsSixteenBitIntegers) {
  JwcFile s = SmallJwc();
  s.jwID = "jw_cad(c)data.......";  // no "f" at character 22
  s.scalesAsWords = true;
  // Each group gets a different value, so a scale read from the wrong place shows up: group 3 has
  // 3 × 1000 + 1 = 3001.
  for (int g = 0; g < 16; ++g) s.scales[g] = static_cast<float>(g * 1000 + 1);
  // The largest 16-bit value shows that the words are read as unsigned; as a signed number it
  // would come out as -1.
  s.scales[15] = 65535;
  JwcDocument d;
  ASSERT_TRUE(d.ReadFile(WriteTemp("words.jwc", testing_support::BuildJwc(s))));
  EXPECT_FALSE(d.fileHeader.scaleF);
  EXPECT_FLOAT_EQ(d.layerGroups[3].scale, 3001);
  EXPECT_FLOAT_EQ(d.layerGroups[15].scale, 65535);
  // Everything after the scales sits 32 bytes earlier than with singles.
  EXPECT_EQ(d.lineRecordsN, 2);
  // Sixteen scales of two bytes instead of four account for the 32 bytes. A reader that took the
  // wrong width would look for the texts and names in the wrong place.
  EXPECT_EQ(d.textRecords[0].s, u"AB");
  EXPECT_EQ(d.layerGroups[1].name, u"G1");
}

TEST(JwcRead, ZeroDrawWidthMeansFiveHundredEighteen) {
  JwcFile s = SmallJwc();
  s.block2Tail = "1,1,1,1,1,0,4,2,1,0,0,5,10,0,0,0,0,0,0,0,5,5,0,0,0,0,0";  // psize 4 (297 mm), width 0
  JwcDocument d;
  ASSERT_TRUE(d.ReadFile(WriteTemp("w0.jwc", testing_support::BuildJwc(s))));
  // The header holds the substituted 518, not the stored 0, and the unit is worked out from it.
  // Dividing by the stored width would give no finite unit.
  EXPECT_EQ(d.fileHeader.drawWidth, 518);
  EXPECT_FLOAT_EQ(d.fileHeader.dataUnit, 297.0f / 518.0f);
}

TEST(JwcRead, TextAddressIsSegmentTimesSixteenPlusOffset) {
  JwcFile s = SmallJwc();
  // Different segment and offset pairs can name the same address: 5FFF:0010 is 0x5FFF0 + 0x10 =
  // 0x60000, the same as 6000:0000.
  s.block4 = "5FFF:0010,6000:0006,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";  // area 0x60000..0x60006
  // "AB" and its zero byte take offsets 0 to 2, so "CD" begins at offset 3, address 0x60003.
  s.area = std::string("AB") + '\0' + "CD" + '\0';
  // 0x5FFE × 16 + 0x23 and 0x6000 × 16 + 3 both address "CD".
  s.heldTexts = {{0, 0, 1, 1, 0x23, 0x5FFE, 1, 0}, {0, 0, 1, 1, 3, 0x6000, 1, 0}};
  JwcDocument d;
  ASSERT_TRUE(d.ReadFile(WriteTemp("seg.jwc", testing_support::BuildJwc(s))));
  EXPECT_EQ(d.fileHeader.sBufAdr1, 0x60000);
  EXPECT_EQ(d.textRecords[0].s, u"CD");
  EXPECT_EQ(d.textRecords[1].s, u"CD");
}

TEST(JwcRead, TextAddressOutsideTheAreaGivesEmptyText) {
  JwcFile s = SmallJwc();
  // The area runs from 0x60000 up to, but not including, 0x60003. FFFF:FFFF comes to 0x10FFEF, and
  // 5FFF:0000 to 0x5FFF0, sixteen bytes before the start.
  s.heldTexts = {{0, 0, 1, 1, 0, kSeg, 1, 0},         // inside: "AB"
                 {0, 0, 1, 1, 3, kSeg, 1, 0},         // one past the area's end
                 {0, 0, 1, 1, 0xFFFF, 0xFFFF, 1, 0},  // far beyond
                 {0, 0, 1, 1, 0, 0x5FFF, 1, 0}};      // before the area
  JwcDocument d;
  ASSERT_TRUE(d.ReadFile(WriteTemp("outside.jwc", testing_support::BuildJwc(s))));
  ASSERT_EQ(d.textRecordsN, 4);
  EXPECT_EQ(d.textRecords[0].s, u"AB");
  EXPECT_EQ(d.textRecords[1].s, u"");
  EXPECT_EQ(d.textRecords[2].s, u"");
  EXPECT_EQ(d.textRecords[3].s, u"");
  // A bad address costs only its own text: the read succeeds and the points are still there.
  EXPECT_EQ(d.pointRecordsN, 2);
}

TEST(JwcRead, ControlCharactersLeaveTextsAndNames) {
  JwcFile s = SmallJwc();
  // The end address counts the bytes as stored, the tab and the zero byte included, which makes
  // four, although the text read has two characters.
  s.block4 = "6000:0000,6000:0004,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";
  s.area = std::string("A\tB") + '\0';
  s.layerNames[1] = "L\r\n1";
  JwcDocument d;
  ASSERT_TRUE(d.ReadFile(WriteTemp("ctrl.jwc", testing_support::BuildJwc(s))));
  EXPECT_EQ(d.textRecords[0].s, u"AB");
  EXPECT_EQ(d.layerTable[1].name, u"L1");
}

TEST(JwcRead, FileCheckWantsTheDrawingId) {
  EXPECT_FALSE(JwcDocument::AcceptsFile(TempPath("missing.jwc")));
  JwcFile s = SmallJwc();
  // The id must match beyond the common "jw_cad(c)": here "sym" stands where a drawing has "data".
  s.jwID = "jw_cad(c)sym........";
  EXPECT_FALSE(JwcDocument::AcceptsFile(WriteTemp("sym.jwc", testing_support::BuildJwc(s))));
  // The three bytes agree with the start of the id, but a file shorter than the id must still be
  // turned down.
  EXPECT_FALSE(JwcDocument::AcceptsFile(WriteTemp("short.jwc", {'j', 'w', '_'})));
  EXPECT_TRUE(JwcDocument::AcceptsFile(WriteTemp("ok.jwc", testing_support::BuildJwc(SmallJwc()))));
}

}  // namespace
}  // namespace renvola
