// Reading of the JWW header: signature, version, settings and the layer,
// pen, line-type and text-kind tables. The writer's twin is jww_header_writer.cpp.
#include "jww/archive.h"
#include "jww/jww_document.h"
#include "support/sjis.h"

namespace renvola {

namespace {

// Reads header fields in sequence; once a read fails every later one is skipped.
class HeaderIn {
 public:
  HeaderIn(ByteReader& in, StoredStrings& strings, bool& utf16Strings, ReadStop& place)
      : in_(in), strings_(strings), utf16Strings_(utf16Strings), place_(place) {}

  bool ok() const { return ok_; }

  // The part read next; after a failure the place of the failure stays.
  void at(FilePart part, std::uint64_t number = 0) {
    if (ok_) place_ = {FileSection::kHeader, part, 0, number, 0};
  }

  template <class... T>
  void operator()(T&... v) {
    ((ok_ = ok_ && in_.read(v)), ...);
  }

  // A string without control characters (every header string but the memo).
  void str(std::u16string& s) { ok_ = ok_ && strings_.read(in_, s, utf16Strings_, true); }
  // A string as stored, line breaks included.
  void rawStr(std::u16string& s) { ok_ = ok_ && strings_.read(in_, s, utf16Strings_, false); }

 private:
  ByteReader& in_;
  StoredStrings& strings_;
  bool& utf16Strings_;
  ReadStop& place_;
  bool ok_ = true;
};

// Width unit of the line-width mode: values below -100 select widths in
// hundredths; the two stored ranges decode to -100..-1 and 1..100.
void DecodeMaxDrawWid(JwwHeader& h) {
  h.bSenHaba100 = false;
  h.nMaxDrawWidBak = h.nMaxDrawWid;
  if (h.nMaxDrawWid >= -100) return;
  h.bSenHaba100 = true;
  const int w = h.nMaxDrawWid;
  if (w >= -500 && w <= -401) {
    h.nMaxDrawWidBak = 400 + w;  // 400 - |w|
  } else if (w >= -300 && w <= -201) {
    h.nMaxDrawWidBak = -w - 200;  // |w| - 200
  } else {
    h.nMaxDrawWidBak = -100;
  }
}

// Text sizes that are not numbers become the usual 3 mm, a spacing that is not a number 0.
void RepairTextSize(double& x, double& y, double& spacing) {
  if (!IsFiniteNum(x)) x = 3.0;
  if (!IsFiniteNum(y)) y = 3.0;
  if (!IsFiniteNum(spacing)) spacing = 0;
}

}  // namespace

bool JwwDocument::ReadHeader(ByteReader& in) {
  layerGroups.assign(16, {});
  layerTable.assign(256, {});
  penTable.assign(10, {});
  lineTypeTable.assign(8, {});
  randomLineTable.assign(5, {});
  doubleLengthLineTable.assign(4, {});
  extraPenTable.assign(257, {});
  extraLineTypeTable.assign(33, {});
  textTypeTable.assign(10, {});

  JwwHeader& h = fileHeader;
  readStop = {FileSection::kHeader, FilePart::kVersion};
  const std::uint8_t* sig = in.take(8);
  if (!sig || AnsiBytesToStr(sig, 8) != u"JwwData.") return false;  // "JWW-Header Error"
  h.jwID = u"JwwData.";
  if (!in.read(h.jwVer) || h.jwVer < kLowestVersion || h.jwVer > kHighestVersion) return false;  // "JWW-Version Error"
  const int v = h.jwVer;

  HeaderIn io(in, storedStrings, readUtf16Strings, readStop);
  io.at(FilePart::kMemo);
  io.rawStr(h.strMemo);
  io(h.nZumen, h.nWriteGLay);
  for (int g = 0; g < 16; ++g) {
    io.at(FilePart::kLayerGroup, static_cast<std::uint64_t>(g));
    JwwLayerGroup& grp = layerGroups[g];
    io(grp.anGLay, grp.anWriteLay, grp.adScale, grp.anGLayProtect);
    for (int l = 0; l < 16; ++l) io(layerTable[g * 16 + l].aanLay, layerTable[g * 16 + l].aanLayProtect);
  }
  io.at(FilePart::kSettings);
  io(h.reservedBeforeSunpou);
  io(h.lnSunpou1, h.lnSunpou2, h.lnSunpou3, h.lnSunpou4, h.lnSunpou5);
  io(h.reservedAfterSunpou);
  io(h.nMaxDrawWid);
  DecodeMaxDrawWid(h);
  io(h.DPPrtGenten_x, h.DPPrtGenten_y, h.dPrtBairitsu);
  io(h.nPrtSet, h.nMemoriMode);
  io(h.dMemoriHyoujiMin, h.dMemoriX, h.dMemoriY, h.DpMemoriKjTen_x, h.DpMemoriKjTen_y);
  io.at(FilePart::kLayerNames);
  for (JwwLayerEntry& lay : layerTable) io.str(lay.aStrLayName);
  io.at(FilePart::kGroupNames);
  for (JwwLayerGroup& grp : layerGroups) io.str(grp.aStrGLayName);
  io.at(FilePart::kSettings);
  io(h.dKageLevel, h.dKageIdo, h.nKage9_15JiFlg, h.dKabeKageLevel);
  if (v >= 300) io(h.dTenkuuZuLevel, h.dTenkuuZuEnkoR);
  io(h.nMMTani3D);
  io(h.dBairitsu, h.DPGenten_x, h.DPGenten_y, h.dHanniBairitsu, h.DPHanniGenten_x, h.DPHanniGenten_y);
  // Version 300 went from four stored zoom views to eight with their layer groups.
  if (v >= 300) {
    for (int i = 0; i < 8; ++i) {
      io(h.dZoomJumpBairitsu[i], h.DPZoomJumpGenten_x[i], h.DPZoomJumpGenten_y[i], h.nZoomJumpGLay[i]);
    }
    io(h.dDm11, h.dDm12, h.dDm13, h.lnDm1, h.dDm21, h.dDm22, h.dMojiBG, h.nMojiBG);
  } else {
    for (int i = 0; i < 4; ++i) io(h.dZoomJumpBairitsu[i], h.DPZoomJumpGenten_x[i], h.DPZoomJumpGenten_y[i]);
  }
  for (double& d : h.adFukusenSuuchi) io(d);
  io(h.dRyougawaFukusenTomeDe);
  io.at(FilePart::kPens);
  for (JwwPenEntry& c : penTable) io(c.aPenColor, c.anPenWidth);
  for (JwwPenEntry& c : penTable) io(c.aPrtPenColor, c.anPrtPenWidth, c.adPrtTenHankei);
  io.at(FilePart::kLineTypes);
  for (JwwLineTypeEntry& t : lineTypeTable)
    io(t.alLType, t.anTokushuSenUintDot, t.anTokushuSenPich, t.anPrtTokushuSenPich);
  for (JwwRandomLineEntry& t : randomLineTable) {
    io(t.alLType, t.anRandSenWide, t.anTokushuSenPich, t.anPrtRandSenWide, t.anPrtTokushuSenPich);
  }
  for (JwwLineTypeEntry& t : doubleLengthLineTable)
    io(t.alLType, t.anTokushuSenUintDot, t.anTokushuSenPich, t.anPrtTokushuSenPich);
  io.at(FilePart::kSettings);
  io(h.nDrawGamenTen, h.nDrawPrtTen, h.nBitMapFirstDraw, h.nGyakuDraw, h.nGyakuSearch, h.nColorPrint, h.nLayJunPrint,
     h.nColJunPrint, h.nPrtRenzoku, h.nPrtKyoutsuuGray);
  std::int32_t prt = 0;  // print resolution and "non-drawn only" switch in one value
  io(prt);
  h.nPrtDpi = prt / 10;
  h.nPrtDispOnlyNonDraw = prt % 10;
  if (v >= 223) {
    io(h.lnDrawTime, h.nEyeInit, h.dEye_H_Ichi_1, h.dEye_H_Ichi_2, h.dEye_H_Ichi_3);
    io(h.dEye_Z_Ichi_1, h.dEye_Y_Ichi_1, h.dEye_Z_Ichi_2, h.dEye_Y_Ichi_2, h.dEye_V_Ichi_3);
  }
  if (v >= 225) io(h.dSenNagasaSnpou, h.dBoxSunpouX, h.dBoxSunpouY, h.dEnHankeiSnpou);
  if (v >= 230) io(h.nSolidNinniColor, h.SolidColor);
  if (v >= 420) {
    io.at(FilePart::kExtraPens);
    for (JwwExtraPenEntry& c : extraPenTable) io(c.aPenColor, c.anPenWidth);
    for (JwwExtraPenEntry& c : extraPenTable) {
      io.str(c.astrUDColorName);
      io(c.aPrtPenColor, c.anPrtPenWidth, c.adPrtTenHankei);
    }
    io.at(FilePart::kExtraLineTypes);
    for (JwwExtraLineTypeEntry& t : extraLineTypeTable)
      io(t.alLType, t.anTokushuSenUintDot, t.anTokushuSenPich, t.anPrtTokushuSenPich);
    for (JwwExtraLineTypeEntry& t : extraLineTypeTable) {
      io.str(t.astrUDLTypeName);
      io(t.anUDLTypeSegment);
      for (double& d : t.aadUDLTypePitch) io(d);
    }
  }
  io.at(FilePart::kTextKinds);
  for (JwwTextType& m : textTypeTable) {
    io(m.adMojiX, m.adMojiY, m.adMojiD, m.anMojiCol);
    RepairTextSize(m.adMojiX, m.adMojiY, m.adMojiD);
  }
  io.at(FilePart::kSettings);
  io(h.dMojiSizeX, h.dMojiSizeY, h.dMojiKankaku);
  RepairTextSize(h.dMojiSizeX, h.dMojiSizeY, h.dMojiKankaku);
  io(h.nMojiColor, h.nMojiShu);
  io(h.dMojiSeiriGyouKan, h.dMojiSeiriSuu, h.nMojiKijunZureOn);
  io(h.adMojiKijunZureX0, h.adMojiKijunZureX1, h.adMojiKijunZureX2);
  io(h.adMojiKijunZureY0, h.adMojiKijunZureY1, h.adMojiKijunZureY2);
  return io.ok();  // "File I/O Error" when the header is cut short
}

}  // namespace renvola
