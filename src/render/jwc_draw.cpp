#include "render/jwc_draw.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>
#include <string>
#include <vector>

#include "jww/document_values.h"
#include "render/clip.h"
#include "render/entity_reach.h"
#include "render/view_values.h"

namespace renvola {
namespace {

constexpr double kDegToRad = std::numbers::pi / 180;
constexpr WinColor kPureRed = 0x0000FF;
constexpr int kStopPollInterval = 100;

// What the drawing reads from either older-generation document.
struct JwcDrawSource {
  std::span<const JwcLine> lines;
  std::span<const JwcArc> arcs;
  std::span<const JwcText> texts;
  std::span<const JwcPoint> points;
  std::span<const JwcVirtualPoint> virtualPoints;  // slots 1 onwards; none in a symbol
  std::span<const JwcTextType> textTypes;
  const std::array<JwcLayerGroup, 16>* groups = nullptr;  // none in a symbol: texts see scale 1
  double unit = 1;                                        // coordinates are divided by it
  bool baseMark = false;                                  // a symbol marks its base point
};

JwcDrawSource SourceOf(const JwcDocument& doc) {
  JwcDrawSource s;
  s.lines = HeldRecords(doc.lineRecords, doc.lineRecordsN);
  s.arcs = HeldRecords(doc.arcRecords, doc.arcRecordsN);
  s.texts = HeldRecords(doc.textRecords, doc.textRecordsN);
  s.points = HeldRecords(doc.pointRecords, doc.pointRecordsN);
  s.virtualPoints = std::span(doc.virtualPointRecords).subspan(1, static_cast<std::size_t>(doc.VirtualPointsHeld()));
  s.textTypes = doc.textTypeTable;
  s.groups = &doc.layerGroups;
  return s;
}

JwcDrawSource SourceOf(const JwkDocument& doc) {
  JwcDrawSource s;
  s.lines = HeldRecords(doc.lineRecords, doc.lineRecordsN);
  s.arcs = HeldRecords(doc.arcRecords, doc.arcRecordsN);
  s.texts = HeldRecords(doc.textRecords, doc.textRecordsN);
  s.points = HeldRecords(doc.pointRecords, doc.pointRecordsN);
  s.textTypes = doc.textTypeTable;
  // The reader turns a scale of 0 into 1; one that is not a number would
  // leave no coordinate drawable, so it draws unscaled too.
  const double scale = doc.fileHeader.scale;
  s.unit = std::isfinite(scale) && scale > 1e-14 ? scale : 1.0;
  s.baseMark = true;
  return s;
}

// Which elements one run of the kinds draws, and when it asks whether to stop.
struct Selection {
  int group = -1, layer = -1;  // -1 for any
  int slot = -1;               // one layer slot only, -1 for any
  bool skipHidden = true;
  bool skipAuxiliary = false;
  bool virtualPoints = true;
  // The whole drawing asks before every hundredth element, a selection after
  // every hundredth element it drew.
  bool pollAfterDrawn = false;

  // The layer byte holds the group in its high nibble, the layer in the low one.
  bool Keeps(std::uint8_t lay, bool auxiliary, const DisplayAttributes& att) const {
    const bool onLayer = (group == -1 || (lay >> 4) == group) && (layer == -1 || (lay & 15) == layer);
    if (slot >= 0 ? lay != slot : !onLayer) return false;
    if (skipHidden && att.LayerState(lay) == 3) return false;
    return !(auxiliary && skipAuxiliary);
  }
};

bool IsAuxiliary(std::uint8_t typ) { return typ == 9; }

void DrawLine(DrawingSurface& g, const JwcDrawSource& src, const JwcLine& e) {
  const double u = src.unit;
  const double x1 = e.x1 / u, y1 = e.y1 / u, x2 = e.x2 / u, y2 = e.y2 / u;
  if (BoxOffWindow(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2), View.Window())) return;
  const bool detailed = g.attributes.DetailedMode();
  if (detailed) g.RestartDashing();
  g.SetEntityPen(e.lay, e.col, e.typ, g.attributes.PenWidth(e.col));
  if (detailed)
    g.DrawDashedLine(e.lay, e.typ, x1, y1, x2, y2);
  else
    g.DrawWorldLine(x1, y1, x2, y2);
}

// True when no point of the arc's ellipse can reach the window: it lies within
// its radius (times its flattening when that is larger) of its centre.
bool ArcOffView(double cx, double cy, double r, double h) {
  const double reach = std::fabs(r) * std::max(1.0, std::fabs(h));
  const ClipWindow w = View.Window();
  return cx + reach < w.minx || cx - reach > w.maxx || cy + reach < w.miny || cy - reach > w.maxy;
}

void DrawArc(DrawingSurface& g, const JwcDrawSource& src, const JwcArc& e) {
  const double u = src.unit;
  const double cx = e.x / u, cy = e.y / u, r = e.r / u;
  if (ArcOffView(cx, cy, r, e.h)) return;
  // The sweep from st to et brought into 0..360; a sweep of 0 or 360 is the
  // whole ellipse. fmod keeps a stored angle far out of range from stepping
  // in 360s for ever.
  double sweep = std::fmod(static_cast<double>(e.et) - e.st, 360.0);
  if (!std::isfinite(sweep)) return;
  if (sweep < 0) sweep += 360;
  const bool whole = std::fabs(sweep) <= 1e-14 || std::fabs(sweep - 360) <= 1e-14;
  const double start = whole ? 0 : e.st * kDegToRad;
  const double da = whole ? 2 * std::numbers::pi : sweep * kDegToRad;

  const bool detailed = g.attributes.DetailedMode();
  if (detailed) g.RestartDashing();
  g.SetEntityPen(e.lay, e.col, e.typ, g.attributes.PenWidth(e.col));
  const double tilt = e.tt * kDegToRad;
  if (detailed)
    g.DrawDashedEllipseArc(e.lay, e.typ, cx, cy, r, e.h, tilt, start, da);
  else if (whole)
    g.DrawWorldEllipse(cx, cy, r, e.h, tilt);
  else
    g.DrawWorldEllipseArc(cx, cy, r, e.h, tilt, start, da);
}

void DrawText(DrawingSurface& g, const JwcDrawSource& src, const JwcText& e) {
  DocValues.CurGLayScale = src.groups ? (*src.groups)[e.lay >> 4].scale : 1.0;
  // Types beyond the table (a damaged file) have size 0: only the base line shows.
  const JwcTextType type = e.no < src.textTypes.size() ? src.textTypes[e.no] : JwcTextType{};
  double h = type.height * 0.1, w = type.width * 0.1;
  const double u = src.unit, sp = type.dist * 0.1;
  const double x1 = e.x1 / u, y1 = e.y1 / u, x2 = e.x2 / u, y2 = e.y2 / u;
  if (TextOffView(x1, y1, x2, y2, e.s, w, h, sp)) return;
  g.SetEntityPen(e.lay, type.penNo, 1, 0);
  const bool vertical = e.flg1 & 32;
  if (vertical) std::swap(h, w);
  const std::u16string font = vertical ? u"@ＭＳ ゴシック" : u"ＭＳ ゴシック";
  g.DrawTextEntity(x1, y1, x2, y2, h, w, sp, 0, font, e.s);
}

void DrawPoint(DrawingSurface& g, const JwcDrawSource& src, const JwcPoint& e) {
  g.DrawPointMarker(e.x / src.unit, e.y / src.unit, 0, 0, 0, 1.0, e.lay, e.col, 0, 0);
}

// A virtual point is the small circle of a temporary point in pen 2, whatever its layer.
void DrawVirtualPoints(DrawingSurface& g, const JwcVirtualPoint& e) {
  g.DrawPointMarker(e.x, e.y, 1, 0, 0, 1.0, -1, 2, 0, 0);
}

// Draws the kept elements of one kind; false when asked to stop.
template <typename Element, typename Keep, typename Draw>
bool DrawKind(DrawingSurface& g, std::span<const Element> elements, int firstIndex, const Selection& sel, Keep keep,
              Draw draw) {
  const DrawSteps::Range mine = g.steps.Take(elements.size());
  for (std::size_t i = mine.from; i < mine.to; ++i) {
    const bool pollHere = (firstIndex + static_cast<int>(i)) % kStopPollInterval == 0;
    if (!sel.pollAfterDrawn && pollHere && g.StopRequested()) return false;
    if (!keep(elements[i])) continue;
    draw(elements[i]);
    if (sel.pollAfterDrawn && pollHere && g.StopRequested()) return false;
  }
  return true;
}

// One run of the kinds in their order; false when asked to stop.
bool DrawKinds(DrawingSurface& g, const JwcDrawSource& src, const Selection& sel) {
  const DisplayAttributes& att = g.attributes;
  if (att.DetailedMode()) g.RestartDashing();
  const auto lineLike = [&](const auto& e) { return sel.Keeps(e.lay, IsAuxiliary(e.typ), att); };
  const auto plain = [&](const auto& e) { return sel.Keeps(e.lay, false, att); };
  return DrawKind(g, src.lines, 0, sel, lineLike, [&](const auto& e) { DrawLine(g, src, e); }) &&
         DrawKind(g, src.arcs, 0, sel, lineLike, [&](const auto& e) { DrawArc(g, src, e); }) &&
         DrawKind(g, src.texts, 0, sel, plain, [&](const auto& e) { DrawText(g, src, e); }) &&
         DrawKind(g, src.points, 0, sel, plain, [&](const auto& e) { DrawPoint(g, src, e); }) &&
         (!sel.virtualPoints ||
          DrawKind(g, src.virtualPoints, 1, sel, plain, [&](const auto& e) { DrawVirtualPoints(g, e); }));
}

// The symbol's base point: a red circle of 5 pixels' radius about the origin.
void DrawBaseMark(DrawingSurface& g, const JwcDrawSource& src) {
  if (g.steps.Take(1).empty() || !src.baseMark || !g.attributes.ShowReferenceMarks()) return;
  g.SetPixelPen(kPureRed, 0, g.LogicalPenWidth(2));
  g.DrawWorldEllipse(0, 0, g.LogicalPixels(5), 1, 0);
}

void DrawAll(DrawingSurface& g, const JwcDrawSource& src) {
  View.DrawInterrupted = true;
  Selection sel;
  sel.skipAuxiliary = !g.attributes.ShowAuxiliary();
  if (!DrawKinds(g, src, sel)) return;
  DrawBaseMark(g, src);
  View.DrawInterrupted = false;
}

// The layer slots of a selection, ascending.
std::vector<int> SlotsOf(const LayerSelection& layers) {
  std::vector<int> slots;
  for (int group = 0; group < 16; ++group) {
    for (int layer = 0; layer < 16; ++layer) {
      if ((layers.group < 0 || layers.group == group) && (layers.layer < 0 || layers.layer == layer)) {
        slots.push_back(group * 16 + layer);
      }
    }
  }
  return slots;
}

void DrawSelection(DrawingSurface& g, const JwcDrawSource& src, const LayerSelection& layers, DrawOrder order) {
  View.DrawInterrupted = true;
  Selection sel;
  sel.group = layers.group;
  sel.layer = layers.layer;
  sel.skipHidden = layers.skipHidden;
  sel.skipAuxiliary = layers.skipHiddenAuxiliary && !g.attributes.ShowAuxiliary();
  sel.virtualPoints = layers.withTemporaryPoints;
  sel.pollAfterDrawn = true;
  if (order != DrawOrder::AsStored) {
    std::vector<int> slots = SlotsOf(layers);
    if (order == DrawOrder::LayersDescending) std::reverse(slots.begin(), slots.end());
    for (const int slot : slots) {
      if (layers.skipHidden && g.attributes.LayerState(slot) == 3) continue;
      sel.slot = slot;
      if (!DrawKinds(g, src, sel)) return;
    }
  } else if (!DrawKinds(g, src, sel)) {
    return;
  }
  DrawBaseMark(g, src);
  View.DrawInterrupted = false;
}

}  // namespace

void DrawAll(DrawingSurface& g, const JwcDocument& doc) { DrawAll(g, SourceOf(doc)); }
void DrawAll(DrawingSurface& g, const JwkDocument& doc) { DrawAll(g, SourceOf(doc)); }

void DrawLayers(DrawingSurface& g, const JwcDocument& doc, const LayerSelection& layers, DrawOrder order) {
  DrawSelection(g, SourceOf(doc), layers, order);
}
void DrawLayers(DrawingSurface& g, const JwkDocument& doc, const LayerSelection& layers, DrawOrder order) {
  DrawSelection(g, SourceOf(doc), layers, order);
}

}  // namespace renvola
