/*
 * Checks the building blocks of the JWW archive format: strings, counts, class tags, the fixed
 * parts of records and entity attributes. Writers are compared with literal bytes, readers get
 * hand-built input, and counts and class references go through both so that the two sides must
 * agree. Several encodings keep a short form for small values and reserve its top value as an
 * escape to a longer one, so the tests concentrate on the values around each border. Multi-byte
 * numbers are stored low byte first.
 */
#include "jww/archive.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "common/byte_builder.h"
#include "support/file_io.h"
#include "support/sjis.h"

namespace renvola {
namespace {

// Fields of packed records are compared through a copy (+field), never by reference.

using testing_support::ByteBuilder;

Bytes Written(const std::u16string& s, bool utf16) {
  ByteWriter w;
  EXPECT_TRUE(WriteStr(w, s, utf16));
  return w.bytes();
}

TEST(ArchiveStrings, EmptyStringInBothForms) {
  EXPECT_EQ(Written(u"", false), (Bytes{0x00}));
  // The UTF-16 form puts the marker FF FE FF before its length, even when the length is 0.
  EXPECT_EQ(Written(u"", true), (Bytes{0xFF, 0xFE, 0xFF, 0x00}));
}

// Lengths up to 254 take one byte, so 254 characters give 1 + 254 bytes. From 255 on, FF announces
// a 16-bit length: 3 + 255 bytes. In UTF-16 the marker comes first and the length counts units: 3
// + 3 + 510 bytes.
TEST(ArchiveStrings, ShortAndLongLengthForms) {
  const Bytes b254 = Written(std::u16string(254, u'a'), false);
  ASSERT_EQ(b254.size(), 255u);
  EXPECT_EQ(b254[0], 0xFE);
  const Bytes b255 = Written(std::u16string(255, u'a'), false);
  ASSERT_EQ(b255.size(), 258u);
  EXPECT_EQ((Bytes{b255[0], b255[1], b255[2]}), (Bytes{0xFF, 0xFF, 0x00}));
  const Bytes u255 = Written(std::u16string(255, u'a'), true);
  ASSERT_EQ(u255.size(), 6u + 510u);
  EXPECT_EQ((Bytes(u255.begin(), u255.begin() + 6)), (Bytes{0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0x00}));
}

TEST(ArchiveStrings, TooLongForTheLengthFieldIsRefused) {
  ByteWriter w;
  // 65534 is 0xFFFE, so the long form would begin FF FE FF. 65533 is the last length that works
  // here; in UTF-16 65536 no longer fits 16 bits.
  EXPECT_FALSE(WriteStr(w, std::u16string(65534, u'a'), false));  // would read back as the UTF-16 marker
  EXPECT_TRUE(WriteStr(w, std::u16string(65533, u'a'), false));
  EXPECT_FALSE(WriteStr(w, std::u16string(65536, u'a'), true));
}

TEST(ArchiveStrings, ReadsBothFormsAndStopsAtNul) {
  ByteBuilder b;
  b.u8(0xFF).u16(0xFFFE).u8(3).u16('A').u16(0).u16('B');  // "A", NUL, "B": the text ends at the NUL
  b.u8(2).raw(std::string("\x82\xa0"));                   // Shift-JIS あ
  b.u8(0xFF).u16(300).fill('x', 300);                     // long Shift-JIS form
  // A length in the long form is accepted even when it would fit in one byte, as this 2 does.
  b.u8(0xFF).u16(0xFFFE).u8(0xFF).u16(2).u16(0x3042).u16(0x3044);
  ByteReader in(b.bytes());
  bool moji = false;
  std::u16string s;
  ASSERT_TRUE(ReadStr(in, s, moji));
  EXPECT_EQ(s, u"A");
  EXPECT_TRUE(moji);
  moji = false;
  // This also shows that the previous read consumed all three announced units and not just those
  // up to the NUL. The flag was cleared by hand to show that a Shift-JIS text doesn't raise it.
  ASSERT_TRUE(ReadStr(in, s, moji));
  EXPECT_EQ(s, u"あ");
  EXPECT_FALSE(moji);
  ASSERT_TRUE(ReadStr(in, s, moji));
  EXPECT_EQ(s, std::u16string(300, u'x'));
  ASSERT_TRUE(ReadStr(in, s, moji));
  EXPECT_EQ(s, u"あい");
  EXPECT_TRUE(in.atEnd());
  EXPECT_FALSE(ReadStr(in, s, moji));  // at the end of the file: empty
  EXPECT_EQ(s, u"");
}

TEST(ArchiveStrings, LengthBeyondTheFileFails) {
  ByteBuilder b;
  b.u8(0xFF).u16(60000).fill('x', 10);
  ByteReader in(b.bytes());
  bool moji = false;
  // The old content has to be cleared by a failed read, so that no stale text is taken for the
  // result.
  std::u16string s = u"old";
  EXPECT_FALSE(ReadStr(in, s, moji));
  EXPECT_EQ(s, u"");
}

// Counts below 0xFFFF take two bytes. 0xFFFF is the escape mark, so it and larger counts are
// written as the mark and four more bytes, 6 in all.
TEST(ArchiveCounts, EscapeForLargeCounts) {
  for (std::uint32_t n : {0u, 5u, 0xFFFEu, 0xFFFFu, 0x12345678u}) {
    ByteWriter w;
    WriteCount(w, n);
    EXPECT_EQ(w.size(), n < 0xFFFF ? 2u : 6u) << n;
    ByteReader in(w.bytes());
    std::uint32_t back = 0;
    ASSERT_TRUE(ReadCount(in, back));
    EXPECT_EQ(back, n);
  }
  ByteBuilder cut;
  // The mark is there but only two of the four bytes that must follow it.
  cut.u16(0xFFFF).u16(1);
  ByteReader in(cut.bytes());
  std::uint32_t n = 0;
  EXPECT_FALSE(ReadCount(in, n));
}

TEST(ArchiveClassTags, ReferencesAndEscape) {
  ByteWriter w;
  WriteClassRef(w, 1);
  WriteClassRef(w, 0x7FFE);
  WriteClassRef(w, 0x7FFF);
  // A reference is the index with the top bit set: 1 gives 0x8001, 0x7FFE gives 0xFFFE. Index
  // 0x7FFF would give 0xFFFF, which announces a new class, so it is written as 0x7FFF followed by
  // the 32-bit value 0x80007FFF.
  EXPECT_EQ(w.bytes(), (Bytes{0x01, 0x80, 0xFE, 0xFF, 0xFF, 0x7F, 0xFF, 0x7F, 0x00, 0x80}));
  ByteReader in(w.bytes());
  for (std::uint32_t want : {1u, 0x7FFEu, 0x7FFFu}) {
    ClassTag t;
    ASSERT_TRUE(ReadClassTag(in, t));
    EXPECT_EQ(t.kind, TagKind::ClassRef);
    EXPECT_EQ(t.index, want);
  }
}

TEST(ArchiveClassTags, NewClassAndItsLimit) {
  ArchiveClasses classes;
  ByteWriter w;
  WriteClassTag(w, classes, kJwwLine, 600);
  WriteClassTag(w, classes, kJwwLine, 600);
  // The first tag spells the class out: FFFF, version 600 (0x0258), name length 8 and the name.
  // The second only refers back to index 1.
  EXPECT_EQ(w.bytes(), (Bytes{0xFF, 0xFF, 0x58, 0x02, 8, 0, 'C', 'D', 'a', 't', 'a', 'S', 'e', 'n', 0x01, 0x80}));
  EXPECT_EQ(classes.mapIndex, 2u);

  ByteBuilder b;
  b.u16(0xFFFF).u16(600).u16(2047).fill('A', 2047);
  b.u16(0xFFFF).u16(600).u16(2048).fill('A', 2048);
  ByteReader in(b.bytes());
  ClassTag t;
  ASSERT_TRUE(ReadClassTag(in, t));
  EXPECT_EQ(t.kind, TagKind::NewClass);
  EXPECT_EQ(t.schema, 600);
  EXPECT_EQ(t.name.size(), 2047u);
  EXPECT_FALSE(ReadClassTag(in, t));  // a name longer than 2047 bytes is a format error
}

TEST(ArchiveFixedParts, VersionsUpTo350LackThePenWidth) {
  ByteBuilder b;
  b.u32(0x11223344).u8(5).u16(7).u16(3).u16(4).u16(0x99);  // 13-byte attribute
  b.u32(21).u32(22).u32(23);                               // a definition's fixed part: 25 bytes
  JwwBlockDefFixed r;
  // A leftover value, to show that the reader sets the missing width to 0 and doesn't just skip
  // it.
  r.att.nPenWidth = 77;
  ByteReader in(b.bytes());
  ASSERT_TRUE(ReadFixedPart(in, r, 350));
  EXPECT_TRUE(in.atEnd());
  EXPECT_EQ(+r.att.lGroup, 0x11223344u);
  EXPECT_EQ(+r.att.nPenStyle, 5);
  EXPECT_EQ(+r.att.nPenColor, 7);
  EXPECT_EQ(+r.att.nPenWidth, 0);
  EXPECT_EQ(+r.att.nLayer, 3);
  EXPECT_EQ(+r.att.nGLayer, 4);
  EXPECT_EQ(+r.att.sFlg, 0x99);
  EXPECT_EQ(+r.nNumber, 21u);
  EXPECT_EQ(+r.bRefferd, 22u);
  EXPECT_EQ(+r.dtime, 23u);

  ByteReader in351(b.bytes());
  EXPECT_FALSE(ReadFixedPart(in351, r, 351));  // 27 bytes needed from version 351 on

  // A file that announced more bytes than it still has: the record is not complete.
  const std::string path = (std::filesystem::temp_directory_path() / "renvola_archive_short.bin").string();
  // One byte less on disk than the 25 the reader is told to expect below.
  ASSERT_TRUE(WriteFileBytes(path, Bytes(b.bytes().begin(), b.bytes().end() - 1)));
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(path.c_str(), "rb"), &std::fclose);
  ASSERT_TRUE(f);
  ByteReader shrunk(f.get(), b.bytes().size());
  EXPECT_FALSE(ReadFixedPart(shrunk, r, 350));
  // The file is closed before it is removed, because Windows refuses to delete an open one.
  f.reset();
  std::filesystem::remove(path);
}

TEST(ArchiveAttributes, CopyAttrCopiesEveryField) {
  JwwEntityAttributes src{0xABCDEF01, 100, 205, 33, 7, 9, 0x1234};
  JwwEntityAttributes dst;
  CopyAttr(dst, src);
  // Comparing raw memory works because the record is packed and has no padding bytes; the fields
  // all differ, so a mix-up would show.
  EXPECT_EQ(std::memcmp(&dst, &src, sizeof dst), 0);
}

struct AttrCase {
  // Becomes part of the test's name, so it may hold only letters, digits and underscores and must
  // be unique.
  const char* name;
  int kind;
  int ver;
  std::uint8_t style;
  std::uint16_t color;
  std::uint8_t wantStyle;
  std::uint16_t wantColor;
};

class WriteAttrTest : public ::testing::TestWithParam<AttrCase> {};

TEST_P(WriteAttrTest, ConvertsAndValidates) {
  const AttrCase& c = GetParam();
  JwwEntityAttributes a{7, c.style, c.color, 12, 3, 4, 0x55};
  ByteWriter w;
  const JwwEntityAttributes out = WriteAttr(w, c.ver, a, c.kind);
  EXPECT_EQ(+out.nPenStyle, c.wantStyle);
  EXPECT_EQ(+out.nPenColor, c.wantColor);
  EXPECT_EQ(+a.nPenStyle, c.style);  // the attribute in memory is left alone
  // The pen width is stored from version 351 on, which explains the two extra bytes. The type
  // follows the 4-byte group at offset 4, the pen colour at 5 and 6.
  ASSERT_EQ(w.size(), c.ver >= 351 ? 15u : 13u);
  EXPECT_EQ(w.bytes()[4], c.wantStyle);
  EXPECT_EQ(w.bytes()[5] | (w.bytes()[6] << 8), c.wantColor);
}

// What is valid depends on the kind and on the version. Files before 420 can't hold the extended
// types and pens, so some turn into a basic one (type 44 into 17, pen 108 into 2) and others into
// 1. Solids may use pen 10 where lines may not, dimensions keep any type but have their pen
// checked, and block inserts and definitions keep both.
INSTANTIATE_TEST_SUITE_P(Cases, WriteAttrTest,
                         ::testing::Values(AttrCase{"LineType40For351", kJwwLine, 351, 40, 1, 6, 1},
                                           AttrCase{"LineType40For600", kJwwLine, 600, 40, 1, 40, 1},
                                           AttrCase{"LineType10Invalid", kJwwLine, 600, 10, 1, 1, 1},
                                           AttrCase{"LineType10InvalidOld", kJwwArc, 300, 10, 1, 1, 1},
                                           AttrCase{"LineType31ForOld", kJwwArc, 419, 31, 1, 1, 1},
                                           AttrCase{"LineType44ForOld", kJwwLine, 419, 44, 1, 17, 1},
                                           AttrCase{"LineType50ForOld", kJwwLine, 419, 50, 1, 1, 1},
                                           AttrCase{"RandomLineTypeKept", kJwwLine, 300, 15, 1, 15, 1},
                                           AttrCase{"PointType5", kJwwPoint, 600, 5, 1, 1, 1},
                                           AttrCase{"PointType100Kept", kJwwPoint, 600, 100, 1, 100, 1},
                                           AttrCase{"TextType12", kJwwText, 600, 12, 1, 1, 1},
                                           AttrCase{"SolidPen10Kept", kJwwSolid, 600, 1, 10, 1, 10},
                                           AttrCase{"LinePen10Default", kJwwLine, 600, 1, 10, 1, 1},
                                           AttrCase{"ExtendedPenKeptFor420", kJwwLine, 420, 1, 356, 1, 356},
                                           AttrCase{"Pen108ForOld", kJwwLine, 419, 1, 108, 1, 2},
                                           AttrCase{"Pen110ForOld", kJwwPoint, 419, 1, 110, 1, 8},
                                           AttrCase{"Pen107ForOld", kJwwSolid, 419, 1, 107, 1, 1},
                                           AttrCase{"Pen200ForOld", kJwwText, 419, 1, 200, 1, 1},
                                           AttrCase{"Pen357Invalid", kJwwDimension, 600, 1, 357, 1, 1},
                                           AttrCase{"DimensionKeepsAnyType", kJwwDimension, 600, 77, 5, 77, 5},
                                           AttrCase{"InsertKeepsAnyPen", kJwwBlockInsert, 300, 77, 999, 77, 999},
                                           AttrCase{"DefinitionKeepsAnyPen", kJwwBlockDef, 300, 0, 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ArchiveAttributes, LayerGroupAndWidthLimits) {
  ByteWriter w;
  // Values past a limit become 0 and aren't cut down to the limit: layer 16 gives 0, not 15, and
  // width 30001 gives 0, not 30000.
  const JwwEntityAttributes a = WriteAttr(w, 600, JwwEntityAttributes{1, 1, 1, 30001, 16, 16, 0}, kJwwLine);
  EXPECT_EQ(+a.nLayer, 0);
  EXPECT_EQ(+a.nGLayer, 0);
  EXPECT_EQ(+a.nPenWidth, 0);
  const JwwEntityAttributes b = WriteAttr(w, 600, JwwEntityAttributes{1, 1, 1, 30000, 15, 15, 0}, kJwwLine);
  EXPECT_EQ(+b.nLayer, 15);
  EXPECT_EQ(+b.nGLayer, 15);
  EXPECT_EQ(+b.nPenWidth, 30000);
}

}  // namespace
}  // namespace renvola
