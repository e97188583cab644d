// A JWW drawing for the DXF export tests, built from the byte layouts by the
// test-side builder, with what the export must carry over:
//   group 0 (scale 100), layer 3 "壁": a line from (0, 0) to (37, 0), a solid
//     and an insert of block 1 "窓" at (10, 10) at scale 2;
//   group 0 layer 4 "文字": a text "日本語の文字 ^ テスト" 5 mm high and a
//     vertical text "縦書き";
//   group 0 layer 5 "隠れ" (hidden): a circle, an ellipse, an arc-shaped
//     solid (a sector) and a point;
//   group 1 (scale 50) layer 0 "寸法": a dimension with its SXF parts whose
//     line runs 74 mm, text "3,700";
//   blocks 1 "窓" and 2 "枠" place each other (a cycle a DXF block may not have).
#pragma once

#include <cstdint>
#include <numbers>
#include <vector>

#include "common/jww_builder.h"

namespace testing_support {

inline std::vector<std::uint8_t> DxfFixtureJww() {
  JwwFileBuilder b(700);
  b.layerNames[3] = u"壁";
  b.layerNames[4] = u"文字";
  b.layerNames[5] = u"隠れ";
  b.layerNames[16] = u"寸法";
  for (int g = 0; g < 16; ++g) {
    b.set("anGLay" + std::to_string(g), 2);
    b.set("adScale" + std::to_string(g), 1);
    for (int l = 0; l < 16; ++l) b.set("aanLay" + std::to_string(g * 16 + l), 2);
  }
  b.set("adScale0", 100);
  b.set("adScale1", 50);
  b.set("aanLay5", 0);
  b.header();
  const JwwAttr wall{.nLayer = 3}, text{.nLayer = 4}, hidden{.nLayer = 5}, dim{.nGLayer = 1};
  b.count(10);
  b.line({wall, 0, 0, 37, 0});
  b.text(
      {.att = text, .x1 = 0, .y1 = 10, .x2 = 30, .y2 = 10, .sizeX = 5, .sizeY = 5, .text = u"日本語の文字 ^ テスト"});
  b.text({.att = JwwAttr{.nLayer = 4, .sFlg = 32}, .x1 = 50, .y1 = 50, .x2 = 50, .y2 = 20, .text = u"縦書き"});
  b.dim(dim, {dim, 0, 20, 74, 20}, {.att = dim, .x1 = 30, .y1 = 21, .x2 = 40, .y2 = 21, .text = u"3,700"}, 1,
        {dim, 0, 10, 0, 20}, {dim, 74, 10, 74, 20}, {.att = dim, .x = 0, .y = 20}, {.att = dim, .x = 74, .y = 20});
  b.solid(wall, {0, 0, 10, 0, 10, 5, 0, 5});
  b.solid(JwwAttr{.nPenStyle = 101, .nLayer = 5}, {20, 20, 5, 1, 0, 0, std::numbers::pi / 2, 0});
  b.arc(hidden, 40, 40, 3, 0, 0, 0, 1, 1);
  b.arc(hidden, 60, 40, 4, 0, std::numbers::pi, 0.3, 0.5, 0);
  b.point({.att = hidden, .x = 1, .y = 2});
  b.block(wall, 10, 10, 2, 2, 0, 1);
  b.count(2);
  b.def(JwwAttr{}, 1, 1, 0, u"窓", 2);
  b.line({wall, 0, 0, 1, 0});
  b.block(wall, 0, 0, 1, 1, 0, 2);
  b.def(JwwAttr{}, 2, 1, 0, u"枠", 2);
  b.line({wall, 0, 0, 0, 1});
  b.block(wall, 0, 0, 1, 1, 0, 1);
  b.images({});
  return b.bytes();
}

// A JWW drawing as newer versions of the drawing program save it, for the
// texts and names of the export, all on group 0 (scale 10):
//   a frame line from (0, 0) to (100, 50); the settings texts
//     "Printer_Orientation = 0" and "View_Direct2d = 1", whose base line is
//     the point (0, -50000), and the placeholder text from (0, 0) to
//     (0.01, 0.01);
//   texts with codes: "面積(mm^u2)", "No.^3", "水平円射影面積^8", "○^o1",
//     "^$3赤^%黒", the file-date macro "=f" and a vertical "縦書12^u2" with
//     a spacing of 1;
//   blocks "2lines@@SfigorgFlag@@4" and "2lines" (the same name once the
//     suffix goes), each placed once; the first one's line reaches
//     (300, 200), beyond everything else, only through its placement.
inline std::vector<std::uint8_t> DxfTextsFixtureJww() {
  JwwFileBuilder b(700);
  for (int g = 0; g < 16; ++g) {
    b.set("anGLay" + std::to_string(g), 2);
    b.set("adScale" + std::to_string(g), 10);
    for (int l = 0; l < 16; ++l) b.set("aanLay" + std::to_string(g * 16 + l), 2);
  }
  b.header();
  const JwwAttr a{.nLayer = 1};
  const auto text = [&](double x, double y, const std::u16string& s) {
    b.text({.att = a, .x1 = x, .y1 = y, .x2 = x + 20, .y2 = y, .text = s});
  };
  b.count(13);
  b.line({a, 0, 0, 100, 50});
  for (const char16_t* setting : {u"Printer_Orientation = 0", u"View_Direct2d = 1"})
    b.text({.att = a, .x1 = 0, .y1 = -50000, .x2 = 0, .y2 = -50000, .text = setting});
  b.text({.att = a, .x1 = 0, .y1 = 0, .x2 = 0.01, .y2 = 0.01, .text = u"placeholder"});
  text(5, 40, u"面積(mm^u2)");
  text(5, 35, u"No.^3");
  text(5, 30, u"水平円射影面積^8");
  text(5, 25, u"○^o1");
  text(5, 20, u"^$3赤^%黒");
  text(5, 15, u"=f");
  b.text({.att = JwwAttr{.nLayer = 1, .sFlg = 32},
          .x1 = 90,
          .y1 = 45,
          .x2 = 90,
          .y2 = 30,
          .spacing = 1,
          .text = u"縦書12^u2"});
  b.block(a, 50, 50, 1, 1, 0, 1);
  b.block(a, 10, 10, 1, 1, 0, 2);
  b.count(2);
  b.def(JwwAttr{}, 1, 1, 0, u"2lines@@SfigorgFlag@@4", 1);
  b.line({a, 0, 0, 250, 150});
  b.def(JwwAttr{}, 2, 1, 0, u"2lines", 1);
  b.line({a, 0, 0, 1, 1});
  b.images({});
  return b.bytes();
}

}  // namespace testing_support
