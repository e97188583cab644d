#include "render/document_attributes.h"

#include <algorithm>

#include "render/color.h"
#include "render/view_values.h"

namespace renvola {

namespace {

int JwwLayerState(int groupState, int layerState) {
  if (groupState == 0) return 3;
  if (groupState == 1) return layerState == 0 ? 3 : 2;
  if (layerState == 1) return 2;
  if (layerState == 0) return 3;
  return 1;
}

int JwcLayerState(const TEntJwcLayerGroup& group, const TEntJwcLayer& layer) {
  const bool groupShown = group.dispF & 1, groupSearched = group.srchF & 1;
  const bool layerShown = layer.dispF & 1, layerSearched = layer.srchF & 1;
  if (!groupShown) return 3;
  if (!groupSearched) return layerShown ? 2 : 3;
  if (!layerShown) return 3;
  return layerSearched ? 1 : 2;
}

// Width of one screen width step of a pen, in mm.
double PenWidthUnit(const TEntJwwHeader& h) {
  if (h.nMaxDrawWid >= -100 && h.nMaxDrawWid <= -1) return -1.0 / h.nMaxDrawWid;
  if (h.nMaxDrawWid < -100) return 0.01;
  return h.jwVer > 420 && h.nPrtDpi == 1 ? 0.085 : 0.042;
}

// Length of one bit of a dash bit pattern, in mm.
double PatternBitUnit(const TEntJwwHeader& h) {
  if (h.nMaxDrawWid >= 0 && h.jwVer > 420 && h.nPrtDpi == 1) return 0.085;
  if (h.nMaxDrawWid >= 0 && h.jwVer > 420 && h.nPrtDpi > 1) return 0.042;
  return 0.035;
}

void SetSlotPattern(TgraAttribute& att, int slot, double amp, std::uint32_t bits, double step) {
  att.SetAttrTypamp_(slot, amp);
  DashPattern pa{};
  const int seg = BitPatternToPitch(bits, pa, step);
  att.SetAttrTypseg_(slot, seg);
  for (int k = 0; k < seg; ++k) att.SetAttrTyppa1_(slot, k, pa[k]);
  att.SetAttrTypPit_(slot);
}

bool NearlyBlack(std::uint8_t r, std::uint8_t g, std::uint8_t b) { return r <= 20 && g <= 20 && b <= 20; }
bool NearlyWhite(std::uint8_t r, std::uint8_t g, std::uint8_t b) { return r >= 235 && g >= 235 && b >= 235; }

}  // namespace

void SetGAttLayer(TgraAttribute& att, const TJwwData& doc) {
  att.SetDefaultLayer();
  for (int slot = 0; slot < kLayerSlots; ++slot) {
    const std::size_t g = slot / 16;
    if (g >= doc.EntLgrp.size() || static_cast<std::size_t>(slot) >= doc.EntLay.size()) continue;
    const TEntJwwLayerGroup& group = doc.EntLgrp[g];
    const TEntJwwLayer& layer = doc.EntLay[slot];
    att.SetAttrLayer(slot, JwwLayerState(group.anGLay, layer.aanLay), 1.0 / group.adScale, group.aStrGLayName,
                     layer.aStrLayName);
  }
}

void SetGAttLayer(TgraAttribute& att, const TJwsData& doc) {
  att.SetDefaultLayer();
  for (int slot = 0; slot < kLayerSlots; ++slot) {
    const std::size_t g = slot / 16;
    if (g >= doc.EntLgrp.size()) continue;
    att.SetAttrLayer(slot, 1, 1.0 / doc.EntLgrp[g].adScale);
  }
}

void SetGAttLayer(TgraAttribute& att, const TJwcData& doc) {
  att.SetDefaultLayer();
  for (int slot = 0; slot < kLayerSlots; ++slot) {
    const TEntJwcLayerGroup& group = doc.EntLgrp[slot / 16];
    const TEntJwcLayer& layer = doc.EntLay[slot];
    att.SetAttrLayer(slot, JwcLayerState(group, layer), 1.0 / group.scale, group.name, layer.name);
  }
}

void SetGAttLayer(TgraAttribute& att, const TJwkData& doc) {
  att.SetDefaultLayer();
  for (int slot = 0; slot < kLayerSlots; ++slot) att.SetAttrLayer(slot, 1, 1.0 / doc.Enthd.scale);
}

void FileColorSet(TgraAttribute& att, const TJwwData& doc) {
  if (doc.EntCol.empty()) return;
  const double unit = PenWidthUnit(doc.Enthd);
  for (int pen = 1; pen <= 8 && pen < static_cast<int>(doc.EntCol.size()); ++pen) {
    const TEntJwwColorNo& c = doc.EntCol[pen];
    att.SetAttrCol(pen, ColorRefToARGB(static_cast<WinColor>(c.aPenColor)), unit * c.anPenWidth, c.adPrtTenHankei);
  }
  for (int i = 1; i <= 256 && i < static_cast<int>(doc.EntColS.size()); ++i) {
    const TEntJwwColorExNo& c = doc.EntColS[i];
    att.SetAttrCol(100 + i, ColorRefToARGB(static_cast<WinColor>(c.aPenColor)), c.anPenWidth * 0.01,
                   c.adPrtTenHankei);
  }
  std::uint8_t a, r, g, b;
  SplitARGB(ColorRefToARGB(static_cast<WinColor>(doc.EntCol[0].aPenColor)), a, r, g, b);
  if (NearlyBlack(r, g, b)) {
    View.BkBlack = 1;
    att.SetBackColor(1);
  } else if (NearlyWhite(r, g, b)) {
    View.BkBlack = 0;
    att.SetBackColor(0);
  }
}

void FileLtypeSet(TgraAttribute& att, const TJwwData& doc) {
  if (doc.EntLtp1.empty()) return;
  const double unit = PatternBitUnit(doc.Enthd);
  att.SetAttrTypamp_(0, 0);
  att.SetAttrTypseg_(0, 0);
  att.SetAttrTypPit_(0);
  // Types 2..9 are slots 1..8, the random types 11..15 slots 9..13, 16..19 slots 14..17.
  for (std::size_t i = 0; i < 8 && i < doc.EntLtp1.size(); ++i) {
    const TEntJwwLineTypeNo& t = doc.EntLtp1[i];
    SetSlotPattern(att, 1 + static_cast<int>(i), 0, static_cast<std::uint32_t>(t.alLType),
                   unit * t.anPrtTokushuSenPich);
  }
  for (std::size_t i = 0; i < 5 && i < doc.EntLtp2.size(); ++i) {
    const TEntJwwRandomLineNo& t = doc.EntLtp2[i];
    SetSlotPattern(att, 9 + static_cast<int>(i), unit * t.anPrtRandSenWide, static_cast<std::uint32_t>(t.alLType),
                   unit * t.anPrtTokushuSenPich);
  }
  for (std::size_t i = 0; i < 4 && i < doc.EntLtp3.size(); ++i) {
    const TEntJwwLineTypeNo& t = doc.EntLtp3[i];
    SetSlotPattern(att, 14 + static_cast<int>(i), 0, static_cast<std::uint32_t>(t.alLType),
                   unit * t.anPrtTokushuSenPich);
  }
  // Types 31..62 (slots 18..49) hold their lengths in mm: every second one is a gap.
  for (int i = 1; i <= 32 && i < static_cast<int>(doc.EntLtpS.size()); ++i) {
    const TEntJwwLineTypeExNo& t = doc.EntLtpS[i];
    const int slot = 17 + i;
    const int seg = std::clamp(t.anUDLTypeSegment, 0, 10);
    att.SetAttrTypamp_(slot, 0);
    att.SetAttrTypseg_(slot, seg);
    for (int k = 0; k < seg; ++k) att.SetAttrTyppa1_(slot, k, k % 2 ? -t.aadUDLTypePitch[k] : t.aadUDLTypePitch[k]);
    att.SetAttrTypPit_(slot);
  }
}

}  // namespace renvola
