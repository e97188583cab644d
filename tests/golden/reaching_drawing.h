// A generated drawing for the tests that compare pictures drawn two ways:
// a few thousand entities of every kind, and some that reach far.
#pragma once

#include <numbers>
#include <random>
#include <string>

#include "drawing_kit.h"
#include "jww/jww_document.h"

namespace renvola::golden {

// A few thousand entities over 400 x 400 mm, with some that reach far.
inline void GenerateReachingDrawing(JwwDocument& d) {
  using namespace kit;
  NewJwwTables(d, 700);
  // Scales run 50, 100, 150, 200 and start over every four groups, so group 5 gets (1 + 1) * 50 =
  // 100 and neighbouring groups differ.
  for (int g = 0; g < 16; ++g) d.layerGroups[static_cast<std::size_t>(g)].adScale = (g % 4 + 1) * 50;
  for (int b = 0; b < 4; ++b) {
    // Block numbers 0 to 3 must match the i % 4 that the inserts below pass.
    JwwBlockDef& def = AddBlockDef(d, d.fileHeader.n2, Attr(b, 0), static_cast<std::uint32_t>(b), u"部品");
    auto a = DefArrays(def);
    for (int i = 0; i < 4; ++i) AddLine(a, Attr(b, 0, 1, 1 + i), i, 0, i, 5 + b);
    // The radius is 2 for the first three blocks and 22 for the last, so an insert of block 3
    // reaches far from its own point.
    AddCircle(a, Attr(b, 0, 1, 2), 2.5, 2.5, 2 + 20 * (b == 3));
    AddText(a, Attr(b, 0, 1, 1), 0, -3, u"部品", TextStyle{});
    AddMarker(a, Attr(b, 0, 1, 5), 6, 6, 3, 0.5, 2);
  }
  // The fixed seed gives the same drawing on each run of one build. The distributions are left to
  // the standard library, so another one may give other coordinates.
  std::mt19937 rng(34);
  std::uniform_real_distribution<double> coord(-200, 200), len(-20, 20), unit(0, 1);
  std::uniform_int_distribution<int> layerOf(0, 255), pen(1, 9), style(1, 9);
  const std::u16string texts[] = {u"壁芯", u"リビング", u"W=1800", u"天井高 CH=2400"};
  auto a = DrawingArrays(d);
  for (int i = 0; i < 4000; ++i) {
    // One number picks both group and layer: slot 37 is group 2, layer 5.
    const int slot = layerOf(rng), g = slot / 16, l = slot % 16;
    const double x = coord(rng), y = coord(rng), pick = unit(rng);
    if (pick < 0.5) {
      AddLine(a, Attr(g, l, style(rng), pen(rng)), x, y, x + len(rng), y + len(rng));
    } else if (pick < 0.65) {
      TextStyle big;
      big.sizeX = big.sizeY = i % 50 == 0 ? 30 : 3;
      big.vertical = i % 7 == 0;
      // Order matters here: i = 33 divides by both 11 and 3 and gets -4, i = 3 gets 1, i = 1 gets
      // 0.
      big.spacing = i % 11 == 0 ? -4 : i % 3 == 0 ? 1 : 0;
      AddText(a, Attr(g, l, 1, pen(rng)), x, y, texts[i % 4], big, (i % 4) * 90.0 + 10);
    } else if (pick < 0.75) {
      AddArc(a, Attr(g, l, style(rng), pen(rng)), x, y, 1 + 10 * unit(rng), unit(rng) * 6, unit(rng) * 6,
             i % 5 ? 1.0 : 0.4);
    } else if (pick < 0.8) {
      AddDimension(a, Attr(g, l, 1, 1), x, y, x + 5 + 20 * unit(rng), y, -5, 100, i % 7 == 0);
    } else if (pick < 0.85) {
      // Pen 10 lies outside the 1 to 9 of pen(rng), so it must be asked for, on each i that
      // divides by 3.
      AddSolid(a, Attr(g, l, 1, i % 3 ? pen(rng) : 10), x, y, x + 4, y, x + 4, y + 3, x, y + 3, 0x808080);
    } else if (pick < 0.93) {
      if (i % 3 == 0)
        AddPoint(a, Attr(g, l, 1, pen(rng)), x, y, i % 2 == 0);
      else
        AddMarker(a, Attr(g, l, 1, pen(rng)), x, y, static_cast<std::uint32_t>(1 + i % 11), unit(rng),
                  1 + 4 * unit(rng));
    } else {
      AddInsert(a, Attr(g, l), x, y, static_cast<std::uint32_t>(i % 4), unit(rng) * 2 * std::numbers::pi,
                0.5 + 3 * unit(rng), 0.5 + unit(rng));
    }
  }
  // What reaches across the drawing, drawn among the rest.
  AddLine(a, Attr(1, 2, 1, 3), -300, -250, 310, 260);
  AddCircle(a, Attr(2, 3, 1, 4), 0, 0, 180);
  AddText(a, Attr(3, 4, 1, 2), -150, 150, u"%ff", TextStyle{});
  // Comes last, once the definitions and the inserts that refer to them are all in d.
  d.BuildBlockTree();
}

}  // namespace renvola::golden
