// Damaged and hostile files: cut at every byte, and headers whose counts and
// addresses claim more than the file holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "jwc/jwc_document.h"
#include "jwc/jwk_document.h"
#include "jwc_fixtures.h"
#include "jww/document_values.h"
#include "support/sjis.h"

namespace renvola {
namespace {

using namespace jwc_test;
using testing_support::JwcLayout;

constexpr std::size_t kJwcHeaderEnd = 600;  // a block 4 with at least one byte completes the header
// A symbol has two header blocks of 200 bytes, so the first byte after 200 belongs to the second
// and last block.
constexpr std::size_t kJwkHeaderEnd = 200;

// Records of `size` bytes from `start` that a file cut after `cut` bytes holds completely.
std::int32_t Complete(std::size_t cut, std::size_t start, std::size_t size, std::int32_t all) {
  // The offsets are unsigned: without this check a cut before the section would wrap to a huge
  // difference and claim all records.
  if (cut < start) return 0;
  // The division drops a record that is only partly there. With 22-byte lines, a cut 43 bytes into
  // the section gives 43 / 22 = 1, and the cap keeps bytes of later sections from counting as more
  // lines.
  return std::min<std::int32_t>(static_cast<std::int32_t>((cut - start) / size), all);
}

// n must not exceed the size of bytes, or the end iterator would lie outside the vector.
std::vector<std::uint8_t> Cut(const std::vector<std::uint8_t>& bytes, std::size_t n) {
  return std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
}

TEST(JwcDamaged, CutAtEveryByteKeepsWhatWasReadCompletely) {
  JwcLayout at;
  const auto bytes = testing_support::BuildJwc(SmallJwc(), &at);
  // The layout must account for the whole file; the offsets in it are what each cut is measured
  // against below.
  ASSERT_EQ(at.end, bytes.size());
  for (std::size_t n = 0; n < bytes.size(); ++n) {
    SCOPED_TRACE("cut after " + std::to_string(n) + " bytes");
    // DocValues is global and keeps the name from the previous pass, so it is reset to tell a read
    // that set the name from one that left it alone.
    DocValues.CurFileName = u"previous";
    const std::string path = WriteTemp("cut.jwc", Cut(bytes, n));
    JwcDocument d;
    ASSERT_FALSE(d.ReadFile(path));
    if (d.readStop.section == FileSection::kHeader) {
      // Nothing of a file cut inside its header and tables is written back.
      ASSERT_FALSE(d.WriteFile(TempPath("cut_out.jwc")));
      ASSERT_FALSE(std::filesystem::exists(TempPath("cut_out.jwc")));
    }
    ASSERT_EQ(DocValues.CurFileName, n > kJwcHeaderEnd ? Utf8ToStr(path) : u"previous");
    if (n <= kJwcHeaderEnd) continue;
    ASSERT_EQ(d.fileHeader.lineCount, 2);  // the header's counts stay as read
    // The x values start at 800 with 4 bytes a slot. Slot 1 covers bytes 804 to 807, so it is
    // complete from a cut of 808 on and reads as zero before that.
    ASSERT_EQ(d.virtualPointRecords[1].x, n >= 800 + 2 * 4 ? 4.0f : 0.0f);
    ASSERT_EQ(d.lineRecordsN, Complete(n, at.lines, 22, 2));
    ASSERT_EQ(d.arcRecordsN, Complete(n, at.arcs, 32, 1));
    ASSERT_EQ(d.textRecordsN, Complete(n, at.heldTexts, 24, 1));
    ASSERT_EQ(d.pointRecordsN, Complete(n, at.tens, 12, 2));
    ASSERT_EQ(static_cast<std::int32_t>(d.lineRecords.size()), d.lineRecordsN);
    if (d.textRecordsN == 1) {
      // The text record precedes the string area, so it can be held while its string is still
      // missing. "AB" needs 3 bytes, as its closing zero counts too.
      ASSERT_EQ(d.textRecords[0].s, n >= at.area + 3 ? u"AB" : u"");
    }
    // Layer names take 8 bytes each, so the name of layer 1 ends 16 bytes into the table.
    ASSERT_EQ(d.layerTable[1].name, n >= at.names + 16 ? u"L1" : u"");
    // Group names follow the 256 layer names and take 16 bytes each: the name of group 1 ends at
    // 2048 + 32 = 2080.
    ASSERT_EQ(d.layerGroups[1].name, n >= at.names + 256 * 8 + 32 ? u"G1" : u"");
  }
  JwcDocument whole;
  EXPECT_TRUE(whole.ReadFile(WriteTemp("whole.jwc", bytes)));
}

TEST(JwcDamaged, FileCutInsideTheArcsWritesOnlyWhatWasRead) {
  JwcFile s = SmallJwc();
  s.arcs.push_back(s.arcs[0]);
  s.arcs.push_back(s.arcs[0]);
  JwcLayout at;
  const auto bytes = testing_support::BuildJwc(s, &at);
  JwcDocument d;
  // The cut leaves one whole arc of 32 bytes and 20 bytes of the second, out of three. The
  // rewritten file must count the one arc held, not the three claimed, and must read back as
  // undamaged.
  ASSERT_FALSE(d.ReadFile(WriteTemp("cut_arcs.jwc", Cut(bytes, at.arcs + 32 + 20))));
  EXPECT_EQ(d.arcRecordsN, 1);
  const std::string out = TempPath("cut_arcs_out.jwc");
  ASSERT_TRUE(d.WriteFile(out));
  JwcDocument back;
  ASSERT_TRUE(back.ReadFile(out));
  EXPECT_EQ(back.fileHeader.lineCount, 2);
  EXPECT_EQ(back.fileHeader.arcCount, 1);
  EXPECT_EQ(back.fileHeader.textCount, 0);
  EXPECT_EQ(back.fileHeader.pointCount, 0);
  // Equal start and end addresses mean an empty string area, which the cut file never reached.
  EXPECT_EQ(back.fileHeader.sBufAdr2, back.fileHeader.sBufAdr1);
  EXPECT_EQ(back.layerTable[1].name, u"");  // names were never read
}

TEST(JwcDamaged, BillionsClaimedInOneKilobyteOpenAsDamaged) {
  JwcFile s = SmallJwc();
  s.block2 = "2000000000,2000000000,2000000000,2000000000,2000000000," + s.block2Tail;
  const auto bytes = testing_support::BuildJwc(s);
  JwcDocument d;
  // 1024 bytes end inside the virtual point table, well before the first line record, so no line
  // can be held and no room may be reserved for any.
  EXPECT_FALSE(d.ReadFile(WriteTemp("billions_1k.jwc", Cut(bytes, 1024))));
  EXPECT_EQ(d.fileHeader.lineCount, 2000000000);
  EXPECT_EQ(d.lineRecordsN, 0);
  EXPECT_EQ(d.lineRecords.capacity(), 0u);
  // The held count comes from the header, capped at the 100 usable slots, even though the table
  // itself was cut.
  EXPECT_EQ(d.VirtualPointsHeld(), 100);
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
  JwcDocument d;
  EXPECT_FALSE(d.ReadFile(WriteTemp("huge.jwc", bytes)));
  // The most records of the claimed size that the file could contain if it held nothing else.
  const std::size_t limit = bytes.size() / static_cast<std::size_t>(GetParam().recordSize);
  for (std::size_t held :
       {d.lineRecords.capacity(), d.arcRecords.capacity(), d.textRecords.capacity(), d.pointRecords.capacity()})
    EXPECT_LE(held, limit);
  // The 4 allows for whole records read ahead of the claimed kind. The worst case is points, which
  // come after 2 lines, 1 arc and 1 text.
  EXPECT_LE(static_cast<std::size_t>(d.lineRecordsN + d.arcRecordsN + d.textRecordsN + d.pointRecordsN), limit + 4);
}

INSTANTIATE_TEST_SUITE_P(Counts, JwcHugeCountTest,
                         ::testing::Values(HugeCount{"lines", 0, 22}, HugeCount{"arcs", 1, 32},
                                           HugeCount{"texts", 2, 24}, HugeCount{"points", 3, 12}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(JwcDamaged, NegativeCountsReadNoRecords) {
  JwcFile s = SmallJwc();
  // The builder must write no lines, because a count of -5 makes the reader expect the arcs right
  // after the tables.
  s.lines.clear();
  s.block2 = "-5,1,1,2,-3," + s.block2Tail;
  JwcDocument d;
  ASSERT_TRUE(d.ReadFile(WriteTemp("negative.jwc", testing_support::BuildJwc(s))));
  EXPECT_EQ(d.lineRecordsN, 0);
  EXPECT_EQ(d.VirtualPointsHeld(), 0);
  EXPECT_EQ(d.textRecords[0].s, u"AB");
}

TEST(JwcDamaged, MoreThanHundredVirtualPointsStayWithinTheSlots) {
  JwcFile s = SmallJwc();
  s.virtualPointCount = 150;
  // Slot 0 gets the same layer byte as the other 100 slots, so the sum of 100 below also proves
  // that slot 0 is not counted.
  for (int i = 0; i < 101; ++i) s.vtenLay[i] = 0x22;
  JwcDocument d;
  ASSERT_TRUE(d.ReadFile(WriteTemp("vten150.jwc", testing_support::BuildJwc(s))));
  EXPECT_EQ(d.fileHeader.virtualPointCount, 150);
  EXPECT_EQ(d.VirtualPointsHeld(), 100);
  EXPECT_EQ(d.CountElements().Sum(2, 2).virtualPoints, 100u);
  const std::string out = TempPath("vten150_out.jwc");
  ASSERT_TRUE(d.WriteFile(out));
  JwcDocument back;
  ASSERT_TRUE(back.ReadFile(out));
  EXPECT_EQ(back.fileHeader.virtualPointCount, 100);  // the writer counts the points it holds
}

TEST(JwcDamaged, StringAreaClaimedBeyondTheFileEndsTheRead) {
  JwcFile s = SmallJwc();
  // The area claims 0xFFFF * 16 + 0xFFFF = 1114095 bytes, far more than the file has.
  s.block4 = "0000:0000,FFFF:FFFF,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";
  s.heldTexts = {{0, 0, 4, 2, 0x5FFF, 0x5FFF, 1, 0x14}};  // address beyond what the file holds
  JwcDocument d;
  EXPECT_FALSE(d.ReadFile(WriteTemp("area_huge.jwc", testing_support::BuildJwc(s))));
  EXPECT_EQ(d.textRecordsN, 1);
  EXPECT_EQ(d.textRecords[0].s, u"");
  // The points lie behind the string area, so a read that ends there never gets to them.
  EXPECT_EQ(d.pointRecordsN, 0);
}

TEST(JwkDamaged, CutAtEveryByteKeepsWhatWasReadCompletely) {
  JwcLayout at;
  const auto bytes = testing_support::BuildJwk(TwoTextJwk(), &at);
  for (std::size_t n = 0; n < bytes.size(); ++n) {
    SCOPED_TRACE("cut after " + std::to_string(n) + " bytes");
    DocValues.CurFileName = u"previous";
    const std::string path = WriteTemp("cut.jwk", Cut(bytes, n));
    JwkDocument d;
    ASSERT_FALSE(d.ReadFile(path));
    ASSERT_EQ(DocValues.CurFileName, n > kJwkHeaderEnd ? Utf8ToStr(path) : u"previous");
    if (n <= kJwkHeaderEnd) continue;
    ASSERT_EQ(d.lineRecordsN, Complete(n, at.lines, 22, 1));
    ASSERT_EQ(d.arcRecordsN, Complete(n, at.arcs, 32, 1));
    ASSERT_EQ(d.pointRecordsN, Complete(n, at.tens, 12, 1));
    ASSERT_EQ(d.textRecordsN, Complete(n, at.heldTexts, 24, 2));
    if (d.textRecordsN == 2) {
      // The three characters take 6 bytes in Shift-JIS and a closing zero, hence 7. The second
      // string ends with the file's last byte, so it stays empty at every cut.
      ASSERT_EQ(d.textRecords[0].s, n >= at.area + 7 ? u"あいう" : u"");
      ASSERT_EQ(d.textRecords[1].s, u"");
    }
  }
  JwkDocument whole;
  EXPECT_TRUE(whole.ReadFile(WriteTemp("whole.jwk", bytes)));
}

TEST(JwkDamaged, HugeCountsAndAreaOpenAsDamaged) {
  JwkFile s = TwoTextJwk();
  s.block2 = "2000000000,2000000000,2000000000,2000000000,0,0,1,2000000000,1";
  JwkDocument d;
  EXPECT_FALSE(d.ReadFile(WriteTemp("huge.jwk", testing_support::BuildJwk(s))));
  // After the 400 header bytes come 124 bytes of data, room for 5 lines of 22 bytes. The lines use
  // these up before any arc is read.
  EXPECT_LE(d.lineRecords.capacity(), 10u);
  EXPECT_EQ(d.arcRecordsN, 0);

  s = TwoTextJwk();
  // Only the size of the string area is false here; both text records come before it and are read
  // whole.
  s.block2Tail = "0,0,1,2000000000,1";
  JwkDocument e;
  EXPECT_FALSE(e.ReadFile(WriteTemp("huge_area.jwk", testing_support::BuildJwk(s))));
  EXPECT_EQ(e.textRecordsN, 2);
  EXPECT_EQ(e.textRecords[0].s, u"あいう");  // complete strings of a cut area stay
  EXPECT_EQ(e.textRecords[1].s, u"AB");
}

}  // namespace
}  // namespace renvola
