#include "render/jww_draw.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "jww/document_values.h"
#include "render/color.h"
#include "render/entity_reach.h"
#include "render/jww_entity_draw.h"
#include "render/unplaced_texts.h"
#include "render/view_values.h"

namespace renvola {

namespace {

constexpr WinColor kWhite = 0xFFFFFF;
constexpr WinColor kRed = RGBToColorRef(255, 0, 0);
constexpr int kLayerOwnFlag = 64;  // bit of a block's line type: its elements keep their own layers

// What a pass draws.
struct Selection {
  int group = -1, layer = -1;          // layer group and layer kept, -1 all
  int slot = -1;                       // the one layer slot of a layer-by-layer run, -1 any
  bool skipHidden = true;              // leave out layers of state 3
  bool skipAux = false;                // leave out auxiliary entities
  bool skipAuxDimensionParts = false;  // leave out the auxiliary parts of dimensions
  bool skipTemp = false;               // leave out temporary points
  // A block without the own-layer bit is kept or left out as a whole by the
  // layer of its insert (thumbnails); otherwise each element by its own layer.
  bool blocksByInsertLayer = false;
};

// The document as the passes see it.
struct Source {
  ConstEntityArrays drawing;
  const JwwEntities& ents;
  const std::vector<JwwLayerGroup>& lgrp;
  const JwsHeader* symbol;   // the base point of a JWS symbol, null for a drawing
  const EntityIndex* index;  // where the drawing's entities lie; may be null
};

// Texts drawn as text: no picture, and a place in the drawing.
bool DrawnAsText(const JwwText& m) { return !IsImageText(m.str) && !IsUnplacedText(m); }

// The drawing-order entries a pass walks: a list's own, those of a group
// found beforehand, or those of a list that the index picked.
struct Walk {
  const JwwOrderEntry* entries = nullptr;
  const std::uint32_t* picked = nullptr;  // positions in entries, in their order; null: every entry
  std::size_t count = 0;
  bool chosen = false;  // entries spread through the entity arrays
  const JwwOrderEntry& operator[](std::size_t w) const { return picked ? entries[picked[w]] : entries[w]; }
};

Walk AllOf(const ConstEntityArrays& a) { return {a.order.data(), nullptr, a.orderSize(), false}; }
Walk Only(std::span<const JwwOrderEntry> entries) { return {entries.data(), nullptr, entries.size(), true}; }
Walk Picked(const ConstEntityArrays& a, const std::vector<std::uint32_t>& positions) {
  return {a.order.data(), positions.data(), positions.size(), true};
}

// Logical pixels around the view within which what is sized in pixels (a
// point's dot, a temporary point's circle, the marks of a placed block) can
// reach into it.
constexpr double kPixelReach = 8;

// The records of each kind that a list's entries may name, counted once for
// a pass rather than for every entry.
class HeldRecords {
 public:
  explicit HeldRecords(const ConstEntityArrays& a) {
    for (int kind = kJwwLine; kind <= kJwwBlockInsert; ++kind) held_[static_cast<std::size_t>(kind)] = a.countOf(kind);
  }
  // The entry names an existing record (ConstEntityArrays::valid).
  bool Names(const JwwOrderEntry& e) const {
    return e.kind >= kJwwLine && e.kind <= kJwwBlockInsert && e.index >= 0 &&
           e.index < held_[static_cast<std::size_t>(e.kind)];
  }

 private:
  std::array<std::int32_t, kJwwBlockInsert + 1> held_{};
};

// The record an entry of the drawing order names (an entry already checked).
const void* RecordOf(const ConstEntityArrays& a, const JwwOrderEntry& e) {
  const auto i = static_cast<std::size_t>(e.index);
  switch (e.kind) {
    case kJwwLine:
      return &a.line[i];
    case kJwwArc:
      return &a.enko[i];
    case kJwwPoint:
      return &a.ten[i];
    case kJwwText:
      return &a.moji[i];
    case kJwwDimension:
      return &a.sunpo[i];
    case kJwwSolid:
      return &a.solid[i];
    default:
      return nullptr;
  }
}

// A walk over a group's entries jumps through the entity arrays: the records
// a few steps ahead are asked for before they are needed.
void FetchAhead(const ConstEntityArrays& a, const HeldRecords& held, const Walk& walk, std::size_t w) {
  constexpr std::size_t kAhead = 8;
  if (!walk.chosen || w + kAhead >= walk.count) return;
  const JwwOrderEntry& e = walk[w + kAhead];
  if (held.Names(e)) __builtin_prefetch(RecordOf(a, e));
}

class JwwPasses {
 public:
  // entries: the drawing's entries by group, for a selection of one group; may be null.
  JwwPasses(DrawingSurface& g, const Source& src, const GroupEntries* entries = nullptr)
      : g_(g), src_(src), entries_(entries), draw_(g, src.lgrp, src.ents.boundImageFolder) {
    g_.pictureFolder = src.ents.boundImageFolder;
  }

  // The drawing, in its own order or layer slot by layer slot, then the
  // symbol's base point. View.DrawInterrupted stays set when the stop check
  // ended the pass.
  void Run(Selection sel, DrawOrder order) {
    View.DrawInterrupted = true;
    if (detailed_) g_.RestartDashing();
    if (!entries_ || sel.group < 0) found_ = FoundInView();
    if (order != DrawOrder::AsStored) {
      for (int n = 0; n < kLayerSlots; ++n) {
        const int slot = order == DrawOrder::LayersDescending ? kLayerSlots - 1 - n : n;
        if ((sel.group >= 0 && slot / 16 != sel.group) || (sel.layer >= 0 && slot % 16 != sel.layer)) continue;
        if (sel.skipHidden && g_.attributes.LayerState(slot) == 3) continue;
        sel.slot = slot;
        if (!RunOnce(sel)) return;
      }
    } else if (!RunOnce(sel)) {
      return;
    }
    if (!g_.steps.Take(1).empty() && src_.symbol && g_.attributes.ShowReferenceMarks()) {
      g_.SetPixelPen(kRed, 0, g_.LogicalPenWidth(2));
      g_.DrawWorldEllipse(src_.symbol->BasePoint_x, src_.symbol->BasePoint_y, g_.LogicalPixels(5), 1, 0);
    }
    View.DrawInterrupted = false;
  }

 private:
  bool RunOnce(const Selection& sel) {
    sel_ = &sel;
    const JwwEntities& e = src_.ents;
    const int treeN = std::clamp<int>(e.blockTreeN, 0, static_cast<int>(e.blockTree.size()));
    const int defN = std::clamp<int>(e.blockDefsN, 0, static_cast<int>(e.blockDefs.size()));
    // A group's selection walks only its group's entries when they are known.
    const bool byGroup = entries_ && sel.group >= 0;
    // Otherwise the entries the index found in the view, when it found some.
    const EntityIndex::Found* found = byGroup ? nullptr : found_.get();
    const Walk all = found ? Picked(src_.drawing, found->entries) : AllOf(src_.drawing);
    const Walk drawing = byGroup ? Only(entries_->Drawing(sel.group)) : all;
    const Walk fills = byGroup ? Only(entries_->Fills(sel.group)) : all;
    const std::span<const std::uint32_t> blocks = byGroup ? entries_->Blocks(sel.group)
                                                  : found ? std::span<const std::uint32_t>(found->blocks)
                                                          : std::span<const std::uint32_t>();
    const bool someBlocks = byGroup || found;
    const std::size_t treeWalk = someBlocks ? blocks.size() : static_cast<std::size_t>(treeN);
    if (!FillPass(src_.drawing, fills, nullptr, false, true)) return false;
    g_.SetPixelBrush(kWhite, 0);
    if (!LinePass(src_.drawing, drawing, nullptr, false, true)) return false;
    for (std::size_t w = 0; w < treeWalk; ++w) {
      const std::size_t k = someBlocks ? blocks[w] : w;
      if (k >= static_cast<std::size_t>(treeN)) continue;
      const JwwBlockTreeEntry& t = e.blockTree[k];
      DocValues.CurGLayScale = draw_.GroupScale(t.att.nGLayer);
      if (t.defno < 0 || t.defno >= defN) continue;
      const ConstEntityArrays def = DefArrays(e.blockDefs[t.defno]);
      // Both passes over the definition count their visits, whether they draw or not.
      const std::size_t visits = 2 * def.orderSize();
      const bool ownGroupScale = (t.att.nPenStyle & kLayerOwnFlag) != 0;
      const bool byLayer = ownGroupScale || !sel.blocksByInsertLayer;
      const BlockTransform bt{t.x, t.y, t.r1, t.r2, t.r3, t.r4, 1.0};
      if (!g_.steps.Wants(visits) || (!byLayer && !LayerKept(t.att)) ||
          PlacedOffView(ReachOfDefinition(t.defno), bt, g_.pixelRatio)) {
        g_.steps.Skip(visits);
        continue;
      }
      if (!FillPass(def, AllOf(def), &bt, ownGroupScale, byLayer)) return false;
      g_.SetPixelBrush(kWhite, 0);
      if (!LinePass(def, AllOf(def), &bt, ownGroupScale, byLayer)) return false;
    }
    return true;
  }

  // What the index finds in the view, grown by what is sized in pixels; null
  // for a walk over every entry.
  std::shared_ptr<const EntityIndex::Found> FoundInView() const {
    const EntityIndex* index = src_.index;
    const std::size_t treeN = static_cast<std::size_t>(
        std::clamp<int>(src_.ents.blockTreeN, 0, static_cast<int>(src_.ents.blockTree.size())));
    if (!index || !index->Fits(src_.drawing.orderSize(), treeN, g_.attributes)) return nullptr;
    ClipWindow w = View.Visible();
    const double margin = g_.LogicalPixels(kPixelReach);
    w.minx -= margin, w.miny -= margin, w.maxx += margin, w.maxy += margin;
    return index->Find(w);
  }

  // Where a definition's contents can draw, worked out on its first placement.
  const DefinitionReach& ReachOfDefinition(int defno) {
    if (reaches_.empty()) reaches_.resize(src_.ents.blockDefs.size());
    std::optional<DefinitionReach>& r = reaches_[static_cast<std::size_t>(defno)];
    if (!r) r = ReachOf(src_.ents.blockDefs[static_cast<std::size_t>(defno)], g_.attributes);
    return *r;
  }

  bool LayerKept(const JwwEntityAttributes& att) const {
    const int slot = JwwLayerSlot(att);
    if (sel_->slot >= 0 && slot != sel_->slot) return false;
    if ((sel_->group >= 0 && slot / 16 != sel_->group) || (sel_->layer >= 0 && slot % 16 != sel_->layer)) return false;
    return !(sel_->skipHidden && g_.attributes.LayerState(slot) == 3);
  }

  bool Kept(const JwwEntityAttributes& att, bool lineOrArc, bool byLayer) const {
    if (byLayer && !LayerKept(att)) return false;
    return !(sel_->skipAux && IsJwwAuxiliary(att, lineOrArc));
  }

  // The stop check, before the first entity of a pass and after every 100.
  bool Stopped(int& walked) const { return walked++ % 100 == 0 && g_.StopRequested(); }

  // Pass 1: pictures and solids.
  bool FillPass(const ConstEntityArrays& a, const Walk& walk, const BlockTransform* bt, bool ownGroupScale,
                bool byLayer) {
    int walked = 0;
    const HeldRecords held(a);
    const DrawSteps::Range mine = g_.steps.Take(walk.count);
    for (std::size_t w = mine.from; w < mine.to; ++w) {
      if (Stopped(walked)) return false;
      FetchAhead(a, held, walk, w);
      const JwwOrderEntry& no = walk[w];
      if ((no.kind != kJwwText && no.kind != kJwwSolid) || !held.Names(no)) continue;
      if (no.kind == kJwwText) {
        const JwwText& m = a.moji[no.index];
        if (!BeginsImageMark(m.str) || !Kept(m.att, false, byLayer)) continue;
        if (bt)
          draw_.DrawPictureInBlock(detailed_, 0, m, ownGroupScale, *bt);
        else
          draw_.DrawPicture(detailed_, 0, m);
      } else if (no.kind == kJwwSolid) {
        const JwwSolid& s = a.solid[no.index];
        if (!Kept(s.att, false, byLayer)) continue;
        if (bt)
          draw_.DrawSolidInBlock(detailed_, 0, s, ownGroupScale, *bt);
        else
          draw_.DrawSolid(detailed_, 0, s);
      }
    }
    return true;
  }

  // The characters of the texts of a picked walk that would be drawn larger
  // than the steps weigh (DrawSteps::Weigh); a walk of many entries is
  // shared out by its visits alone.
  void WeighTexts(const ConstEntityArrays& a, const Walk& walk) {
    constexpr std::size_t kLongestWeighed = 50000;
    if (!walk.picked || walk.count > kLongestWeighed) return;
    const HeldRecords held(a);
    const double cell = g_.steps.WeighedCell() / View.ViewScale;
    double pixels = 0;
    for (std::size_t w = 0; w < walk.count; ++w) {
      const JwwOrderEntry& no = walk[w];
      if (!held.Names(no) || (no.kind != kJwwText && no.kind != kJwwDimension)) continue;
      const JwwText& e = no.kind == kJwwText ? a.moji[no.index] : a.sunpo[no.index].Moji;
      const double size = std::max(std::fabs(e.dSizeX), std::fabs(e.dSizeY));
      if (size > cell) pixels += static_cast<double>(e.str.size()) * size * View.ViewScale;
    }
    g_.steps.AddCharacterPixels(pixels);
  }

  // Pass 2: lines, arcs, points, dimensions and texts.
  bool LinePass(const ConstEntityArrays& a, const Walk& walk, const BlockTransform* bt, bool ownGroupScale,
                bool byLayer) {
    int walked = 0;
    const HeldRecords held(a);
    if (g_.steps.Weighs()) WeighTexts(a, walk);
    const DrawSteps::Range mine = g_.steps.Take(walk.count);
    for (std::size_t w = mine.from; w < mine.to; ++w) {
      if (Stopped(walked)) return false;
      FetchAhead(a, held, walk, w);
      const JwwOrderEntry& no = walk[w];
      if (!held.Names(no)) continue;
      switch (no.kind) {
        case kJwwLine: {
          const JwwLine& e = a.line[no.index];
          if (!Kept(e.att, true, byLayer)) break;
          if (bt)
            draw_.DrawLineInBlock(detailed_, 0, e, ownGroupScale, *bt);
          else
            draw_.DrawLine(detailed_, 0, e);
          break;
        }
        case kJwwArc: {
          const JwwArc& e = a.enko[no.index];
          if (!Kept(e.att, true, byLayer)) break;
          if (bt)
            draw_.DrawArcInBlock(detailed_, 0, e, ownGroupScale, *bt);
          else
            draw_.DrawArc(detailed_, 0, e);
          break;
        }
        case kJwwPoint: {
          const JwwPoint& e = a.ten[no.index];
          if (!Kept(e.att, false, byLayer) || (sel_->skipTemp && e.bKariten == 1)) break;
          if (bt)
            draw_.DrawPointInBlock(detailed_, 0, e, ownGroupScale, *bt);
          else
            draw_.DrawPoint(detailed_, 0, e);
          break;
        }
        case kJwwDimension: {
          // Dimensions are always entered; their auxiliary parts are left out inside.
          const JwwDimension& e = a.sunpo[no.index];
          if (byLayer && !LayerKept(e.att)) break;
          if (bt)
            draw_.DrawDimensionInBlock(detailed_, sel_->skipAuxDimensionParts, 0, e, ownGroupScale, *bt);
          else
            draw_.DrawDimension(detailed_, sel_->skipAuxDimensionParts, 0, e);
          break;
        }
        case kJwwText: {
          const JwwText& e = a.moji[no.index];
          if (!DrawnAsText(e) || !Kept(e.att, false, byLayer)) break;
          if (bt)
            draw_.DrawTextInBlock(detailed_, 0, e, ownGroupScale, *bt);
          else
            draw_.DrawText(detailed_, 0, e);
          break;
        }
        default:
          break;  // block inserts are drawn through the block tree
      }
    }
    return true;
  }

  DrawingSurface& g_;
  const Source& src_;
  const GroupEntries* entries_;
  JwwEntityDrawer draw_;
  const bool detailed_ = g_.attributes.DetailedMode();
  const Selection* sel_ = nullptr;
  std::vector<std::optional<DefinitionReach>> reaches_;
  std::shared_ptr<const EntityIndex::Found> found_;
};

Selection WholeDrawing(const DisplayAttributes& att) {
  const bool H = att.ShowAuxiliary();
  Selection s;
  s.skipAux = s.skipAuxDimensionParts = !H;
  return s;
}

Selection OfLayers(const DisplayAttributes& att, const LayerSelection& layers) {
  Selection s;
  s.group = layers.group >= 0 ? layers.group : -1;
  s.layer = layers.layer >= 0 ? layers.layer : -1;
  s.skipHidden = layers.skipHidden;
  s.skipAux = s.skipAuxDimensionParts = layers.skipHiddenAuxiliary && !att.ShowAuxiliary();
  s.skipTemp = !layers.withTemporaryPoints;
  s.blocksByInsertLayer = true;
  return s;
}

template <class Doc>
Source SourceOf(const Doc& doc, const JwsHeader* symbol, const EntityIndex* index) {
  return {DrawingArrays(doc), doc, doc.layerGroups, symbol, index};
}

}  // namespace

void DrawAll(DrawingSurface& g, const JwwDocument& doc, const EntityIndex* index) {
  const Source src = SourceOf(doc, nullptr, index);
  JwwPasses(g, src).Run(WholeDrawing(g.attributes), DrawOrder::AsStored);
}

void DrawAll(DrawingSurface& g, const JwsDocument& doc, const EntityIndex* index) {
  const Source src = SourceOf(doc, &doc.fileHeader, index);
  JwwPasses(g, src).Run(WholeDrawing(g.attributes), DrawOrder::AsStored);
}

void DrawLayers(DrawingSurface& g, const JwwDocument& doc, const LayerSelection& layers, DrawOrder order,
                const GroupEntries* entries, const EntityIndex* index) {
  const Source src = SourceOf(doc, nullptr, index);
  JwwPasses(g, src, entries).Run(OfLayers(g.attributes, layers), order);
}

void DrawLayers(DrawingSurface& g, const JwsDocument& doc, const LayerSelection& layers, DrawOrder order,
                const GroupEntries* entries, const EntityIndex* index) {
  const Source src = SourceOf(doc, &doc.fileHeader, index);
  JwwPasses(g, src, entries).Run(OfLayers(g.attributes, layers), order);
}

}  // namespace renvola
