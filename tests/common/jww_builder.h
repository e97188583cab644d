// Test-side builder of JWW files, written from the byte layouts of the format
// (header table, entity records, archive tags) and independent of the
// program's writer, so that reader and writer cannot share one mistake unseen.
//
// Header fields get distinct values from a running counter unless a test sets
// them; JwwFileBuilder::value(name) tells what a named field holds, so a test
// can check where the reader put it. Fields a version does not store are not
// written and have no value.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/byte_builder.h"
#include "support/sjis.h"

namespace testing_support {

struct JwwAttr {
  std::uint32_t lGroup = 0;
  std::uint8_t nPenStyle = 1;
  std::uint16_t nPenColor = 1;
  std::uint16_t nPenWidth = 0;  // stored from version 351 on
  std::uint16_t nLayer = 0;
  std::uint16_t nGLayer = 0;
  std::uint16_t sFlg = 0;
};

struct JwwPointSpec {
  JwwAttr att;
  double x = 0, y = 0;
  std::uint32_t bKariten = 0;
  std::uint32_t nCode = 0;  // the last three only when att.nPenStyle is 100
  double rot = 0, scale = 0;
};

struct JwwTextSpec {
  JwwAttr att;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::uint32_t nMojiShu = 0;
  double sizeX = 3, sizeY = 3, spacing = 0, angle = 0;
  std::u16string font = u"ＭＳ ゴシック";
  std::u16string text;
};

struct JwwLineSpec {
  JwwAttr att;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

class JwwFileBuilder {
 public:
  // utf16: strings in the UTF-16 form, else Shift-JIS.
  explicit JwwFileBuilder(int ver, bool utf16 = false) : ver_(ver), utf16_(utf16) {}

  int ver() const { return ver_; }
  ByteBuilder& raw() { return b_; }
  const std::vector<std::uint8_t>& bytes() const { return b_.bytes(); }

  // ---- header ----

  // Sets a header field (by its name in the layout) to a value instead of a counter value.
  JwwFileBuilder& set(const std::string& name, double v) {
    preset_[name] = v;
    return *this;
  }
  double value(const std::string& name) const { return values_.at(name); }
  bool has(const std::string& name) const { return values_.count(name) != 0; }

  // Layer l of group g is named "L" + hex digits; group g "G" + hex digit, unless given.
  std::u16string memo = u"memo";
  std::map<int, std::u16string> layerNames, groupNames, colorNames, ltypeNames;

  static std::u16string LayerName(int i) {
    const char* hex = "0123456789ABCDEF";
    return std::u16string(u"L") + char16_t(hex[i / 16]) + char16_t(hex[i % 16]);
  }
  static std::u16string GroupName(int g) { return std::u16string(u"G") + char16_t("0123456789ABCDEF"[g]); }

  JwwFileBuilder& header() {
    const int v = ver_;
    b_.raw(std::string("JwwData."));
    b_.i32(v);
    str(memo);
    i32("nZumen"), i32("nWriteGLay");
    for (int g = 0; g < 16; ++g) {
      const std::string G = std::to_string(g);
      i32("anGLay" + G), i32("anWriteLay" + G), f64("adScale" + G), i32("anGLayProtect" + G);
      for (int l = 0; l < 16; ++l) {
        const std::string L = std::to_string(g * 16 + l);
        i32("aanLay" + L), i32("aanLayProtect" + L);
      }
    }
    b_.fill(0xEE, 56);  // reserved: anything
    for (int i = 1; i <= 5; ++i) i32("lnSunpou" + std::to_string(i));
    b_.fill(0xEE, 4);
    i32("nMaxDrawWid");
    f64("DPPrtGenten_x"), f64("DPPrtGenten_y"), f64("dPrtBairitsu");
    i32("nPrtSet"), i32("nMemoriMode");
    f64("dMemoriHyoujiMin"), f64("dMemoriX"), f64("dMemoriY"), f64("DpMemoriKjTen_x"), f64("DpMemoriKjTen_y");
    for (int i = 0; i < 256; ++i) str(layerNames.count(i) ? layerNames[i] : LayerName(i));
    for (int g = 0; g < 16; ++g) str(groupNames.count(g) ? groupNames[g] : GroupName(g));
    f64("dKageLevel"), f64("dKageIdo"), i32("nKage9_15JiFlg"), f64("dKabeKageLevel");
    if (v >= 300) f64("dTenkuuZuLevel"), f64("dTenkuuZuEnkoR");
    i32("nMMTani3D");
    f64("dBairitsu"), f64("DPGenten_x"), f64("DPGenten_y");
    f64("dHanniBairitsu"), f64("DPHanniGenten_x"), f64("DPHanniGenten_y");
    const int views = v >= 300 ? 8 : 4;
    for (int i = 0; i < views; ++i) {
      const std::string I = std::to_string(i);
      f64("dZoomJumpBairitsu" + I), f64("DPZoomJumpGenten_x" + I), f64("DPZoomJumpGenten_y" + I);
      if (v >= 300) i32("nZoomJumpGLay" + I);
    }
    if (v >= 300) {
      f64("dDm11"), f64("dDm12"), f64("dDm13"), i32("lnDm1"), f64("dDm21"), f64("dDm22");
      f64("dMojiBG"), i32("nMojiBG");
    }
    for (int i = 0; i < 10; ++i) f64("adFukusenSuuchi" + std::to_string(i));
    f64("dRyougawaFukusenTomeDe");
    for (int i = 0; i < 10; ++i) i32("aPenColor" + std::to_string(i)), i32("anPenWidth" + std::to_string(i));
    for (int i = 0; i < 10; ++i) {
      const std::string I = std::to_string(i);
      i32("aPrtPenColor" + I), i32("anPrtPenWidth" + I), f64("adPrtTenHankei" + I);
    }
    for (int i = 0; i < 8; ++i) ltype("Ltp1_" + std::to_string(i), 4);
    for (int i = 0; i < 5; ++i) ltype("Ltp2_" + std::to_string(i), 5);
    for (int i = 0; i < 4; ++i) ltype("Ltp3_" + std::to_string(i), 4);
    for (const char* n : {"nDrawGamenTen", "nDrawPrtTen", "nBitMapFirstDraw", "nGyakuDraw", "nGyakuSearch",
                          "nColorPrint", "nLayJunPrint", "nColJunPrint", "nPrtRenzoku", "nPrtKyoutsuuGray"}) {
      i32(n);
    }
    i32("prt");
    if (v >= 223) {
      i32("lnDrawTime"), i32("nEyeInit"), i32("dEye_H_Ichi_1"), i32("dEye_H_Ichi_2"), i32("dEye_H_Ichi_3");
      f64("dEye_Z_Ichi_1"), f64("dEye_Y_Ichi_1"), f64("dEye_Z_Ichi_2"), f64("dEye_Y_Ichi_2"), f64("dEye_V_Ichi_3");
    }
    if (v >= 225) f64("dSenNagasaSnpou"), f64("dBoxSunpouX"), f64("dBoxSunpouY"), f64("dEnHankeiSnpou");
    if (v >= 230) i32("nSolidNinniColor"), i32("SolidColor");
    if (v >= 420) {
      for (int i = 0; i <= 256; ++i)
        i32("ColS_aPenColor" + std::to_string(i)), i32("ColS_anPenWidth" + std::to_string(i));
      for (int i = 0; i <= 256; ++i) {
        const std::string I = std::to_string(i);
        str(colorNames.count(i) ? colorNames[i] : renvola::Utf8ToStr("C" + I));
        i32("ColS_aPrtPenColor" + I), i32("ColS_anPrtPenWidth" + I), f64("ColS_adPrtTenHankei" + I);
      }
      for (int i = 0; i <= 32; ++i) ltype("LtpS_" + std::to_string(i), 4);
      for (int i = 0; i <= 32; ++i) {
        const std::string I = std::to_string(i);
        str(ltypeNames.count(i) ? ltypeNames[i] : renvola::Utf8ToStr("T" + I));
        i32("LtpS_seg" + I);
        for (int k = 1; k <= 10; ++k) f64("LtpS_pitch" + I + "_" + std::to_string(k));
      }
    }
    for (int i = 0; i < 10; ++i) {
      const std::string I = std::to_string(i);
      f64("adMojiX" + I), f64("adMojiY" + I), f64("adMojiD" + I), i32("anMojiCol" + I);
    }
    f64("dMojiSizeX"), f64("dMojiSizeY"), f64("dMojiKankaku");
    i32("nMojiColor"), i32("nMojiShu");
    f64("dMojiSeiriGyouKan"), f64("dMojiSeiriSuu"), i32("nMojiKijunZureOn");
    for (const char* n : {"adMojiKijunZureX0", "adMojiKijunZureX1", "adMojiKijunZureX2", "adMojiKijunZureY0",
                          "adMojiKijunZureY1", "adMojiKijunZureY2"}) {
      f64(n);
    }
    return *this;
  }

  // ---- archive primitives ----

  void str(const std::u16string& s) {
    if (utf16_) {
      b_.u8(0xFF).u16(0xFFFE);
      if (s.size() > 254) {
        b_.u8(0xFF).u16(static_cast<std::uint16_t>(s.size()));
      } else {
        b_.u8(static_cast<std::uint8_t>(s.size()));
      }
      for (char16_t c : s) b_.u16(c);
      return;
    }
    const std::vector<std::uint8_t> sjis = renvola::StrToAnsiBytes(s);
    if (sjis.size() > 254) {
      b_.u8(0xFF).u16(static_cast<std::uint16_t>(sjis.size()));
    } else {
      b_.u8(static_cast<std::uint8_t>(sjis.size()));
    }
    b_.raw(sjis);
  }

  JwwFileBuilder& count(std::uint32_t n) {
    if (n < 0xFFFF) {
      b_.u16(static_cast<std::uint16_t>(n));
    } else {
      b_.u16(0xFFFF).u32(n);
    }
    return *this;
  }

  // Class tag of an object of the class: introduced the first time, referenced after.
  void tag(const std::string& cls) {
    auto it = classes_.find(cls);
    if (it == classes_.end()) {
      b_.u16(0xFFFF).u16(static_cast<std::uint16_t>(ver_)).u16(static_cast<std::uint16_t>(cls.size())).raw(cls);
      classes_[cls] = mapIndex_++;
    } else if (it->second < 0x7FFF) {
      b_.u16(static_cast<std::uint16_t>(0x8000 + it->second));
    } else {
      b_.u16(0x7FFF).u32(0x80000000u + it->second);
    }
  }
  void endObject() { ++mapIndex_; }
  std::uint32_t mapIndex() const { return mapIndex_; }

  void attr(const JwwAttr& a) {
    b_.u32(a.lGroup).u8(a.nPenStyle).u16(a.nPenColor);
    if (ver_ >= 351) b_.u16(a.nPenWidth);
    b_.u16(a.nLayer).u16(a.nGLayer).u16(a.sFlg);
  }

  // ---- entities (tag, body, end of object) ----

  JwwFileBuilder& line(const JwwLineSpec& l) {
    tag("CDataSen");
    lineBody(l);
    endObject();
    return *this;
  }

  JwwFileBuilder& arc(const JwwAttr& a, double cx, double cy, double r, double start, double sweep, double tilt,
                      double flat, std::uint32_t full) {
    tag("CDataEnko");
    attr(a);
    b_.f64(cx).f64(cy).f64(r).f64(start).f64(sweep).f64(tilt).f64(flat).u32(full);
    endObject();
    return *this;
  }

  JwwFileBuilder& point(const JwwPointSpec& p) {
    tag("CDataTen");
    pointBody(p);
    endObject();
    return *this;
  }

  JwwFileBuilder& text(const JwwTextSpec& t) {
    tag("CDataMoji");
    textBody(t);
    endObject();
    return *this;
  }

  // A dimension; the SXF extras are written only for version 420 and above.
  JwwFileBuilder& dim(const JwwAttr& a, const JwwLineSpec& sen, const JwwTextSpec& moji, std::uint16_t sxf = 0,
                      const JwwLineSpec& ho1 = {}, const JwwLineSpec& ho2 = {}, const JwwPointSpec& te1 = {},
                      const JwwPointSpec& te2 = {}, const JwwPointSpec& kt1 = {}, const JwwPointSpec& kt2 = {}) {
    tag("CDataSunpou");
    attr(a);
    lineBody(sen);
    textBody(moji);
    if (ver_ >= 420) {
      b_.u16(sxf);
      lineBody(ho1), lineBody(ho2);
      pointBody(te1), pointBody(te2), pointBody(kt1), pointBody(kt2);
    }
    endObject();
    return *this;
  }

  // Four corners; the colour is stored only with pen 10.
  JwwFileBuilder& solid(const JwwAttr& a, std::vector<double> corners, std::uint32_t color = 0) {
    tag("CDataSolid");
    attr(a);
    for (double c : corners) b_.f64(c);
    if (a.nPenColor == 10) b_.u32(color);
    endObject();
    return *this;
  }

  JwwFileBuilder& block(const JwwAttr& a, double x, double y, double sx, double sy, double rot, std::uint32_t number) {
    tag("CDataBlock");
    attr(a);
    b_.f64(x).f64(y).f64(sx).f64(sy).f64(rot).u32(number);
    endObject();
    return *this;
  }

  // A block definition's head; its n entities follow through the entity calls.
  JwwFileBuilder& def(const JwwAttr& a, std::uint32_t number, std::uint32_t refferd, std::uint32_t dtime,
                      const std::u16string& name, std::uint32_t n) {
    tag("CDataList");
    attr(a);
    b_.u32(number).u32(refferd).u32(dtime);
    if (dtime & 0x80000000u) b_.u32(0xDDDDDDDD).u32(0xDDDDDDDD);  // extended time stamp
    str(name);
    count(n);
    endObject();
    return *this;
  }

  // The image section of version 700: count, then name and size per image,
  // and the content unless the name is empty or the size 0.
  JwwFileBuilder& images(const std::vector<std::pair<std::u16string, std::vector<std::uint8_t>>>& list) {
    b_.u32(static_cast<std::uint32_t>(list.size()));
    for (const auto& [name, content] : list) {
      str(name);
      b_.i32(static_cast<std::int32_t>(content.size()));
      if (!name.empty()) b_.raw(content);
    }
    return *this;
  }

 private:
  // The preset value of the field, else the next counter value (doubles get a fraction).
  double next(const std::string& name, double fraction) {
    auto it = preset_.find(name);
    const double v = it != preset_.end() ? it->second : counter_++ + fraction;
    values_[name] = v;
    return v;
  }
  void i32(const std::string& name) { b_.i32(static_cast<std::int32_t>(next(name, 0))); }
  void f64(const std::string& name) { b_.f64(next(name, 0.5)); }
  void ltype(const std::string& prefix, int fields) {
    for (int k = 0; k < fields; ++k) i32(prefix + "_" + std::to_string(k));
  }

  void lineBody(const JwwLineSpec& l) {
    attr(l.att);
    b_.f64(l.x1).f64(l.y1).f64(l.x2).f64(l.y2);
  }
  void pointBody(const JwwPointSpec& p) {
    attr(p.att);
    b_.f64(p.x).f64(p.y).u32(p.bKariten);
    if (p.att.nPenStyle == 100) b_.u32(p.nCode).f64(p.rot).f64(p.scale);
  }
  void textBody(const JwwTextSpec& t) {
    attr(t.att);
    b_.f64(t.x1).f64(t.y1).f64(t.x2).f64(t.y2).u32(t.nMojiShu);
    b_.f64(t.sizeX).f64(t.sizeY).f64(t.spacing).f64(t.angle);
    str(t.font);
    str(t.text);
  }

  int ver_;
  bool utf16_;
  ByteBuilder b_;
  std::map<std::string, double> preset_, values_;
  double counter_ = 1000;
  std::map<std::string, std::uint32_t> classes_;
  std::uint32_t mapIndex_ = 1;
};

}  // namespace testing_support
