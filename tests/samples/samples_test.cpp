// The sample drawings of samples/ read back complete with what
// tools/make-samples put into them.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "jwc/jwc_document.h"
#include "jwc/jwk_document.h"
#include "jww/jws_document.h"
#include "jww/jww_document.h"
#include "support/file_io.h"

namespace renvola {
namespace {

// Rooted at the RENVOLA_SOURCE_DIR macro, so the samples are found whatever the working directory
// of the test run.
std::string Sample(const char* name) { return std::string(RENVOLA_SOURCE_DIR) + "/samples/" + name; }

// Looks at the first n1 entries of drawOrder only. The index is not checked, so n1 must not exceed
// its size.
int KindCount(const JwwEntities& d, std::int32_t n1, int kind) {
  int n = 0;
  for (std::int32_t i = 0; i < n1; ++i) n += d.drawOrder[static_cast<std::size_t>(i)].kind == kind ? 1 : 0;
  return n;
}

TEST(Samples, PlanJwwReadsCompleteWithEveryKindNestedBlocksAndTheBoundPicture) {
  const std::filesystem::path work = std::filesystem::temp_directory_path() / "renvola_samples_test";
  // Accepts a folder that is already there. A failed ASSERT returns before the remove_all at the
  // end, so an earlier run can leave one behind.
  std::filesystem::create_directories(work);
  JwwDocument d;
  // Set before ReadFile together with the two switches below. The trailing slash makes it a folder
  // prefix, and logo.png is later looked for directly under work.
  d.boundImageFolder = work.string() + "/";
  d.unpackBoundImages = d.readImageSection = true;
  ASSERT_TRUE(JwwDocument::AcceptsFile(Sample("plan.jww")));
  ASSERT_TRUE(d.ReadFile(Sample("plan.jww")));

  EXPECT_EQ(d.fileHeader.jwVer, 700);
  EXPECT_EQ(d.layerGroups[0].aStrGLayName, u"1階平面図");
  EXPECT_EQ(d.layerGroups[0].adScale, 100);
  EXPECT_EQ(d.layerGroups[1].adScale, 200);
  EXPECT_EQ(d.layerGroups[2].adScale, 20);
  // The layer table is flat with 16 layers to a group: 1 * 16 + 2 = 18 is layer 2 of group 1.
  EXPECT_EQ(d.layerTable[1 * 16 + 2].aStrLayName, u"植栽");
  // Relies on the kind constants being consecutive from kJwwLine to kJwwBlockInsert. The kind is
  // printed on failure because the count alone would not tell which one is absent.
  for (int kind = kJwwLine; kind <= kJwwBlockInsert; ++kind) EXPECT_GT(KindCount(d, d.fileHeader.n1, kind), 0) << kind;
  // The seven record arrays together must account for exactly the n1 entities of the header, so a
  // record dropped or read twice shows here.
  EXPECT_EQ(d.lineRecordsN + d.arcRecordsN + d.pointRecordsN + d.textRecordsN + d.dimensionRecordsN + d.solidRecordsN +
                d.blockInsertRecordsN,
            d.fileHeader.n1);

  // One record of each variety is enough. The flags share a single check, so a failure does not
  // tell which variety was not found.
  bool marker = false, temporary = false, vertical = false, ellipse = false, sxf = false;
  for (std::int32_t i = 0; i < d.pointRecordsN; ++i) {
    marker |= d.pointRecords[i].att.nPenStyle == 100 && d.pointRecords[i].nCode != 0;
    temporary |= d.pointRecords[i].bKariten != 0;
  }
  for (std::int32_t i = 0; i < d.textRecordsN; ++i) vertical |= (d.textRecords[i].att.sFlg & 32) != 0;
  // An exact comparison works here because 1.0 has an exact binary form; any other ratio counts as
  // an ellipse.
  for (std::int32_t i = 0; i < d.arcRecordsN; ++i) ellipse |= d.arcRecords[i].dHenpeiRitsu != 1.0;
  for (std::int32_t i = 0; i < d.dimensionRecordsN; ++i) sxf |= d.dimensionRecords[i].bSxfMode != 0;
  EXPECT_TRUE(marker && temporary && vertical && ellipse && sxf);

  // Seven definitions, all placed; the planting strip places trees, the basin a tap.
  EXPECT_EQ(d.blockDefsN, 7);
  EXPECT_EQ(d.placedBlockDefs, 7);
  int nested = 0;
  // Level 0 is a block placed directly in the drawing; a higher level is one placed inside another
  // block.
  for (std::int32_t i = 0; i < d.blockTreeN; ++i) nested += d.blockTree[i].level > 0 ? 1 : 0;
  // 2 * 3 entries for the trees and 1 for the tap, 7 in all.
  EXPECT_EQ(nested, 2 * 3 + 1);

  // Must stop the test on failure, since element 0 is read next.
  ASSERT_EQ(d.boundImagesN, 1);
  EXPECT_EQ(d.boundImages[0].Fname, u"logo.png.gz");
  // The record keeps the packed name logo.png.gz, while the unpacked file loses the .gz.
  d.UnpackBoundImages();
  Bytes png;
  ASSERT_TRUE(ReadFileBytes((work / "logo.png").string(), png));
  // A PNG signature is 8 bytes long; the size check also keeps the iterators below within the
  // data.
  ASSERT_GT(png.size(), 8u);
  // The signature starts with the byte 0x89, so the letters stand at offsets 1 to 3.
  EXPECT_EQ(Bytes(png.begin() + 1, png.begin() + 4), (Bytes{'P', 'N', 'G'}));
  d.DeletePackedBoundImages();
  d.DeleteUnpackedBoundImages();
  std::filesystem::remove_all(work);
}

// What the drawing's pictures must show: every marker code, arc-shaped solids,
// a measured dimension in a turned block, escaped and macro texts, a trimmed picture.
TEST(Samples, PlanJwwHoldsEveryKindThePicturesShow) {
  JwwDocument d;
  ASSERT_TRUE(d.ReadFile(Sample("plan.jww")));
  std::set<std::int32_t> codes;
  for (std::int32_t i = 0; i < d.pointRecordsN; ++i)
    if (d.pointRecords[i].att.nPenStyle == 100) codes.insert(static_cast<std::int32_t>(d.pointRecords[i].nCode));
  // Codes beyond -7 to 11 would pass unnoticed here, whereas the arc solids below must match their
  // set exactly.
  for (int code = -7; code <= 11; ++code) EXPECT_TRUE(codes.count(code)) << code;
  std::set<int> arcSolids;
  for (std::int32_t i = 0; i < d.solidRecordsN; ++i)
    if (d.solidRecords[i].att.nPenStyle > 100) arcSolids.insert(d.solidRecords[i].att.nPenStyle);
  EXPECT_EQ(arcSolids, (std::set<int>{101, 105}));
  std::set<std::u16string> texts;
  for (std::int32_t i = 0; i < d.textRecordsN; ++i) texts.insert(d.textRecords[i].str);
  // The texts are compared whole and as stored, with their macros and escapes not yet expanded.
  EXPECT_TRUE(texts.count(u"$J"));
  EXPECT_TRUE(texts.count(u"^$2色付き^%文字 面積m^u2 H^d2O"));
  EXPECT_TRUE(texts.count(u"^@BM%temp%logo.png,16,10,0.25,0.3,0.5,15"));
  bool turnedMeasure = false;
  for (std::int32_t i = 0; i < d.blockInsertRecordsN; ++i) {
    const int def = d.FindBlockDefIndex(d.blockInsertRecords[i].nNumber);
    // The order of the conditions matters: a negative def means no definition was found and must
    // not index blockDefs, and mSunpoN > 0 must hold before mSunpo[0] is read. All conditions must
    // be met by the same insert.
    turnedMeasure |= def >= 0 && d.blockInsertRecords[i].radKaitenKaku != 0 && d.blockDefs[def].mSunpoN > 0 &&
                     (d.blockDefs[def].mSunpo[0].Moji.att.nPenWidth & 2) != 0;
  }
  EXPECT_TRUE(turnedMeasure);
}

TEST(Samples, DoorJwsReadsComplete) {
  JwsDocument d;
  ASSERT_TRUE(JwsDocument::AcceptsFile(Sample("door.jws")));
  ASSERT_TRUE(d.ReadFile(Sample("door.jws")));
  EXPECT_EQ(d.fileHeader.jwVer, 700);
  EXPECT_EQ(d.layerGroups[0].adScale, 50);
  EXPECT_EQ(d.lineRecordsN, 3);
  EXPECT_EQ(d.arcRecordsN, 1);
  EXPECT_EQ(d.textRecordsN, 1);
  EXPECT_EQ(d.blockDefsN, 1);
  // One definition and one tree entry: the block is placed once and nests nothing.
  EXPECT_EQ(d.blockTreeN, 1);
}

TEST(Samples, SiteJwcReadsComplete) {
  JwcDocument d;
  ASSERT_TRUE(JwcDocument::AcceptsFile(Sample("site.jwc")));
  ASSERT_TRUE(d.ReadFile(Sample("site.jwc")));
  EXPECT_EQ(d.lineRecordsN, 16);
  EXPECT_EQ(d.arcRecordsN, 6);
  EXPECT_EQ(d.textRecordsN, 5);
  EXPECT_EQ(d.pointRecordsN, 5);
  // This header count is separate from the number of point records, 4 against 5.
  EXPECT_EQ(d.fileHeader.virtualPointCount, 4);
  EXPECT_EQ(d.layerGroups[0].name, u"配置図");
  EXPECT_EQ(d.layerTable[0x10].name, u"壁");
  EXPECT_EQ(d.textRecords[2].s, u"敷地境界線");
  // The conversion back to millimetres involves rounding, hence the tolerance.
  EXPECT_NEAR(d.lineRecords[4].x1, 60, 1e-3);  // stored in 1/518 of the paper width, read back in millimetres
}

TEST(Samples, ArrowJwkReadsComplete) {
  JwkDocument d;
  ASSERT_TRUE(JwkDocument::AcceptsFile(Sample("arrow.jwk")));
  ASSERT_TRUE(d.ReadFile(Sample("arrow.jwk")));
  EXPECT_EQ(d.lineRecordsN, 5);
  EXPECT_EQ(d.arcRecordsN, 2);
  EXPECT_EQ(d.pointRecordsN, 1);
  // Fatal, unlike the counts above, because textRecords[1] is read next.
  ASSERT_EQ(d.textRecordsN, 2);
  EXPECT_EQ(d.textRecords[1].s, u"北");
}

}  // namespace
}  // namespace renvola
