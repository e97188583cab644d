// Texts on the Qt canvas: the Windows faces become IPA fonts, and a character
// fills its cell, a full-width one the whole width and a half-width one half.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <numbers>

#include "render/qt/qt_canvas.h"
#include "render/qt/qt_text_fonts.h"
#include "render/qt_test_support.h"
#include "render/surface.h"
#include "render/view_values.h"

namespace renvola {
namespace {

using renvola_test::InkedPixels;

struct FaceCase {
  const char* name;
  std::u16string face;
  const char* family;
};

class IpaFaceTest : public ::testing::TestWithParam<FaceCase> {};

TEST_P(IpaFaceTest, FontHasJapaneseGlyphs) {
  const FaceCase& c = GetParam();
  renvola_test::EnsureGuiApp();
  EXPECT_EQ(IpaFamilyFor(c.face), c.family);
  LogicalFont lf;
  lf.height = 20;
  lf.faceName = c.face;
  EXPECT_EQ(QFontInfo(TextFontFor(lf).font).family(), c.family);  // installed, not a substitute
}

INSTANTIATE_TEST_SUITE_P(
    Faces, IpaFaceTest,
    ::testing::Values(
        FaceCase{"Gothic", u"ＭＳ ゴシック", "IPAGothic"}, FaceCase{"GothicAscii", u"MS Gothic", "IPAGothic"},
        FaceCase{"Mincho", u"ＭＳ 明朝", "IPAMincho"}, FaceCase{"MinchoAscii", u"MS Mincho", "IPAMincho"},
        FaceCase{"PGothic", u"ＭＳ Ｐゴシック", "IPAPGothic"}, FaceCase{"PGothicAscii", u"MS PGothic", "IPAPGothic"},
        FaceCase{"UiGothic", u"MS UI Gothic", "IPAPGothic"}, FaceCase{"PMincho", u"ＭＳ Ｐ明朝", "IPAPMincho"},
        FaceCase{"PMinchoAscii", u"MS PMincho", "IPAPMincho"}, FaceCase{"LetterCaseIgnored", u"ms mincho", "IPAMincho"},
        FaceCase{"OtherFaceFallsBack", u"Arial", "IPAGothic"}, FaceCase{"EmptyFace", u"", "IPAGothic"}),
    [](const auto& info) { return std::string(info.param.name); });

// Ink of one character drawn by DrawTextCell with its cell's top-left corner at
// pixel (100, 100), at one pixel per millimetre.
QRect InkOfCell(const std::u16string& c, int h, int w, const std::u16string& face, double angle = 0) {
  renvola_test::EnsureGuiApp();
  QImage img = renvola_test::WhiteImage(400, 400);
  {
    QtCanvas canvas(img);
    DisplayAttributes att;
    DrawingSurface g(canvas, att);
    ResetViewValues();
    View.ViewScale = 1;
    View.ViewWidth = View.ViewHeight = 400;
    View.ViewMaxX = View.ViewMaxY = 400;
    g.Begin();
    LogicalFont lf;
    lf.faceName = face;
    canvas.SetFont(lf);
    g.DrawTextCell(100, 300, h, w, angle, 6, c);
  }
  QRect box;
  for (auto [x, y] : InkedPixels(img)) box |= QRect(x, y, 1, 1);
  return box;
}

struct CellCase {
  const char* name;
  int h, w;
};

class CellFillTest : public ::testing::TestWithParam<CellCase> {};

// Box-drawing characters reach the edges of their cell.
TEST_P(CellFillTest, CharacterFillsItsCell) {
  const CellCase& c = GetParam();
  for (const std::u16string face : {u"ＭＳ ゴシック", u"ＭＳ 明朝"}) {
    const QRect full = InkOfCell(u"─", c.h, c.w, face);
    EXPECT_NEAR(full.left(), 100, 1);
    EXPECT_NEAR(full.right() + 1, 100 + c.w, 1);
    const QRect half = InkOfCell(u"_", c.h, c.w, face);
    EXPECT_NEAR(half.left(), 100, 1);
    EXPECT_NEAR(half.right() + 1, 100 + c.w / 2.0, 1);
    const QRect column = InkOfCell(u"│", c.h, c.w, face);
    EXPECT_NEAR(column.top(), 100, 1);
    EXPECT_NEAR(column.bottom() + 1, 100 + c.h, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Cells, CellFillTest,
                         ::testing::Values(CellCase{"Square", 40, 40}, CellCase{"OddSquare", 33, 33},
                                           CellCase{"Wide", 30, 70}, CellCase{"Narrow", 60, 24},
                                           CellCase{"Small", 12, 12}, CellCase{"Large", 160, 150}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(QtText, TurnedCellRunsUpwards) {
  // A quarter turn: the baseline runs up the page from the cell's corner.
  const QRect box = InkOfCell(u"─", 40, 60, u"ＭＳ ゴシック", std::numbers::pi / 2);
  EXPECT_NEAR(box.bottom() + 1, 100, 1);
  EXPECT_NEAR(box.height(), 60, 1);
  EXPECT_GE(box.left(), 100);
  EXPECT_LE(box.width(), 6);
}

}  // namespace
}  // namespace renvola
