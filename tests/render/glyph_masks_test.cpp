// Characters copied from their masks against the same characters drawn by
// the painter where they stand: the very same pixels, for faces, sizes,
// widths, angles and styles, near and across the picture's edges.
#include "render/qt/glyph_masks.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <string>

#include "render/qt/painter_ops.h"
#include "render/qt/qt_canvas.h"
#include "render/qt_test_support.h"

namespace renvola {
namespace {

using renvola_test::WhiteImage;

struct GlyphRow {
  const char* name;
  const char16_t* face;
  int height, width, escapement, weight;
  bool italic;
  bool masked;  // kept as masks; Qt draws taller glyphs as anti-aliased outlines
};

constexpr WinColor kInk = 0x2040C0;

// Characters of every kind a drawing holds: half-width Latin, kana, kanji,
// the brackets and marks of vertical writing, one beyond the basic plane and
// one no IPA face has.
const std::u16string kCharacters[] = {u"A", u"g", u"1", u"あ", u"漢", u"（", u"，", u"ー", u"\U00020BB7", u"\u2603"};

// Places across the picture, some with the cell hanging over an edge.
const CanvasPoint kPlaces[] = {{30, 30}, {-4, 10}, {110, 70}, {57, -6}};

LogicalFont FontOf(const GlyphRow& r) {
  LogicalFont lf;
  lf.faceName = r.face;
  lf.height = r.height;
  lf.width = r.width;
  lf.escapement = r.escapement;
  lf.weight = r.weight;
  lf.italic = r.italic;
  return lf;
}

QImage DrawnBy(bool masks, const LogicalFont& lf) {
  QImage image = WhiteImage(120, 80);
  if (masks) {
    QtCanvas canvas(image);
    canvas.SetFont(lf);
    for (const std::u16string& c : kCharacters)
      for (const CanvasPoint& at : kPlaces) canvas.TextOut(at.x, at.y, c, kInk);
  } else {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    for (const std::u16string& c : kCharacters)
      for (const CanvasPoint& at : kPlaces) PaintText(p, at.x, at.y, c, lf, kInk, TextGlyphs::kLaidOut);
  }
  return image;
}

class GlyphMasks : public ::testing::TestWithParam<GlyphRow> {};

TEST_P(GlyphMasks, CopyTheCharactersTheyStandFor) {
  renvola_test::EnsureGuiApp();
  const LogicalFont lf = FontOf(GetParam());
  const QImage painted = DrawnBy(false, lf);
  // Twice: the masks made on the first round are found on the second.
  for (int round = 0; round < 2; ++round) EXPECT_EQ(DrawnBy(true, lf), painted) << "round " << round;
  EXPECT_EQ(GlyphMaskFor(lf, u"漢") != nullptr, GetParam().masked);
  EXPECT_EQ(GlyphMaskFor(lf, u"\U00020BB7") != nullptr, GetParam().masked);
}

INSTANTIATE_TEST_SUITE_P(
    Fonts, GlyphMasks,
    ::testing::Values(GlyphRow{"gothic_12", u"ＭＳ ゴシック", 12, 6, 0, 400, false, true},
                      GlyphRow{"gothic_3_tiny", u"ＭＳ ゴシック", 3, 1, 0, 400, false, true},
                      GlyphRow{"gothic_narrow_turned", u"ＭＳ ゴシック", 17, 4, 450, 400, false, true},
                      GlyphRow{"gothic_wide_upright_in_vertical", u"ＭＳ ゴシック", 20, 15, 2700, 400, false, true},
                      GlyphRow{"mincho_bold", u"ＭＳ 明朝", 25, 12, 0, 700, false, true},
                      GlyphRow{"mincho_italic_odd_angle", u"MS Mincho", 14, 7, 1234, 400, true, true},
                      GlyphRow{"proportional_turned_back", u"ＭＳ Ｐゴシック", 30, 14, 3150, 400, false, true},
                      GlyphRow{"unknown_face", u"Arial", 16, 8, 900, 700, true, true},
                      GlyphRow{"large", u"ＭＳ ゴシック", 64, 32, 100, 400, false, true},
                      GlyphRow{"outline_size", u"ＭＳ ゴシック", 70, 35, 100, 400, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// One font at angles a tenth of a degree apart, and the same angle written
// otherwise, one after another: each angle keeps masks of its own.
TEST(GlyphMasks, EveryAngleHasMasksOfItsOwn) {
  renvola_test::EnsureGuiApp();
  LogicalFont lf = FontOf({"angles", u"ＭＳ ゴシック", 15, 7, 0, 400, false, true});
  for (const int escapement : {0, 1, 450, 451, -450, 3150, 900, 899, -2700}) {
    lf.escapement = escapement;
    EXPECT_EQ(DrawnBy(true, lf), DrawnBy(false, lf)) << "escapement " << escapement;
  }
}

TEST(GlyphMasks, LinedFontsAndLongTextsAreLeftToThePainter) {
  renvola_test::EnsureGuiApp();
  LogicalFont lf;
  lf.faceName = u"ＭＳ ゴシック";
  lf.height = 12;
  lf.width = 6;
  EXPECT_NE(GlyphMaskFor(lf, u"A"), nullptr);
  EXPECT_EQ(GlyphMaskFor(lf, u"AB"), nullptr);
  lf.underline = true;
  EXPECT_EQ(GlyphMaskFor(lf, u"A"), nullptr);
  lf.underline = false;
  lf.height = 900;
  EXPECT_EQ(GlyphMaskFor(lf, u"A"), nullptr);
}

}  // namespace
}  // namespace renvola
