// Writing of the JWW header, field for field the twin of jww_header_reader.cpp.
// Every value is written as read; only a value the drawing program would not
// take as it stands (outside its range, or a table a version lacks) is replaced.
#include <algorithm>

#include "jww/archive.h"
#include "jww/jww_document.h"
#include "support/numbers.h"
#include "support/sjis.h"

namespace renvola {

namespace {

class HeaderOut {
 public:
  HeaderOut(ByteWriter& out, StoredStrings::Writer& strings) : out_(out), strings_(strings) {}

  bool ok() const { return ok_; }

  template <class... T>
  void operator()(const T&... v) {
    (out_.put(v), ...);
  }

  // A string as stored (the memo keeps its line breaks).
  void rawStr(const std::u16string& s) { ok_ = strings_.write(out_, s, false) && ok_; }
  // A string without control characters.
  void str(const std::u16string& s) { ok_ = strings_.write(out_, s, true) && ok_; }

 private:
  ByteWriter& out_;
  StoredStrings::Writer& strings_;
  bool ok_ = true;
};

template <class T>
T Clamp(T v, T lo, T hi) {
  return v < lo ? lo : (v > hi ? hi : v);
}

std::int32_t ColorOrBlack(std::int32_t c) { return (c < 0 || c > 0xFFFFFF) ? 0 : c; }

}  // namespace

bool JwwDocument::WriteHeader(ByteWriter& out, int Ver, StoredStrings::Writer& strings) const {
  const JwwHeader& h = fileHeader;
  HeaderOut io(out, strings);
  out.putRaw("JwwData.", 8);
  io(static_cast<std::int32_t>(Ver));
  io.rawStr(h.strMemo);
  io(h.nZumen, h.nWriteGLay);
  for (int g = 0; g < 16; ++g) {
    const JwwLayerGroup& grp = layerGroups[g];
    io(grp.anGLay, grp.anWriteLay, grp.adScale, grp.anGLayProtect);
    for (int l = 0; l < 16; ++l) io(layerTable[g * 16 + l].aanLay, layerTable[g * 16 + l].aanLayProtect);
  }
  io(h.reservedBeforeSunpou);
  io(h.lnSunpou1, h.lnSunpou2, h.lnSunpou3, h.lnSunpou4, h.lnSunpou5);
  io(h.reservedAfterSunpou);
  // Widths in hundredths below -101 came with version 420.
  io(Ver <= 420 && h.nMaxDrawWid < -101 ? std::int32_t{-101} : h.nMaxDrawWid);
  io(h.DPPrtGenten_x, h.DPPrtGenten_y, h.dPrtBairitsu);
  io(h.nPrtSet, h.nMemoriMode);
  io(h.dMemoriHyoujiMin, h.dMemoriX, h.dMemoriY, h.DpMemoriKjTen_x, h.DpMemoriKjTen_y);
  for (const JwwLayerEntry& lay : layerTable) io.str(lay.aStrLayName);
  for (const JwwLayerGroup& grp : layerGroups) io.str(grp.aStrGLayName);
  io(h.dKageLevel, h.dKageIdo, h.nKage9_15JiFlg, h.dKabeKageLevel);
  if (Ver >= 300) io(h.dTenkuuZuLevel, h.dTenkuuZuEnkoR);
  io(h.nMMTani3D);
  io(h.dBairitsu, h.DPGenten_x, h.DPGenten_y, h.dHanniBairitsu, h.DPHanniGenten_x, h.DPHanniGenten_y);
  if (Ver >= 300) {
    for (int i = 0; i < 8; ++i) {
      io(h.dZoomJumpBairitsu[i], h.DPZoomJumpGenten_x[i], h.DPZoomJumpGenten_y[i], h.nZoomJumpGLay[i]);
    }
    io(h.dDm11, h.dDm12, h.dDm13, h.lnDm1, h.dDm21, h.dDm22, h.dMojiBG, h.nMojiBG);
  } else {
    for (int i = 0; i < 4; ++i) io(h.dZoomJumpBairitsu[i], h.DPZoomJumpGenten_x[i], h.DPZoomJumpGenten_y[i]);
  }
  for (double d : h.adFukusenSuuchi) io(d);
  io(h.dRyougawaFukusenTomeDe);
  // Pen colours are RGB values; screen widths run from 1 to 16, print widths
  // from 1 to 500 and print point radii from 0.1 to 10 mm.
  for (const JwwPenEntry& c : penTable) io(ColorOrBlack(c.aPenColor), Clamp(c.anPenWidth, 1, 16));
  for (const JwwPenEntry& c : penTable)
    io(ColorOrBlack(c.aPrtPenColor), Clamp(c.anPrtPenWidth, 1, 500), Clamp(c.adPrtTenHankei, 0.1, 10.0));
  for (const JwwLineTypeEntry& t : lineTypeTable)
    io(t.alLType, t.anTokushuSenUintDot, t.anTokushuSenPich, t.anPrtTokushuSenPich);
  for (const JwwRandomLineEntry& t : randomLineTable) {
    io(t.alLType, t.anRandSenWide, t.anTokushuSenPich, t.anPrtRandSenWide, t.anPrtTokushuSenPich);
  }
  for (const JwwLineTypeEntry& t : doubleLengthLineTable)
    io(t.alLType, t.anTokushuSenUintDot, t.anTokushuSenPich, t.anPrtTokushuSenPich);
  io(h.nDrawGamenTen, h.nDrawPrtTen, h.nBitMapFirstDraw, h.nGyakuDraw, h.nGyakuSearch, h.nColorPrint, h.nLayJunPrint,
     h.nColJunPrint, h.nPrtRenzoku, h.nPrtKyoutsuuGray);
  io(PrintValue(Ver));
  if (Ver >= 223) {
    io(h.lnDrawTime, h.nEyeInit, h.dEye_H_Ichi_1, h.dEye_H_Ichi_2, h.dEye_H_Ichi_3);
    io(h.dEye_Z_Ichi_1, h.dEye_Y_Ichi_1, h.dEye_Z_Ichi_2, h.dEye_Y_Ichi_2, h.dEye_V_Ichi_3);
  }
  if (Ver >= 225) io(h.dSenNagasaSnpou, h.dBoxSunpouX, h.dBoxSunpouY, h.dEnHankeiSnpou);
  if (Ver >= 230) io(h.nSolidNinniColor, h.SolidColor);
  if (Ver >= 420) {
    for (const JwwExtraPenEntry& c : extraPenTable) io(c.aPenColor, c.anPenWidth);
    for (const JwwExtraPenEntry& c : extraPenTable) {
      io.str(c.astrUDColorName);
      io(c.aPrtPenColor, c.anPrtPenWidth, c.adPrtTenHankei);
    }
    for (const JwwExtraLineTypeEntry& t : extraLineTypeTable)
      io(t.alLType, t.anTokushuSenUintDot, t.anTokushuSenPich, t.anPrtTokushuSenPich);
    for (const JwwExtraLineTypeEntry& t : extraLineTypeTable) {
      io.str(t.astrUDLTypeName);
      io(t.anUDLTypeSegment);
      for (double d : t.aadUDLTypePitch) io(d);
    }
  }
  for (const JwwTextType& m : textTypeTable)
    io(ClampTextSize(m.adMojiX), ClampTextSize(m.adMojiY), m.adMojiD, m.anMojiCol);
  io(ClampTextSize(h.dMojiSizeX), ClampTextSize(h.dMojiSizeY), h.dMojiKankaku);
  io(h.nMojiColor, h.nMojiShu);
  io(h.dMojiSeiriGyouKan, h.dMojiSeiriSuu, h.nMojiKijunZureOn);
  io(h.adMojiKijunZureX0, h.adMojiKijunZureX1, h.adMojiKijunZureX2);
  io(h.adMojiKijunZureY0, h.adMojiKijunZureY1, h.adMojiKijunZureY2);
  return io.ok();
}

std::int32_t JwwDocument::PrintValue(int Ver) const {
  const JwwHeader& h = fileHeader;
  // The value holds the "non-drawn only" switch in its units and, from
  // version 600 on, the print resolution in its tens. A resolution of 0 is
  // none (and a negative value neither switch): version 600 needs one and
  // gets the lowest. Written for an older version, a file of version 600 or
  // later drops its resolution.
  if (Ver >= 600) {
    if (h.nPrtDpi > 0) return h.nPrtDispOnlyNonDraw + h.nPrtDpi * 10;
    return std::max(h.nPrtDispOnlyNonDraw, 0) + 10;
  }
  if (h.jwVer >= 600) return h.nPrtDispOnlyNonDraw;
  return h.nPrtDispOnlyNonDraw + h.nPrtDpi * 10;
}

}  // namespace renvola
