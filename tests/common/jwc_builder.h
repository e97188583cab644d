// Test-side builder of .jwc and .jwk files, written from the byte layouts of
// the two formats and independent of the program's writers. Texts are given
// as the bytes the file holds (ASCII, or Shift-JIS written as "\x82\xa0").
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/byte_builder.h"

namespace testing_support {

// A header text block: the text, a zero byte, spaces up to byte 198, a line feed.
inline std::vector<std::uint8_t> JwcTextBlock(const std::string& text) {
  ByteBuilder b;
  b.raw(text).u8(0);
  if (b.size() < 199) b.fill(' ', 199 - b.size());
  b.u8('\n');
  return b.bytes();
}

// Header block 1: id in 40 bytes, two comments in 32 bytes each (zero-filled),
// 95 spaces, a line feed.
inline std::vector<std::uint8_t> JwcBlock1(const std::string& id, const std::string& comment1,
                                           const std::string& comment2) {
  ByteBuilder b;
  auto field = [&b](const std::string& s, std::size_t n) { b.raw(s.substr(0, n)).fill(0, n - std::min(n, s.size())); };
  field(id, 40);
  field(comment1, 32);
  field(comment2, 32);
  b.fill(' ', 95).u8('\n');
  return b.bytes();
}

struct JwcLineRow {
  float x1, y1, x2, y2;
  std::uint8_t typ, col, lay, flg1 = 0, flg2 = 0, flg3 = 0;
};
// Raw stored values: h is the flatness × 10000, the angles × 65536.
struct JwcArcRow {
  float x, y, r;
  std::uint16_t h;
  std::int32_t st, et, tt;
  std::uint8_t typ, col, lay, flg1 = 0, flg2 = 0, flg3 = 0;
};
// ofs and seg are bytes 16-17 and 18-19 (a symbol's 32-bit offset is ofs + seg × 65536).
struct JwcMojiRow {
  float x1, y1, x2, y2;
  std::uint16_t ofs, seg;
  std::uint8_t no, lay, flg1 = 0, flg2 = 0;
};
struct JwcTenRow {
  float x, y;
  std::uint8_t lay, col, flg1 = 0, flg2 = 0;
};

inline void PutRecord(ByteBuilder& b, const JwcLineRow& l) {
  b.f32(l.x1).f32(l.y1).f32(l.x2).f32(l.y2).u8(l.typ).u8(l.col).u8(l.lay).u8(l.flg1).u8(l.flg2).u8(l.flg3);
}
inline void PutRecord(ByteBuilder& b, const JwcArcRow& a) {
  b.f32(a.x).f32(a.y).f32(a.r).u16(a.h).i32(a.st).i32(a.et).i32(a.tt);
  b.u8(a.typ).u8(a.col).u8(a.lay).u8(a.flg1).u8(a.flg2).u8(a.flg3);
}
inline void PutRecord(ByteBuilder& b, const JwcMojiRow& m) {
  b.f32(m.x1).f32(m.y1).f32(m.x2).f32(m.y2).u16(m.ofs).u16(m.seg).u8(m.no).u8(m.lay).u8(m.flg1).u8(m.flg2);
}
inline void PutRecord(ByteBuilder& b, const JwcTenRow& t) {
  b.f32(t.x).f32(t.y).u8(t.lay).u8(t.col).u8(t.flg1).u8(t.flg2);
}

// Where the sections of a built file begin.
struct JwcLayout {
  std::size_t lines = 0, arcs = 0, heldTexts = 0, area = 0, tens = 0, names = 0, end = 0;
};

struct JwcFile {
  std::string jwID = "jw_cad(c)data.......  f";  // "f" at character 22: group scales as singles
  std::string comment1, comment2;
  // Block 2 is the counts of the element lists, the virtual point count and
  // block2Tail, unless block2 is given whole.
  std::string block2;
  int virtualPointCount = 0;
  std::string block2Tail = "1,1,1,1,1,0,3,2,1,0,0,5,10,0,0,0,0,0,0,0,5,5,0,0,0,518,0";
  std::string block3 = "0,0,3,15,0,0,0,0,0,1,0,0,0,0,0,0,0,0,0,100,100,100,100,100,100,0,0,1";
  std::string block4 = "6000:0000,6000:0000,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";
  std::array<float, 101> vtenX{}, vtenY{};
  std::array<std::uint8_t, 101> vtenLay{};
  std::array<std::uint16_t, 11> typePen{}, typeWidth{}, typeHeight{}, typeDist{};
  std::array<float, 16> scales{};  // written as singles or, when scalesAsWords, as 16-bit integers
  bool scalesAsWords = false;
  std::array<std::uint8_t, 16> groupSrch{}, groupDisp{}, groupWrite{};
  std::array<std::uint8_t, 256> layerSrch{}, layerDisp{};
  std::vector<JwcLineRow> lines;
  std::vector<JwcArcRow> arcs;
  std::vector<JwcMojiRow> heldTexts;
  std::string area;  // the string area's bytes
  std::vector<JwcTenRow> tens;
  std::array<std::string, 256> layerNames;
  std::array<std::string, 16> groupNames;
};

inline std::vector<std::uint8_t> BuildJwc(const JwcFile& s, JwcLayout* layout = nullptr) {
  ByteBuilder b;
  JwcLayout at;
  b.raw(JwcBlock1(s.jwID, s.comment1, s.comment2));
  const std::string block2 = !s.block2.empty()
                                 ? s.block2
                                 : std::to_string(s.lines.size()) + "," + std::to_string(s.arcs.size()) + "," +
                                       std::to_string(s.heldTexts.size()) + "," + std::to_string(s.tens.size()) + "," +
                                       std::to_string(s.virtualPointCount) + "," + s.block2Tail;
  b.raw(JwcTextBlock(block2)).raw(JwcTextBlock(s.block3)).raw(JwcTextBlock(s.block4));
  for (float x : s.vtenX) b.f32(x);
  for (float y : s.vtenY) b.f32(y);
  for (auto lay : s.vtenLay) b.u8(lay);
  for (const auto* column : {&s.typePen, &s.typeWidth, &s.typeHeight, &s.typeDist})
    for (auto v : *column) b.u16(v);
  for (float scale : s.scales) {
    if (s.scalesAsWords) {
      b.u16(static_cast<std::uint16_t>(scale));
    } else {
      b.f32(scale);
    }
  }
  for (auto f : s.groupSrch) b.u8(f);
  for (auto f : s.layerSrch) b.u8(f);
  for (auto f : s.groupDisp) b.u8(f);
  for (auto f : s.layerDisp) b.u8(f);
  for (auto f : s.groupWrite) b.u8(f);
  at.lines = b.size();
  for (const auto& l : s.lines) PutRecord(b, l);
  at.arcs = b.size();
  for (const auto& a : s.arcs) PutRecord(b, a);
  at.heldTexts = b.size();
  for (const auto& m : s.heldTexts) PutRecord(b, m);
  at.area = b.size();
  b.raw(s.area);
  at.tens = b.size();
  for (const auto& t : s.tens) PutRecord(b, t);
  at.names = b.size();
  for (const auto& n : s.layerNames) b.raw(n.substr(0, 8)).fill(0, 8 - std::min<std::size_t>(8, n.size()));
  for (const auto& n : s.groupNames) b.raw(n.substr(0, 16)).fill(0, 16 - std::min<std::size_t>(16, n.size()));
  at.end = b.size();
  if (layout) *layout = at;
  return b.bytes();
}

struct JwkFile {
  std::string jwID = "jw_cad(c)sym........";
  std::string comment1, comment2;
  // Block 2 is the counts of the element lists and block2Tail (org_x,
  // org_y, dispScale, strSpace, scale), unless block2 is given whole.
  std::string block2;
  std::string block2Tail = "0,0,1,0,1";
  std::vector<JwcLineRow> lines;
  std::vector<JwcArcRow> arcs;
  std::vector<JwcTenRow> tens;
  std::vector<JwcMojiRow> heldTexts;
  std::string area;
};

inline std::vector<std::uint8_t> BuildJwk(const JwkFile& s, JwcLayout* layout = nullptr) {
  ByteBuilder b;
  JwcLayout at;
  b.raw(JwcBlock1(s.jwID, s.comment1, s.comment2));
  const std::string block2 = !s.block2.empty() ? s.block2
                                               : std::to_string(s.lines.size()) + "," + std::to_string(s.arcs.size()) +
                                                     "," + std::to_string(s.tens.size()) + "," +
                                                     std::to_string(s.heldTexts.size()) + "," + s.block2Tail;
  b.raw(JwcTextBlock(block2));
  at.lines = b.size();
  for (const auto& l : s.lines) PutRecord(b, l);
  at.arcs = b.size();
  for (const auto& a : s.arcs) PutRecord(b, a);
  at.tens = b.size();
  for (const auto& t : s.tens) PutRecord(b, t);
  at.heldTexts = b.size();
  for (const auto& m : s.heldTexts) PutRecord(b, m);
  at.area = b.size();
  b.raw(s.area);
  at.end = at.names = b.size();
  if (layout) *layout = at;
  return b.bytes();
}

}  // namespace testing_support
