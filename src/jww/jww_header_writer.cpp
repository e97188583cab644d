// Writing of the JWW header, field for field the twin of jww_header_reader.cpp,
// with the values normalised to what the drawing program accepts.
#include "jww/archive.h"
#include "jww/jww_document.h"
#include "support/numbers.h"
#include "support/sjis.h"

namespace renvola {

namespace {

class HeaderOut {
 public:
  HeaderOut(ByteWriter& out, bool utf16) : out_(out), utf16_(utf16) {}

  bool ok() const { return ok_; }

  template <class... T>
  void operator()(const T&... v) {
    (out_.put(v), ...);
  }

  // A string as stored (the memo keeps its line breaks).
  void rawStr(const std::u16string& s) { ok_ = WriteStr(out_, s, utf16_) && ok_; }
  // A string without control characters, "^m" and "\n"; never empty.
  void str(const std::u16string& s) { rawStr(CleanOutStr(s)); }
  void fill(std::uint8_t value, std::size_t n) { out_.fill(value, n); }

 private:
  ByteWriter& out_;
  bool utf16_;
  bool ok_ = true;
};

template <class T>
T Clamp(T v, T lo, T hi) {
  return v < lo ? lo : (v > hi ? hi : v);
}

std::int32_t ColorOrBlack(std::int32_t c) { return (c < 0 || c > 0xFFFFFF) ? 0 : c; }

// A name that shows nothing (spaces, full-width spaces, control characters).
bool IsBlankName(const std::u16string& s) {
  for (char16_t c : s) {
    if (c != u' ' && c != u'\u3000' && c >= 0x20) return false;
  }
  return true;
}

std::u16string NameOr(const std::u16string& name, const std::u16string& fallback, int i) {
  const std::u16string clean = CleanOutStr(name);
  return IsBlankName(clean) ? fallback + IntToText(i) : clean;
}

// User-defined line types 17 to 32 need an even segment count of 2 to 8.
bool UsableSegments(std::int32_t n) { return n == 2 || n == 4 || n == 6 || n == 8; }

}  // namespace

bool JwwDocument::WriteHeader(ByteWriter& out, int Ver) const {
  const JwwHeader& h = fileHeader;
  HeaderOut io(out, (writeOptions & kWriteUtf16Strings) != 0);
  out.putRaw("JwwData.", 8);
  io(static_cast<std::int32_t>(Ver));
  io.rawStr(h.strMemo);
  io(h.nZumen, h.nWriteGLay);
  for (int g = 0; g < 16; ++g) {
    const JwwLayerGroup& grp = layerGroups[g];
    io(grp.anGLay, grp.anWriteLay, grp.adScale, grp.anGLayProtect);
    for (int l = 0; l < 16; ++l) io(layerTable[g * 16 + l].aanLay, layerTable[g * 16 + l].aanLayProtect);
  }
  io.fill(0x20, 56);
  io(h.lnSunpou1, h.lnSunpou2, h.lnSunpou3, h.lnSunpou4, h.lnSunpou5);
  io.fill(0, 4);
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
  for (const JwwPenEntry& c : penTable) io(ColorOrBlack(c.aPenColor), Clamp(c.anPenWidth, 1, 16));
  for (std::size_t i = 0; i < penTable.size(); ++i) {
    const JwwPenEntry& c = penTable[i];
    // Pen 0 is the paper: it always prints white.
    io(i == 0 ? std::int32_t{0xFFFFFF} : ColorOrBlack(c.aPrtPenColor), Clamp(c.anPrtPenWidth, 1, 500),
       Clamp(c.adPrtTenHankei, 0.1, 10.0));
  }
  for (const JwwLineTypeEntry& t : lineTypeTable)
    io(t.alLType, t.anTokushuSenUintDot, t.anTokushuSenPich, t.anPrtTokushuSenPich);
  for (const JwwRandomLineEntry& t : randomLineTable) {
    io(t.alLType, t.anRandSenWide, t.anTokushuSenPich, t.anPrtRandSenWide, t.anPrtTokushuSenPich);
  }
  for (const JwwLineTypeEntry& t : doubleLengthLineTable)
    io(t.alLType, t.anTokushuSenUintDot, t.anTokushuSenPich, t.anPrtTokushuSenPich);
  io(h.nDrawGamenTen, h.nDrawPrtTen, h.nBitMapFirstDraw, h.nGyakuDraw, h.nGyakuSearch, h.nColorPrint, h.nLayJunPrint,
     h.nColJunPrint, h.nPrtRenzoku, h.nPrtKyoutsuuGray);
  // Version 600 keeps the print resolution in the tens of this value.
  std::int32_t prt = h.nPrtDispOnlyNonDraw;
  if (Ver >= 600) prt += h.nPrtDpi > 0 ? h.nPrtDpi * 10 : 10;
  io(prt);
  if (Ver >= 223) {
    io(h.lnDrawTime, h.nEyeInit, h.dEye_H_Ichi_1, h.dEye_H_Ichi_2, h.dEye_H_Ichi_3);
    io(h.dEye_Z_Ichi_1, h.dEye_Y_Ichi_1, h.dEye_Z_Ichi_2, h.dEye_Y_Ichi_2, h.dEye_V_Ichi_3);
  }
  if (Ver >= 225) io(h.dSenNagasaSnpou, h.dBoxSunpouX, h.dBoxSunpouY, h.dEnHankeiSnpou);
  if (Ver >= 230) io(h.nSolidNinniColor, h.SolidColor);
  if (Ver >= 420) {
    for (const JwwExtraPenEntry& c : extraPenTable) io(c.aPenColor, c.anPenWidth);
    for (int i = 0; i < static_cast<int>(extraPenTable.size()); ++i) {
      const JwwExtraPenEntry& c = extraPenTable[i];
      io.rawStr(NameOr(c.astrUDColorName, u"Color_", i));
      // Pens above 116 print in their screen colour.
      io(i > 16 ? c.aPenColor : c.aPrtPenColor, c.anPrtPenWidth, c.adPrtTenHankei);
    }
    for (int i = 0; i < static_cast<int>(extraLineTypeTable.size()); ++i) {
      const JwwExtraLineTypeEntry& t = extraLineTypeTable[i];
      if (i > 16 && !UsableSegments(t.anUDLTypeSegment)) {
        io(static_cast<std::int32_t>(0xC3C3C3C3u), std::int32_t{8}, std::int32_t{1}, std::int32_t{8});
      } else {
        io(t.alLType == 0 ? std::int32_t{-1} : t.alLType, t.anTokushuSenUintDot, t.anTokushuSenPich,
           t.anPrtTokushuSenPich);
      }
    }
    for (int i = 0; i < static_cast<int>(extraLineTypeTable.size()); ++i) {
      const JwwExtraLineTypeEntry& t = extraLineTypeTable[i];
      if (i > 16 && !UsableSegments(t.anUDLTypeSegment)) {
        io.rawStr(u"LType_" + IntToText(i));
        io(std::int32_t{2}, 1.0, 1.0);
        for (int k = 0; k < 8; ++k) io(0.0);
      } else {
        io.rawStr(NameOr(t.astrUDLTypeName, u"LType_", i));
        io(t.anUDLTypeSegment);
        for (double d : t.aadUDLTypePitch) io(d);
      }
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

}  // namespace renvola
