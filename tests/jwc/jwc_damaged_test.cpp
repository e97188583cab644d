// Damaged and hostile files: cut at every byte, and headers whose counts and
// addresses claim more than the file holds.
#include <gtest/gtest.h>

#include <algorithm>

#include "jwc/jwc_data.h"
#include "jwc/jwk_data.h"
#include "jwc_fixtures.h"
#include "jww/doc_values.h"
#include "support/sjis.h"

namespace renvola {
namespace {

using namespace jwc_test;
using testing_support::JwcLayout;

constexpr std::size_t kJwcHeaderEnd = 600;  // a block 4 with at least one byte completes the header
constexpr std::size_t kJwkHeaderEnd = 200;

// Records of `size` bytes from `start` that a file cut after `cut` bytes holds completely.
std::int32_t Complete(std::size_t cut, std::size_t start, std::size_t size, std::int32_t all) {
  if (cut < start) return 0;
  return std::min<std::int32_t>(static_cast<std::int32_t>((cut - start) / size), all);
}

std::vector<std::uint8_t> Cut(const std::vector<std::uint8_t>& bytes, std::size_t n) {
  return std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
}

TEST(JwcDamaged, CutAtEveryByteKeepsWhatWasReadCompletely) {
  JwcLayout at;
  const auto bytes = testing_support::BuildJwc(SmallJwc(), &at);
  ASSERT_EQ(at.end, bytes.size());
  for (std::size_t n = 0; n < bytes.size(); ++n) {
    SCOPED_TRACE("cut after " + std::to_string(n) + " bytes");
    DocValues.CurFileName = u"previous";
    const std::string path = WriteTemp("cut.jwc", Cut(bytes, n));
    TJwcData d;
    ASSERT_FALSE(d.FileIn(path));
    ASSERT_EQ(DocValues.CurFileName, n > kJwcHeaderEnd ? Utf8ToStr(path) : u"previous");
    if (n <= kJwcHeaderEnd) continue;
    ASSERT_EQ(d.Enthd.lineCount, 2);  // the header's counts stay as read
    ASSERT_EQ(d.EntVten[1].x, n >= 800 + 2 * 4 ? 4.0f : 0.0f);
    ASSERT_EQ(d.lineN, Complete(n, at.lines, 22, 2));
    ASSERT_EQ(d.arcN, Complete(n, at.arcs, 32, 1));
    ASSERT_EQ(d.mojiN, Complete(n, at.mojis, 24, 1));
    ASSERT_EQ(d.tenN, Complete(n, at.tens, 12, 2));
    ASSERT_EQ(static_cast<std::int32_t>(d.EntLine.size()), d.lineN);
    if (d.mojiN == 1) {
      ASSERT_EQ(d.EntMoji[0].s, n >= at.area + 3 ? u"AB" : u"");
    }
    ASSERT_EQ(d.EntLay[1].name, n >= at.names + 16 ? u"L1" : u"");
    ASSERT_EQ(d.EntLgrp[1].name, n >= at.names + 256 * 8 + 32 ? u"G1" : u"");
  }
  TJwcData whole;
  EXPECT_TRUE(whole.FileIn(WriteTemp("whole.jwc", bytes)));
}

TEST(JwcDamaged, FileCutInsideTheArcsWritesOnlyWhatWasRead) {
  JwcFile s = SmallJwc();
  s.arcs.push_back(s.arcs[0]);
  s.arcs.push_back(s.arcs[0]);
  JwcLayout at;
  const auto bytes = testing_support::BuildJwc(s, &at);
  TJwcData d;
  ASSERT_FALSE(d.FileIn(WriteTemp("cut_arcs.jwc", Cut(bytes, at.arcs + 32 + 20))));
  EXPECT_EQ(d.arcN, 1);
  const std::string out = TempPath("cut_arcs_out.jwc");
  ASSERT_TRUE(d.FileOut(out));
  TJwcData back;
  ASSERT_TRUE(back.FileIn(out));
  EXPECT_EQ(back.Enthd.lineCount, 2);
  EXPECT_EQ(back.Enthd.arcCount, 1);
  EXPECT_EQ(back.Enthd.mojiCount, 0);
  EXPECT_EQ(back.Enthd.tenCount, 0);
  EXPECT_EQ(back.Enthd.sBufAdr2, back.Enthd.sBufAdr1);
  EXPECT_EQ(back.EntLay[1].name, u"");  // names were never read
}

TEST(JwcDamaged, BillionsClaimedInOneKilobyteOpenAsDamaged) {
  JwcFile s = SmallJwc();
  s.block2 = "2000000000,2000000000,2000000000,2000000000,2000000000," + s.block2Tail;
  const auto bytes = testing_support::BuildJwc(s);
  TJwcData d;
  EXPECT_FALSE(d.FileIn(WriteTemp("billions_1k.jwc", Cut(bytes, 1024))));
  EXPECT_EQ(d.Enthd.lineCount, 2000000000);
  EXPECT_EQ(d.lineN, 0);
  EXPECT_EQ(d.EntLine.capacity(), 0u);
  EXPECT_EQ(d.VtenHeld(), 100);
}

struct HugeCount {
  const char* name;
  int field;  // block 2 field set to two billion
  int recordSize;
};

class JwcHugeCountTest : public ::testing::TestWithParam<HugeCount> {};

// A whole file whose one count claims two billion records: the reader takes
// what the rest of the file holds as such records, then stops as damaged,
// never reserving more than the file can back.
TEST_P(JwcHugeCountTest, ReadsOnlyWhatTheFileHolds) {
  JwcFile s = SmallJwc();
  std::string counts[4] = {"2", "1", "1", "2"};
  counts[GetParam().field] = "2000000000";
  s.block2 = counts[0] + "," + counts[1] + "," + counts[2] + "," + counts[3] + ",1," + s.block2Tail;
  const auto bytes = testing_support::BuildJwc(s);
  TJwcData d;
  EXPECT_FALSE(d.FileIn(WriteTemp("huge.jwc", bytes)));
  const std::size_t limit = bytes.size() / static_cast<std::size_t>(GetParam().recordSize);
  for (std::size_t held : {d.EntLine.capacity(), d.EntArc.capacity(), d.EntMoji.capacity(), d.EntTen.capacity()})
    EXPECT_LE(held, limit);
  EXPECT_LE(static_cast<std::size_t>(d.lineN + d.arcN + d.mojiN + d.tenN), limit + 4);
}

INSTANTIATE_TEST_SUITE_P(Counts, JwcHugeCountTest,
                         ::testing::Values(HugeCount{"lines", 0, 22}, HugeCount{"arcs", 1, 32},
                                           HugeCount{"texts", 2, 24}, HugeCount{"points", 3, 12}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(JwcDamaged, NegativeCountsReadNoRecords) {
  JwcFile s = SmallJwc();
  s.lines.clear();
  s.block2 = "-5,1,1,2,-3," + s.block2Tail;
  TJwcData d;
  ASSERT_TRUE(d.FileIn(WriteTemp("negative.jwc", testing_support::BuildJwc(s))));
  EXPECT_EQ(d.lineN, 0);
  EXPECT_EQ(d.VtenHeld(), 0);
  EXPECT_EQ(d.EntMoji[0].s, u"AB");
}

TEST(JwcDamaged, MoreThanHundredVirtualPointsStayWithinTheSlots) {
  JwcFile s = SmallJwc();
  s.vtenCount = 150;
  for (int i = 0; i < 101; ++i) s.vtenLay[i] = 0x22;
  TJwcData d;
  ASSERT_TRUE(d.FileIn(WriteTemp("vten150.jwc", testing_support::BuildJwc(s))));
  EXPECT_EQ(d.Enthd.vtenCount, 150);
  EXPECT_EQ(d.VtenHeld(), 100);
  std::uint64_t n1, n2, n3, n4, n5;
  d.GetElementNum(2, 2, n1, n2, n3, n4, n5);
  EXPECT_EQ(n4, 100u);
  const std::string out = TempPath("vten150_out.jwc");
  ASSERT_TRUE(d.FileOut(out));
  TJwcData back;
  ASSERT_TRUE(back.FileIn(out));
  EXPECT_EQ(back.Enthd.vtenCount, 100);  // the writer counts the points it holds
}

TEST(JwcDamaged, StringAreaClaimedBeyondTheFileEndsTheRead) {
  JwcFile s = SmallJwc();
  s.block4 = "0000:0000,FFFF:FFFF,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";
  s.mojis = {{0, 0, 4, 2, 0x5FFF, 0x5FFF, 1, 0x14}};  // address beyond what the file holds
  TJwcData d;
  EXPECT_FALSE(d.FileIn(WriteTemp("area_huge.jwc", testing_support::BuildJwc(s))));
  EXPECT_EQ(d.mojiN, 1);
  EXPECT_EQ(d.EntMoji[0].s, u"");
  EXPECT_EQ(d.tenN, 0);
}

TEST(JwkDamaged, CutAtEveryByteKeepsWhatWasReadCompletely) {
  JwcLayout at;
  const auto bytes = testing_support::BuildJwk(TwoTextJwk(), &at);
  for (std::size_t n = 0; n < bytes.size(); ++n) {
    SCOPED_TRACE("cut after " + std::to_string(n) + " bytes");
    DocValues.CurFileName = u"previous";
    const std::string path = WriteTemp("cut.jwk", Cut(bytes, n));
    TJwkData d;
    ASSERT_FALSE(d.FileIn(path));
    ASSERT_EQ(DocValues.CurFileName, n > kJwkHeaderEnd ? Utf8ToStr(path) : u"previous");
    if (n <= kJwkHeaderEnd) continue;
    ASSERT_EQ(d.lineN, Complete(n, at.lines, 22, 1));
    ASSERT_EQ(d.arcN, Complete(n, at.arcs, 32, 1));
    ASSERT_EQ(d.tenN, Complete(n, at.tens, 12, 1));
    ASSERT_EQ(d.mojiN, Complete(n, at.mojis, 24, 2));
    if (d.mojiN == 2) {
      ASSERT_EQ(d.EntMoji[0].s, n >= at.area + 7 ? u"あいう" : u"");
      ASSERT_EQ(d.EntMoji[1].s, u"");
    }
  }
  TJwkData whole;
  EXPECT_TRUE(whole.FileIn(WriteTemp("whole.jwk", bytes)));
}

TEST(JwkDamaged, HugeCountsAndAreaOpenAsDamaged) {
  JwkFile s = TwoTextJwk();
  s.block2 = "2000000000,2000000000,2000000000,2000000000,0,0,1,2000000000,1";
  TJwkData d;
  EXPECT_FALSE(d.FileIn(WriteTemp("huge.jwk", testing_support::BuildJwk(s))));
  EXPECT_LE(d.EntLine.capacity(), 10u);
  EXPECT_EQ(d.arcN, 0);

  s = TwoTextJwk();
  s.block2Tail = "0,0,1,2000000000,1";
  TJwkData e;
  EXPECT_FALSE(e.FileIn(WriteTemp("huge_area.jwk", testing_support::BuildJwk(s))));
  EXPECT_EQ(e.mojiN, 2);
  EXPECT_EQ(e.EntMoji[0].s, u"あいう");  // complete strings of a cut area stay
  EXPECT_EQ(e.EntMoji[1].s, u"AB");
}

}  // namespace
}  // namespace renvola
