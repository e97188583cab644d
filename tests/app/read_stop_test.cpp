// Where a damaged file broke, over the four formats: files cut at every
// section boundary and inside records, and a few flipped bytes. The place
// reported lies at or before the cut, inside the part of the file that holds
// the cut, and the records kept are those read completely.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/core/document.h"
#include "common/jwc_builder.h"
#include "common/jww_temp_folder.h"
#include "jwc/jwc_fixtures.h"
#include "jww/jww_fixtures.h"
#include "support/file_io.h"

namespace renvola {
namespace {

using testing_support::JwwTempFolder;

// One part of a file: the bytes [start, end), the section a cut there is
// reported in, and, for a list of records, where the first record starts (a
// count may come before it), where each record ends and how many of them the
// document holds.
struct Region {
  FileSection section;
  std::size_t start, end;
  std::size_t recordsFrom = 0;
  std::vector<std::size_t> recordEnds;
  std::function<std::uint64_t(const Document&)> held;
};

struct Layout {
  Bytes bytes;
  std::vector<Region> regions;
};

struct CutCase {
  const char* name;
  DocFormat format;
  std::function<Layout()> build;
};

std::uint64_t EntitiesHeld(const Document& d) {
  const EntityCounts c = d.Counts().kinds;
  return c.lines + c.arcs + c.points + c.temporaryPoints + c.texts + c.dimensions + c.solids + c.blockInserts;
}

std::vector<std::size_t> FixedRecordEnds(std::size_t start, std::size_t size, std::size_t count) {
  std::vector<std::size_t> ends;
  for (std::size_t i = 1; i <= count; ++i) ends.push_back(start + i * size);
  return ends;
}

// The drawing with every entity kind: header, entity list, block definitions.
Layout JwwLayout(int ver) {
  const jww_test::EveryKindFile f(ver);
  const std::size_t entitiesEnd = f.entityEnds.back();
  return {f.bytes(),
          {{FileSection::kHeader, 0, f.headerEnd},
           {FileSection::kEntities, f.headerEnd, entitiesEnd, f.headerEnd + 2, f.entityEnds, EntitiesHeld},
           {FileSection::kBlockDefinitions, entitiesEnd, f.imagesStart}}};
}

// A symbol: its fixed header, three entities and a definition with a line.
Layout JwsLayout() {
  testing_support::JwwFileBuilder b(600);
  b.raw().raw(std::string("JwsData")).fill('.', 193).i32(600);
  for (int i = 0; i < 2 + 16; ++i) b.raw().f64(i);
  for (int i = 0; i < 6; ++i) b.raw().i32(i);
  for (int i = 0; i < 10; ++i) b.raw().f64(i);
  const std::size_t headerEnd = b.raw().size();
  std::vector<std::size_t> ends;
  b.count(3);
  b.line({testing_support::JwwAttr{}, 0, 0, 100, 50}), ends.push_back(b.raw().size());
  b.text({.x1 = 1, .y1 = 2, .x2 = 9, .y2 = 2, .text = u"記号"}), ends.push_back(b.raw().size());
  b.block(testing_support::JwwAttr{}, 10, 10, 1, 1, 0, 1), ends.push_back(b.raw().size());
  b.count(1);
  b.def(testing_support::JwwAttr{}, 1, 1, 0, u"部品", 1);
  b.line({testing_support::JwwAttr{}, 1, 1, 2, 2});
  return {b.bytes(),
          {{FileSection::kHeader, 0, headerEnd},
           {FileSection::kEntities, headerEnd, ends.back(), headerEnd + 2, ends, EntitiesHeld},
           {FileSection::kBlockDefinitions, ends.back(), b.bytes().size()}}};
}

Layout JwcLayoutOf() {
  testing_support::JwcLayout at;
  const jwc_test::JwcFile s = jwc_test::SmallJwc();
  Bytes bytes = testing_support::BuildJwc(s, &at);
  return {
      bytes,
      {{FileSection::kHeader, 0, at.lines},
       {FileSection::kLines, at.lines, at.arcs, at.lines, FixedRecordEnds(at.lines, 22, s.lines.size()),
        [](const Document& d) { return d.Counts().kinds.lines; }},
       {FileSection::kArcs, at.arcs, at.heldTexts, at.arcs, FixedRecordEnds(at.arcs, 32, s.arcs.size()),
        [](const Document& d) { return d.Counts().kinds.arcs; }},
       {FileSection::kTexts, at.heldTexts, at.area, at.heldTexts, FixedRecordEnds(at.heldTexts, 24, s.heldTexts.size()),
        [](const Document& d) { return d.Counts().kinds.texts; }},
       {FileSection::kStringArea, at.area, at.tens},
       {FileSection::kPoints, at.tens, at.names, at.tens, FixedRecordEnds(at.tens, 12, s.tens.size()),
        [](const Document& d) { return d.Counts().kinds.points; }},
       {FileSection::kNames, at.names, at.end}}};
}

Layout JwkLayoutOf() {
  testing_support::JwcLayout at;
  const jwc_test::JwkFile s = jwc_test::TwoTextJwk();
  Bytes bytes = testing_support::BuildJwk(s, &at);
  return {
      bytes,
      {{FileSection::kHeader, 0, at.lines},
       {FileSection::kLines, at.lines, at.arcs, at.lines, FixedRecordEnds(at.lines, 22, s.lines.size()),
        [](const Document& d) { return d.Counts().kinds.lines; }},
       {FileSection::kArcs, at.arcs, at.tens, at.arcs, FixedRecordEnds(at.arcs, 32, s.arcs.size()),
        [](const Document& d) { return d.Counts().kinds.arcs; }},
       {FileSection::kPoints, at.tens, at.heldTexts, at.tens, FixedRecordEnds(at.tens, 12, s.tens.size()),
        [](const Document& d) { return d.Counts().kinds.points; }},
       {FileSection::kTexts, at.heldTexts, at.area, at.heldTexts, FixedRecordEnds(at.heldTexts, 24, s.heldTexts.size()),
        [](const Document& d) { return d.Counts().kinds.texts; }},
       {FileSection::kStringArea, at.area, at.end}}};
}

// The cuts of a region: its first two bytes, its middle, its last byte, and
// the middle of every record in it.
std::set<std::size_t> CutsIn(const Region& r) {
  std::set<std::size_t> cuts = {r.start, r.start + 1, (r.start + r.end) / 2, r.end - 1};
  std::size_t from = r.start;
  for (std::size_t e : r.recordEnds) {
    cuts.insert((from + e) / 2);
    from = e;
  }
  std::erase_if(cuts, [&r](std::size_t c) { return c < r.start || c >= r.end; });
  return cuts;
}

// Reads the bytes as a file of the format; the document and whether it was complete.
struct ReadBack {
  std::unique_ptr<Document> doc;
  bool complete = false;
};

ReadBack ReadAs(DocFormat format, const Bytes& bytes, const JwwTempFolder& dir) {
  const std::string path = dir.file(std::string("damaged.") + FormatName(format));
  EXPECT_TRUE(WriteFileBytes(path, bytes));
  ReadBack r{std::make_unique<Document>(format)};
  r.complete = r.doc->ReadFile(path);
  return r;
}

class DamagePlace : public ::testing::TestWithParam<CutCase> {};

TEST_P(DamagePlace, CutsAreReportedInTheirSectionAtOrBeforeTheCut) {
  const CutCase& c = GetParam();
  const Layout layout = c.build();
  JwwTempFolder dir("read_stop");
  ASSERT_TRUE(ReadAs(c.format, layout.bytes, dir).complete);
  for (const Region& region : layout.regions) {
    ASSERT_LT(region.start, region.end);
    for (std::size_t cut : CutsIn(region)) {
      SCOPED_TRACE("cut after " + std::to_string(cut) + " bytes");
      if (cut < 20) continue;  // the signature itself: CheckFile refuses such a file first
      const Bytes part(layout.bytes.begin(), layout.bytes.begin() + static_cast<std::ptrdiff_t>(cut));
      const ReadBack r = ReadAs(c.format, part, dir);
      ASSERT_FALSE(r.complete);
      const ReadStop& stop = r.doc->ReadStopped();
      EXPECT_EQ(stop.section, region.section);
      EXPECT_GE(stop.offset, region.start);
      EXPECT_LE(stop.offset, cut);
      if (region.recordEnds.empty()) continue;
      const auto complete = static_cast<std::uint64_t>(
          std::count_if(region.recordEnds.begin(), region.recordEnds.end(), [cut](std::size_t e) { return e <= cut; }));
      EXPECT_EQ(stop.record, cut < region.recordsFrom ? 0 : complete + 1);
      EXPECT_EQ(region.held(*r.doc), complete);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Formats, DamagePlace,
                         ::testing::Values(CutCase{"Jww350", DocFormat::kJww, [] { return JwwLayout(350); }},
                                           CutCase{"Jww700", DocFormat::kJww, [] { return JwwLayout(700); }},
                                           CutCase{"Jws", DocFormat::kJws, JwsLayout},
                                           CutCase{"Jwc", DocFormat::kJwc, JwcLayoutOf},
                                           CutCase{"Jwk", DocFormat::kJwk, JwkLayoutOf}),
                         [](const ::testing::TestParamInfo<CutCase>& info) { return info.param.name; });

// A byte or two changed in a whole file, and the place the reader must name.
struct FlipCase {
  const char* name;
  DocFormat format;
  std::function<Bytes()> bytes;
  ReadStop expected;   // section, part, number, record; offset is the earliest byte allowed
  std::size_t latest;  // the last offset allowed
};

class DamageFlip : public ::testing::TestWithParam<FlipCase> {};

TEST_P(DamageFlip, NamesTheBrokenPart) {
  const FlipCase& c = GetParam();
  JwwTempFolder dir("read_stop");
  const ReadBack r = ReadAs(c.format, c.bytes(), dir);
  ASSERT_FALSE(r.complete);
  const ReadStop& stop = r.doc->ReadStopped();
  EXPECT_EQ(stop.section, c.expected.section);
  EXPECT_EQ(stop.part, c.expected.part);
  EXPECT_EQ(stop.number, c.expected.number);
  EXPECT_EQ(stop.record, c.expected.record);
  EXPECT_GE(stop.offset, c.expected.offset);
  EXPECT_LE(stop.offset, c.latest);
}

// The first entity's class name "CDataSen" made unknown: tag FFFF, schema, length, then the name.
Bytes UnknownFirstClass(int ver) {
  const jww_test::EveryKindFile f(ver);
  Bytes bytes = f.bytes();
  bytes.at(f.headerEnd + 2 + 6 + 5) = 'X';
  return bytes;
}

// A version 700 drawing whose one bound image claims a negative size.
Bytes NegativeImageSize() {
  const jww_test::EveryKindFile f(700);
  Bytes bytes(f.bytes().begin(), f.bytes().begin() + static_cast<std::ptrdiff_t>(f.imagesStart));
  testing_support::ByteBuilder images;
  images.u32(1).u8(5).raw(std::string("a.png")).i32(-1);
  bytes.insert(bytes.end(), images.bytes().begin(), images.bytes().end());
  return bytes;
}

// Header block 2 of the older formats starts with the number of lines: 9
// claimed where the file holds fewer, so that every list after them is read
// from the wrong bytes and the file ends too early.
Bytes NineLines(Bytes bytes) {
  bytes.at(200) = '9';
  return bytes;
}

testing_support::JwcLayout SmallJwcLayout() {
  testing_support::JwcLayout at;
  testing_support::BuildJwc(jwc_test::SmallJwc(), &at);
  return at;
}

const jww_test::EveryKindFile kJww350(350);

INSTANTIATE_TEST_SUITE_P(
    Formats, DamageFlip,
    ::testing::Values(FlipCase{"JwwUnknownClass",
                               DocFormat::kJww,
                               [] { return UnknownFirstClass(350); },
                               {FileSection::kEntities, FilePart::kClassTag, kJww350.headerEnd, 0, 1},
                               kJww350.entityEnds[0]},
                      FlipCase{"JwwNegativeImageSize",
                               DocFormat::kJww,
                               NegativeImageSize,
                               {FileSection::kBoundImages, FilePart::kImage, 0, 1, 0},
                               SIZE_MAX},
                      // The JWC drawing's long name lists take up what the lines took too much.
                      FlipCase{"JwcLineCount",
                               DocFormat::kJwc,
                               [] { return NineLines(testing_support::BuildJwc(jwc_test::SmallJwc())); },
                               {FileSection::kNames, FilePart::kNone, SmallJwcLayout().names, 0, 0},
                               SmallJwcLayout().end},
                      // The symbol's 124 bytes of lists hold 5 lines of 22 bytes: the sixth breaks.
                      FlipCase{"JwkLineCount",
                               DocFormat::kJwk,
                               [] { return NineLines(testing_support::BuildJwk(jwc_test::TwoTextJwk())); },
                               {FileSection::kLines, FilePart::kLine, 400 + 5 * 22, 0, 6},
                               400 + 5 * 22}),
    [](const ::testing::TestParamInfo<FlipCase>& info) { return info.param.name; });

// A JWW header cut inside the records of layer group 9 names that group, and
// keeps the version of the file's first bytes.
TEST(DamagePlaceHeader, NamesTheLayerGroupAndKeepsTheVersion) {
  testing_support::JwwFileBuilder b(600);
  b.memo.clear();
  b.header();
  // Signature, version, an empty memo (one length byte), two integers, then 148 bytes a group.
  const std::size_t group9 = 8 + 4 + 1 + 8 + 9 * 148;
  const Bytes bytes(b.bytes().begin(), b.bytes().begin() + static_cast<std::ptrdiff_t>(group9 + 50));
  JwwTempFolder dir("read_stop");
  const ReadBack r = ReadAs(DocFormat::kJww, bytes, dir);
  ASSERT_FALSE(r.complete);
  const ReadStop& stop = r.doc->ReadStopped();
  EXPECT_EQ(stop.section, FileSection::kHeader);
  EXPECT_EQ(stop.part, FilePart::kLayerGroup);
  EXPECT_EQ(stop.number, 9u);
  EXPECT_GE(stop.offset, group9);
  EXPECT_LE(stop.offset, group9 + 50);
  EXPECT_EQ(r.doc->Version(), 600);
}

}  // namespace
}  // namespace renvola
