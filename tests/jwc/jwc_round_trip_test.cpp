// A save writes back what it read: JWC drawings and JWK symbols read and
// written again, or moved and moved back, give the bytes of the file; a move
// changes only the moved elements' layer bytes and the names.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <optional>
#include <set>

#include "app/core/jwc_move.h"
#include "jwc/jwc_document.h"
#include "jwc/jwk_document.h"
#include "jwc_file_walk.h"
#include "jwc_fixtures.h"

namespace renvola {
namespace {

using namespace jwc_test;
using Bytes = std::vector<std::uint8_t>;

void Patch(Bytes& file, std::size_t at, const std::string& bytes) {
  std::memcpy(&file[at], bytes.data(), bytes.size());
}

// A drawing with what a writer that rebuilt its fields would change: header
// numbers not in their shortest form, bytes after the zero byte of block
// texts, comments and names and in block 1 beyond its fields, coordinates
// that do not survive scaling by 420/518 and back, arc angles beyond the 24
// bits of a single, a text with a control character and a string no text
// addresses, pens and line types in range that earlier checks replaced, and
// a byte after the last section.
Bytes OddJwc() {
  JwcFile s = RichJwc("3");
  s.block2Tail =
      "2,3,4,5,1.50,1,3,2,1,35.945213,-20.0,5.00,10,1234,1,2,3,4,5,6,5,0.100000001490116,1E-6,-0.5,0.25,518,1";
  s.block3 = "1,2,3.0,15,1,0,1,0,2,3,0.5,1,1.5,2,2.5,3,10,1,2,100,50,100,150,200,250,12.5,-7.5,0.75";
  s.block4 = "6000:0000,6000:0010,1,2,0.5,3,4,0.25,0,0,0,0,0,0,0,0,0,36,-23.50,1.5,0,-1,14,0";
  s.area = std::string(
      "\x82\xa0\x82\xa2\x82\xa4\0A\x01"
      "B\0junk\0",
      16);
  s.vtenX[1] = 0.1f, s.vtenY[2] = 1.7f;
  s.typePen[0] = 0;
  s.lines.push_back({0.1f, 123.456f, -7.77f, 3.3e-5f, 11, 9, 0x37});
  s.lines.push_back({1e-3f, 0.3f, 518.1f, -0.7f, 16, 7, 0x31, 0xFF, 0x80, 0x01});
  s.arcs.push_back({0.3f, 0.7f, 1.1f, 12345, 0x12345679, -0x07654321, 0x7FFFFFFF, 0x0B, 9, 0x37});
  s.tens.push_back({0.1f, -0.3f, 0x37, 9, 0xAA, 0x55});
  s.layerNames[0x37] = std::string("\x95\xc7\0wall", 7);
  s.groupNames[3] = std::string("\x92\xca\x82\xe8\x90\x63\0\x01xyz", 11);
  s.groupNames[10] = std::string("\0junk", 5);  // an empty name with bytes after its zero byte
  Bytes file = testing_support::BuildJwc(s);
  Patch(file, 72 + 6, "QWERT");                   // after comment2's zero byte
  Patch(file, 104, "block 1 beyond its fields");  // where a new block has spaces
  Patch(file, 390, "TAILBYTES");                  // after block 2's text
  Patch(file, 780, std::string(10, '\0'));        // zero bytes after block 4's text
  file.push_back(0x1A);                           // an end-of-file mark after the names
  return file;
}

Bytes OddJwk() {
  JwkFile s = TwoTextJwk();
  s.block2Tail = "35.945213,-2.50,1.0,13,1.50";  // org_x, org_y, dispScale, strSpace, scale
  s.area = std::string(
      "\x82\xa0\x82\xa2\x82\xa4\0A\x01"
      "B\0x\0",
      13);
  s.heldTexts[1].seg = 1;  // the high half of the offset, unused by readers
  s.lines.push_back({0.1f, 0.2f, 0.3f, 0.4f, 16, 9, 0x01, 1, 2, 3});
  s.arcs.push_back({0.3f, 0.7f, 1.1f, 12345, 0x12345679, -0x07654321, 0x7FFFFFFF, 0x0B, 9, 0x02});
  Bytes file = testing_support::BuildJwk(s);
  Patch(file, 104, "after the comments");
  Patch(file, 380, "TAIL");
  file.push_back(0x1A);  // an end-of-file mark after the string area
  return file;
}

// Counts below zero stand for no records and are written as they were.
Bytes NegativeCountsJwk() {
  JwkFile s;
  s.block2 = "0,-1,0,-2,0,0,1,-5,1";
  return testing_support::BuildJwk(s);
}

Bytes Sample(const std::string& name) { return FileBytes(std::string(RENVOLA_SOURCE_DIR) + "/samples/" + name); }

struct RoundTripCase {
  const char* name;
  bool symbol;
  std::function<Bytes()> file;
};

// Reads the file, applies the moves in turn and writes it.
Bytes ReadMoveWrite(const Bytes& in, bool symbol, std::initializer_list<LayerMove> moves) {
  const std::string path = WriteTemp(symbol ? "in.jwk" : "in.jwc", in);
  const std::string out = TempPath(symbol ? "out.jwk" : "out.jwc");
  if (symbol) {
    JwkDocument d;
    EXPECT_TRUE(d.ReadFile(path));
    for (const LayerMove& m : moves) MoveJwkLayers(d, m);
    EXPECT_TRUE(d.WriteFile(out));
  } else {
    JwcDocument d;
    EXPECT_TRUE(d.ReadFile(path));
    for (const LayerMove& m : moves) MoveJwcLayers(d, m);
    EXPECT_TRUE(d.WriteFile(out));
  }
  return FileBytes(out);
}

bool NameIsEmpty(const Bytes& file, std::size_t at) { return file[at] == 0; }

// The group with the most elements moved onto the last group without
// elements and without a name.
LayerMove MoveOntoEmptyGroup(const Bytes& file, bool symbol, const LayerBytesOfFile& walk) {
  std::array<int, 16> elements{};
  for (std::size_t at : walk.layBytes) ++elements[file[at] >> 4];
  int target = -1;
  for (int g = 0; g < 16; ++g)
    if (elements[g] == 0 && (symbol || NameIsEmpty(file, walk.groupNames + 16 * g))) target = g;
  EXPECT_GE(target, 0);
  return LayerMove::Group(static_cast<int>(std::max_element(elements.begin(), elements.end()) - elements.begin()),
                          target);
}

class RoundTripTest : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(RoundTripTest, WriteAfterReadGivesBackTheFile) {
  const Bytes in = GetParam().file();
  EXPECT_EQ(ReadMoveWrite(in, GetParam().symbol, {}), in);
}

TEST_P(RoundTripTest, MoveAndMoveBackGiveBackTheFile) {
  const bool symbol = GetParam().symbol;
  const Bytes in = GetParam().file();
  const auto walk = symbol ? WalkJwk(in) : WalkJwc(in);
  if (walk.layBytes.empty()) GTEST_SKIP() << "no elements to move";
  const LayerMove move = MoveOntoEmptyGroup(in, symbol, walk);
  const Bytes moved = ReadMoveWrite(in, symbol, {move});
  EXPECT_NE(moved, in);
  EXPECT_EQ(ReadMoveWrite(moved, symbol, {LayerMove::Group(move.toGroup, move.fromGroup)}), in);
}

// Every byte that differs is a moved element's layer byte, now on the target
// group, or one of the two group names; every element of the group moved.
TEST_P(RoundTripTest, MoveChangesOnlyLayerBytesAndNames) {
  const bool symbol = GetParam().symbol;
  const Bytes in = GetParam().file();
  const auto walk = symbol ? WalkJwk(in) : WalkJwc(in);
  if (walk.layBytes.empty()) GTEST_SKIP() << "no elements to move";
  const LayerMove move = MoveOntoEmptyGroup(in, symbol, walk);
  const Bytes out = ReadMoveWrite(in, symbol, {move});
  ASSERT_EQ(out.size(), in.size());

  std::set<std::size_t> allowed;
  for (std::size_t at : walk.layBytes) {
    if (in[at] >> 4 != move.fromGroup) continue;
    allowed.insert(at);
    EXPECT_EQ(out[at], (move.toGroup << 4) | (in[at] & 15)) << "layer byte at " << at;
  }
  if (!symbol)
    for (int g : {move.fromGroup, move.toGroup})
      for (std::size_t i = 0; i < 16; ++i) allowed.insert(walk.groupNames + 16 * g + i);
  for (std::size_t i = 0; i < in.size(); ++i) {
    EXPECT_TRUE(in[i] == out[i] || allowed.count(i)) << "byte " << i << " changed";
  }
  if (!symbol) {  // the name moves with its field's bytes; the source is left empty
    const auto field = [](const Bytes& file, std::size_t at) { return Bytes(&file[at], &file[at] + 16); };
    EXPECT_EQ(field(out, walk.groupNames + 16 * move.toGroup), field(in, walk.groupNames + 16 * move.fromGroup));
    EXPECT_EQ(field(out, walk.groupNames + 16 * move.fromGroup), Bytes(16, 0));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, RoundTripTest,
    ::testing::Values(RoundTripCase{"rich_a3", false, [] { return testing_support::BuildJwc(RichJwc()); }},
                      RoundTripCase{"rich_a3_scales_as_words", false,
                                    [] {
                                      JwcFile s = RichJwc();
                                      s.jwID = "jw_cad(c)data.......", s.scalesAsWords = true;
                                      return testing_support::BuildJwc(s);
                                    }},
                      RoundTripCase{"odd_values", false, OddJwc},
                      RoundTripCase{"sample_site", false, [] { return Sample("site.jwc"); }},
                      RoundTripCase{"symbol_scale_zero", true, [] { return testing_support::BuildJwk(TwoTextJwk()); }},
                      RoundTripCase{"symbol_odd_values", true, OddJwk},
                      RoundTripCase{"symbol_negative_counts", true, NegativeCountsJwk},
                      RoundTripCase{"sample_arrow", true, [] { return Sample("arrow.jwk"); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A layer move changes the moved layers' bytes and the two layer names only.
TEST(RoundTrip, LayerMoveAndBack) {
  const Bytes in = OddJwc();
  const auto walk = WalkJwc(in);
  const Bytes out = ReadMoveWrite(in, false, {LayerMove::Layer(3, 7, 3, 2)});
  std::set<std::size_t> allowed;
  for (std::size_t at : walk.layBytes)
    if (in[at] == 0x37) allowed.insert(at);
  for (std::size_t i = 0; i < 8; ++i)
    allowed.insert(walk.layerNames + 8 * 0x37 + i), allowed.insert(walk.layerNames + 8 * 0x32 + i);
  ASSERT_EQ(out.size(), in.size());
  for (std::size_t i = 0; i < in.size(); ++i) {
    EXPECT_TRUE(in[i] == out[i] || allowed.count(i)) << "byte " << i << " changed";
  }
  for (std::size_t at : allowed) {
    if (at < walk.layerNames) {
      EXPECT_EQ(out[at], 0x32);
    }
  }
  EXPECT_EQ(ReadMoveWrite(out, false, {LayerMove::Layer(3, 2, 3, 7)}), in);
}

// The block text of block `index` (0-3), up to its zero byte.
std::string TextOf(const Bytes& file, int index) {
  const char* block = reinterpret_cast<const char*>(file.data()) + index * 200;
  return std::string(block, strnlen(block, 200));
}

// A changed header number takes the shortest form that reads back; the
// others keep their text forms and the block what followed its text.
TEST(RoundTrip, ChangedHeaderNumberAloneTakesANewForm) {
  const Bytes in = OddJwc();
  JwcDocument d;
  ASSERT_TRUE(d.ReadFile(WriteTemp("hdr.jwc", in)));
  EXPECT_FLOAT_EQ(d.fileHeader.plotOrgX, 35.945213f);
  d.fileHeader.plotOrgX = 0.1f;
  d.fileHeader.mvDist = 1.0f / 3;
  const std::string out = TempPath("hdr_out.jwc");
  ASSERT_TRUE(d.WriteFile(out));
  const Bytes bytes = FileBytes(out);
  std::string want2 = TextOf(in, 1);
  want2.replace(want2.find("35.945213"), 9, "0.1");
  EXPECT_EQ(TextOf(bytes, 1), want2);
  std::string want3 = TextOf(in, 2);
  want3.replace(0, 1, "0.33333334");
  EXPECT_EQ(TextOf(bytes, 2), want3);
  EXPECT_EQ(std::string(&bytes[390], &bytes[400]), "TAILBYTES\n");
  EXPECT_EQ(std::string(&bytes[200 + want2.size()], &bytes[390]),
            std::string(1, '\0') + std::string(189 - want2.size(), ' '));
  EXPECT_EQ(Bytes(bytes.begin() + 600, bytes.end()), Bytes(in.begin() + 600, in.end()));
  EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 200), Bytes(in.begin(), in.begin() + 200));

  JwcDocument back;
  ASSERT_TRUE(back.ReadFile(out));
  EXPECT_EQ(back.fileHeader.plotOrgX, 0.1f);
  EXPECT_EQ(back.fileHeader.mvDist, 1.0f / 3);
}

// A changed text rebuilds the string area: the other texts keep their bytes
// (the control character included), the string no text addressed goes. A
// changed element is written from its values, the others as stored.
TEST(RoundTrip, ChangesStayWithWhatChanged) {
  const Bytes in = OddJwc();
  JwcDocument d;
  ASSERT_TRUE(d.ReadFile(WriteTemp("chg.jwc", in)));
  ASSERT_EQ(d.textRecords[1].s, u"AB");
  d.textRecords[0].s = std::u16string(1, u'x');
  d.lineRecords[0].x2 = 50;
  const std::string out = TempPath("chg_out.jwc");
  ASSERT_TRUE(d.WriteFile(out));
  const Bytes bytes = FileBytes(out);
  const auto walkIn = WalkJwc(in), walkOut = WalkJwc(bytes);
  EXPECT_EQ(TextOf(bytes, 3).substr(0, 20), "6000:0000,6000:0006,");
  const std::size_t texts = walkOut.layBytes[3 + 4 + 4] - 21;  // after 3 virtual points, 4 lines, 4 arcs
  const std::size_t area = texts + 2 * 24;
  EXPECT_EQ(std::string(&bytes[area], &bytes[area + 6]), std::string("x\0A\x01"
                                                                     "B\0",
                                                                     6));
  std::uint16_t secondOffset;
  std::memcpy(&secondOffset, &bytes[texts + 24 + 16], 2);
  EXPECT_EQ(secondOffset, 2);

  const std::size_t lines = walkIn.layBytes[3] - 18;
  float x2;
  std::memcpy(&x2, &bytes[lines + 8], 4);
  EXPECT_FLOAT_EQ(x2, 50 / d.fileHeader.dataUnit);
  EXPECT_EQ(Bytes(&bytes[lines + 22], &bytes[lines + 4 * 22]), Bytes(&in[lines + 22], &in[lines + 4 * 22]));
}

}  // namespace
}  // namespace renvola
