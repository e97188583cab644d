// The test's own model of what the JWW writer normalises, applied to a document
// read from a file, so that a round trip (read, write, read) can be compared
// field by field with what the writer is meant to store. Written from the
// writer's rules, not from its code.
#pragma once

#include <algorithm>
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

  const int prt =
      ver >= 600 ? (h.nPrtDpi > 0 ? h.nPrtDispOnlyNonDraw + h.nPrtDpi * 10 : std::max(h.nPrtDispOnlyNonDraw, 0) + 10)
                 : h.nPrtDispOnlyNonDraw + (h.jwVer >= 600 ? 0 : h.nPrtDpi * 10);
  h.nPrtDpi = prt / 10;
  h.nPrtDispOnlyNonDraw = prt % 10;

  for (JwwPenEntry& c : d.penTable) {
    if (c.aPenColor < 0 || c.aPenColor > 0xFFFFFF) c.aPenColor = 0;
    c.anPenWidth = c.anPenWidth < 1 ? 1 : (c.anPenWidth > 16 ? 16 : c.anPenWidth);
    if (c.aPrtPenColor < 0 || c.aPrtPenColor > 0xFFFFFF) c.aPrtPenColor = 0;
    c.anPrtPenWidth = c.anPrtPenWidth < 1 ? 1 : (c.anPrtPenWidth > 500 ? 500 : c.anPrtPenWidth);
    c.adPrtTenHankei = c.adPrtTenHankei < 0.1 ? 0.1 : (c.adPrtTenHankei > 10 ? 10 : c.adPrtTenHankei);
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
