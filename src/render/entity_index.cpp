#include "render/entity_index.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <optional>
#include <thread>

#include "render/block_transform.h"
#include "render/entity_reach.h"

namespace renvola {

namespace {

// Past this distance from the origin (a thousand kilometres) a reach counts
// as anywhere: a stray far value does not stretch the grid of the rest.
constexpr double kFarAway = 1e9;
// The highest pen number whose width and point radius size a marker.
constexpr int kHighestPen = 356;
// A lookup takes a little more than the half cell beyond a cell that its
// entries can reach, so that no rounding of a coordinate can matter.
constexpr double kCellSlack = 0.01;
constexpr std::uint32_t kNoCell = std::numeric_limits<std::uint32_t>::max();
// Items a cell of level 0 holds on average.
constexpr double kItemsPerCell = 4;
// The frame of a cell's boxes: the cell and 0.75 of a cell around it.
constexpr double kFrameMargin = 0.75;

std::vector<double> MarkerPens(const DisplayAttributes& att) {
  std::vector<double> pens;
  pens.reserve(2 * (kHighestPen + 1));
  for (int jn = 0; jn <= kHighestPen; ++jn) {
    pens.push_back(att.PenWidth(jn));
    pens.push_back(att.PenPointRadius(jn));
  }
  return pens;
}

// The reach of every item: the drawing-order entries, then the tree entries.
class ItemReaches {
 public:
  ItemReaches(const JwwEntities& ents, const ConstEntityArrays& drawing, const DisplayAttributes& att)
      : ents_(ents), drawing_(drawing), att_(att), orderEntries_(drawing.orderSize()) {
    const int treeN = std::clamp<int>(ents.blockTreeN, 0, static_cast<int>(ents.blockTree.size()));
    treeEntries_ = static_cast<std::size_t>(treeN);
    const int defN = std::clamp<int>(ents.blockDefsN, 0, static_cast<int>(ents.blockDefs.size()));
    definitions_.resize(static_cast<std::size_t>(defN));
  }

  std::size_t Count() const { return orderEntries_ + treeEntries_; }
  std::size_t OrderEntries() const { return orderEntries_; }

  // Definitions' reaches are worked out before the threads share them.
  void PrepareDefinitions() {
    for (std::size_t k = 0; k < treeEntries_; ++k) {
      const int defno = ents_.blockTree[k].defno;
      if (defno < 0 || static_cast<std::size_t>(defno) >= definitions_.size()) continue;
      std::optional<DefinitionReach>& r = definitions_[static_cast<std::size_t>(defno)];
      if (!r) r = ReachOf(ents_.blockDefs[static_cast<std::size_t>(defno)], att_);
    }
  }

  Reach Of(std::size_t item) const {
    if (item < orderEntries_) return Far(ReachOfEntity(drawing_, drawing_.order[item], att_));
    const JwwBlockTreeEntry& t = ents_.blockTree[item - orderEntries_];
    if (t.defno < 0 || static_cast<std::size_t>(t.defno) >= definitions_.size()) return Reach{Reach::kNothing, {}};
    const BlockTransform bt{t.x, t.y, t.r1, t.r2, t.r3, t.r4, 1.0};
    return Far(PlacedReach(*definitions_[static_cast<std::size_t>(t.defno)], bt));
  }

 private:
  static Reach Far(Reach r) {
    if (r.kind == Reach::kBox && (std::fabs(r.box.minx) > kFarAway || std::fabs(r.box.maxx) > kFarAway ||
                                  std::fabs(r.box.miny) > kFarAway || std::fabs(r.box.maxy) > kFarAway))
      r.kind = Reach::kAnywhere;
    return r;
  }

  const JwwEntities& ents_;
  const ConstEntityArrays& drawing_;
  const DisplayAttributes& att_;
  std::size_t orderEntries_ = 0, treeEntries_ = 0;
  std::vector<std::optional<DefinitionReach>> definitions_;
};

// Runs work(from, to) over 0 .. n in one slice for each thread.
template <class Work>
void OnThreads(std::size_t n, int threads, const Work& work) {
  const std::size_t slices =
      std::max<std::size_t>(1, std::min<std::size_t>(static_cast<std::size_t>(threads), n / 4096));
  std::vector<std::thread> running;
  for (std::size_t s = 1; s < slices; ++s) running.emplace_back([&, s] { work(n * s / slices, n * (s + 1) / slices); });
  work(0, n / slices);
  for (std::thread& t : running) t.join();
}

// A box in single precision, rounded outwards, or none.
struct ItemBox {
  float minx = 0, miny = 0, maxx = 0, maxy = 0;
  bool anywhere = false, nothing = true;
};

float Down(double v) {
  const float f = static_cast<float>(v);
  return static_cast<double>(f) > v ? std::nextafter(f, -std::numeric_limits<float>::infinity()) : f;
}
float Up(double v) {
  const float f = static_cast<float>(v);
  return static_cast<double>(f) < v ? std::nextafter(f, std::numeric_limits<float>::infinity()) : f;
}

// A cell's items reach at most half a cell beyond it; their boxes are kept
// in steps of a 65535th of a frame a little larger than that around the
// cell, rounded outwards by a step more, so that a box never shrinks.
struct CellFrame {
  double x = 0, y = 0;  // the frame's lower-left corner
  double step = 1;      // mm a step
  std::uint16_t Below(double v, double from) const { return Steps(std::floor((v - from) / step) - 1); }
  std::uint16_t Above(double v, double from) const { return Steps(std::ceil((v - from) / step) + 1); }
  static std::uint16_t Steps(double q) { return static_cast<std::uint16_t>(q < 0 ? 0 : q > 65535 ? 65535 : q); }
};

CellFrame FrameOf(double cell, int column, int row, double minx, double miny) {
  return {minx + (column - kFrameMargin) * cell, miny + (row - kFrameMargin) * cell,
          (1 + 2 * kFrameMargin) * cell / 65535};
}

int CellAlong(double v, double from, double cell, int cells) {
  const double k = std::floor((v - from) / cell);
  if (!(k >= 0)) return 0;
  return k >= cells ? cells - 1 : static_cast<int>(k);
}

}  // namespace

EntityIndex::EntityIndex(const JwwEntities& ents, const ConstEntityArrays& drawing, const DisplayAttributes& att,
                         int threads)
    : markerPens_(MarkerPens(att)) {
  if (threads <= 0) threads = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
  ItemReaches reaches(ents, drawing, att);
  reaches.PrepareDefinitions();
  orderEntries_ = reaches.OrderEntries();
  treeEntries_ = reaches.Count() - orderEntries_;
  const std::size_t n = reaches.Count();

  // Every item's box, on every core.
  std::vector<ItemBox> boxes(n);
  OnThreads(n, threads, [&](std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
      const Reach r = reaches.Of(i);
      ItemBox& b = boxes[i];
      b.nothing = r.kind == Reach::kNothing;
      b.anywhere = r.kind == Reach::kAnywhere;
      if (r.kind != Reach::kBox) continue;
      b.minx = Down(r.box.minx), b.miny = Down(r.box.miny), b.maxx = Up(r.box.maxx), b.maxy = Up(r.box.maxy);
    }
  });

  std::size_t bounded = 0;
  bool first = true;
  for (const ItemBox& b : boxes) {
    if (b.nothing || b.anywhere) continue;
    ++bounded;
    minx_ = first ? b.minx : std::min<double>(minx_, b.minx);
    miny_ = first ? b.miny : std::min<double>(miny_, b.miny);
    maxx_ = first ? b.maxx : std::max<double>(maxx_, b.maxx);
    maxy_ = first ? b.maxy : std::max<double>(maxy_, b.maxy);
    first = false;
  }

  // Level 0 has a cell for about every four items; each level above has
  // cells twice as large, up to the one cell over everything.
  const double width = maxx_ - minx_, height = maxy_ - miny_;
  const double target = std::max(1.0, static_cast<double>(bounded) / kItemsPerCell);
  double cell = 1;
  if (width * height > 0)
    cell = std::sqrt(width * height / target);
  else if (std::max(width, height) > 0)
    cell = std::max(width, height) / target;
  const auto along = [](double side, double c) { return std::max(1.0, std::ceil(side / c)); };
  while (along(width, cell) * along(height, cell) > 2 * target + 4) cell *= 1.25;
  std::uint32_t cells = 0;
  for (;;) {
    Level level{cell, static_cast<int>(along(width, cell)), static_cast<int>(along(height, cell)), cells};
    cells += static_cast<std::uint32_t>(level.columns) * static_cast<std::uint32_t>(level.rows);
    levels_.push_back(level);
    if (level.columns == 1 && level.rows == 1) break;
    cell *= 2;
  }

  // The cell of every item and its box within the cell, then the items cell
  // by cell in their order; what reaches anywhere in a list of its own.
  std::vector<std::uint32_t> cellOf(n, kNoCell);
  std::vector<CellBox> cellBoxes(n);
  OnThreads(n, threads, [&](std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
      const ItemBox& b = boxes[i];
      if (b.nothing || b.anywhere) continue;
      const double size = std::max<double>(b.maxx - b.minx, b.maxy - b.miny);
      std::size_t l = 0;
      while (l + 1 < levels_.size() && size > levels_[l].cell) ++l;
      const Level& level = levels_[l];
      const double cx = (static_cast<double>(b.minx) + b.maxx) / 2, cy = (static_cast<double>(b.miny) + b.maxy) / 2;
      const int column = CellAlong(cx, minx_, level.cell, level.columns);
      const int row = CellAlong(cy, miny_, level.cell, level.rows);
      cellOf[i] = level.firstCell + static_cast<std::uint32_t>(row) * static_cast<std::uint32_t>(level.columns) +
                  static_cast<std::uint32_t>(column);
      const CellFrame frame = FrameOf(level.cell, column, row, minx_, miny_);
      cellBoxes[i] = {frame.Below(b.minx, frame.x), frame.Below(b.miny, frame.y), frame.Above(b.maxx, frame.x),
                      frame.Above(b.maxy, frame.y)};
    }
  });
  for (std::size_t i = 0; i < n; ++i)
    if (boxes[i].anywhere) always_.push_back(static_cast<std::uint32_t>(i));
  boxes = {};
  cellStart_.assign(static_cast<std::size_t>(cells) + 1, 0);
  for (const std::uint32_t c : cellOf)
    if (c != kNoCell) ++cellStart_[c + 1];
  for (std::size_t c = 1; c < cellStart_.size(); ++c) cellStart_[c] += cellStart_[c - 1];
  items_.resize(cellStart_.back());
  boxes_.resize(cellStart_.back());
  std::vector<std::uint32_t> next(cellStart_.begin(), cellStart_.end() - 1);
  for (std::size_t i = 0; i < n; ++i) {
    if (cellOf[i] == kNoCell) continue;
    const std::uint32_t at = next[cellOf[i]]++;
    items_[at] = static_cast<std::uint32_t>(i);
    boxes_[at] = cellBoxes[i];
  }
}

bool EntityIndex::Fits(std::size_t orderEntries, std::size_t treeEntries, const DisplayAttributes& att) const {
  return orderEntries == orderEntries_ && treeEntries == treeEntries_ && MarkerPens(att) == markerPens_;
}

std::shared_ptr<const EntityIndex::Found> EntityIndex::Find(const ClipWindow& window) const {
  std::lock_guard lock(lastMutex_);
  if (!haveLast_ || window.minx != lastWindow_.minx || window.miny != lastWindow_.miny ||
      window.maxx != lastWindow_.maxx || window.maxy != lastWindow_.maxy) {
    lastFound_ = Look(window);
    lastWindow_ = window;
    haveLast_ = true;
  }
  return lastFound_;
}

std::shared_ptr<const EntityIndex::Found> EntityIndex::Look(const ClipWindow& w) const {
  if (!std::isfinite(w.minx) || !std::isfinite(w.miny) || !std::isfinite(w.maxx) || !std::isfinite(w.maxy))
    return nullptr;
  if (w.minx <= minx_ && w.miny <= miny_ && w.maxx >= maxx_ && w.maxy >= maxy_) return nullptr;
  std::vector<std::uint32_t> picked(always_);
  // The items of the cells first .. last of a row whose boxes meet the window.
  const auto take = [&](const Level& level, int row, int first, int last) {
    const std::uint32_t rowCell = level.firstCell + static_cast<std::uint32_t>(row * level.columns);
    for (int column = first; column <= last; ++column) {
      const CellFrame frame = FrameOf(level.cell, column, row, minx_, miny_);
      const double x0 = (w.minx - frame.x) / frame.step, x1 = (w.maxx - frame.x) / frame.step;
      const double y0 = (w.miny - frame.y) / frame.step, y1 = (w.maxy - frame.y) / frame.step;
      const std::uint32_t c = rowCell + static_cast<std::uint32_t>(column);
      for (std::uint32_t k = cellStart_[c]; k < cellStart_[c + 1]; ++k) {
        const CellBox& b = boxes_[k];
        if (b.maxx >= x0 && b.minx <= x1 && b.maxy >= y0 && b.miny <= y1) picked.push_back(items_[k]);
      }
    }
  };
  // The cells of `cells` whose entries can reach from .. to, held to the
  // grid; none when off it. An entry's centre lies in its cell and it reaches
  // at most half a cell further.
  const auto span = [](double from, double to, double origin, double cell, int cells, int& first, int& last) {
    const double a = std::ceil((from - origin) / cell - 1.5 - kCellSlack);
    const double b = std::floor((to - origin) / cell + 0.5 + kCellSlack);
    if (b < 0 || a > cells - 1) return false;
    first = a < 0 ? 0 : static_cast<int>(a);
    last = b > cells - 1 ? cells - 1 : static_cast<int>(b);
    return true;
  };
  for (const Level& level : levels_) {
    int c0, c1, r0, r1;
    if (span(w.minx, w.maxx, minx_, level.cell, level.columns, c0, c1) &&
        span(w.miny, w.maxy, miny_, level.cell, level.rows, r0, r1)) {
      for (int r = r0; r <= r1; ++r) take(level, r, c0, c1);
    }
  }
  // Most of the drawing in view: the walk over every entry costs no more.
  const std::size_t n = orderEntries_ + treeEntries_;
  if (picked.size() > n / 2) return nullptr;
  // Back into the drawing's order: a sort for a few, a walk over a bitmap of
  // all items for many.
  if (picked.size() * 32 < n) {
    std::sort(picked.begin(), picked.end());
  } else {
    std::vector<std::uint64_t> bits((n + 63) / 64);
    for (const std::uint32_t i : picked) bits[i / 64] |= std::uint64_t{1} << (i % 64);
    picked.clear();
    for (std::size_t k = 0; k < bits.size(); ++k)
      for (std::uint64_t word = bits[k]; word != 0; word &= word - 1)
        picked.push_back(static_cast<std::uint32_t>(k * 64 + static_cast<std::size_t>(std::countr_zero(word))));
  }
  auto found = std::make_shared<Found>();
  const auto split = std::lower_bound(picked.begin(), picked.end(), static_cast<std::uint32_t>(orderEntries_));
  found->entries.assign(picked.begin(), split);
  found->blocks.reserve(static_cast<std::size_t>(picked.end() - split));
  for (auto i = split; i != picked.end(); ++i) found->blocks.push_back(*i - static_cast<std::uint32_t>(orderEntries_));
  return found;
}

std::size_t EntityIndex::MemoryBytes() const {
  return sizeof(*this) + levels_.capacity() * sizeof(Level) + cellStart_.capacity() * sizeof(std::uint32_t) +
         items_.capacity() * sizeof(std::uint32_t) + boxes_.capacity() * sizeof(CellBox) +
         always_.capacity() * sizeof(std::uint32_t) + markerPens_.capacity() * sizeof(double);
}

}  // namespace renvola
