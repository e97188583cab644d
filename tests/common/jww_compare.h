// Field-by-field comparison of JWW documents for tests: the entity part that
// JWW and JWS documents share, and the JWW header with its tables. Packed
// fixed parts are compared byte for byte, so a NaN or a sign of zero counts.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "jww/jww_document.h"
#include "support/sjis.h"

namespace testing_support {

// Compares two documents and reports what differs as GoogleTest failures instead of returning a
// verdict. ExpectSameJww runs the header check and then the entity check, which wraps the drawing
// and each block definition in array views, so that ExpectSameArrays serves both. Floating-point
// values and fixed parts go through SameBytes, strings mostly through Utf8. Loops run to the count
// in a and index b as well, so the counts are asserted equal first. A failed ASSERT leaves just
// the function it stands in: the caller carries on, and one run can report differences in several
// parts.
template <class T>
bool SameBytes(const T& a, const T& b) {
  // Stops the build for a type with a string or vector member: its bytes hold pointers and
  // capacities, which can differ between equal values.
  static_assert(std::is_trivially_copyable_v<T>);
  // 0.0 and -0.0 compare equal with == but differ in the sign bit, so this gives false; two NaNs
  // with the same bits give true, where == would give false. Padding bytes count too, so a struct
  // passed here must have none or have them set alike.
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// A std::string is printed as text by a failed EXPECT_EQ, so the two strings can be read in the
// test log.
inline std::string Utf8(const std::u16string& s) { return renvola::StrToUtf8Bytes(s); }

inline void ExpectSameMoji(const renvola::JwwText& a, const renvola::JwwText& b, const std::string& where) {
  // The explicit type binds both texts to their fixed part. Left to deduction, T would be JwwText
  // itself, whose strings the static_assert in SameBytes rejects.
  EXPECT_TRUE(SameBytes<renvola::JwwTextFixed>(a, b)) << where;
  EXPECT_EQ(Utf8(a.strFontName), Utf8(b.strFontName)) << where;
  EXPECT_EQ(Utf8(a.str), Utf8(b.str)) << where;
}

// A dimension holds a complete text, so it is checked piece by piece with ExpectSameMoji for that
// text. The label grows on the way down: the first dimension of definition 2 reports its text as
// "def 2 dim 0 Moji".
inline void ExpectSameSunpo(const renvola::JwwDimension& a, const renvola::JwwDimension& b, const std::string& where) {
  EXPECT_TRUE(SameBytes(a.att, b.att)) << where << " att";
  EXPECT_TRUE(SameBytes(a.Sen, b.Sen)) << where << " Sen";
  ExpectSameMoji(a.Moji, b.Moji, where + " Moji");
  // The mode does not gate the checks below: Ho1 to Kt2 must agree byte for byte whichever value
  // it has.
  EXPECT_EQ(a.bSxfMode, b.bSxfMode) << where;
  EXPECT_TRUE(SameBytes(a.Ho1, b.Ho1)) << where << " Ho1";
  EXPECT_TRUE(SameBytes(a.Ho2, b.Ho2)) << where << " Ho2";
  EXPECT_TRUE(SameBytes(a.Te1, b.Te1)) << where << " Te1";
  EXPECT_TRUE(SameBytes(a.Te2, b.Te2)) << where << " Te2";
  EXPECT_TRUE(SameBytes(a.Kt1, b.Kt1)) << where << " Kt1";
  EXPECT_TRUE(SameBytes(a.Kt2, b.Kt2)) << where << " Kt2";
}

// The two flags are deduced separately, so views of different constant-ness or kind can be
// compared without a conversion.
template <bool C1, bool C2>
void ExpectSameArrays(renvola::BasicEntityArrays<C1> a, renvola::BasicEntityArrays<C2> b, const std::string& where) {
  ASSERT_EQ(a.orderN, b.orderN) << where;
  ASSERT_EQ(a.orderSize(), b.orderSize()) << where;
  // Order entries are compared apart from the entities they point to: the same entities drawn in
  // another sequence pass the loops further down and fail here.
  for (std::size_t i = 0; i < a.orderSize(); ++i) {
    EXPECT_EQ(a.order[i].kind, b.order[i].kind) << where << " order " << i;
    EXPECT_EQ(a.order[i].index, b.order[i].index) << where << " order " << i;
  }
  // All the counts are settled before the first element is read. One unequal count ends the
  // comparison of this drawing or definition, since an index valid in a could lie past the end in
  // b; a count of zero simply skips its loop.
  ASSERT_EQ(a.lineRecordsN, b.lineRecordsN) << where;
  ASSERT_EQ(a.enkoN, b.enkoN) << where;
  ASSERT_EQ(a.pointRecordsN, b.pointRecordsN) << where;
  ASSERT_EQ(a.textRecordsN, b.textRecordsN) << where;
  ASSERT_EQ(a.sunpoN, b.sunpoN) << where;
  ASSERT_EQ(a.solidN, b.solidN) << where;
  ASSERT_EQ(a.blockN, b.blockN) << where;
  for (int i = 0; i < a.lineRecordsN; ++i) EXPECT_TRUE(SameBytes(a.line[i], b.line[i])) << where << " line " << i;
  for (int i = 0; i < a.enkoN; ++i) EXPECT_TRUE(SameBytes(a.enko[i], b.enko[i])) << where << " arc " << i;
  for (int i = 0; i < a.pointRecordsN; ++i) EXPECT_TRUE(SameBytes(a.ten[i], b.ten[i])) << where << " point " << i;
  for (int i = 0; i < a.textRecordsN; ++i) ExpectSameMoji(a.moji[i], b.moji[i], where + " text " + std::to_string(i));
  for (int i = 0; i < a.sunpoN; ++i) ExpectSameSunpo(a.sunpo[i], b.sunpo[i], where + " dim " + std::to_string(i));
  for (int i = 0; i < a.solidN; ++i) EXPECT_TRUE(SameBytes(a.solid[i], b.solid[i])) << where << " solid " << i;
  for (int i = 0; i < a.blockN; ++i) EXPECT_TRUE(SameBytes(a.block[i], b.block[i])) << where << " insert " << i;
}

inline void ExpectSameTree(const renvola::JwwEntities& a, const renvola::JwwEntities& b) {
  ASSERT_EQ(a.blockTreeN, b.blockTreeN);
  EXPECT_EQ(a.placedBlockDefs, b.placedBlockDefs);
  for (int i = 0; i < a.blockTreeN; ++i) {
    const auto &x = a.blockTree[i], &y = b.blockTree[i];
    const std::string w = "tree " + std::to_string(i);
    EXPECT_TRUE(SameBytes(x.att, y.att)) << w;
    EXPECT_EQ(x.level, y.level) << w;
    EXPECT_EQ(x.parent, y.parent) << w;
    EXPECT_EQ(x.no, y.no) << w;
    EXPECT_EQ(x.defno, y.defno) << w;
    EXPECT_EQ(Utf8(x.name), Utf8(y.name)) << w;
    // The first pair names its type and thereby fixes the element type, so the others can be plain
    // braces. The values go through SameBytes rather than EXPECT_EQ so that identical NaNs match.
    for (auto [p, q] : {std::pair{x.x, y.x}, {x.y, y.y}, {x.r1, y.r1}, {x.r2, y.r2}, {x.r3, y.r3}, {x.r4, y.r4}}) {
      EXPECT_TRUE(SameBytes(p, q)) << w;
    }
  }
}

// Entities, drawing order, definitions and block tree; aN1 and bN1 are the drawing's order counts.
inline void ExpectSameEntities(const renvola::JwwEntities& a, const std::int32_t& aN1, const renvola::JwwEntities& b,
                               const std::int32_t& bN1) {
  // Each count belongs to its own document; passing a's count for both would hide a difference in
  // the order length.
  ExpectSameArrays(renvola::DrawingArrays(a, aN1), renvola::DrawingArrays(b, bN1), "drawing");
  ASSERT_EQ(a.blockDefsN, b.blockDefsN);
  for (int i = 0; i < a.blockDefsN; ++i) {
    const auto &x = a.blockDefs[i], &y = b.blockDefs[i];
    const std::string w = "def " + std::to_string(i);
    // Compares just the fixed base part. The name, the two ref fields and the contained entities
    // lie outside it and need the checks that follow.
    EXPECT_TRUE(SameBytes<renvola::JwwBlockDefFixed>(x, y)) << w;
    EXPECT_EQ(Utf8(x.strName), Utf8(y.strName)) << w;
    EXPECT_EQ(x.ref_flag, y.ref_flag) << w;
    EXPECT_EQ(x.ref_no, y.ref_no) << w;
    ExpectSameArrays(renvola::DefArrays(x), renvola::DefArrays(y), w);
  }
  ExpectSameTree(a, b);
  // Equal text does not show whether this flag agrees, because the strings are compared after
  // decoding.
  EXPECT_EQ(a.readUtf16Strings, b.readUtf16Strings);
}

inline void ExpectSameJwwHeader(const renvola::JwwDocument& a, const renvola::JwwDocument& b) {
  const renvola::JwwHeader &x = a.fileHeader, &y = b.fileHeader;
// #f puts the field's name into the failure message. The list is kept by hand: a field added to
// JwwHeader goes unchecked until it gets a line here. For a built-in array T is the whole array,
// so one line covers all its elements.
#define RENVOLA_SAME(f) EXPECT_TRUE(SameBytes(x.f, y.f)) << #f
  EXPECT_EQ(Utf8(x.jwID), Utf8(y.jwID));
  EXPECT_EQ(Utf8(x.strMemo), Utf8(y.strMemo));
  RENVOLA_SAME(jwVer);
  RENVOLA_SAME(nZumen);
  RENVOLA_SAME(nWriteGLay);
  RENVOLA_SAME(lnSunpou1);
  RENVOLA_SAME(lnSunpou2);
  RENVOLA_SAME(lnSunpou3);
  RENVOLA_SAME(lnSunpou4);
  RENVOLA_SAME(lnSunpou5);
  RENVOLA_SAME(nMaxDrawWid);
  RENVOLA_SAME(bSenHaba100);
  RENVOLA_SAME(nMaxDrawWidBak);
  RENVOLA_SAME(DPPrtGenten_x);
  RENVOLA_SAME(DPPrtGenten_y);
  RENVOLA_SAME(dPrtBairitsu);
  RENVOLA_SAME(nPrtSet);
  RENVOLA_SAME(nMemoriMode);
  RENVOLA_SAME(dMemoriHyoujiMin);
  RENVOLA_SAME(dMemoriX);
  RENVOLA_SAME(dMemoriY);
  RENVOLA_SAME(DpMemoriKjTen_x);
  RENVOLA_SAME(DpMemoriKjTen_y);
  RENVOLA_SAME(dKageLevel);
  RENVOLA_SAME(dKageIdo);
  RENVOLA_SAME(nKage9_15JiFlg);
  RENVOLA_SAME(dKabeKageLevel);
  RENVOLA_SAME(dTenkuuZuLevel);
  RENVOLA_SAME(dTenkuuZuEnkoR);
  RENVOLA_SAME(nMMTani3D);
  RENVOLA_SAME(dBairitsu);
  RENVOLA_SAME(DPGenten_x);
  RENVOLA_SAME(DPGenten_y);
  RENVOLA_SAME(dHanniBairitsu);
  RENVOLA_SAME(DPHanniGenten_x);
  RENVOLA_SAME(DPHanniGenten_y);
  RENVOLA_SAME(dZoomJumpBairitsu);
  RENVOLA_SAME(DPZoomJumpGenten_x);
  RENVOLA_SAME(DPZoomJumpGenten_y);
  RENVOLA_SAME(nZoomJumpGLay);
  RENVOLA_SAME(dDm11);
  RENVOLA_SAME(dDm12);
  RENVOLA_SAME(dDm13);
  RENVOLA_SAME(lnDm1);
  RENVOLA_SAME(dDm21);
  RENVOLA_SAME(dDm22);
  RENVOLA_SAME(dMojiBG);
  RENVOLA_SAME(nMojiBG);
  RENVOLA_SAME(adFukusenSuuchi);
  RENVOLA_SAME(dRyougawaFukusenTomeDe);
  RENVOLA_SAME(nDrawGamenTen);
  RENVOLA_SAME(nDrawPrtTen);
  RENVOLA_SAME(nBitMapFirstDraw);
  RENVOLA_SAME(nGyakuDraw);
  RENVOLA_SAME(nGyakuSearch);
  RENVOLA_SAME(nColorPrint);
  RENVOLA_SAME(nLayJunPrint);
  RENVOLA_SAME(nColJunPrint);
  RENVOLA_SAME(nPrtRenzoku);
  RENVOLA_SAME(nPrtKyoutsuuGray);
  RENVOLA_SAME(nPrtDispOnlyNonDraw);
  RENVOLA_SAME(nPrtDpi);
  RENVOLA_SAME(lnDrawTime);
  RENVOLA_SAME(nEyeInit);
  RENVOLA_SAME(dEye_H_Ichi_1);
  RENVOLA_SAME(dEye_H_Ichi_2);
  RENVOLA_SAME(dEye_H_Ichi_3);
  RENVOLA_SAME(dEye_Z_Ichi_1);
  RENVOLA_SAME(dEye_Y_Ichi_1);
  RENVOLA_SAME(dEye_Z_Ichi_2);
  RENVOLA_SAME(dEye_Y_Ichi_2);
  RENVOLA_SAME(dEye_V_Ichi_3);
  RENVOLA_SAME(dSenNagasaSnpou);
  RENVOLA_SAME(dBoxSunpouX);
  RENVOLA_SAME(dBoxSunpouY);
  RENVOLA_SAME(dEnHankeiSnpou);
  RENVOLA_SAME(nSolidNinniColor);
  RENVOLA_SAME(SolidColor);
  RENVOLA_SAME(dMojiSizeX);
  RENVOLA_SAME(dMojiSizeY);
  RENVOLA_SAME(dMojiKankaku);
  RENVOLA_SAME(nMojiColor);
  RENVOLA_SAME(nMojiShu);
  RENVOLA_SAME(dMojiSeiriGyouKan);
  RENVOLA_SAME(dMojiSeiriSuu);
  RENVOLA_SAME(nMojiKijunZureOn);
  RENVOLA_SAME(adMojiKijunZureX0);
  RENVOLA_SAME(adMojiKijunZureX1);
  RENVOLA_SAME(adMojiKijunZureX2);
  RENVOLA_SAME(adMojiKijunZureY0);
  RENVOLA_SAME(adMojiKijunZureY1);
  RENVOLA_SAME(adMojiKijunZureY2);
  RENVOLA_SAME(n1);
  RENVOLA_SAME(n2);
#undef RENVOLA_SAME

  // From here on a table of unequal size ends the header check, so differences in later tables
  // stay unreported until the sizes agree.
  ASSERT_EQ(a.layerGroups.size(), b.layerGroups.size());
  for (std::size_t i = 0; i < a.layerGroups.size(); ++i) {
    const auto &p = a.layerGroups[i], &q = b.layerGroups[i];
    // Scales are compared by bytes, the other members with ==. The row is one condition, so a
    // failure names the group but not the member that differs.
    EXPECT_TRUE(p.anGLay == q.anGLay && p.anWriteLay == q.anWriteLay && SameBytes(p.adScale, q.adScale) &&
                p.anGLayProtect == q.anGLayProtect && p.aStrGLayName == q.aStrGLayName)
        << "group " << i;
  }
  ASSERT_EQ(a.layerTable.size(), b.layerTable.size());
  for (std::size_t i = 0; i < a.layerTable.size(); ++i) {
    const auto &p = a.layerTable[i], &q = b.layerTable[i];
    EXPECT_TRUE(p.aanLay == q.aanLay && p.aanLayProtect == q.aanLayProtect && p.aStrLayName == q.aStrLayName)
        << "layer " << i << " " << Utf8(p.aStrLayName) << " / " << Utf8(q.aStrLayName);
  }
  ASSERT_EQ(a.penTable.size(), b.penTable.size());
  for (std::size_t i = 0; i < a.penTable.size(); ++i)
    EXPECT_TRUE(SameBytes(a.penTable[i], b.penTable[i])) << "pen " << i;
  // Serves the two tables whose rows are JwwLineTypeEntry; the random lines between them call
  // SameBytes directly. The labels ltp1, ltp2 and ltp3 tell the three tables apart.
  const auto sameLtp = [](const renvola::JwwLineTypeEntry& p, const renvola::JwwLineTypeEntry& q) {
    return SameBytes(p, q);
  };
  ASSERT_EQ(a.lineTypeTable.size(), b.lineTypeTable.size());
  for (std::size_t i = 0; i < a.lineTypeTable.size(); ++i)
    EXPECT_TRUE(sameLtp(a.lineTypeTable[i], b.lineTypeTable[i])) << "ltp1 " << i;
  ASSERT_EQ(a.randomLineTable.size(), b.randomLineTable.size());
  for (std::size_t i = 0; i < a.randomLineTable.size(); ++i)
    EXPECT_TRUE(SameBytes(a.randomLineTable[i], b.randomLineTable[i])) << "ltp2 " << i;
  ASSERT_EQ(a.doubleLengthLineTable.size(), b.doubleLengthLineTable.size());
  for (std::size_t i = 0; i < a.doubleLengthLineTable.size(); ++i)
    EXPECT_TRUE(sameLtp(a.doubleLengthLineTable[i], b.doubleLengthLineTable[i])) << "ltp3 " << i;
  ASSERT_EQ(a.extraPenTable.size(), b.extraPenTable.size());
  for (std::size_t i = 0; i < a.extraPenTable.size(); ++i) {
    const auto &p = a.extraPenTable[i], &q = b.extraPenTable[i];
    // The members are joined with &&, so the first difference decides the result; the message
    // gives just the row index.
    EXPECT_TRUE(p.aPenColor == q.aPenColor && p.anPenWidth == q.anPenWidth && p.astrUDColorName == q.astrUDColorName &&
                p.aPrtPenColor == q.aPrtPenColor && p.anPrtPenWidth == q.anPrtPenWidth &&
                SameBytes(p.adPrtTenHankei, q.adPrtTenHankei))
        << "colour " << i;
  }
  ASSERT_EQ(a.extraLineTypeTable.size(), b.extraLineTypeTable.size());
  for (std::size_t i = 0; i < a.extraLineTypeTable.size(); ++i) {
    const auto &p = a.extraLineTypeTable[i], &q = b.extraLineTypeTable[i];
    // The pitches are the one member here compared by bytes; the names are compared as stored
    // strings, without Utf8.
    EXPECT_TRUE(p.alLType == q.alLType && p.anTokushuSenUintDot == q.anTokushuSenUintDot &&
                p.anTokushuSenPich == q.anTokushuSenPich && p.anPrtTokushuSenPich == q.anPrtTokushuSenPich &&
                p.astrUDLTypeName == q.astrUDLTypeName && p.anUDLTypeSegment == q.anUDLTypeSegment &&
                SameBytes(p.aadUDLTypePitch, q.aadUDLTypePitch))
        << "line type " << i;
  }
  ASSERT_EQ(a.textTypeTable.size(), b.textTypeTable.size());
  for (std::size_t i = 0; i < a.textTypeTable.size(); ++i) {
    const auto &p = a.textTypeTable[i], &q = b.textTypeTable[i];
    EXPECT_TRUE(SameBytes(p.adMojiX, q.adMojiX) && SameBytes(p.adMojiY, q.adMojiY) && SameBytes(p.adMojiD, q.adMojiD) &&
                p.anMojiCol == q.anMojiCol)
        << "text kind " << i;
  }
}

// The whole JWW document except the bound-image list and the work-folder settings.
inline void ExpectSameJww(const renvola::JwwDocument& a, const renvola::JwwDocument& b) {
  ExpectSameJwwHeader(a, b);
  // Runs even when the header check stopped early at a table size. Each document supplies both its
  // entities and, from its own header, the order count.
  ExpectSameEntities(a, a.fileHeader.n1, b, b.fileHeader.n1);
}

}  // namespace testing_support
