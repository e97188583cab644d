#include "text/extents.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numbers>
#include <vector>

#include "render/unplaced_texts.h"
#include "render/view_values.h"
#include "support/image_text.h"
#include "support/parts_on_threads.h"

namespace renvola {

namespace {

constexpr double kUsableRange = 5e11;  // coordinates beyond this are damage, not drawing
constexpr double kBoxLimit = 1e8;
constexpr double kSinglePointMargin = 10;
constexpr int kArcSteps = 72;  // an arc is sampled at 73 points
constexpr double kTwoPi = 2 * std::numbers::pi;

bool Usable(const WorldPoint& p) {
  return p.X >= -kUsableRange && p.X <= kUsableRange && p.Y >= -kUsableRange && p.Y <= kUsableRange;
}

WorldPoint Divided(const WorldPoint& p, double divisor) { return {p.X / divisor, p.Y / divisor}; }

void ClampBox() {
  View.ExtMinX = std::max(View.ExtMinX, -kBoxLimit);
  View.ExtMinY = std::max(View.ExtMinY, -kBoxLimit);
  View.ExtMaxX = std::min(View.ExtMaxX, kBoxLimit);
  View.ExtMaxY = std::min(View.ExtMaxY, kBoxLimit);
}

// Widens the box to hold minX .. maxX and minY .. maxY; a bound that is not
// a number changes nothing.
void WidenTo(double minX, double minY, double maxX, double maxY) {
  View.ExtMinX = std::min(View.ExtMinX, minX);
  View.ExtMinY = std::min(View.ExtMinY, minY);
  View.ExtMaxX = std::max(View.ExtMaxX, maxX);
  View.ExtMaxY = std::max(View.ExtMaxY, maxY);
  ClampBox();
}

void Widen(const WorldPoint& p) { WidenTo(p.X, p.Y, p.X, p.Y); }

// A point of a block definition where a block tree entry places it.
WorldPoint Placed(const WorldPoint& q, const JwwBlockTreeEntry& t) {
  return {t.r1 * q.X + t.r2 * q.Y + t.x, t.r3 * q.X + t.r4 * q.Y + t.y};
}

bool Near(double a, double b) { return std::fabs(a - b) <= 1e-12; }

// Steps 9 and 10 of every document: a single point becomes a 20 × 20 box
// around it; then the document keeps its own copy.
template <class Doc>
void FinishBox(Doc& doc) {
  if (SamePoint(View.ExtMinX, View.ExtMinY, View.ExtMaxX, View.ExtMaxY)) {
    View.ExtMinX -= kSinglePointMargin;
    View.ExtMinY -= kSinglePointMargin;
    View.ExtMaxX += kSinglePointMargin;
    View.ExtMaxY += kSinglePointMargin;
  }
  using Field = decltype(doc.extMinX);
  doc.extMinX = static_cast<Field>(View.ExtMinX);
  doc.extMinY = static_cast<Field>(View.ExtMinY);
  doc.extMaxX = static_cast<Field>(View.ExtMaxX);
  doc.extMaxY = static_cast<Field>(View.ExtMaxY);
}

// ---- JWW and JWS entities; `add` receives each characteristic point ----

// Points at parameter start + i · step, i = 0 .. 72, of a tilted ellipse.
template <class Add>
void AddArcSamples(const Add& add, double cx, double cy, double r, double flat, double tilt, double start,
                   double step) {
  if constexpr (requires { add.BoxHolds(cx, cy, r, flat); }) {
    if (add.BoxHolds(cx, cy, r, flat)) return;
  }
  for (int i = 0; i <= kArcSteps; ++i) add(EllipsePoint(cx, cy, r, flat, tilt, start + i * step));
}

template <class Add>
void AddLine(const Add& add, const JwwLine& l) {
  add({l.start_x, l.start_y});
  add({l.end_x, l.end_y});
}

template <class Add>
void ExtendByArc(const Add& add, const JwwArc& a) {
  if (a.bZenEnFlg != 0) {
    for (int q = 0; q < 4; ++q) {
      add(EllipsePoint(a.start_x, a.start_y, a.dHankei, a.dHenpeiRitsu, a.radKatamukiKaku, q * std::numbers::pi / 2));
    }
    return;
  }
  AddArcSamples(add, a.start_x, a.start_y, a.dHankei, a.dHenpeiRitsu, a.radKatamukiKaku, a.radKaishiKaku,
                a.radEnkoKaku / kArcSteps);
}

template <class Add>
void ExtendByText(const Add& add, const JwwText& m) {
  if (IsUnplacedText(m)) return;
  add({m.start_x, m.start_y});
  add({m.end_x, m.end_y});
  if (m.str.starts_with(u"^@BM")) {
    // The picture's far corner, as if it were not turned.
    const ImageText image = ParseImageText(m.str);
    add({m.start_x + image.width, m.start_y + image.height});
  }
}

template <class Add>
void ExtendByDimension(const Add& add, const JwwDimension& d) {
  AddLine(add, d.Sen);
  add({d.Moji.start_x, d.Moji.start_y});
  add({d.Moji.end_x, d.Moji.end_y});
  if (d.bSxfMode != 0) {
    AddLine(add, d.Ho1);
    AddLine(add, d.Ho2);
  }
}

// A pen style of 101 and above makes a solid a filled circle or arc: centre
// start, radius end_x, flattening end_y, tilt DPoint2_x, start DPoint2_y,
// sweep DPoint3_x; DPoint3_y tells the shape (0 a sector, −1 a segment closed
// at the tangents' meeting point, 100 the whole ellipse).
template <class Add>
void AddSolid(const Add& add, const JwwSolid& s) {
  const int pen = s.att.nPenStyle;
  if (pen < 101) {
    add({s.start_x, s.start_y});
    add({s.end_x, s.end_y});
    add({s.DPoint2_x, s.DPoint2_y});
    add({s.DPoint3_x, s.DPoint3_y});
    return;
  }
  const double cx = s.start_x, cy = s.start_y, r = s.end_x, flat = s.end_y;
  const double tilt = s.DPoint2_x, start = s.DPoint2_y, sweep = s.DPoint3_x, shape = s.DPoint3_y;
  if (pen == 101 && Near(shape, 0)) add({cx, cy});
  if (pen == 101 && Near(shape, -1)) add(ArcEndTangentPoint(cx, cy, r, flat, start, sweep, tilt));
  const bool whole = (pen == 101 || pen == 111) && Near(shape, 100);
  AddArcSamples(add, cx, cy, r, flat, tilt, start, (whole ? kTwoPi : sweep) / kArcSteps);
}

// Lines, arcs, points, texts, dimensions and solids of one set of arrays;
// inserts are left to the block tree. addFor(att) gives what receives the
// points of the element with that attribute. Of parts > 1, only part `part`
// of each array.
template <class AddFor>
void AddArrays(const AddFor& addFor, const ConstEntityArrays& a, std::size_t part = 0, std::size_t parts = 1) {
  const auto each = [part, parts](const auto& records, std::int32_t n, const auto& fn) {
    const PartRange range = RangeOfPart(static_cast<std::size_t>(n), part, parts);
    for (std::size_t i = range.from; i < range.to; ++i) fn(records[i]);
  };
  each(a.line, a.countOf(kJwwLine), [&](const JwwLine& l) { AddLine(addFor(l.att), l); });
  each(a.enko, a.countOf(kJwwArc), [&](const JwwArc& e) { ExtendByArc(addFor(e.att), e); });
  each(a.ten, a.countOf(kJwwPoint), [&](const JwwPoint& t) { addFor(t.att)({t.start_x, t.start_y}); });
  each(a.moji, a.countOf(kJwwText), [&](const JwwText& m) { ExtendByText(addFor(m.att), m); });
  each(a.sunpo, a.countOf(kJwwDimension), [&](const JwwDimension& d) { ExtendByDimension(addFor(d.att), d); });
  each(a.solid, a.countOf(kJwwSolid), [&](const JwwSolid& s) { AddSolid(addFor(s.att), s); });
}

// The number of block tree entries held.
std::size_t TreeEntries(const JwwEntities& doc) {
  return doc.blockTreeN <= 0 ? 0 : std::min<std::size_t>(doc.blockTreeN, doc.blockTree.size());
}

// The block tree entries that name an existing definition, with that
// definition; of a range, only the entries within it.
template <class Fn>
void EachPlacedDefinition(const JwwEntities& doc, PartRange range, const Fn& fn) {
  for (std::size_t k = range.from; k < std::min(range.to, TreeEntries(doc)); ++k) {
    const JwwBlockTreeEntry& entry = doc.blockTree[k];
    if (entry.defno < 0 || static_cast<std::size_t>(entry.defno) >= doc.blockDefs.size()) continue;
    fn(k, entry, doc.blockDefs[static_cast<std::size_t>(entry.defno)]);
  }
}
template <class Fn>
void EachPlacedDefinition(const JwwEntities& doc, const Fn& fn) {
  EachPlacedDefinition(doc, PartRange{0, TreeEntries(doc)}, fn);
}

// For every block tree entry, of (the attribute of) the outermost insert of
// its placement; an entry's parent comes before it.
template <class Of>
auto OfOutermostInsert(const JwwEntities& doc, const Of& of) {
  const std::size_t entries = TreeEntries(doc);
  std::vector<decltype(of(doc.blockTree[0].att))> values(entries);
  for (std::size_t k = 0; k < entries; ++k) {
    const std::int32_t parent = doc.blockTree[k].parent;
    values[k] = parent >= 0 && static_cast<std::size_t>(parent) < k ? values[static_cast<std::size_t>(parent)]
                                                                    : of(doc.blockTree[k].att);
  }
  return values;
}

// A point multiplied by its element's factor (an export's; 1 for the
// drawing's own box). It also tells whether a whole ellipse already lies
// inside the box, so that its sample points, which could not widen it, need
// not be computed.
struct AddScaledPoint {
  ScaledBox& box;
  double factor;

  void operator()(const WorldPoint& p) const {
    if (Usable(p)) box.Add(p.X * factor, p.Y * factor);
  }
  // Whether every point of the ellipse around (cx, cy) with radius r and
  // flattening flat, at the factor, lies inside the box. Every such point is
  // at most r · max(1, |flat|) from the centre (a little more allows for
  // rounding); a value that is not a number answers false.
  bool BoxHolds(double cx, double cy, double r, double flat) const {
    if (box.empty) return false;
    const double reach = std::fabs(r) * std::max(1.0, std::fabs(flat)) * (1 + 1e-9);
    const double f = std::fabs(factor);
    return (cx - reach) * f >= box.minX && (cx + reach) * f <= box.maxX && (cy - reach) * f >= box.minY &&
           (cy + reach) * f <= box.maxY && factor > 0;
  }
};

// A box that widens as the shared one does (Widen), without its limits: a
// coordinate that is not a number changes nothing. Empty, it widens nothing.
struct PartBox {
  double minX = std::numeric_limits<double>::infinity(), minY = minX;
  double maxX = -std::numeric_limits<double>::infinity(), maxY = maxX;

  void Widen(const WorldPoint& p) {
    minX = std::min(minX, p.X), minY = std::min(minY, p.Y);
    maxX = std::max(maxX, p.X), maxY = std::max(maxY, p.Y);
  }
};

// A drawing's own points into a part's box; as AddScaledPoint, it tells
// whether a whole ellipse lies inside the box already.
struct AddToPart {
  PartBox& box;

  void operator()(const WorldPoint& p) const {
    if (Usable(p)) box.Widen(p);
  }
  bool BoxHolds(double cx, double cy, double r, double flat) const {
    const double reach = std::fabs(r) * std::max(1.0, std::fabs(flat)) * (1 + 1e-9);
    return cx - reach >= box.minX && cx + reach <= box.maxX && cy - reach >= box.minY && cy + reach <= box.maxY;
  }
};

// Widens the shared box as each point of the part did.
void WidenByPart(const PartBox& box) { WidenTo(box.minX, box.minY, box.maxX, box.maxY); }

// Finds the box of n pieces of work on every core, each part of them
// (addPart(part, parts, box)) into a box of its own, and widens the shared
// box by them. The order of the points changes nothing: the box comes to
// their least and greatest coordinates, and clamping it to its limits after
// each point comes to clamping it once; a part only skips the samples of an
// arc that its own box holds already.
template <class AddPart>
void WidenOnThreads(std::size_t n, std::size_t minPerPart, const AddPart& addPart) {
  const std::size_t parts = PartsFor(n, minPerPart);
  std::vector<PartBox> boxes(parts);
  RunParts(parts, [&](std::size_t part) { addPart(part, parts, boxes[part]); });
  for (const PartBox& box : boxes) WidenByPart(box);
}

// Steps 2 to 8 shared by drawings and symbols: the drawing's own entities,
// then every placed definition at each of its placements.
void AddJwwEntities(const JwwEntities& doc) {
  const std::int32_t orderUnused = 0;
  const ConstEntityArrays own = DrawingArrays(doc, orderUnused);
  std::size_t entities = 0;
  for (int kind = kJwwLine; kind <= kJwwSolid; ++kind) entities += static_cast<std::size_t>(own.countOf(kind));
  WidenOnThreads(entities, 16384, [&](std::size_t part, std::size_t parts, PartBox& box) {
    AddArrays([&box](const JwwEntityAttributes&) { return AddToPart{box}; }, own, part, parts);
  });

  const std::size_t entries = TreeEntries(doc);
  WidenOnThreads(entries, 1024, [&](std::size_t part, std::size_t parts, PartBox& box) {
    const PartRange range = RangeOfPart(entries, part, parts);
    EachPlacedDefinition(doc, range, [&box](std::size_t, const JwwBlockTreeEntry& entry, const JwwBlockDef& def) {
      const auto placed = [&](const WorldPoint& p) {
        if (Usable(p)) box.Widen(Placed(p, entry));
      };
      AddArrays([&placed](const JwwEntityAttributes&) { return placed; }, DefArrays(def));
    });
  });
}

// The seed of a drawing: the first line's start, else the first arc's centre,
// else the first point, else what the first text allows.
void SeedJww(const JwwEntities& doc) {
  const std::int32_t orderUnused = 0;
  const ConstEntityArrays a = DrawingArrays(doc, orderUnused);
  if (a.countOf(kJwwLine) > 0) return ExtSeed({doc.lineRecords[0].start_x, doc.lineRecords[0].start_y}, 1);
  if (a.countOf(kJwwArc) > 0) return ExtSeed({doc.arcRecords[0].start_x, doc.arcRecords[0].start_y}, 1);
  if (a.countOf(kJwwPoint) > 0) return ExtSeed({doc.pointRecords[0].start_x, doc.pointRecords[0].start_y}, 1);
  if (a.countOf(kJwwText) == 0) return;
  const JwwText& m = doc.textRecords[0];
  if (SamePoint(m.start_x, m.start_y, m.end_x, m.end_y)) return;
  if (!IsPlaceholderText(m)) return ExtSeed({m.start_x, m.start_y}, 1);
  // The placeholder text has no place of its own: take the next kinds' first.
  if (a.countOf(kJwwDimension) > 0)
    return ExtSeed({doc.dimensionRecords[0].Sen.start_x, doc.dimensionRecords[0].Sen.start_y}, 1);
  if (a.countOf(kJwwSolid) > 0) return ExtSeed({doc.solidRecords[0].start_x, doc.solidRecords[0].start_y}, 1);
  if (a.countOf(kJwwBlockInsert) > 0)
    return ExtSeed({doc.blockInsertRecords[0].DPKijunTen_x, doc.blockInsertRecords[0].DPKijunTen_y}, 1);
}

// ---- JWC and JWK: single-precision coordinates, angles in degrees ----

// The angle brought into [0, 360).
double Wrap360(double degrees) {
  double r = std::fmod(degrees, 360.0);
  if (r < 0) r += 360.0;
  return r >= 360.0 ? r - 360.0 : r;
}

WorldPoint JwcArcPoint(const JwcArc& a, double degrees) {
  constexpr double rad = std::numbers::pi / 180.0;
  return EllipsePoint(a.x, a.y, a.r, a.h, a.tt * rad, degrees * rad);
}

// An arc adds its two ends and each axis point (0°, 90°, 180°, 270° of its own
// frame) that its sweep passes; a sweep of 0 or 360 is a whole ellipse.
template <class Add>
void AddJwcArc(const JwcArc& a, const Add& add) {
  const double f = Wrap360(a.st);
  const double s = Wrap360(a.et - f);
  if (s < 1e-14 || std::fabs(s - 360.0) < 1e-14) {
    for (double axis : {0.0, 90.0, 180.0, 270.0}) add(JwcArcPoint(a, axis));
    return;
  }
  add(JwcArcPoint(a, a.st));
  add(JwcArcPoint(a, a.et));
  if (s >= 360.0 - f) add(JwcArcPoint(a, 0.0));
  for (double axis : {90.0, 180.0, 270.0}) {
    if (s >= Wrap360(axis - f)) add(JwcArcPoint(a, axis));
  }
}

// Lines, arcs, texts (not those of zero length) and points, shared by both
// documents; add(point, lay) receives each point with its element's layer byte.
template <class Doc, class Add>
void EachOlderPoint(const Doc& doc, const Add& add) {
  for (const JwcLine& l : HeldRecords(doc.lineRecords, doc.lineRecordsN)) {
    add(WorldPoint{l.x1, l.y1}, l.lay);
    add(WorldPoint{l.x2, l.y2}, l.lay);
  }
  for (const JwcArc& a : HeldRecords(doc.arcRecords, doc.arcRecordsN))
    AddJwcArc(a, [&](const WorldPoint& p) { add(p, a.lay); });
  for (const JwcText& m : HeldRecords(doc.textRecords, doc.textRecordsN)) {
    if (SamePoint(m.x1, m.y1, m.x2, m.y2)) continue;
    add(WorldPoint{m.x1, m.y1}, m.lay);
    add(WorldPoint{m.x2, m.y2}, m.lay);
  }
  for (const JwcPoint& t : HeldRecords(doc.pointRecords, doc.pointRecordsN)) add(WorldPoint{t.x, t.y}, t.lay);
}

template <class Doc>
void AddOlderElements(const Doc& doc, double divisor) {
  EachOlderPoint(doc, [divisor](const WorldPoint& p, std::uint8_t) { ExtAdd(p, divisor); });
}

template <class Doc>
ScaledBox ScaledOlderExtents(const Doc& doc, const LayerByteFactor& factor) {
  ScaledBox box;
  EachOlderPoint(doc, [&](const WorldPoint& p, std::uint8_t lay) { AddScaledPoint{box, factor(lay)}(p); });
  return box;
}

// A point of a selection's box, kept when its element lies on the selection.
struct AddSelectedPoint {
  ScaledBox& box;
  bool selected;
  void operator()(const WorldPoint& p) const {
    if (selected && Usable(p)) box.Add(p.X, p.Y);
  }
};

bool OnSelection(unsigned groupOf, unsigned layerOf, int group, int layer) {
  return static_cast<int>(groupOf) == group && (layer < 0 || static_cast<int>(layerOf) == layer);
}

// The box found, a single point widened by the margin ComputeExtents gives it.
bool SelectionFound(const ScaledBox& found, SelectionBox& box) {
  if (found.empty) return false;
  box = {found.minX, found.minY, found.maxX, found.maxY};
  if (SamePoint(box.minX, box.minY, box.maxX, box.maxY)) {
    box.minX -= kSinglePointMargin, box.minY -= kSinglePointMargin;
    box.maxX += kSinglePointMargin, box.maxY += kSinglePointMargin;
  }
  return true;
}

template <class Doc>
bool OlderSelectionExtents(const Doc& doc, int group, int layer, double divisor, SelectionBox& box) {
  ScaledBox found;
  EachOlderPoint(doc, [&](const WorldPoint& p, std::uint8_t lay) {
    AddSelectedPoint{found, OnSelection(lay >> 4, lay & 15, group, layer)}(Divided(p, divisor));
  });
  return SelectionFound(found, box);
}

}  // namespace

bool SelectionExtents(const JwwEntities& doc, int group, int layer, SelectionBox& box) {
  const auto on = [&](const JwwEntityAttributes& att) { return OnSelection(att.nGLayer, att.nLayer, group, layer); };
  ScaledBox found;
  const std::int32_t orderUnused = 0;
  AddArrays(
      [&](const JwwEntityAttributes& att) {
        return AddSelectedPoint{found, on(att)};
      },
      DrawingArrays(doc, orderUnused));
  // A placed block counts where its outermost insert lies, as its thumbnail draws it.
  const std::vector<bool> treeOn = OfOutermostInsert(doc, on);
  EachPlacedDefinition(doc, [&](std::size_t k, const JwwBlockTreeEntry& entry, const JwwBlockDef& def) {
    if (!treeOn[k]) return;
    const auto placed = [&](const WorldPoint& p) {
      if (Usable(p)) found.Add(entry.r1 * p.X + entry.r2 * p.Y + entry.x, entry.r3 * p.X + entry.r4 * p.Y + entry.y);
    };
    AddArrays([&placed](const JwwEntityAttributes&) { return placed; }, DefArrays(def));
  });
  return SelectionFound(found, box);
}

bool SelectionExtents(const JwcDocument& doc, int group, int layer, SelectionBox& box) {
  return OlderSelectionExtents(doc, group, layer, 1, box);
}

bool SelectionExtents(const JwkDocument& doc, int group, int layer, SelectionBox& box) {
  const double scale = doc.fileHeader.scale;
  return OlderSelectionExtents(doc, group, layer, std::isfinite(scale) && scale > 1e-14 ? scale : 1.0, box);
}

void ExtSeed(const WorldPoint& p, double divisor) {
  const WorldPoint q = Divided(p, divisor);
  if (!Usable(q)) return;
  View.ExtMinX = View.ExtMaxX = q.X;
  View.ExtMinY = View.ExtMaxY = q.Y;
  ClampBox();
}

void ExtAdd(const WorldPoint& p, double divisor) {
  const WorldPoint q = Divided(p, divisor);
  if (Usable(q)) Widen(q);
}

void ExtAddPlaced(const WorldPoint& p, const JwwBlockTreeEntry& placement, double divisor) {
  const WorldPoint q = Divided(p, divisor);
  if (!Usable(q)) return;
  Widen(Placed(q, placement));
}

void ComputeExtents(JwwDocument& doc) {
  SeedJww(doc);
  AddJwwEntities(doc);
  FinishBox(doc);
}

void ComputeExtents(JwsDocument& doc) {
  ExtSeed({doc.fileHeader.BasePoint_x, doc.fileHeader.BasePoint_y}, 1);
  AddJwwEntities(doc);
  FinishBox(doc);
}

void ComputeExtents(JwcDocument& doc) {
  const auto lines = HeldRecords(doc.lineRecords, doc.lineRecordsN);
  const auto arcs = HeldRecords(doc.arcRecords, doc.arcRecordsN);
  const auto heldTexts = HeldRecords(doc.textRecords, doc.textRecordsN);
  const auto tens = HeldRecords(doc.pointRecords, doc.pointRecordsN);
  if (!lines.empty()) {
    ExtSeed({lines[0].x1, lines[0].y1}, 1);
  } else if (!arcs.empty()) {
    ExtSeed({arcs[0].x, arcs[0].y}, 1);
  } else if (!heldTexts.empty()) {
    if (!SamePoint(heldTexts[0].x1, heldTexts[0].y1, heldTexts[0].x2, heldTexts[0].y2))
      ExtSeed({heldTexts[0].x1, heldTexts[0].y1}, 1);
  } else if (!tens.empty()) {
    ExtSeed({tens[0].x, tens[0].y}, 1);
  } else {
    ExtSeed({doc.virtualPointRecords[0].x, doc.virtualPointRecords[0].y},
            1);  // the first stored slot, even though it is no element
  }
  AddOlderElements(doc, 1);
  for (int i = 1; i <= doc.VirtualPointsHeld(); ++i)
    ExtAdd({doc.virtualPointRecords[i].x, doc.virtualPointRecords[i].y}, 1);
  FinishBox(doc);
}

void ComputeExtents(JwkDocument& doc) {
  const double scale = doc.fileHeader.scale;
  const double divisor = std::isfinite(scale) && scale > 1e-14 ? scale : 1.0;
  ExtSeed({0, 0}, divisor);
  AddOlderElements(doc, divisor);
  FinishBox(doc);
}

void ScaledBox::Add(double x, double y) {
  if (!std::isfinite(x) || !std::isfinite(y)) return;
  if (empty) minX = maxX = x, minY = maxY = y, empty = false;
  minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
}

ScaledBox ScaledExtents(const JwwEntities& doc, const ElementFactor& factor) {
  ScaledBox box;
  const std::int32_t orderUnused = 0;
  AddArrays(
      [&](const JwwEntityAttributes& att) {
        return AddScaledPoint{box, factor(att)};
      },
      DrawingArrays(doc, orderUnused));
  // The whole tree of a placement is scaled as its outermost insert.
  const std::vector<double> treeFactor = OfOutermostInsert(doc, factor);
  EachPlacedDefinition(doc, [&](std::size_t k, const JwwBlockTreeEntry& entry, const JwwBlockDef& def) {
    const double f = treeFactor[k];
    const auto placed = [&](const WorldPoint& p) {
      if (!Usable(p)) return;
      box.Add((entry.r1 * p.X + entry.r2 * p.Y + entry.x) * f, (entry.r3 * p.X + entry.r4 * p.Y + entry.y) * f);
    };
    AddArrays([&placed](const JwwEntityAttributes&) { return placed; }, DefArrays(def));
  });
  return box;
}

ScaledBox ScaledExtents(const JwcDocument& doc, const LayerByteFactor& factor) {
  ScaledBox box = ScaledOlderExtents(doc, factor);
  for (int i = 1; i <= doc.VirtualPointsHeld(); ++i) {
    const JwcVirtualPoint& v = doc.virtualPointRecords[static_cast<std::size_t>(i)];
    AddScaledPoint{box, factor(v.lay)}({v.x, v.y});
  }
  return box;
}

ScaledBox ScaledExtents(const JwkDocument& doc, const LayerByteFactor& factor) {
  return ScaledOlderExtents(doc, factor);
}

}  // namespace renvola
