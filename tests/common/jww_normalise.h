// The test's own model of what the JWW writer normalises, applied to a document
// read from a file, so that a round trip (read, write, read) can be compared
// field by field with what the writer is meant to store. Written from the
// writer's rules, not from its code.
#pragma once

#include <cmath>
#include <string>

#include "jww/jww_document.h"
#include "support/numbers.h"
#include "support/sjis.h"

namespace testing_support {

inline double ClampTextSize(double v) {
  double a = std::fabs(v);
  return a < 1e-10 ? 1e-10 : (a > 1e10 ? 1e10 : a);
}

inline bool BlankName(const std::u16string& s) {
  for (char16_t c : s) {
    if (c != u' ' && c != u'\u3000' && c >= 0x20) return false;
  }
  return true;
}

inline void ClampTextSizes(renvola::JwwTextFixed& m) {
  m.dSizeX = ClampTextSize(m.dSizeX);
  m.dSizeY = ClampTextSize(m.dSizeY);
}

// Header, table and text-size normalisations for output version ver, as the
// reader of the output sees them. Entity attributes are expected to be valid already.
inline void ApplyWriterNormalisations(renvola::JwwDocument& d, int ver) {
  using namespace renvola;
  JwwHeader& h = d.fileHeader;
  if (ver <= 420 && h.nMaxDrawWid < -101) h.nMaxDrawWid = -101;
  // The reader decodes the stored width mode again.
  h.bSenHaba100 = h.nMaxDrawWid < -100;
  if (!h.bSenHaba100)
    h.nMaxDrawWidBak = h.nMaxDrawWid;
  else if (h.nMaxDrawWid >= -500 && h.nMaxDrawWid <= -401)
    h.nMaxDrawWidBak = 400 + h.nMaxDrawWid;
  else if (h.nMaxDrawWid >= -300 && h.nMaxDrawWid <= -201)
    h.nMaxDrawWidBak = -h.nMaxDrawWid - 200;
  else
    h.nMaxDrawWidBak = -100;

  const int prt = h.nPrtDispOnlyNonDraw + (ver >= 600 ? (h.nPrtDpi > 0 ? h.nPrtDpi * 10 : 10) : 0);
  h.nPrtDpi = prt / 10;
  h.nPrtDispOnlyNonDraw = prt % 10;

  for (JwwLayerEntry& l : d.layerTable) l.aStrLayName = CleanOutStr(l.aStrLayName);
  for (JwwLayerGroup& g : d.layerGroups) g.aStrGLayName = CleanOutStr(g.aStrGLayName);
  for (std::size_t i = 0; i < d.penTable.size(); ++i) {
    JwwPenEntry& c = d.penTable[i];
    if (c.aPenColor < 0 || c.aPenColor > 0xFFFFFF) c.aPenColor = 0;
    c.anPenWidth = c.anPenWidth < 1 ? 1 : (c.anPenWidth > 16 ? 16 : c.anPenWidth);
    if (c.aPrtPenColor < 0 || c.aPrtPenColor > 0xFFFFFF) c.aPrtPenColor = 0;
    if (i == 0) c.aPrtPenColor = 0xFFFFFF;
    c.anPrtPenWidth = c.anPrtPenWidth < 1 ? 1 : (c.anPrtPenWidth > 500 ? 500 : c.anPrtPenWidth);
    c.adPrtTenHankei = c.adPrtTenHankei < 0.1 ? 0.1 : (c.adPrtTenHankei > 10 ? 10 : c.adPrtTenHankei);
  }
  if (ver >= 420) {
    for (int i = 0; i < static_cast<int>(d.extraPenTable.size()); ++i) {
      JwwExtraPenEntry& c = d.extraPenTable[i];
      c.astrUDColorName = CleanOutStr(c.astrUDColorName);
      if (BlankName(c.astrUDColorName)) c.astrUDColorName = u"Color_" + IntToText(i);
      if (i > 16) c.aPrtPenColor = c.aPenColor;
    }
    for (int i = 0; i < static_cast<int>(d.extraLineTypeTable.size()); ++i) {
      JwwExtraLineTypeEntry& t = d.extraLineTypeTable[i];
      const bool usable =
          t.anUDLTypeSegment == 2 || t.anUDLTypeSegment == 4 || t.anUDLTypeSegment == 6 || t.anUDLTypeSegment == 8;
      if (i > 16 && !usable) {
        t.alLType = static_cast<std::int32_t>(0xC3C3C3C3u);
        t.anTokushuSenUintDot = 8;
        t.anTokushuSenPich = 1;
        t.anPrtTokushuSenPich = 8;
        t.astrUDLTypeName = u"LType_" + IntToText(i);
        t.anUDLTypeSegment = 2;
        t.aadUDLTypePitch = {1.0, 1.0, 0, 0, 0, 0, 0, 0, 0, 0};
        continue;
      }
      if (t.alLType == 0) t.alLType = -1;
      t.astrUDLTypeName = CleanOutStr(t.astrUDLTypeName);
      if (BlankName(t.astrUDLTypeName)) t.astrUDLTypeName = u"LType_" + IntToText(i);
    }
  }
  for (JwwTextType& m : d.textTypeTable) {
    m.adMojiX = ClampTextSize(m.adMojiX);
    m.adMojiY = ClampTextSize(m.adMojiY);
  }
  h.dMojiSizeX = ClampTextSize(h.dMojiSizeX);
  h.dMojiSizeY = ClampTextSize(h.dMojiSizeY);

  for (JwwText& m : d.textRecords) ClampTextSizes(m);
  for (JwwDimension& s : d.dimensionRecords) ClampTextSizes(s.Moji);
  for (JwwBlockDef& def : d.blockDefs) {
    for (JwwText& m : def.mMoji) ClampTextSizes(m);
    for (JwwDimension& s : def.mSunpo) ClampTextSizes(s.Moji);
  }
}

}  // namespace testing_support
