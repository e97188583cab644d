// The sample drawings of samples/ read back complete with what
// tools/make-samples put into them.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "jwc/jwc_data.h"
#include "jwc/jwk_data.h"
#include "jww/jws_data.h"
#include "jww/jww_data.h"
#include "support/file_io.h"

namespace renvola {
namespace {

std::string Sample(const char* name) { return std::string(RENVOLA_SOURCE_DIR) + "/samples/" + name; }

int KindCount(const TJwwEntities& d, std::int32_t n1, int kind) {
  int n = 0;
  for (std::int32_t i = 0; i < n1; ++i) n += d.EntNo[static_cast<std::size_t>(i)].EntType == kind ? 1 : 0;
  return n;
}

TEST(Samples, PlanJwwReadsCompleteWithEveryKindNestedBlocksAndTheBoundPicture) {
  const std::filesystem::path work = std::filesystem::temp_directory_path() / "renvola_samples_test";
  std::filesystem::create_directories(work);
  TJwwData d;
  d.BindImageFolder = work.string() + "/";
  d.BindImageExp = d.BindImageExr = true;
  ASSERT_TRUE(TJwwData::FileCheck(Sample("plan.jww")));
  ASSERT_TRUE(d.FileIn(Sample("plan.jww")));

  EXPECT_EQ(d.Enthd.jwVer, 700);
  EXPECT_EQ(d.EntLgrp[0].aStrGLayName, u"1階平面図");
  EXPECT_EQ(d.EntLgrp[0].adScale, 100);
  EXPECT_EQ(d.EntLgrp[1].adScale, 200);
  EXPECT_EQ(d.EntLgrp[2].adScale, 20);
  EXPECT_EQ(d.EntLay[1 * 16 + 2].aStrLayName, u"植栽");
  for (int kind = kJwwLine; kind <= kJwwBlock; ++kind) EXPECT_GT(KindCount(d, d.Enthd.n1, kind), 0) << kind;
  EXPECT_EQ(d.EntLineN + d.EntEnkoN + d.EntTenN + d.EntMojiN + d.EntSunpoN + d.EntSolidN + d.EntBlockN, d.Enthd.n1);

  bool marker = false, temporary = false, vertical = false, ellipse = false, sxf = false;
  for (std::int32_t i = 0; i < d.EntTenN; ++i) {
    marker |= d.EntTen[i].att.nPenStyle == 100 && d.EntTen[i].nCode != 0;
    temporary |= d.EntTen[i].bKariten != 0;
  }
  for (std::int32_t i = 0; i < d.EntMojiN; ++i) vertical |= (d.EntMoji[i].att.sFlg & 32) != 0;
  for (std::int32_t i = 0; i < d.EntEnkoN; ++i) ellipse |= d.EntEnko[i].dHenpeiRitsu != 1.0;
  for (std::int32_t i = 0; i < d.EntSunpoN; ++i) sxf |= d.EntSunpo[i].bSxfMode != 0;
  EXPECT_TRUE(marker && temporary && vertical && ellipse && sxf);

  // Seven definitions, all placed; the planting strip places trees, the basin a tap.
  EXPECT_EQ(d.EntBlockDefN, 7);
  EXPECT_EQ(d.EntBlockNum, 7);
  int nested = 0;
  for (std::int32_t i = 0; i < d.EntBlockTreeN; ++i) nested += d.EntBlockTree[i].level > 0 ? 1 : 0;
  EXPECT_EQ(nested, 2 * 3 + 1);

  ASSERT_EQ(d.BindImageN, 1);
  EXPECT_EQ(d.BindImage[0].Fname, u"logo.png.gz");
  d.BindImageExplode();
  Bytes png;
  ASSERT_TRUE(ReadFileBytes((work / "logo.png").string(), png));
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(Bytes(png.begin() + 1, png.begin() + 4), (Bytes{'P', 'N', 'G'}));
  d.BindImageDeleteGzFile();
  d.BindImageDeleteNonGzFile();
  std::filesystem::remove_all(work);
}

// What the drawing's pictures must show: every marker code, arc-shaped solids,
// a measured dimension in a turned block, escaped and macro texts, a trimmed picture.
TEST(Samples, PlanJwwHoldsEveryKindThePicturesShow) {
  TJwwData d;
  ASSERT_TRUE(d.FileIn(Sample("plan.jww")));
  std::set<std::int32_t> codes;
  for (std::int32_t i = 0; i < d.EntTenN; ++i)
    if (d.EntTen[i].att.nPenStyle == 100) codes.insert(static_cast<std::int32_t>(d.EntTen[i].nCode));
  for (int code = -7; code <= 11; ++code) EXPECT_TRUE(codes.count(code)) << code;
  std::set<int> arcSolids;
  for (std::int32_t i = 0; i < d.EntSolidN; ++i)
    if (d.EntSolid[i].att.nPenStyle > 100) arcSolids.insert(d.EntSolid[i].att.nPenStyle);
  EXPECT_EQ(arcSolids, (std::set<int>{101, 105}));
  std::set<std::u16string> texts;
  for (std::int32_t i = 0; i < d.EntMojiN; ++i) texts.insert(d.EntMoji[i].str);
  EXPECT_TRUE(texts.count(u"$J"));
  EXPECT_TRUE(texts.count(u"^$2色付き^%文字 面積m^u2 H^d2O"));
  EXPECT_TRUE(texts.count(u"^@BM%temp%logo.png,16,10,0.25,0.3,0.5,15"));
  bool turnedMeasure = false;
  for (std::int32_t i = 0; i < d.EntBlockN; ++i) {
    const int def = d.FindBlockDef(d.EntBlock[i].nNumber);
    turnedMeasure |= def >= 0 && d.EntBlock[i].radKaitenKaku != 0 && d.EntBlockDef[def].mSunpoN > 0 &&
                     (d.EntBlockDef[def].mSunpo[0].Moji.att.nPenWidth & 2) != 0;
  }
  EXPECT_TRUE(turnedMeasure);
}

TEST(Samples, DoorJwsReadsComplete) {
  TJwsData d;
  ASSERT_TRUE(TJwsData::FileCheck(Sample("door.jws")));
  ASSERT_TRUE(d.FileIn(Sample("door.jws")));
  EXPECT_EQ(d.Enthd.jwVer, 700);
  EXPECT_EQ(d.EntLgrp[0].adScale, 50);
  EXPECT_EQ(d.EntLineN, 3);
  EXPECT_EQ(d.EntEnkoN, 1);
  EXPECT_EQ(d.EntMojiN, 1);
  EXPECT_EQ(d.EntBlockDefN, 1);
  EXPECT_EQ(d.EntBlockTreeN, 1);
}

TEST(Samples, SiteJwcReadsComplete) {
  TJwcData d;
  ASSERT_TRUE(TJwcData::FileCheck(Sample("site.jwc")));
  ASSERT_TRUE(d.FileIn(Sample("site.jwc")));
  EXPECT_EQ(d.lineN, 16);
  EXPECT_EQ(d.arcN, 6);
  EXPECT_EQ(d.mojiN, 5);
  EXPECT_EQ(d.tenN, 5);
  EXPECT_EQ(d.Enthd.vtenCount, 4);
  EXPECT_EQ(d.EntLgrp[0].name, u"配置図");
  EXPECT_EQ(d.EntLay[0x10].name, u"壁");
  EXPECT_EQ(d.EntMoji[2].s, u"敷地境界線");
  EXPECT_NEAR(d.EntLine[4].x1, 60, 1e-3);  // stored in 1/518 of the paper width, read back in millimetres
}

TEST(Samples, ArrowJwkReadsComplete) {
  TJwkData d;
  ASSERT_TRUE(TJwkData::FileCheck(Sample("arrow.jwk")));
  ASSERT_TRUE(d.FileIn(Sample("arrow.jwk")));
  EXPECT_EQ(d.lineN, 5);
  EXPECT_EQ(d.arcN, 2);
  EXPECT_EQ(d.tenN, 1);
  ASSERT_EQ(d.mojiN, 2);
  EXPECT_EQ(d.EntMoji[1].s, u"北");
}

}  // namespace
}  // namespace renvola
