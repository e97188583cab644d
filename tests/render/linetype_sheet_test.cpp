// Draws the sheet of every line type in every standard pen colour and width,
// in detailed display mode on both backgrounds, for a person to look at. The
// picture is written to $RENVOLA_SHEET_PNG, or to render-linetypes.png in the
// working folder; docs/render-linetypes.png is a copy.
#include <gtest/gtest.h>

#include <QPainter>
#include <cstdlib>
#include <string>

#include "render/color.h"
#include "render/qt/qt_canvas.h"
#include "render/qt_test_support.h"
#include "render/surface.h"
#include "render/view_values.h"

namespace renvola {
namespace {

// Eight pixels per mm keep the sizes below whole: a row of 1.75 mm is 14 pixels and a line of 24
// mm is 192.
constexpr double kScale = 8;     // pixels per mm
constexpr int kLabelWidth = 48;  // pixels
constexpr double kCellMm = 26;   // column width
constexpr double kLineMm = 24;   // line length
constexpr double kRowMm = 1.75;  // row height
constexpr int kHeaderRows = 2;
// The order fixes the rows: the type at index i lies in row kHeaderRows + i. The test below gives
// its rows as plain offsets, 9 for type 11 (there is no type 10) and 17 for type 19, so a number
// inserted before them moves both.
constexpr int kTypes[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  11, 12, 13, 14, 15, 16, 17, 18,
                          19, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46,
                          47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62};
constexpr int kTypeCount = sizeof(kTypes) / sizeof(kTypes[0]);
constexpr int kPaletteRows = 3;  // pens 101..127 in the nine columns
constexpr int kRows = kHeaderRows + kTypeCount + 1 + kPaletteRows;
// 48 + 9 × 26 × 8 makes 1920 pixels, and 56 rows of 14 pixels make a height of 784, so the casts
// cut nothing off.
constexpr int kPanelWidth = kLabelWidth + static_cast<int>(9 * kCellMm * kScale);
constexpr int kPanelHeight = static_cast<int>(kRows * kRowMm * kScale);

// World y grows upwards from the panel's bottom while rows count down from its top, hence the
// subtraction. Row 0 has its middle at 98 - 0.875 = 97.125 mm, which is pixel 7 from the top.
double RowY(int row) { return kPanelHeight / kScale - (row + 0.5) * kRowMm; }
double CellX(int column) { return kLabelWidth / kScale + column * kCellMm + 1; }

void Label(QtCanvas& c, double xMm, int row, const std::string& text, WinColor color) {
  double px, py;
  px = xMm * kScale;
  // Starting 6 pixels above the row's middle keeps the 11 pixel font inside its 14 pixel row.
  py = kPanelHeight - RowY(row) * kScale - 6;
  c.TextOut(static_cast<int>(px), static_cast<int>(py), std::u16string(text.begin(), text.end()), color);
}

QImage DrawPanel(int background) {
  QImage image(kPanelWidth, kPanelHeight, QImage::Format_RGB32);
  DisplayAttributes att;
  att.SetBackgroundNumber(background);
  att.ResetPenColors();
  att.SetDetailedMode(true);
  ResetViewValues();
  View.ViewScale = kScale;
  View.ViewWidth = kPanelWidth;
  View.ViewHeight = kPanelHeight;
  View.ViewMaxX = kPanelWidth / kScale;
  View.ViewMaxY = kPanelHeight / kScale;
  {
    QtCanvas canvas(image);
    DrawingSurface g(canvas, att);
    g.Begin();
    // A new QImage holds undefined pixels, and GapPixels compares with the exact background
    // colour, so the whole panel is cleared before anything is drawn.
    g.ClearTo(ARGBToColorRef(att.BackgroundColor()));
    LogicalFont font;
    font.height = 11;
    font.faceName = u"ＭＳ ゴシック";
    canvas.SetFont(font);
    const WinColor ink = ARGBToColorRef(att.foreColor);
    Label(canvas, 0.5, 0, background ? "black" : "white", ink);
    for (int pen = 1; pen <= 9; ++pen) {
      char text[40];
      std::snprintf(text, sizeof text, "pen %d  %.2f mm", pen, att.PenWidth(pen));
      Label(canvas, CellX(pen - 1), 0, text, ink);
    }
    for (int r = 0; r < kTypeCount; ++r) {
      const int typ = kTypes[r], row = kHeaderRows + r;
      Label(canvas, 0.5, row, "type " + std::to_string(typ), ink);
      for (int pen = 1; pen <= 9; ++pen) {
        const double x = CellX(pen - 1), y = RowY(row);
        // Without this a line could go on with the pattern where the line before it stopped; the
        // 16 gap pixels expected of type 19 need a dash that begins at the cell's left end.
        g.RestartDashing();
        g.SetEntityPen(0, pen, typ, att.PenWidth(pen));
        g.DrawDashedLine(0, typ, x, y, x + kLineMm, y);
      }
    }
    const int paletteRow = kHeaderRows + kTypeCount + 1;
    Label(canvas, 0.5, paletteRow - 1, "pens 101..127", ink);
    for (int i = 0; i < 27; ++i) {
      // Nine pens to a row: pen 115 has i = 14 and so stands in the second palette row, sixth
      // column.
      const int pen = 101 + i, row = paletteRow + i / 9;
      const double x = CellX(i % 9), y = RowY(row);
      Label(canvas, 0.5, row, std::to_string(101 + (i / 9) * 9) + "..", ink);
      g.SetEntityPen(0, pen, 1, 0.5);
      g.DrawWorldLine(x, y, x + kLineMm * 0.6, y);
      Label(canvas, x + kLineMm * 0.65, row, std::to_string(pen), ink);
    }
  }
  return image;
}

// Pixels of the background colour along the middle of a line's row.
int GapPixels(const QImage& panel, int row, int column, QRgb background) {
  const int y = static_cast<int>(kPanelHeight - RowY(row) * kScale);
  const int x0 = static_cast<int>(CellX(column) * kScale), x1 = x0 + static_cast<int>(kLineMm * kScale);
  int gaps = 0;
  // Only an exact match counts as a gap, so a pixel blended at the edge of a dash counts as ink.
  // The range holds the line's 192 pixels without its end point.
  for (int x = x0; x < x1; ++x) gaps += panel.pixel(x, y) == background;
  return gaps;
}

TEST(LineTypeSheet, BothBackgroundsDetailed) {
  renvola_test::EnsureGuiApp();
  const QImage white = DrawPanel(0), black = DrawPanel(1);
  const QRgb w = qRgb(255, 255, 255), k = qRgb(0, 0, 0);
  const int type1 = kHeaderRows, type2 = kHeaderRows + 1, type11 = kHeaderRows + 9, type19 = kHeaderRows + 17;
  for (int column = 0; column < 9; ++column) {
    EXPECT_EQ(GapPixels(white, type1, column, w), 0) << column;
    EXPECT_GT(GapPixels(white, type2, column, w), 40) << column;
    EXPECT_GT(GapPixels(black, type2, column, k), 40) << column;
    EXPECT_GT(GapPixels(white, type11, column, w), 20) << column;  // the wave leaves the axis
  }
  // 24 mm are 192 pixels and the dash covers 22 × 8 = 176 of them.
  EXPECT_EQ(GapPixels(white, type19, 1, w), 16);  // a 22 mm dash, then 2 mm of its 3 mm gap
  // Pen 2 is black on white and white on black.
  const int y = static_cast<int>(kPanelHeight - RowY(type1) * kScale);
  const int x = static_cast<int>(CellX(1) * kScale) + 20;
  EXPECT_EQ(white.pixel(x, y), k);
  EXPECT_EQ(black.pixel(x, y), w);

  QImage sheet(kPanelWidth, 2 * kPanelHeight, QImage::Format_RGB32);
  {
    // The block ends the painter before the sheet is saved.
    QPainter p(&sheet);
    p.drawImage(0, 0, white);
    p.drawImage(0, kPanelHeight, black);
  }
  const char* target = std::getenv("RENVOLA_SHEET_PNG");
  EXPECT_TRUE(sheet.save(target ? target : "render-linetypes.png", "PNG"));
}

}  // namespace
}  // namespace renvola
