// Small files of the four formats for the command-line tests, built from the
// byte layouts by the test-side builders.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/jwc_builder.h"
#include "common/jww_builder.h"

namespace testing_support {

// A JWW drawing of version 700:
//   group 2 "平面" (scale 100): a line on layer 1 from (0, 0) to (100, 50), a
//     temporary point on layer 1, an insert of block 1 at (200, 0) on layer 4;
//   group 3 "a"b\c": an image text on layer 0 at (10, 10) showing the bound
//     picture pic.png.gz 40 × 30;
//   block 1: two lines from (0, 0) to (10, 10) and (5, 0).
inline std::vector<std::uint8_t> CliJww(bool utf16 = false) {
  JwwFileBuilder b(700, utf16);
  b.memo = u"memo 1";
  b.groupNames[2] = u"平面";
  b.groupNames[3] = u"a\"b\\c";
  b.layerNames[2 * 16 + 1] = u"壁";
  b.set("adScale2", 100);
  b.header();
  b.count(4);
  b.line({JwwAttr{.nLayer = 1, .nGLayer = 2}, 0, 0, 100, 50});
  b.point({.att = JwwAttr{.nLayer = 1, .nGLayer = 2}, .x = 20, .y = 20, .bKariten = 1});
  b.text({.att = JwwAttr{.nGLayer = 3}, .x1 = 10, .y1 = 10, .x2 = 11, .y2 = 10, .text = u"^@BM%temp%pic.png,40,30"});
  b.block(JwwAttr{.nLayer = 4, .nGLayer = 2}, 200, 0, 1, 1, 0, 1);
  b.count(1);
  b.def(JwwAttr{}, 1, 1, 0, u"部品", 2);
  b.line({JwwAttr{.nLayer = 7, .nGLayer = 9}, 0, 0, 10, 10});
  b.line({JwwAttr{.nLayer = 7, .nGLayer = 9}, 0, 0, 5, 0});
  b.images({{u"pic.png.gz", std::vector<std::uint8_t>{0x1F, 0x8B, 8, 0, 1, 2, 3, 4}}});
  return b.bytes();
}

// A JWS symbol of version 600 with its base point at (-50, 20) and a line on
// group 4 layer 2 from (100, 100) to (110, 120); group g has the scale g + 1.
inline std::vector<std::uint8_t> CliJws() {
  JwwFileBuilder b(600);
  b.raw().raw(std::string("JwsData")).fill('.', 193).i32(600).f64(-50).f64(20);
  for (int g = 0; g < 16; ++g) b.raw().f64(g + 1);
  for (int i = 0; i < 6; ++i) b.raw().i32(0);
  for (int i = 0; i < 10; ++i) b.raw().f64(0);
  b.count(1);
  b.line({JwwAttr{.nLayer = 2, .nGLayer = 4}, 100, 100, 110, 120});
  b.count(0);
  return b.bytes();
}

// A JWC drawing: group 1 "平面" (scale 0.1 stored as a single) with a line on
// layer 3 from (0, 0) to (30, 40) and a point on layer 3; an arc on group 5
// layer 0 around (100, 0) of radius 10 over the whole circle; two virtual
// points on group 1 layer 3, one at (-20, -10).
inline std::vector<std::uint8_t> CliJwc() {
  JwcFile f;
  // Paper A3 (420 mm) drawn 420 units wide: one unit is one millimetre.
  f.block2Tail = "1,1,1,1,1,0,3,2,1,0,0,5,10,0,0,0,0,0,0,0,5,5,0,0,0,420,0";
  f.comment1 = "first";
  f.comment2 = "second";
  f.lines.push_back({0, 0, 30, 40, 1, 1, 0x13});
  f.arcs.push_back({100, 0, 10, 10000, 0, 0, 0, 1, 1, 0x50});
  f.tens.push_back({5, 5, 0x13, 1});
  f.virtualPointCount = 2;
  f.vtenX[1] = -20, f.vtenY[1] = -10, f.vtenLay[1] = 0x13;
  f.vtenX[2] = 1, f.vtenY[2] = 1, f.vtenLay[2] = 0x13;
  f.scales.fill(1);
  f.scales[1] = 0.1f;
  f.groupNames[1] = "\x95\xbd\x96\xca";  // 平面
  f.layerNames[0x13] = "\x95\xc7";       // 壁
  return BuildJwc(f);
}

// A JWK symbol of scale 2 with a line on group 0 layer 6 from (10, 10) to (20, 20).
inline std::vector<std::uint8_t> CliJwk() {
  JwkFile f;
  f.block2Tail = "0,0,1,0,2";
  f.lines.push_back({10, 10, 20, 20, 1, 1, 0x06});
  return BuildJwk(f);
}

// The bytes with one of them changed.
inline std::vector<std::uint8_t> WithByte(std::vector<std::uint8_t> bytes, std::size_t at, std::uint8_t value) {
  bytes[at] = value;
  return bytes;
}

}  // namespace testing_support
