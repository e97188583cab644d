#include "jww/element_count.h"

#include <algorithm>
#include <cstddef>

namespace renvola {

namespace {

// Placed elements keep their own group and layer when the placement's pen
// style has this bit; otherwise they all stand on the placement's.
constexpr std::uint8_t kOwnLayerBit = 0x40;

bool OnLayer(const TEntJwwAttr& att, int lay1, int lay2) {
  return (lay1 == -1 || att.nGLayer == lay1) && (lay2 == -1 || att.nLayer == lay2);
}

// Records of the first n of v whose attribute passes the test.
template <class T, class Test>
std::int32_t CountIf(const std::vector<T>& v, std::int32_t n, const Test& onLayer) {
  return static_cast<std::int32_t>(std::count_if(v.begin(), v.begin() + n, [&](const T& e) { return onLayer(e.att); }));
}

// Adds the lines, arcs, points, temporary points, texts, dimensions and solids
// of one set of arrays that pass the test to the seven counters.
template <class Test>
void AddKinds(const ConstEntityArrays& a, const Test& onLayer, std::int32_t& lines, std::int32_t& arcs,
              std::int32_t& points, std::int32_t& temporary, std::int32_t& texts, std::int32_t& dims,
              std::int32_t& solids) {
  lines += CountIf(a.line, a.countOf(kJwwLine), onLayer);
  arcs += CountIf(a.enko, a.countOf(kJwwEnko), onLayer);
  const std::int32_t tens = a.countOf(kJwwTen);
  for (std::int32_t i = 0; i < tens; ++i) {
    const TEntJwwTen& t = a.ten[static_cast<std::size_t>(i)];
    if (onLayer(t.att)) ++(t.bKariten == 1 ? temporary : points);
  }
  texts += CountIf(a.moji, a.countOf(kJwwMoji), onLayer);
  dims += CountIf(a.sunpo, a.countOf(kJwwSunpo), onLayer);
  solids += CountIf(a.solid, a.countOf(kJwwSolid), onLayer);
}

}  // namespace

JwwElementCounts GetElementNum(const TJwwEntities& doc, int lay1, int lay2) {
  JwwElementCounts c;
  const auto own = [lay1, lay2](const TEntJwwAttr& att) { return OnLayer(att, lay1, lay2); };

  const std::int32_t orderUnused = 0;
  const ConstEntityArrays top = DrawingArrays(doc, orderUnused);
  AddKinds(top, own, c.n1, c.n2, c.n3, c.n4, c.n5, c.n6, c.n7);
  c.n8 = CountIf(top.block, top.countOf(kJwwBlock), own);

  const std::size_t entries =
      doc.EntBlockTreeN <= 0 ? 0 : std::min<std::size_t>(doc.EntBlockTreeN, doc.EntBlockTree.size());
  for (std::size_t k = 0; k < entries; ++k) {
    const TEntJwwBlockTree& entry = doc.EntBlockTree[k];
    if (entry.defno < 0 || static_cast<std::size_t>(entry.defno) >= doc.EntBlockDef.size()) continue;
    const ConstEntityArrays def = DefArrays(doc.EntBlockDef[static_cast<std::size_t>(entry.defno)]);
    if (entry.att.nPenStyle & kOwnLayerBit) {
      AddKinds(def, own, c.n1a, c.n2a, c.n3a, c.n4a, c.n5a, c.n6a, c.n7a);
    } else {
      const bool placedOn = OnLayer(entry.att, lay1, lay2);
      AddKinds(def, [placedOn](const TEntJwwAttr&) { return placedOn; }, c.n1a, c.n2a, c.n3a, c.n4a, c.n5a, c.n6a,
               c.n7a);
    }
  }
  return c;
}

}  // namespace renvola
