// A drawing with every entity kind, built from the byte layouts by the
// test-side builder, and the checks of what the reader should make of it.
// Used by the reader, writer, move and damaged-file tests.
//
// Fields of packed records are compared through a copy (+field): a reference
// to them, as the comparison macros take, could be misaligned.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "common/jww_builder.h"
#include "jww/jww_document.h"

namespace renvola::jww_test {

using testing_support::JwwAttr;
using testing_support::JwwFileBuilder;
using testing_support::JwwLineSpec;
using testing_support::JwwPointSpec;
using testing_support::JwwTextSpec;

inline JwwAttr attributes(std::uint8_t style, std::uint16_t color, std::uint16_t layer, std::uint16_t group,
                          std::uint16_t width = 0, std::uint32_t lGroup = 0, std::uint16_t flg = 0) {
  return JwwAttr{lGroup, style, color, width, layer, group, flg};
}

inline void ExpectAttr(const JwwEntityAttributes& a, const JwwAttr& s, int ver, const std::string& where) {
  EXPECT_EQ(+a.lGroup, s.lGroup) << where;
  EXPECT_EQ(+a.nPenStyle, s.nPenStyle) << where;
  EXPECT_EQ(+a.nPenColor, s.nPenColor) << where;
  EXPECT_EQ(+a.nPenWidth, ver >= 351 ? s.nPenWidth : 0) << where;  // no width before version 351
  EXPECT_EQ(+a.nLayer, s.nLayer) << where;
  EXPECT_EQ(+a.nGLayer, s.nGLayer) << where;
  EXPECT_EQ(+a.sFlg, s.sFlg) << where;
}

inline void ExpectLine(const JwwLine& l, const JwwLineSpec& s, int ver, const std::string& where) {
  ExpectAttr(l.att, s.att, ver, where);
  EXPECT_EQ(+l.start_x, s.x1) << where;
  EXPECT_EQ(+l.start_y, s.y1) << where;
  EXPECT_EQ(+l.end_x, s.x2) << where;
  EXPECT_EQ(+l.end_y, s.y2) << where;
}

// plainScale: the dBairitsu a point without code reads with.
inline void ExpectPoint(const JwwPoint& p, const JwwPointSpec& s, int ver, double plainScale,
                        const std::string& where) {
  ExpectAttr(p.att, s.att, ver, where);
  EXPECT_EQ(+p.start_x, s.x) << where;
  EXPECT_EQ(+p.start_y, s.y) << where;
  EXPECT_EQ(+p.bKariten, s.bKariten) << where;
  const bool coded = s.att.nPenStyle == 100;
  EXPECT_EQ(+p.nCode, coded ? s.nCode : 0u) << where;
  EXPECT_EQ(+p.radKaitenKaku, coded ? s.rot : 0.0) << where;
  EXPECT_EQ(+p.dBairitsu, coded ? s.scale : plainScale) << where;
}

inline void ExpectText(const JwwText& m, const JwwTextSpec& s, int ver, const std::string& where) {
  ExpectAttr(m.att, s.att, ver, where);
  EXPECT_EQ(+m.start_x, s.x1) << where;
  EXPECT_EQ(+m.start_y, s.y1) << where;
  EXPECT_EQ(+m.end_x, s.x2) << where;
  EXPECT_EQ(+m.end_y, s.y2) << where;
  EXPECT_EQ(+m.nMojiShu, s.nMojiShu) << where;
  EXPECT_EQ(+m.dSizeX, s.sizeX) << where;
  EXPECT_EQ(+m.dSizeY, s.sizeY) << where;
  EXPECT_EQ(+m.dKankaku, s.spacing) << where;
  EXPECT_EQ(+m.degKakudo, s.angle) << where;
  EXPECT_EQ(m.strFontName, s.font) << where;
  EXPECT_EQ(m.str, s.text) << where;
}

// The parts of the drawing with every kind.
struct EveryKindSpec {
  JwwLineSpec line{attributes(2, 3, 1, 2, 5, 0x01020304, 7), 1, 2, 3, 4};
  JwwAttr arcAtt = attributes(3, 4, 3, 2, 6);
  JwwPointSpec plainPoint{attributes(1, 2, 0, 5), 5, 6, 0, 0, 0, 0};
  JwwPointSpec codedPoint{attributes(100, 5, 4, 5, 8), 7, 8, 1, 7, 0.5, 2.0};
  JwwTextSpec text{attributes(1, 6, 2, 2, 9), 10, 20, 30, 20, 3, 2.5, 3.5, 0.5, 30, u"ＭＳ 明朝", u"図面 text"};
  // A dimension without SXF extras and one with them.
  JwwAttr dimAtt = attributes(1, 1, 6, 7, 1);
  JwwLineSpec dimSen{attributes(1, 1, 6, 7, 2), 0, 0, 100, 0};
  JwwTextSpec dimMoji{attributes(1, 1, 6, 8, 3), 40, 2, 60, 2, 0, 2.5, 2.5, 0, 0, u"ＭＳ ゴシック", u"100"};
  JwwAttr sxfAtt = attributes(1, 2, 9, 7);
  JwwLineSpec sxfSen{attributes(1, 2, 9, 7), 0, 10, 50, 10};
  JwwTextSpec sxfMoji{attributes(1, 2, 9, 7), 20, 12, 30, 12, 0, 2, 2, 0, 0, u"ＭＳ ゴシック", u"50"};
  JwwLineSpec ho1{attributes(1, 2, 9, 7), 0, 0, 0, 10}, ho2{attributes(1, 2, 10, 7), 50, 0, 50, 10};
  JwwPointSpec te1{attributes(100, 2, 9, 7), 0, 10, 0, 3, 0.25, 1.5}, te2{attributes(1, 2, 9, 7), 50, 10, 0};
  JwwPointSpec kt1{attributes(1, 2, 11, 7), 0, 0, 0}, kt2{attributes(1, 2, 9, 8), 50, 0, 0};
  JwwAttr solidAtt = attributes(1, 1, 0, 9);
  JwwAttr ownColourSolidAtt = attributes(1, 10, 0, 9);
  std::vector<double> corners{0, 0, 10, 0, 10, 10, 0, 10};
  JwwAttr insertAtt = attributes(1, 1, 0, 3);
  JwwAttr strayInsertAtt = attributes(1, 1, 1, 3);
  // Definitions: A (number 10, extended time stamp) holds a line, a point, a
  // text and an insert of B (number 20); B holds an arc, a solid and a
  // dimension; C (number 30) is placed nowhere.
  JwwAttr defAtt = attributes(1, 1, 2, 4);
  JwwLineSpec defLine{attributes(1, 1, 5, 4), -1, -2, -3, -4};
  JwwPointSpec defPoint{attributes(1, 1, 5, 4), 1, 1, 0};
  JwwTextSpec defText{attributes(1, 1, 5, 6), 0, 0, 5, 0, 1, 3, 3, 0, 0, u"ＭＳ 明朝", u"部品"};
};

struct EveryKindFile {
  EveryKindSpec kinds;
  JwwFileBuilder b;
  std::size_t headerEnd = 0;
  std::vector<std::size_t> entityEnds;                  // end of each drawing entity
  std::vector<std::size_t> defHeadEnds;                 // end of each definition's head
  std::vector<std::vector<std::size_t>> defEntityEnds;  // end of each definition's entities
  std::size_t imagesStart = 0;                          // version 700: the image count

  explicit EveryKindFile(int ver, bool utf16 = false) : b(ver, utf16) {
    const EveryKindSpec& s = kinds;
    b.header();
    headerEnd = b.raw().size();
    b.count(12);
    const auto mark = [this] { entityEnds.push_back(b.raw().size()); };
    b.line(s.line), mark();
    b.arc(s.arcAtt, 5, 5, 2, 0.1, 1.5, 0.2, 0.5, 0), mark();
    b.point(s.plainPoint), mark();
    b.point(s.codedPoint), mark();
    b.text(s.text), mark();
    b.dim(s.dimAtt, s.dimSen, s.dimMoji), mark();
    b.dim(s.sxfAtt, s.sxfSen, s.sxfMoji, 2, s.ho1, s.ho2, s.te1, s.te2, s.kt1, s.kt2), mark();
    b.solid(s.solidAtt, s.corners), mark();
    b.solid(s.ownColourSolidAtt, s.corners, 0x123456), mark();
    b.block(s.insertAtt, 100, 100, 2, 3, 0.25, 10), mark();
    b.block(s.strayInsertAtt, 0, 0, 1, 1, 0, 99), mark();  // no definition has 99
    b.line(JwwLineSpec{attributes(1, 1, 15, 15), 9, 9, 9, 9}), mark();

    b.count(3);
    defEntityEnds.resize(3);
    const auto markDef = [this](int d) { defEntityEnds[d].push_back(b.raw().size()); };
    b.def(s.defAtt, 10, 1, 0x80000005u, u"部品A", 4), defHeadEnds.push_back(b.raw().size());
    b.line(s.defLine), markDef(0);
    b.point(s.defPoint), markDef(0);
    b.text(s.defText), markDef(0);
    b.block(attributes(1, 1, 5, 4), 5, 0, 1, 1, 0, 20), markDef(0);
    b.def(attributes(1, 1, 3, 4), 20, 0, 12345, u"B", 3), defHeadEnds.push_back(b.raw().size());
    b.arc(attributes(2, 2, 3, 4), 0, 0, 1, 0, 6.28, 0, 1, 1), markDef(1);
    b.solid(attributes(1, 10, 3, 4), s.corners, 0xFF00FF), markDef(1);
    b.dim(s.dimAtt, s.dimSen, s.dimMoji), markDef(1);
    b.def(attributes(1, 1, 0, 0), 30, 0, 7, u"C", 1), defHeadEnds.push_back(b.raw().size());
    b.line(JwwLineSpec{attributes(1, 1, 0, 0), 0, 0, 1, 1}), markDef(2);
    imagesStart = b.raw().size();
    if (ver >= 700) b.raw().u32(0);
  }

  const Bytes& bytes() const { return b.bytes(); }
};

}  // namespace renvola::jww_test
