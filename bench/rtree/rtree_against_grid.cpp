// Measures the entity index (render/entity_index.h), a grid of several levels,
// against Boost.Geometry's R-tree over the same reaches: the time to build,
// the bytes kept and the time to find what can reach views of a tenth and a
// hundredth of the extents' width about their centre. The R-tree holds the
// reach boxes of the drawing-order entries (floats) with their positions,
// bulk-loaded, as a redraw would ask it; the grid holds those and the
// entries of the block tree. Built only where Boost's headers are found.
//
//   renvola-bench-rtree FILE.jww [REPEATS]
#include <malloc.h>

#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "../bench_timing.h"
#include "jww/jww_document.h"
#include "render/display_attributes.h"
#include "render/entity_index.h"
#include "render/entity_reach.h"

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;

namespace {

using Point = bg::model::point<float, 2, bg::cs::cartesian>;
using Box = bg::model::box<Point>;
using Value = std::pair<Box, std::uint32_t>;
using Tree = bgi::rtree<Value, bgi::rstar<16>>;

std::size_t HeapBytes() { return mallinfo2().uordblks; }

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: renvola-bench-rtree FILE.jww [REPEATS]\n");
    return 2;
  }
  const int repeats = argc > 2 ? std::stoi(argv[2]) : 5;
  using namespace renvola;
  JwwDocument doc;
  if (!doc.ReadFile(argv[1])) std::fprintf(stderr, "read only in part\n");
  DisplayAttributes att;
  att.SetShowAuxiliary(1);
  att.SetShowReferenceMarks(1);
  const ConstEntityArrays drawing = DrawingArrays(std::as_const(doc));

  std::vector<Value> values;
  double minx = 1e300, miny = 1e300, maxx = -1e300, maxy = -1e300;
  for (std::size_t i = 0; i < drawing.order.size(); ++i) {
    const Reach r = ReachOfEntity(drawing, drawing.order[i], att);
    if (r.kind != Reach::kBox) continue;
    values.push_back({Box(Point(static_cast<float>(r.box.minx), static_cast<float>(r.box.miny)),
                          Point(static_cast<float>(r.box.maxx), static_cast<float>(r.box.maxy))),
                      static_cast<std::uint32_t>(i)});
    minx = std::min(minx, r.box.minx), miny = std::min(miny, r.box.miny);
    maxx = std::max(maxx, r.box.maxx), maxy = std::max(maxy, r.box.maxy);
  }

  std::size_t gridBytes = 0, treeBytes = 0;
  const double gridBuild = bench::Median(repeats, [&](int) {
    EntityIndex index(doc, drawing, att);
    gridBytes = index.MemoryBytes();
  });
  const double gridOneCore = bench::Median(repeats, [&](int) { EntityIndex index(doc, drawing, att, 1); });
  const double treeBuild = bench::Median(repeats, [&](int) {
    const std::size_t before = HeapBytes();
    Tree tree(values.begin(), values.end());
    treeBytes = HeapBytes() - before;
  });
  const EntityIndex index(doc, drawing, att);
  const Tree tree(values.begin(), values.end());

  std::printf("entries     %zu boxes of drawing-order entries (the grid also holds the block tree)\n", values.size());
  std::printf("build       grid %8.2f ms on every core, %.2f ms on one   r-tree %8.2f ms on one (packed)\n", gridBuild,
              gridOneCore, treeBuild);
  std::printf("memory      grid %8.1f MB  %5.1f B/entry  r-tree %8.1f MB  %5.1f B/entry\n", gridBytes / 1e6,
              static_cast<double>(gridBytes) / values.size(), treeBytes / 1e6,
              static_cast<double>(treeBytes) / values.size());
  for (const int part : {10, 100}) {
    const double cx = (minx + maxx) / 2, cy = (miny + maxy) / 2;
    const double hw = (maxx - minx) / part / 2, hh = hw * 0.75;
    std::size_t gridFound = 0, treeFound = 0;
    // The grid keeps its last answer: every run asks a window a hair apart.
    const double gridMs = bench::Median(repeats, [&](int run) {
      const double d = run * 1e-9;
      const auto found = index.Find({cx - hw + d, cy - hh, cx + hw, cy + hh});
      gridFound = found ? found->entries.size() + found->blocks.size() : drawing.order.size();
    });
    const double treeMs = bench::Median(repeats, [&](int) {
      std::vector<Value> hits;
      tree.query(bgi::intersects(Box(Point(static_cast<float>(cx - hw), static_cast<float>(cy - hh)),
                                     Point(static_cast<float>(cx + hw), static_cast<float>(cy + hh)))),
                 std::back_inserter(hits));
      treeFound = hits.size();
    });
    std::printf("1/%-3d       grid %8.3f ms  %8zu found   r-tree %8.3f ms  %8zu found\n", part, gridMs, gridFound,
                treeMs, treeFound);
  }
  return 0;
}
