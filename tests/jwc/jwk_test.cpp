/*
 * Checks reading and writing of .jwk symbol files through JwkDocument. The read tests pack a
 * described symbol into bytes, store it as a temporary file and compare what ReadFile delivers.
 * The write tests compare WriteFile's output byte for byte or read it back into a second document,
 * so that values still held by the first can't hide a loss. DocValues lives outside the documents,
 * so the test that checks it resets it first.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>

#include "jwc/jwk_document.h"
#include "jwc_fixtures.h"
#include "jww/document_values.h"
#include "support/sjis.h"

namespace renvola {
namespace {

using namespace jwc_test;
using testing_support::BuildJwk;

TEST(JwkRead, SymbolWithTwoTextsAndZeroScale) {
  ResetDocValues();
  const std::string path = WriteTemp("two.jwk", BuildJwk(TwoTextJwk()));
  EXPECT_TRUE(JwkDocument::AcceptsFile(path));
  JwkDocument d;
  ASSERT_TRUE(d.ReadFile(path));
  EXPECT_EQ(d.fileHeader.jwID, u"jw_cad(c)sym........");
  EXPECT_FLOAT_EQ(d.fileHeader.org_x, 1.5f);
  EXPECT_FLOAT_EQ(d.fileHeader.org_y, -2);
  EXPECT_FLOAT_EQ(d.fileHeader.dispScale, 1);
  // The text area counts Shift-JIS bytes and a closing NUL per text: 6 + 1 for the three kana and
  // 2 + 1 for AB make 10, so AB starts at byte 7.
  EXPECT_EQ(d.fileHeader.strSpace, 10);
  EXPECT_EQ(d.fileHeader.scale, 1.0f);  // a stored 0 reads as 1
  ASSERT_EQ(d.lineRecordsN, 1);
  ASSERT_EQ(d.arcRecordsN, 1);
  ASSERT_EQ(d.pointRecordsN, 1);
  ASSERT_EQ(d.textRecordsN, 2);
  EXPECT_FLOAT_EQ(d.lineRecords[0].x2, 10);  // symbols are unscaled
  EXPECT_FLOAT_EQ(d.arcRecords[0].et, 180);
  EXPECT_EQ(d.pointRecords[0].col, 3);
  EXPECT_EQ(d.textRecords[0].s, u"あいう");
  EXPECT_EQ(d.textRecords[1].s, u"AB");
  EXPECT_EQ(d.textRecords[1].no, 2);
  EXPECT_EQ(d.textRecords[1].lay, 0x04);
  EXPECT_EQ(DocValues.CurFileName, Utf8ToStr(path));
  EXPECT_EQ(DocValues.CurMemo, u"sym");
}

TEST(JwkRead, ScalesOfAlmostZeroOrBelowReadAsOne) {
  for (const char* scale : {"0", "1e-14", "-3", "1e-15"}) {
    JwkFile s = TwoTextJwk();
    s.block2Tail = std::string("1.5,-2,1,10,") + scale;
    JwkDocument d;
    ASSERT_TRUE(d.ReadFile(WriteTemp("scale.jwk", BuildJwk(s))));
    EXPECT_EQ(d.fileHeader.scale, 1.0f) << scale;
  }
  // 1e-14 still counts as zero while 2e-14 is kept, so the border lies between these two.
  JwkFile s = TwoTextJwk();
  s.block2Tail = "1.5,-2,1,10,2e-14";
  JwkDocument d;
  ASSERT_TRUE(d.ReadFile(WriteTemp("scale.jwk", BuildJwk(s))));
  EXPECT_FLOAT_EQ(d.fileHeader.scale, 2e-14f);
}

// The file stores no text types, so the table holds start-up values after reading: width 20 is 2
// mm, width 100 is 10 mm. Entries 0 and 11 stay zero, and Release clears the table.
TEST(JwkRead, StartUpTextTypesInTenthsOfMillimetres) {
  JwkDocument d;
  ASSERT_TRUE(d.ReadFile(WriteTemp("types.jwk", BuildJwk(TwoTextJwk()))));
  EXPECT_EQ(d.textTypeTable[0].height, 0);
  EXPECT_EQ(d.textTypeTable[1].penNo, 1);
  EXPECT_EQ(d.textTypeTable[1].width, 20);
  EXPECT_EQ(d.textTypeTable[1].height, 20);
  EXPECT_EQ(d.textTypeTable[1].dist, 0);
  EXPECT_EQ(d.textTypeTable[2].dist, 5);
  EXPECT_EQ(d.textTypeTable[10].penNo, 5);
  EXPECT_EQ(d.textTypeTable[10].width, 100);
  EXPECT_EQ(d.textTypeTable[10].dist, 10);
  EXPECT_EQ(d.textTypeTable[11].width, 0);
  d.Release();
  EXPECT_EQ(d.textTypeTable[1].width, 0);
}

TEST(JwkRead, OnlyTheLowHalfOfAnOffsetCountsAndOutsideGivesEmpty) {
  JwkFile s = TwoTextJwk();
  s.heldTexts = {{0, 0, 1, 1, 7, 0x6000, 1, 0},  // high half ignored: "AB"
                 {0, 0, 1, 1, 10, 0, 1, 0},      // the area's end
                 {0, 0, 1, 1, 0xFFFF, 0, 1, 0}};
  JwkDocument d;
  ASSERT_TRUE(d.ReadFile(WriteTemp("ofs.jwk", BuildJwk(s))));
  ASSERT_EQ(d.textRecordsN, 3);
  EXPECT_EQ(d.textRecords[0].s, u"AB");
  EXPECT_EQ(d.textRecords[1].s, u"");
  EXPECT_EQ(d.textRecords[2].s, u"");
}

TEST(JwkRead, FileCheckWantsTheSymbolId) {
  // The content decides, not the extension: a drawing named .jwk is refused.
  EXPECT_FALSE(JwkDocument::AcceptsFile(WriteTemp("drawing.jwk", testing_support::BuildJwc(SmallJwc()))));
  EXPECT_FALSE(JwkDocument::AcceptsFile(TempPath("missing.jwk")));
}

// The scale stored as 0 reads as 1 and is written back as the 0 it was.
TEST(JwkWrite, RewriteGivesBackTheFile) {
  JwkDocument d;
  const auto bytes = BuildJwk(TwoTextJwk());
  ASSERT_TRUE(d.ReadFile(WriteTemp("rw.jwk", bytes)));
  EXPECT_EQ(d.fileHeader.scale, 1.0f);
  const std::string out = TempPath("rw_out.jwk");
  ASSERT_TRUE(d.WriteFile(out));
  EXPECT_EQ(FileBytes(out), bytes);  // no text types are stored
}

TEST(JwkWrite, OffsetsRunOverTheTextsAsThirtyTwoBitValues) {
  JwkDocument d;
  d.fileHeader.jwID = u"jw_cad(c)sym........";
  d.textRecordsN = 2;
  d.textRecords.resize(2);
  d.textRecords[0].s = u"AB";
  d.textRecords[1].s = u"";
  const std::string out = TempPath("ofs_out.jwk");
  ASSERT_TRUE(d.WriteFile(out));
  EXPECT_EQ(d.fileHeader.strSpace, 4);
  const auto bytes = FileBytes(out);
  // 400 bytes come before the records, then two text records of 24 bytes and 4 bytes of texts.
  // With no lines, arcs or points the text records start right at 400, each with its offset at
  // byte 16.
  ASSERT_EQ(bytes.size(), 400u + 2 * 24 + 4);
  std::uint32_t first, second;
  std::memcpy(&first, &bytes[400 + 16], 4);
  std::memcpy(&second, &bytes[424 + 16], 4);
  EXPECT_EQ(first, 0u);
  EXPECT_EQ(second, 3u);
  EXPECT_EQ(std::string(bytes.end() - 4, bytes.end()), std::string("AB\0\0", 4));

  // A text may end beyond 65535 bytes, but none may start there: readers take
  // only the low 16 bits of an offset. Such a symbol is refused, no file left.
  d.textRecords[0].s = std::u16string(70000, u'A');
  d.textRecords[1].s = u"B";
  // The earlier write left a file here, which would make the check for a leftover file fail.
  std::remove(out.c_str());
  EXPECT_FALSE(d.WriteFile(out));
  EXPECT_FALSE(std::filesystem::exists(out));
  d.textRecords[0].s = std::u16string(65534, u'A');  // the second text starts at 65535
  ASSERT_TRUE(d.WriteFile(out));
  JwkDocument back;
  ASSERT_TRUE(back.ReadFile(out));
  EXPECT_EQ(back.textRecords[1].s, u"B");
  EXPECT_EQ(back.textRecords[0].s.size(), 65534u);
}

TEST(JwkWrite, ChecksPensAndLineTypesAndNormalisesTexts) {
  JwkFile s = TwoTextJwk();
  // Type 0x13 with pen 8 is kept; type 10 and pen 0 are invalid and fall back to 1, as does the
  // point's pen 0.
  s.lines = {{0, 0, 1, 1, 0x13, 8, 0}, {0, 0, 1, 1, 10, 0, 0}};
  s.tens = {{0, 0, 0, 0}};
  JwkDocument d;
  ASSERT_TRUE(d.ReadFile(WriteTemp("chk.jwk", BuildJwk(s))));
  // Writing drops %temp% and the control character, leaving 9 bytes and a NUL; with the 3 bytes of
  // AB that gives the 13 checked below.
  d.textRecords[0].s = u"^@BM%temp%b.png\u0007";
  const std::string out = TempPath("chk_out.jwk");
  ASSERT_TRUE(d.WriteFile(out));
  JwkDocument back;
  ASSERT_TRUE(back.ReadFile(out));
  EXPECT_EQ(back.lineRecords[0].typ, 0x13);
  EXPECT_EQ(back.lineRecords[0].col, 8);
  EXPECT_EQ(back.lineRecords[1].typ, 1);
  EXPECT_EQ(back.lineRecords[1].col, 1);
  EXPECT_EQ(back.pointRecords[0].col, 1);
  EXPECT_EQ(back.textRecords[0].s, u"^@BMb.png");
  EXPECT_EQ(back.textRecords[1].s, u"AB");
  EXPECT_EQ(back.fileHeader.strSpace, 10 + 3);
}

TEST(JwkWrite, FailedFileCreationReportsFalse) {
  JwkDocument d;
  EXPECT_FALSE(d.WriteFile(TempPath("no_such_folder") + "/x.jwk"));
}

}  // namespace
}  // namespace renvola
