// A large drawing, spread over all 16 groups and their layers: either the mix
// of a real one (mostly lines, then texts, a third of them Japanese, arcs,
// dimensions, solids, points and inserts of a few block definitions) or lines
// only.
#include <cmath>
#include <cstdio>
#include <numbers>
#include <random>

#include "bench.h"
#include "drawing_kit.h"

namespace renvola::bench {

namespace {

using namespace kit;
constexpr int kDefinitions = 8;

// Numbers the definitions 0 to kDefinitions - 1, the same range Generate draws its inserts from.
// Changing the numbering here alone would leave inserts naming definitions that do not exist.
void DefineBlocks(JwwDocument& d) {
  for (int b = 0; b < kDefinitions; ++b) {
    JwwBlockDef& def = AddBlockDef(d, d.fileHeader.n2, Attr(b, 0), static_cast<std::uint32_t>(b),
                                   u"部品" + std::u16string(1, static_cast<char16_t>(u'A' + b)));
    auto a = DefArrays(def);
    // Six upright lines at x = 0 to 5, whose height grows with b: 5 for the first definition, 12
    // for the last (b = 7), so the blocks differ in extent.
    for (int i = 0; i < 6; ++i) AddLine(a, Attr(b, 0, 1, 1 + i % 9), i, 0, i, 5 + b);
    AddCircle(a, Attr(b, 0, 1, 2), 2.5, 2.5, 2);
    AddText(a, Attr(b, 0, 1, 1), 0, -3, u"部品", TextStyle{});
  }
}

}  // namespace

int Generate(long entities, const std::string& path, DrawingKind kind) {
  JwwDocument d;
  NewJwwTables(d, 700);
  d.fileHeader.strMemo = u"renvola-bench " + Utf8ToStr(std::to_string(entities));
  for (int g = 0; g < 16; ++g) {
    // Scales run 50, 100, 150, 200 and repeat every four groups; group 5 gets (5 % 4 + 1) * 50 =
    // 100.
    d.layerGroups[static_cast<std::size_t>(g)].adScale = (g % 4 + 1) * 50;
    d.layerGroups[static_cast<std::size_t>(g)].aStrGLayName = u"グループ" + Utf8ToStr(std::to_string(g));
  }
  DefineBlocks(d);

  // The fixed seed makes runs of the same build with equal arguments draw the same entities, so
  // timings can be compared. The distributions, and the order in which a call's arguments draw
  // from rng, may differ between compilers.
  std::mt19937 rng(20240607);
  std::uniform_real_distribution<double> coord(-200, 200), len(-20, 20), unit(0, 1);
  std::uniform_int_distribution<int> layerOf(0, 255), pen(1, 9), style(1, 9);
  const std::u16string texts[] = {u"壁芯", u"リビング", u"W=1800", u"寝室", u"GL+500", u"天井高 CH=2400"};
  TextStyle textStyle;
  auto a = DrawingArrays(d);
  for (long i = 0; i < entities; ++i) {
    const int slot = layerOf(rng);
    // One draw picks group and layer together: slot 37 is group 2, layer 5.
    const int g = slot / 16, l = slot % 16;
    const double x = coord(rng), y = coord(rng);
    // For lines only, pick stays 0 and the first branch below takes every entity.
    const double pick = kind == DrawingKind::kLines ? 0 : unit(rng);
    // The bounds are cumulative, so each share is the difference to the bound before: 60% lines,
    // 12% texts, 10% arcs, 5% each of dimensions, solids and points, and 3% inserts.
    if (pick < 0.60) {
      AddLine(a, Attr(g, l, style(rng), pen(rng)), x, y, x + len(rng), y + len(rng));
    } else if (pick < 0.72) {
      AddText(a, Attr(g, l, 1, pen(rng)), x, y, texts[i % 6], textStyle, (i % 4) * 90.0);
    } else if (pick < 0.82) {
      AddArc(a, Attr(g, l, style(rng), pen(rng)), x, y, 1 + 10 * unit(rng), unit(rng) * 6, unit(rng) * 6,
             i % 5 ? 1.0 : 0.6);
    } else if (pick < 0.87) {
      AddDimension(a, Attr(g, l, 1, 1), x, y, x + 5 + 20 * unit(rng), y, -5,
                   d.layerGroups[static_cast<std::size_t>(g)].adScale, i % 7 == 0);
    } else if (pick < 0.92) {
      AddSolid(a, Attr(g, l, 1, i % 3 ? pen(rng) : 10), x, y, x + 4, y, x + 4, y + 3, x, y + 3, 0x808080);
    } else if (pick < 0.97) {
      if (i % 2) {
        AddPoint(a, Attr(g, l, 1, pen(rng)), x, y);
      } else {
        // Only even i come here, yet i % 11 still reaches every value from 1 to 11, since 11 is
        // odd.
        AddMarker(a, Attr(g, l, 1, pen(rng)), x, y, static_cast<std::uint32_t>(1 + i % 11), 0, 1);
      }
    } else {
      AddInsert(a, Attr(g, l), x, y, static_cast<std::uint32_t>(i % kDefinitions), unit(rng) * 2 * std::numbers::pi);
    }
  }
  // Comes after the last insert and before the write, so that the tree covers all of them.
  d.BuildBlockTree();
  if (!d.WriteFile(path, 700)) {
    std::fprintf(stderr, "renvola-bench: cannot write %s\n", path.c_str());
    return 1;
  }
  std::printf("%s: %ld entities (%s), %d block definitions\n", path.c_str(), entities,
              kind == DrawingKind::kLines ? "lines" : "mixed", kDefinitions);
  return 0;
}

}  // namespace renvola::bench
