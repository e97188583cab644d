// Files for the .jwc and .jwk tests, built from the byte layouts.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/jwc_builder.h"
#include "support/file_io.h"

namespace renvola::jwc_test {

using testing_support::JwcArcRow;
using testing_support::JwcFile;
using testing_support::JwcLineRow;
using testing_support::JwcMojiRow;
using testing_support::JwcTenRow;
using testing_support::JwkFile;

// A folder of this test process, removed with everything in it at exit.
struct TempFolder {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / ("renvola_jwc_test_" + std::to_string(getpid()));
  TempFolder() { std::filesystem::create_directories(dir); }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }
};

// A path in the test folder, removed first if it exists.
inline std::string TempPath(const std::string& name) {
  static TempFolder folder;
  const auto path = folder.dir / name;
  std::filesystem::remove(path);
  return path.string();
}

inline std::string WriteTemp(const std::string& name, const std::vector<std::uint8_t>& bytes) {
  const std::string path = TempPath(name);
  WriteFileBytes(path, bytes);
  return path;
}

inline std::vector<std::uint8_t> FileBytes(const std::string& path) {
  std::vector<std::uint8_t> bytes;
  ReadFileBytes(path, bytes);
  return bytes;
}

constexpr std::uint16_t kSeg = 0x6000;  // the usual string area start 6000:0000

// A drawing on A3 paper (psize 3) of 518 data units width: every coordinate
// is stored in units of 420/518 mm. Group scales as singles, arcs with every
// angle field set, Japanese texts and names, three virtual points. Every
// header value is in the form the writer gives it. A psize without a paper
// width (5) keeps coordinates unscaled, and a rewrite is then byte-exact.
inline JwcFile RichJwc(const std::string& psize = "3") {
  JwcFile s;
  s.comment1 = "\x83\x65\x83\x58\x83\x67\x90\x7d\x96\xca";  // テスト図面
  s.comment2 = "memo2";
  s.virtualPointCount = 3;
  s.block2Tail = "2,3,4,5,100,1," + psize + ",2,1,10,-20,5,10,1234,1,2,3,4,5,6,5,5,0.5,-0.5,0.25,518,1";
  s.block3 = "1,2,3,15,1,0,1,0,2,3,0.5,1,1.5,2,2.5,3,10,1,2,100,50,100,150,200,250,12.5,-7.5,0.75";
  s.block4 = "6000:0000,6000:000A,1,2,0.5,3,4,0.25,0,0,0,0,0,0,0,0,0,36,-23.5,1.5,0,-1,14,0";
  s.vtenX[0] = 99;  // slot 0 is no element but is stored
  s.vtenX[1] = 10, s.vtenY[1] = 20, s.vtenLay[1] = 0x12;
  s.vtenX[2] = -5.5f, s.vtenY[2] = 7, s.vtenLay[2] = 0x37;
  s.vtenX[3] = 0, s.vtenY[3] = 518, s.vtenLay[3] = 0x00;
  s.typePen = {1, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5};
  s.typeWidth = {0, 20, 25, 30, 40, 50, 60, 70, 80, 90, 100};
  s.typeHeight = {0, 20, 25, 30, 40, 50, 60, 70, 80, 90, 100};
  s.typeDist = {0, 0, 5, 5, 5, 10, 10, 10, 10, 10, 10};
  for (int g = 0; g < 16; ++g) {
    s.scales[g] = g == 1 ? 50.0f : 100.0f * (g + 1);
    s.groupSrch[g] = 1;
    s.groupDisp[g] = static_cast<std::uint8_t>(g % 3);
    s.groupWrite[g] = static_cast<std::uint8_t>(g);
  }
  for (int l = 0; l < 256; ++l) s.layerSrch[l] = 1, s.layerDisp[l] = static_cast<std::uint8_t>(l % 4);
  s.lines = {{0, 0, 100, 50, 1, 1, 0x37, 1, 2, 3}, {-10.5f, 3.25f, 259, -518, 0x13, 8, 0x21}};
  s.arcs = {{50, 60, 25, 10000, 30 * 65536, 350 * 65536 + 32768, -15 * 65536 - 16384, 2, 3, 0x37},
            {1, 2, 3, 5000, 0, 360 * 65536, 45 * 65536, 5, 9, 0x05, 4, 5, 6},
            {-7, 8, 0.5f, 1, -90 * 65536, 90 * 65536, 0, 1, 6, 0xF0}};
  // あいう at 6000:0000, AB at 6000:0007.
  s.heldTexts = {{0, 0, 30, 5, 0, kSeg, 3, 0x37, 32, 1}, {10, 10, 20, 12, 7, kSeg, 1, 0x10}};
  s.area = std::string("\x82\xa0\x82\xa2\x82\xa4") + '\0' + "AB" + '\0';
  s.tens = {{1, 2, 0x37, 1}, {-3, 4.5f, 0xFF, 9, 1, 2}};
  s.layerNames[0x37] = "\x95\xc7";  // 壁
  s.layerNames[0x00] = "layer0";
  s.groupNames[3] = "\x92\xca\x82\xe8\x90\x63";  // 通り芯
  s.groupNames[15] = "0123456789ABCDEF";         // all 16 bytes used
  return s;
}

// A small drawing with one element of each kind, for cutting at every byte.
inline JwcFile SmallJwc() {
  JwcFile s;
  s.block2Tail = "1,1,1,1,1,0,5,2,1,0,0,5,10,0,0,0,0,0,0,0,5,5,0,0,0,518,0";  // psize 5: unscaled
  s.block4 = "6000:0000,6000:0003,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";
  s.virtualPointCount = 1;
  s.vtenX[1] = 4, s.vtenLay[1] = 0x11;
  s.lines = {{0, 0, 1, 1, 1, 1, 0x11}, {2, 2, 3, 3, 1, 2, 0x12}};
  s.arcs = {{5, 5, 1, 10000, 0, 360 * 65536, 0, 1, 1, 0x13}};
  s.heldTexts = {{0, 0, 4, 2, 0, kSeg, 1, 0x14}};
  s.area = std::string("AB") + '\0';
  s.tens = {{7, 7, 0x15, 1}, {8, 8, 0x16, 2}};
  s.layerNames[1] = "L1";
  s.groupNames[1] = "G1";
  return s;
}

// A symbol with a line, an arc, a point and two texts; a stored scale of 0.
inline JwkFile TwoTextJwk() {
  JwkFile s;
  s.comment1 = "sym";
  s.block2Tail = "1.5,-2,1,10,0";  // org_x, org_y, dispScale, strSpace, scale
  s.lines = {{0, 0, 10, 0, 1, 1, 0x00}};
  s.arcs = {{0, 0, 5, 10000, 0, 180 * 65536, 0, 1, 2, 0x01}};
  s.tens = {{1, 1, 0x02, 3}};
  s.heldTexts = {{0, 0, 6, 2, 0, 0, 1, 0x03}, {0, 5, 6, 7, 7, 0, 2, 0x04}};  // offsets 0 and 7
  s.area = std::string("\x82\xa0\x82\xa2\x82\xa4") + '\0' + "AB" + '\0';
  return s;
}

}  // namespace renvola::jwc_test
