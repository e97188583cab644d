/*
 * Checks what JwcDocument::WriteFile puts on disk. Most tests read a built drawing, change some
 * fields, write it and then look at the raw bytes or read the result back. Unchanged values should
 * return as they were stored, while changed numbers are written in a short exact form inside
 * header blocks of fixed size. Other tests cover values that are replaced or limited on writing,
 * and the cases in which a write must report false.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <limits>

#include "jwc/jwc_document.h"
#include "jwc/jwc_header_text.h"
#include "jwc_fixtures.h"
#include "support/sjis.h"

namespace renvola {
namespace {

using namespace jwc_test;
using testing_support::BuildJwc;

// The text of header block `index` (0-3) of a written file, up to its zero byte.
std::string BlockText(const std::vector<std::uint8_t>& file, int index) {
  const char* block = reinterpret_cast<const char*>(file.data()) + index * 200;
  // The length is capped at the block size, so a block without a zero byte does not run on into
  // the next one.
  return std::string(block, strnlen(block, 200));
}

// A failed read is reported but does not stop the caller, since a function that returns a value
// cannot use gtest's ASSERT macros.
JwcDocument ReadJwc(const std::string& name, const std::vector<std::uint8_t>& bytes) {
  JwcDocument d;
  EXPECT_TRUE(d.ReadFile(WriteTemp(name, bytes)));
  return d;
}

TEST(JwcWrite, CanonicalDrawingIsRewrittenByteForByte) {
  for (bool words : {false, true}) {
    JwcFile s = RichJwc("5");
    // The two settings belong together: the reader takes the width of the scales from the "f" in
    // the id, so changing one alone would make it misread the rest of the file.
    if (words) s.jwID = "jw_cad(c)data.......", s.scalesAsWords = true;
    const auto bytes = BuildJwc(s);
    JwcDocument d = ReadJwc("canon.jwc", bytes);
    const std::string out = TempPath("canon_out.jwc");
    ASSERT_TRUE(d.WriteFile(out));
    EXPECT_EQ(FileBytes(out), bytes) << (words ? "16-bit scales" : "single scales");
  }
}

// Coordinates scaled by 420/518 on reading and back on writing may move by
// a unit in the last place of a single; everything else comes back exactly.
TEST(JwcWrite, ReadWriteReadKeepsTheScaledDocument) {
  JwcDocument a = ReadJwc("rt.jwc", BuildJwc(RichJwc()));
  const std::string out = TempPath("rt_out.jwc");
  ASSERT_TRUE(a.WriteFile(out));
  JwcDocument b;
  ASSERT_TRUE(b.ReadFile(out));
  EXPECT_EQ(b.fileHeader.comment1, a.fileHeader.comment1);
  EXPECT_EQ(b.fileHeader.hiHi, a.fileHeader.hiHi);
  EXPECT_EQ(b.fileHeader.sBufAdr2, a.fileHeader.sBufAdr2);
  EXPECT_EQ(b.fileHeader.dataUnit, a.fileHeader.dataUnit);
  // The loops below run to the counts of the first document but also index the second, so the
  // counts must agree first.
  ASSERT_EQ(b.lineRecordsN, a.lineRecordsN);
  ASSERT_EQ(b.arcRecordsN, a.arcRecordsN);
  ASSERT_EQ(b.textRecordsN, a.textRecordsN);
  ASSERT_EQ(b.pointRecordsN, a.pointRecordsN);
  for (int i = 0; i < a.lineRecordsN; ++i) {
    EXPECT_FLOAT_EQ(b.lineRecords[i].x2, a.lineRecords[i].x2);
    EXPECT_FLOAT_EQ(b.lineRecords[i].y2, a.lineRecords[i].y2);
    EXPECT_EQ(b.lineRecords[i].typ, a.lineRecords[i].typ);
    EXPECT_EQ(b.lineRecords[i].lay, a.lineRecords[i].lay);
  }
  for (int i = 0; i < a.arcRecordsN; ++i) {
    // EXPECT_FLOAT_EQ allows four units in the last place, enough for the scaling and its inverse.
    // The ratio and the angles do not pass through the data unit and are compared exactly.
    EXPECT_FLOAT_EQ(b.arcRecords[i].r, a.arcRecords[i].r);
    EXPECT_EQ(b.arcRecords[i].h, a.arcRecords[i].h);
    EXPECT_EQ(b.arcRecords[i].st, a.arcRecords[i].st);
    EXPECT_EQ(b.arcRecords[i].et, a.arcRecords[i].et);
    EXPECT_EQ(b.arcRecords[i].tt, a.arcRecords[i].tt);
  }
  for (int i = 0; i < a.textRecordsN; ++i) {
    EXPECT_EQ(b.textRecords[i].s, a.textRecords[i].s);
    EXPECT_FLOAT_EQ(b.textRecords[i].x2, a.textRecords[i].x2);
  }
  for (int i = 0; i < a.pointRecordsN; ++i) EXPECT_FLOAT_EQ(b.pointRecords[i].y, a.pointRecords[i].y);
  // The table has 101 slots, 0 to 100, and is written in full, whatever number of virtual points
  // the header gives.
  for (int i = 0; i < 101; ++i) EXPECT_FLOAT_EQ(b.virtualPointRecords[i].x, a.virtualPointRecords[i].x);
  for (int i = 0; i < 256; ++i) EXPECT_EQ(b.layerTable[i].name, a.layerTable[i].name);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(b.layerGroups[i].scale, a.layerGroups[i].scale);
}

// Real files hold 24 fields in block 4; they come back with their text forms.
TEST(JwcWrite, BlockFourWithTwentyFourFieldsKeepsAll) {
  JwcFile s = SmallJwc();
  // The 22nd field, -1, is flg25Dm; the 23rd and 24th, 14 and 0, go to flgExtra. The last must be
  // written again although it is zero.
  s.block4 = "6000:0000,6000:0003,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,36,-23.45,1.5,0,-1,14,0";
  JwcDocument d = ReadJwc("b4.jwc", BuildJwc(s));
  EXPECT_EQ(d.fileHeader.flg25Dm, -1);
  EXPECT_EQ(d.fileHeader.flgExtra[0], 14);
  EXPECT_EQ(d.fileHeader.flgExtra[1], 0);
  const std::string out = TempPath("b4_out.jwc");
  ASSERT_TRUE(d.WriteFile(out));
  EXPECT_EQ(BlockText(FileBytes(out), 3), "6000:0000,6000:0003,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,36,-23.45,1.5,0,-1,14,0");
}

TEST(JwcWrite, BlockFourWithTwentyTwoFieldsStaysAtTwentyTwo) {
  JwcDocument d = ReadJwc("b4s.jwc", BuildJwc(SmallJwc()));
  // Fields the block does not hold read as 0. The writer must remember that they were absent, or
  // the block would grow by ",0,0".
  EXPECT_EQ(d.fileHeader.flgExtra[0], 0);
  const std::string out = TempPath("b4s_out.jwc");
  ASSERT_TRUE(d.WriteFile(out));
  EXPECT_EQ(BlockText(FileBytes(out), 3), "6000:0000,6000:0003,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
}

TEST(JwcWrite, BlocksEndWithZeroSpacesAndLineFeed) {
  JwcDocument d = ReadJwc("pad.jwc", BuildJwc(SmallJwc()));
  // Control characters are taken out of texts and layer names on writing, but not out of comments.
  d.fileHeader.comment1 = u"あ\u0001x";  // comments are written as held
  const std::string out = TempPath("pad_out.jwc");
  ASSERT_TRUE(d.WriteFile(out));
  const auto bytes = FileBytes(out);
  // A block is 200 bytes long, and its last byte, at 199, is a line feed.
  for (int block = 0; block < 4; ++block) EXPECT_EQ(bytes[block * 200 + 199], '\n') << block;
  // The fields of the first block end before byte 104; spaces fill the rest up to the line feed.
  for (int i = 104; i < 199; ++i) EXPECT_EQ(bytes[i], ' ') << i;
  // The second block starts at byte 200. Its text is followed by one zero byte, then by spaces up
  // to byte 398 and the line feed at 399.
  const std::size_t textEnd = 200 + BlockText(bytes, 1).size();
  EXPECT_EQ(bytes[textEnd], 0);
  for (std::size_t i = textEnd + 1; i < 399; ++i) EXPECT_EQ(bytes[i], ' ') << i;
}

TEST(JwcWrite, ChangedRealsInTheShortestFormThatReadsBack) {
  JwcDocument d = ReadJwc("general.jwc", BuildJwc(SmallJwc()));
  // The single nearest 0.3 is 0.300000011920929 when written with 15 digits; "0.3" is enough to
  // read the same single back.
  d.fileHeader.mvDist = 0.3f;
  d.fileHeader.mtDist = 1e-6f;
  const std::string out = TempPath("general_out.jwc");
  ASSERT_TRUE(d.WriteFile(out));
  // The two changed numbers take new forms, while the fields after them keep the text they were
  // read with.
  EXPECT_EQ(BlockText(FileBytes(out), 2).substr(0, 13), "0.3,1E-6,3,15");
}

// Block 3 holds 19 reals: in the 15-digit form these would pass the 198
// bytes a block has; in the shortest exact form they fit.
TEST(JwcWrite, AwkwardRealsStayWithinTheBlockAndReadBackExactly) {
  JwcDocument d = ReadJwc("awk.jwc", BuildJwc(SmallJwc()));
  JwcHeader& h = d.fileHeader;
  // This list, the values below and the list read back are paired by index, so all three must keep
  // the same order.
  const std::vector<float*> reals = {&h.mvDist,      &h.mtDist,      &h.arLen,       &h.arAng,       &h.sOfsetXL,
                                     &h.sOfsetXM,    &h.sOfsetXR,    &h.sOfsetYD,    &h.sOfsetYM,    &h.sOfsetYT,
                                     &h.dlinDistB,   &h.dlinDist[0], &h.dlinDist[1], &h.dlinDist[2], &h.dlinDist[3],
                                     &h.dlinDist[4], &h.svScrnOX,    &h.svScrnOY,    &h.svScrnScl};
  const float awkward[] = {0.3f,  -0.7f, 1.1f, 123.456f, 1e-6f,   -2.2f,        3.3f,  0.1f,    99.99f, -1234.567f,
                           0.01f, 7.7f,  8.8f, -9.9f,    2.5e-7f, 0.123456789f, -0.3f, 1.7e10f, 4.4f};
  for (std::size_t i = 0; i < reals.size(); ++i) *reals[i] = awkward[i];
  const std::string out = TempPath("awk_out.jwc");
  ASSERT_TRUE(d.WriteFile(out));
  const auto bytes = FileBytes(out);
  const std::string text = BlockText(bytes, 2);
  // Of the 200 bytes, one goes to the zero byte after the text and one to the line feed, which
  // leaves 198.
  EXPECT_LE(text.size(), 198u);
  EXPECT_EQ(text.substr(0, 9), "0.3,-0.7,");
  EXPECT_EQ(bytes[599], '\n');
  // Longer numbers use up padding and must not lengthen the block, or the sections behind it would
  // move.
  EXPECT_EQ(bytes.size(), FileBytes(WriteTemp("awk_ref.jwc", BuildJwc(SmallJwc()))).size());

  JwcDocument back;
  ASSERT_TRUE(back.ReadFile(out));
  const JwcHeader& b = back.fileHeader;
  const std::vector<const float*> readBack = {
      &b.mvDist,      &b.mtDist,      &b.arLen,    &b.arAng,     &b.sOfsetXL,    &b.sOfsetXM,    &b.sOfsetXR,
      &b.sOfsetYD,    &b.sOfsetYM,    &b.sOfsetYT, &b.dlinDistB, &b.dlinDist[0], &b.dlinDist[1], &b.dlinDist[2],
      &b.dlinDist[3], &b.dlinDist[4], &b.svScrnOX, &b.svScrnOY,  &b.svScrnScl};
  // The comparison is exact: the short form has to give back the very same single, not just a
  // close one.
  for (std::size_t i = 0; i < readBack.size(); ++i) EXPECT_EQ(*readBack[i], awkward[i]) << i;
  EXPECT_EQ(b.mvKeta, h.mvKeta);
  EXPECT_EQ(back.lineRecordsN, 2);
}

TEST(JwcWrite, BlockThatCannotFitFailsAndLeavesNoFile) {
  JwcDocument d = ReadJwc("nofit.jwc", BuildJwc(SmallJwc()));
  // Fourteen reals of 14 characters each, with a comma after each, need 14 × 15 = 210 bytes, more
  // than the 198 a block has.
  for (float* r : {&d.fileHeader.mvDist, &d.fileHeader.mtDist, &d.fileHeader.arLen, &d.fileHeader.arAng,
                   &d.fileHeader.sOfsetXL, &d.fileHeader.sOfsetXM, &d.fileHeader.sOfsetXR, &d.fileHeader.sOfsetYD,
                   &d.fileHeader.sOfsetYM, &d.fileHeader.sOfsetYT, &d.fileHeader.dlinDistB, &d.fileHeader.svScrnOX,
                   &d.fileHeader.svScrnOY, &d.fileHeader.svScrnScl})
    *r = -1.17549435e-38f;  // "-1.1754944E-38" even at its shortest
  const std::string out = TempPath("nofit_out.jwc");
  EXPECT_FALSE(d.WriteFile(out));
  // A refused write must not leave a partial drawing behind at the target path.
  EXPECT_FALSE(std::filesystem::exists(out));
}

TEST(JwcWrite, PensAndLineTypesOfRealFilesAreKept) {
  JwcFile s = SmallJwc();
  // Types 11 to 18 are accepted as whole numbers, so 16 is kept although its low nibble is 0. For
  // the other values here the low nibble decides: 0x13 gives 3 and stays, while 0x20 gives 0 and
  // becomes 1. Pens 1 to 9 are kept and others become 1.
  s.lines = {{0, 0, 1, 1, 0x13, 8, 0},   // type 3 with a flag, pen 8: kept
             {0, 0, 1, 1, 19, 7, 0},     // 19 is 0x13 as well
             {0, 0, 1, 1, 10, 0, 0},     // no type 10, no pen 0: defaults
             {0, 0, 1, 1, 0x20, 10, 0},  // low nibble 0, pen above 9: defaults
             {0, 0, 1, 1, 11, 9, 0},     // types 11 to 18 are kept
             {0, 0, 1, 1, 16, 9, 0}};
  // 0x19 has low nibble 9 and stays. 0x1A has low nibble 10, so its type becomes 1, as does the
  // pen 255.
  s.arcs = {{0, 0, 1, 10000, 0, 0, 0, 0x19, 9, 0}, {0, 0, 1, 10000, 0, 0, 0, 0x1A, 255, 0}};
  s.tens = {{0, 0, 0, 6}, {0, 0, 0, 0}};
  s.typePen[0] = 0;
  s.typePen[4] = 9;
  // Pen 12 is out of range and becomes 1 in slot 5, while 9 in slot 4 is the highest pen kept.
  s.typePen[5] = 12;
  JwcDocument d = ReadJwc("pens.jwc", BuildJwc(s));
  const std::string out = TempPath("pens_out.jwc");
  ASSERT_TRUE(d.WriteFile(out));
  JwcDocument back;
  ASSERT_TRUE(back.ReadFile(out));
  EXPECT_EQ(back.lineRecords[0].typ, 0x13);
  EXPECT_EQ(back.lineRecords[0].col, 8);
  EXPECT_EQ(back.lineRecords[1].typ, 0x13);
  EXPECT_EQ(back.lineRecords[1].col, 7);
  EXPECT_EQ(back.lineRecords[2].typ, 1);
  EXPECT_EQ(back.lineRecords[2].col, 1);
  EXPECT_EQ(back.lineRecords[3].typ, 1);
  EXPECT_EQ(back.lineRecords[3].col, 1);
  EXPECT_EQ(back.lineRecords[4].typ, 11);
  EXPECT_EQ(back.lineRecords[5].typ, 16);
  EXPECT_EQ(back.arcRecords[0].typ, 0x19);
  EXPECT_EQ(back.arcRecords[0].col, 9);
  EXPECT_EQ(back.arcRecords[1].typ, 1);
  EXPECT_EQ(back.arcRecords[1].col, 1);
  EXPECT_EQ(back.pointRecords[0].col, 6);
  EXPECT_EQ(back.pointRecords[1].col, 1);
  EXPECT_EQ(back.textTypeTable[0].penNo, 0);  // slot 0 is no text type of the program: as read
  EXPECT_EQ(back.textTypeTable[4].penNo, 9);
  EXPECT_EQ(back.textTypeTable[5].penNo, 1);
  // The document itself keeps what it held.
  EXPECT_EQ(d.lineRecords[2].col, 0);
}

TEST(JwcWrite, BoundPictureTextLosesTempFolderAndControlCharactersGo) {
  JwcDocument d = ReadJwc("bm.jwc", BuildJwc(SmallJwc()));
  d.textRecords[0].s = u"^@BM%temp%a.bmp,10,10";
  d.layerTable[1].name = u"L\t1";
  d.layerGroups[2].name = u"\r\nG2";
  const std::string out = TempPath("bm_out.jwc");
  ASSERT_TRUE(d.WriteFile(out));
  // Unlike the pen defaults, this change is made in the document itself: after WriteFile the
  // caller's text and layer name are the shortened ones.
  EXPECT_EQ(d.textRecords[0].s, u"^@BMa.bmp,10,10");
  EXPECT_EQ(d.layerTable[1].name, u"L1");
  JwcDocument back;
  ASSERT_TRUE(back.ReadFile(out));
  EXPECT_EQ(back.textRecords[0].s, u"^@BMa.bmp,10,10");
  // The text left has 15 characters and a zero byte, so the end address is worked out from the
  // shortened string.
  EXPECT_EQ(back.fileHeader.sBufAdr2 - back.fileHeader.sBufAdr1, 16);
  EXPECT_EQ(back.layerTable[1].name, u"L1");
  EXPECT_EQ(back.layerGroups[2].name, u"G2");
}

// The texts' 16-bit offsets count from the segment of sBufAdr1; at 6000:0005
// the area may hold 65530 bytes.
TEST(JwcWrite, StringAreaBeyondSixteenBitOffsetsIsRefused) {
  JwcDocument d;
  d.fileHeader.jwID = u"jw_cad(c)data.......  f";
  d.fileHeader.sBufAdr1 = 0x60005;
  // The record count and the vector are separate and are set together here, as no read has filled
  // them.
  d.textRecordsN = 2;
  d.textRecords.resize(2);
  // The first text takes 65526 + 1 bytes and the second 2 + 1, together 65530. Starting at offset
  // 5, the area ends at 65535, the last value 16 bits can hold.
  d.textRecords[0].s = std::u16string(65526, u'A');
  d.textRecords[1].s = u"あ";  // two bytes and a zero: the area ends at offset 65535
  const std::string fits = TempPath("area_fits.jwc");
  ASSERT_TRUE(d.WriteFile(fits));
  JwcDocument back;
  ASSERT_TRUE(back.ReadFile(fits));
  EXPECT_EQ(back.fileHeader.sBufAdr2, 0x60005 + 65530);
  EXPECT_EQ(back.textRecords[0].s.size(), 65526u);
  EXPECT_EQ(back.textRecords[1].s, u"あ");

  // One more character makes 65531 bytes and an end offset of 65536, so the write must be refused.
  d.textRecords[1].s = u"あA";
  const std::string tooLarge = TempPath("area_too_large.jwc");
  EXPECT_FALSE(d.WriteFile(tooLarge));
  EXPECT_FALSE(std::filesystem::exists(tooLarge));
}

// Read as it stands, such a file is written back as it stands; a new text
// would need the end address written with a five-digit segment.
TEST(JwcWrite, AreaStartWhoseSegmentNeedsFiveDigitsIsRefusedOnceATextChanges) {
  JwcFile s = SmallJwc();
  s.block4 = "FFFF:FFFF,FFFF:FFFF,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";
  // With no texts and no string bytes the area is empty, which agrees with its equal start and end
  // addresses.
  s.heldTexts.clear();
  s.area.clear();
  // A pen outside 1 to 9 would be replaced on writing, and the comparison of all bytes below would
  // fail for a reason unrelated to the address.
  s.typePen.fill(1);  // text types with pens the drawing program takes
  const auto bytes = BuildJwc(s);
  JwcDocument d = ReadJwc("seg5.jwc", bytes);
  EXPECT_EQ(d.fileHeader.sBufAdr1, 0xFFFF * 16 + 0xFFFF);
  const std::string out = TempPath("seg5_out.jwc");
  ASSERT_TRUE(d.WriteFile(out));
  EXPECT_EQ(FileBytes(out), bytes);
  d.textRecordsN = 1;
  d.textRecords.resize(1);
  d.textRecords[0].s = u"A";
  // "A" and its zero byte move the end to 0x10FFEF + 2 = 0x10FFF1. Even from segment FFFF that is
  // offset 0x10001, too large for four hex digits.
  EXPECT_FALSE(d.WriteFile(TempPath("seg5_text.jwc")));
}

// An angle read as 2^31 - 1 sixty-five-thousandths becomes the single
// 32768, whose stored form would no longer fit 32 bits: it is kept at the
// largest value the field holds, like any value beyond a field's range.
TEST(JwcWrite, ArcValuesBeyondTheirFieldsAreHeldAtTheFieldLimits) {
  JwcFile s = SmallJwc();
  s.arcs = {{0, 0, 1, 65535, 0x7FFFFFFF, -0x7FFFFFFF - 1, 0, 1, 1, 0}};
  JwcDocument d = ReadJwc("limits.jwc", BuildJwc(s));
  // Stored angles are divided by 65536. 0x7FFFFFFF / 65536 lies just below 32768, and the nearest
  // single is 32768 itself.
  EXPECT_EQ(d.arcRecords[0].st, 32768.0f);
  d.arcRecords[0].h = -1;
  // Converting a NaN to an integer is undefined in C++, so the writer has to treat it separately;
  // it is stored as 0.
  d.arcRecords[0].tt = std::numeric_limits<float>::quiet_NaN();
  const std::string out = TempPath("limits_out.jwc");
  ASSERT_TRUE(d.WriteFile(out));
  JwcDocument back;
  ASSERT_TRUE(back.ReadFile(out));
  // A negative ratio is held at 0, the lower limit of its field.
  EXPECT_EQ(back.arcRecords[0].h, 0);
  EXPECT_FLOAT_EQ(back.arcRecords[0].st, 32768.0f);
  // The lowest 32-bit value is exactly -32768 × 65536, so this angle needs no limiting and returns
  // unchanged.
  EXPECT_EQ(back.arcRecords[0].et, -32768.0f);
  EXPECT_EQ(back.arcRecords[0].tt, 0);
}

TEST(JwcWrite, FailedFileCreationReportsFalse) {
  JwcDocument d = ReadJwc("nodir.jwc", BuildJwc(SmallJwc()));
  // The parent folder does not exist, and WriteFile reports this by returning false; it does not
  // create the folder.
  EXPECT_FALSE(d.WriteFile(TempPath("no_such_folder") + "/x.jwc"));
}

}  // namespace
}  // namespace renvola
