#include "render/jww_draw.h"

#include <algorithm>
#include <vector>

#include "jww/document_values.h"
#include "render/color.h"
#include "render/jww_entity_draw.h"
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
  const JwsHeader* symbol;  // the base point of a JWS symbol, null for a drawing
};

// Texts drawn as text: no picture, and a base line that is not a point.
bool DrawnAsText(const JwwText& m) {
  if (IsImageText(m.str) || SamePoint(m.start_x, m.start_y, m.end_x, m.end_y)) return false;
  return !(SamePoint(m.start_x, m.start_y, 0, 0) && SamePoint(m.end_x, m.end_y, 0.01, 0.01));
}

class JwwPasses {
 public:
  JwwPasses(DrawingSurface& g, const Source& src) : g_(g), src_(src), draw_(g, src.lgrp, src.ents.boundImageFolder) {
    g_.pictureFolder = src.ents.boundImageFolder;
  }

  // The drawing, in its own order or layer slot by layer slot, then the
  // symbol's base point. View.DrawInterrupted stays set when the stop check
  // ended the pass.
  void Run(Selection sel, DrawOrder order) {
    View.DrawInterrupted = true;
    if (detailed_) g_.RestartDashing();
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
    if (src_.symbol && g_.attributes.ShowReferenceMarks()) {
      g_.SetPixelPen(kRed, 0, g_.LogicalPenWidth(2));
      g_.DrawWorldEllipse(src_.symbol->BasePoint_x, src_.symbol->BasePoint_y, g_.LogicalPixels(5), 1, 0);
    }
    View.DrawInterrupted = false;
  }

 private:
  bool RunOnce(const Selection& sel) {
    sel_ = &sel;
    if (!FillPass(src_.drawing, nullptr, false, true)) return false;
    g_.SetPixelBrush(kWhite, 0);
    if (!LinePass(src_.drawing, nullptr, false, true)) return false;
    const JwwEntities& e = src_.ents;
    const int treeN = std::clamp<int>(e.blockTreeN, 0, static_cast<int>(e.blockTree.size()));
    const int defN = std::clamp<int>(e.blockDefsN, 0, static_cast<int>(e.blockDefs.size()));
    for (int k = 0; k < treeN; ++k) {
      const JwwBlockTreeEntry& t = e.blockTree[k];
      DocValues.CurGLayScale = draw_.GroupScale(t.att.nGLayer);
      if (t.defno < 0 || t.defno >= defN) continue;
      const bool ownGroupScale = (t.att.nPenStyle & kLayerOwnFlag) != 0;
      const bool byLayer = ownGroupScale || !sel.blocksByInsertLayer;
      if (!byLayer && !LayerKept(t.att)) continue;
      const BlockTransform bt{t.x, t.y, t.r1, t.r2, t.r3, t.r4, 1.0};
      const ConstEntityArrays def = DefArrays(e.blockDefs[t.defno]);
      if (!FillPass(def, &bt, ownGroupScale, byLayer)) return false;
      g_.SetPixelBrush(kWhite, 0);
      if (!LinePass(def, &bt, ownGroupScale, byLayer)) return false;
    }
    return true;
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
  bool FillPass(const ConstEntityArrays& a, const BlockTransform* bt, bool ownGroupScale, bool byLayer) {
    int walked = 0;
    const std::size_t n = a.orderSize();
    for (std::size_t i = 0; i < n; ++i) {
      if (Stopped(walked)) return false;
      const JwwOrderEntry& no = a.order[i];
      if (!a.valid(no)) continue;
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

  // Pass 2: lines, arcs, points, dimensions and texts.
  bool LinePass(const ConstEntityArrays& a, const BlockTransform* bt, bool ownGroupScale, bool byLayer) {
    int walked = 0;
    const std::size_t n = a.orderSize();
    for (std::size_t i = 0; i < n; ++i) {
      if (Stopped(walked)) return false;
      const JwwOrderEntry& no = a.order[i];
      if (!a.valid(no)) continue;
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
  JwwEntityDrawer draw_;
  const bool detailed_ = g_.attributes.DetailedMode();
  const Selection* sel_ = nullptr;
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
Source SourceOf(const Doc& doc, const JwsHeader* symbol) {
  return {DrawingArrays(doc), doc, doc.layerGroups, symbol};
}

}  // namespace

void DrawAll(DrawingSurface& g, const JwwDocument& doc) {
  const Source src = SourceOf(doc, nullptr);
  JwwPasses(g, src).Run(WholeDrawing(g.attributes), DrawOrder::AsStored);
}

void DrawAll(DrawingSurface& g, const JwsDocument& doc) {
  const Source src = SourceOf(doc, &doc.fileHeader);
  JwwPasses(g, src).Run(WholeDrawing(g.attributes), DrawOrder::AsStored);
}

void DrawLayers(DrawingSurface& g, const JwwDocument& doc, const LayerSelection& layers, DrawOrder order) {
  const Source src = SourceOf(doc, nullptr);
  JwwPasses(g, src).Run(OfLayers(g.attributes, layers), order);
}

void DrawLayers(DrawingSurface& g, const JwsDocument& doc, const LayerSelection& layers, DrawOrder order) {
  const Source src = SourceOf(doc, &doc.fileHeader);
  JwwPasses(g, src).Run(OfLayers(g.attributes, layers), order);
}

}  // namespace renvola
