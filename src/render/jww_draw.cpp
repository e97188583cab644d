#include "render/jww_draw.h"

#include <algorithm>
#include <vector>

#include "jww/doc_values.h"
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
  int lay1 = -1, lay2 = -1;  // layer group and layer kept, -1 all
  int slot = -1;             // the one layer slot of a layer-by-layer run, -1 any
  bool skipHidden = true;    // leave out layers of state 3
  bool skipAux = false;      // leave out auxiliary entities
  bool hojof = false;        // leave out the auxiliary parts of dimensions
  bool skipTemp = false;     // leave out temporary points
  // A block without the own-layer bit is kept or left out as a whole by the
  // layer of its insert (thumbnails); otherwise each element by its own layer.
  bool blocksByInsertLayer = false;
};

// The document as the passes see it.
struct Source {
  ConstEntityArrays drawing;
  const TJwwEntities& ents;
  const std::vector<TEntJwwLayerGroup>& lgrp;
  const TEntJwsHeader* symbol;  // the base point of a JWS symbol, null for a drawing
};

// Texts drawn as text: no picture, and a base line that is not a point.
bool DrawnAsText(const TEntJwwMoji& m) {
  if (IsImageText(m.str) || SamePoint(m.start_x, m.start_y, m.end_x, m.end_y)) return false;
  return !(SamePoint(m.start_x, m.start_y, 0, 0) && SamePoint(m.end_x, m.end_y, 0.01, 0.01));
}

class JwwPasses {
 public:
  JwwPasses(TGraph1& g, const Source& src) : g_(g), src_(src), draw_(g, src.lgrp, src.ents.BindImageFolder) {
    g_.PictureFolder = src.ents.BindImageFolder;
  }

  // The drawing, layer slot by layer slot for dsporder 1 (ascending) and 2
  // (descending), then the symbol's base point. View.DrawInterrupted stays set
  // when the stop check ended the pass.
  void Run(Selection sel, int dsporder) {
    View.DrawInterrupted = true;
    if (dispmode_) g_.GLSetDT();
    if (dsporder == 1 || dsporder == 2) {
      for (int n = 0; n < kLayerSlots; ++n) {
        const int slot = dsporder == 2 ? kLayerSlots - 1 - n : n;
        if ((sel.lay1 >= 0 && slot / 16 != sel.lay1) || (sel.lay2 >= 0 && slot % 16 != sel.lay2)) continue;
        if (sel.skipHidden && g_.Att.GetAttrLayerState(slot) == 3) continue;
        sel.slot = slot;
        if (!RunOnce(sel)) return;
      }
    } else if (!RunOnce(sel)) {
      return;
    }
    if (src_.symbol && g_.Att.GetDispKijun()) {
      g_.GPenSet(kRed, 0, 2);
      g_.GLEllipse(src_.symbol->BasePoint_x, src_.symbol->BasePoint_y, 5 / View.ViewScale, 1, 0);
    }
    View.DrawInterrupted = false;
  }

 private:
  bool RunOnce(const Selection& sel) {
    sel_ = &sel;
    if (!FillPass(src_.drawing, nullptr, false, true)) return false;
    g_.GBrushSet(kWhite, 0);
    if (!LinePass(src_.drawing, nullptr, false, true)) return false;
    const TJwwEntities& e = src_.ents;
    const int treeN = std::clamp<int>(e.EntBlockTreeN, 0, static_cast<int>(e.EntBlockTree.size()));
    const int defN = std::clamp<int>(e.EntBlockDefN, 0, static_cast<int>(e.EntBlockDef.size()));
    for (int k = 0; k < treeN; ++k) {
      const TEntJwwBlockTree& t = e.EntBlockTree[k];
      DocValues.CurGLayScale = draw_.GroupScale(t.att.nGLayer);
      if (t.defno < 0 || t.defno >= defN) continue;
      const bool lf = (t.att.nPenStyle & kLayerOwnFlag) != 0;
      const bool byLayer = lf || !sel.blocksByInsertLayer;
      if (!byLayer && !LayerKept(t.att)) continue;
      const BlockTransform bt{t.x, t.y, t.r1, t.r2, t.r3, t.r4, 1.0};
      const ConstEntityArrays def = DefArrays(e.EntBlockDef[t.defno]);
      if (!FillPass(def, &bt, lf, byLayer)) return false;
      g_.GBrushSet(kWhite, 0);
      if (!LinePass(def, &bt, lf, byLayer)) return false;
    }
    return true;
  }

  bool LayerKept(const TEntJwwAttr& att) const {
    const int slot = JwwLayerSlot(att);
    if (sel_->slot >= 0 && slot != sel_->slot) return false;
    if ((sel_->lay1 >= 0 && slot / 16 != sel_->lay1) || (sel_->lay2 >= 0 && slot % 16 != sel_->lay2)) return false;
    return !(sel_->skipHidden && g_.Att.GetAttrLayerState(slot) == 3);
  }

  bool Kept(const TEntJwwAttr& att, bool lineOrArc, bool byLayer) const {
    if (byLayer && !LayerKept(att)) return false;
    return !(sel_->skipAux && IsJwwAuxiliary(att, lineOrArc));
  }

  // The stop check, before the first entity of a pass and after every 100.
  bool Stopped(int& walked) const { return walked++ % 100 == 0 && g_.G_StopCheck(); }

  // Pass 1: pictures and solids.
  bool FillPass(const ConstEntityArrays& a, const BlockTransform* bt, bool lf, bool byLayer) {
    int walked = 0;
    const std::size_t n = a.orderSize();
    for (std::size_t i = 0; i < n; ++i) {
      if (Stopped(walked)) return false;
      const TEntJwwNo& no = a.order[i];
      if (!a.valid(no)) continue;
      if (no.EntType == kJwwMoji) {
        const TEntJwwMoji& m = a.moji[no.EntNo];
        if (!BeginsImageMark(m.str) || !Kept(m.att, false, byLayer)) continue;
        if (bt)
          draw_.GLDrawImage2(dispmode_, 0, m, lf, *bt);
        else
          draw_.GLDrawImage(dispmode_, 0, m);
      } else if (no.EntType == kJwwSolid) {
        const TEntJwwSolid& s = a.solid[no.EntNo];
        if (!Kept(s.att, false, byLayer)) continue;
        if (bt)
          draw_.GLDrawSolid2(dispmode_, 0, s, lf, *bt);
        else
          draw_.GLDrawSolid(dispmode_, 0, s);
      }
    }
    return true;
  }

  // Pass 2: lines, arcs, points, dimensions and texts.
  bool LinePass(const ConstEntityArrays& a, const BlockTransform* bt, bool lf, bool byLayer) {
    int walked = 0;
    const std::size_t n = a.orderSize();
    for (std::size_t i = 0; i < n; ++i) {
      if (Stopped(walked)) return false;
      const TEntJwwNo& no = a.order[i];
      if (!a.valid(no)) continue;
      switch (no.EntType) {
        case kJwwLine: {
          const TEntJwwLine& e = a.line[no.EntNo];
          if (!Kept(e.att, true, byLayer)) break;
          if (bt)
            draw_.GLDrawLine2(dispmode_, 0, e, lf, *bt);
          else
            draw_.GLDrawLine(dispmode_, 0, e);
          break;
        }
        case kJwwEnko: {
          const TEntJwwEnko& e = a.enko[no.EntNo];
          if (!Kept(e.att, true, byLayer)) break;
          if (bt)
            draw_.GLDrawEnko2(dispmode_, 0, e, lf, *bt);
          else
            draw_.GLDrawEnko(dispmode_, 0, e);
          break;
        }
        case kJwwTen: {
          const TEntJwwTen& e = a.ten[no.EntNo];
          if (!Kept(e.att, false, byLayer) || (sel_->skipTemp && e.bKariten == 1)) break;
          if (bt)
            draw_.GLDrawTen2(dispmode_, 0, e, lf, *bt);
          else
            draw_.GLDrawTen(dispmode_, 0, e);
          break;
        }
        case kJwwSunpo: {
          // Dimensions are always entered; their auxiliary parts are left out inside.
          const TEntJwwSunpo& e = a.sunpo[no.EntNo];
          if (byLayer && !LayerKept(e.att)) break;
          if (bt)
            draw_.GLDrawSunpo2(dispmode_, sel_->hojof, 0, e, lf, *bt);
          else
            draw_.GLDrawSunpo(dispmode_, sel_->hojof, 0, e);
          break;
        }
        case kJwwMoji: {
          const TEntJwwMoji& e = a.moji[no.EntNo];
          if (!DrawnAsText(e) || !Kept(e.att, false, byLayer)) break;
          if (bt)
            draw_.GLDrawMoji2(dispmode_, 0, e, lf, *bt);
          else
            draw_.GLDrawMoji(dispmode_, 0, e);
          break;
        }
        default:
          break;  // block inserts are drawn through the block tree
      }
    }
    return true;
  }

  TGraph1& g_;
  const Source& src_;
  TJwwEntityDraw draw_;
  const bool dispmode_ = g_.Att.GetDisplayMode();
  const Selection* sel_ = nullptr;
};

Selection WholeDrawing(const TgraAttribute& att) {
  const bool H = att.GetDispHojo();
  Selection s;
  s.skipAux = s.hojof = !H;
  return s;
}

Selection Thumbnail(const TgraAttribute& att, int lay1, int lay2, bool flg1, bool flg2, bool flg3) {
  Selection s;
  s.lay1 = lay1 >= 0 ? lay1 : -1;
  s.lay2 = lay2 >= 0 ? lay2 : -1;
  s.skipHidden = flg1;
  s.skipAux = s.hojof = flg2 && !att.GetDispHojo();
  s.skipTemp = !flg3;
  s.blocksByInsertLayer = true;
  return s;
}

template <class Doc>
Source SourceOf(const Doc& doc, const TEntJwsHeader* symbol) {
  return {DrawingArrays(doc), doc, doc.EntLgrp, symbol};
}

}  // namespace

void GLDrawALL(TGraph1& g, const TJwwData& doc) {
  const Source src = SourceOf(doc, nullptr);
  JwwPasses(g, src).Run(WholeDrawing(g.Att), 0);
}

void GLDrawALL(TGraph1& g, const TJwsData& doc) {
  const Source src = SourceOf(doc, &doc.Enthd);
  JwwPasses(g, src).Run(WholeDrawing(g.Att), 0);
}

void GLDrawALL1(TGraph1& g, const TJwwData& doc, int dsporder, int lay1, int lay2, bool flg1, bool flg2, bool flg3) {
  const Source src = SourceOf(doc, nullptr);
  JwwPasses(g, src).Run(Thumbnail(g.Att, lay1, lay2, flg1, flg2, flg3), dsporder);
}

void GLDrawALL1(TGraph1& g, const TJwsData& doc, int dsporder, int lay1, int lay2, bool flg1, bool flg2, bool flg3) {
  const Source src = SourceOf(doc, &doc.Enthd);
  JwwPasses(g, src).Run(Thumbnail(g.Att, lay1, lay2, flg1, flg2, flg3), dsporder);
}

}  // namespace renvola
