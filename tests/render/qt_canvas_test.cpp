/*
 * Checks the Qt drawing backend at pixel level by drawing on small in-memory images and comparing
 * them with a reference image, with single pixel colours, or with the set of coordinates that are
 * no longer white. A canvas draws straight into the image it was built on, so a test sets pen,
 * brush, mode or font first, draws, and then reads that image back. Two of the thin-line cases
 * skip the canvas and call the line routine on raw 32-bit buffers. The text cases need a GUI
 * application to exist before fonts are touched.
 */
#include "render/qt/qt_canvas.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QTemporaryDir>
#include <cmath>
#include <random>

#include "render/qt/thin_line.h"
#include "render/qt_test_support.h"

namespace renvola {
namespace {

using renvola_test::InkedPixels;
using renvola_test::PixelSet;
using renvola_test::WhiteImage;

// A WinColor keeps red in its low byte, the reverse of Qt's QRgb, so this value equals QColor(255,
// 0, 0).
constexpr WinColor kRed = 0x0000FF;

// Each call starts from a fresh white image, so the result holds this one line's pixels and
// nothing from an earlier call.
PixelSet ThinLinePixels(int x1, int y1, int x2, int y2, int size = 64) {
  QImage img = WhiteImage(size, size);
  QtCanvas c(img);
  c.SetPen({0, 1, PenStyle::Solid});
  c.MoveTo(x1, y1);
  c.LineTo(x2, y2);
  return InkedPixels(img);
}

// Random lines are checked against the half-open rule: the start pixel is drawn, the end pixel is
// not. That lets joined segments share a corner without drawing it twice, which matters in XOR
// mode.
TEST(ThinLine, FirstPointInLastPointOutAnyDirection) {
  std::mt19937 rng(7);
  // The range keeps both ends inside the 64-pixel image; a clipped line would break the exact
  // pixel count below.
  std::uniform_int_distribution<int> coord(2, 61);
  for (int i = 0; i < 300; ++i) {
    const int x1 = coord(rng), y1 = coord(rng), x2 = coord(rng), y2 = coord(rng);
    // A zero-length line has no first pixel and would make the slope formula divide by zero.
    if (x1 == x2 && y1 == y2) continue;
    PixelSet forward = ThinLinePixels(x1, y1, x2, y2);
    PixelSet backward = ThinLinePixels(x2, y2, x1, y1);
    SCOPED_TRACE(::testing::Message() << x1 << "," << y1 << " -> " << x2 << "," << y2);
    EXPECT_TRUE(forward.count({x1, y1}));
    EXPECT_FALSE(forward.count({x2, y2}));
    // One pixel per step along the longer axis: (2,2) to (10,5) gives max(8, 3) = 8 pixels.
    EXPECT_EQ(forward.size(), static_cast<std::size_t>(std::max(std::abs(x2 - x1), std::abs(y2 - y1))));
    // Whichever way it runs, the line covers the same pixels.
    forward.insert({x2, y2});
    // Forward lacks its end and backward lacks the other one, so each set gets its missing pixel
    // before they are compared.
    backward.insert({x1, y1});
    EXPECT_EQ(forward, backward);
    // Every pixel lies within half a pixel of the true line across its long axis.
    const bool xMajor = std::abs(x2 - x1) >= std::abs(y2 - y1);
    for (auto [x, y] : forward) {
      // The offset is measured across the long axis. For (2,2) to (6,4) the true y at x = 3 is
      // 2.5, so row 2 and row 3 both pass with an offset of exactly 0.5.
      const double off = xMajor ? y - (y1 + double(y2 - y1) * (x - x1) / (x2 - x1))
                                : x - (x1 + double(x2 - x1) * (y - y1) / (y2 - y1));
      EXPECT_LE(std::fabs(off), 0.5);
    }
  }
}

TEST(ThinLine, ShortLines) {
  EXPECT_EQ(ThinLinePixels(5, 5, 6, 5), (PixelSet{{5, 5}}));
  // With the end left out, a line whose ends coincide has nothing to draw.
  EXPECT_EQ(ThinLinePixels(5, 5, 5, 5), PixelSet{});
  EXPECT_EQ(ThinLinePixels(5, 5, 8, 8), (PixelSet{{5, 5}, {6, 6}, {7, 7}}));
}

TEST(ThinLine, CutAtTheBufferEdgeKeepsTheSamePixels) {
  // A line reaching far beyond a small buffer must give the pixels a large
  // buffer shows in that area.
  std::mt19937 rng(11);
  // Shifted by 300, these coordinates span 0 to 640, so the large buffer holds the whole line
  // except for pixels at coordinate 640, far from the compared area.
  std::uniform_int_distribution<int> coord(-300, 340);
  std::vector<std::uint32_t> small(20 * 20), big(640 * 640);
  for (int i = 0; i < 200; ++i) {
    const int x1 = coord(rng), y1 = coord(rng), x2 = coord(rng), y2 = coord(rng);
    std::fill(small.begin(), small.end(), 0);
    std::fill(big.begin(), big.end(), 0);
    DrawThinLine({small.data(), 20, 20, 20}, x1, y1, x2, y2, 0xFFFFFF, false);
    DrawThinLine({big.data(), 640, 640, 640}, x1 + 300, y1 + 300, x2 + 300, y2 + 300, 0xFFFFFF, false);
    // Small pixel (x, y) matches large pixel (x + 300, y + 300): (3, 2) is index 43 in the small
    // buffer and 302 * 640 + 303 = 193583 in the large one.
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 20; ++x)
        ASSERT_EQ(small[y * 20 + x], big[(y + 300) * 640 + x + 300])
            << x1 << "," << y1 << " -> " << x2 << "," << y2 << " at " << x << "," << y;
  }
}

// Both spans are 4,000,000,000, more than a signed 32-bit int can hold, so the differences need
// wider arithmetic, and the line must be cut to the buffer rather than walked from its start.
TEST(ThinLine, HugeCoordinatesCostNothing) {
  std::vector<std::uint32_t> px(10 * 10, 0);
  DrawThinLine({px.data(), 10, 10, 10}, -2000000000, -1999999995, 2000000000, 2000000005, 0xFFFFFF, false);
  int set = 0;
  for (std::uint32_t v : px) set += v != 0;
  EXPECT_EQ(set, 5);  // y = x + 5 crosses the buffer at x = 0..4
}

// Right and bottom edges are exclusive for both calls: (2,3)-(10,8) covers columns 2 to 9 and rows
// 3 to 7.
TEST(QtCanvas, RectangleAndFillConventions) {
  QImage img = WhiteImage(20, 20), want = WhiteImage(20, 20);
  {
    QtCanvas c(img);
    c.SetPen({0, 1, PenStyle::Solid});
    c.SetBrush({kRed, BrushStyle::Solid});
    c.Rectangle(2, 3, 10, 8);
  }
  {
    // The inner scope ends the painter before the images are compared.
    QPainter p(&want);
    p.fillRect(QRect(3, 4, 6, 3), QColor(255, 0, 0));
    p.setPen(QPen(Qt::black, 0));
    // QPainter's drawRect covers one pixel more than the given width and height, so a width of 7
    // reaches columns 2 to 9.
    p.drawRect(QRect(2, 3, 10 - 2 - 1, 8 - 3 - 1));
  }
  EXPECT_EQ(img, want);

  QImage filled = WhiteImage(20, 20);
  QtCanvas c(filled);
  c.SetBrush({kRed, BrushStyle::Solid});
  c.FillRect(2, 3, 10, 8);
  PixelSet s = InkedPixels(filled);
  EXPECT_EQ(s.size(), 8u * 5u);
  EXPECT_TRUE(s.count({2, 3}));
  EXPECT_TRUE(s.count({9, 7}));
  EXPECT_FALSE(s.count({10, 7}));
  // A hollow brush makes FillRect draw nothing, so the count stays at the 40 pixels of the first
  // fill.
  c.SetBrushStyle(BrushStyle::Hollow);
  c.FillRect(12, 12, 18, 18);
  EXPECT_EQ(InkedPixels(filled).size(), 40u);
}

TEST(QtCanvas, XorTwiceRestores) {
  QImage img(40, 40, QImage::Format_RGB32);
  // The varied background checks that XOR restores many different colour values, not just white.
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) img.setPixel(x, y, qRgb(x * 6, y * 6, (x * y) % 256));
  // A deep copy, so that drawing on img cannot reach the reference.
  const QImage before = img.copy();
  QtCanvas c(img);
  c.SetMode(RasterMode::Xor);
  c.SetBrushStyle(BrushStyle::Hollow);
  // Shapes overlap and the polyline closes on its first point, so one pass may flip a pixel
  // several times. Two identical passes flip it an even number of times, which restores it.
  auto drawAll = [&] {
    c.SetPen({0x00FFFF00, 1, PenStyle::Solid});
    c.MoveTo(1, 1);
    c.LineTo(38, 25);
    const CanvasPoint pts[] = {{3, 30}, {20, 5}, {35, 35}, {3, 30}};
    c.Polyline(pts);
    c.Rectangle(5, 5, 30, 20);
    c.SetPen({0x00FFFF00, 3, PenStyle::Solid});
    c.Rectangle(8, 8, 33, 33);
    c.Polyline(pts);
  };
  drawAll();
  // Guards against passing merely because nothing was drawn.
  EXPECT_NE(img, before);
  drawAll();
  EXPECT_EQ(img, before);
}

// A 3-pixel pen reaches 1.5 pixels either side of y = 10, giving rows 9 to 11. Unlike the thin
// line, it also covers its end point.
TEST(QtCanvas, WidePenIsCentredWithRoundEnds) {
  QImage img = WhiteImage(30, 30);
  QtCanvas c(img);
  c.SetPen({0, 3, PenStyle::Solid});
  c.MoveTo(10, 10);
  c.LineTo(20, 10);
  const PixelSet s = InkedPixels(img);
  for (int y : {9, 10, 11}) EXPECT_TRUE(s.count({15, y})) << y;
  EXPECT_FALSE(s.count({15, 8}));
  EXPECT_FALSE(s.count({15, 12}));
  EXPECT_TRUE(s.count({9, 10}));   // round end beyond the start
  EXPECT_TRUE(s.count({21, 10}));  // and beyond the end
  EXPECT_FALSE(s.count({8, 10}));
}

TEST(QtCanvas, PolygonFillAlternateRuleWithoutOutline) {
  QImage img = WhiteImage(40, 40);
  QtCanvas c(img);
  // The wide black pen is set on purpose: if the fill drew an outline, black pixels would show up
  // in the colour check below.
  c.SetPen({0, 5, PenStyle::Solid});
  // A five-pointed star: its centre is covered twice and stays empty.
  std::vector<CanvasPointF> star;
  for (int k = 0; k < 5; ++k) {
    // Steps of 144° join every second corner of a pentagon, which makes the star cross itself.
    // Corner 0 lies at -90°, that is at (20, 2), the top.
    const double a = -M_PI / 2 + k * 4 * M_PI / 5;
    star.push_back({static_cast<float>(20 + 18 * std::cos(a)), static_cast<float>(20 + 18 * std::sin(a))});
  }
  // This colour is ARGB with blue in the low byte, not the WinColor order used by pens and
  // brushes.
  c.FillPolygon(star, 0xFF0000FF);
  EXPECT_EQ(img.pixel(20, 20), qRgb(255, 255, 255));
  EXPECT_EQ(img.pixel(20, 6), qRgb(0, 0, 255));  // inside the top point
  const PixelSet s = InkedPixels(img);
  for (auto [x, y] : s) EXPECT_EQ(img.pixel(x, y), qRgb(0, 0, 255));  // no outline in the pen colour

  c.FillPolygon(std::vector<CanvasPointF>{{0, 0}, {NAN, 5}, {5, 5}}, 0xFF000000);  // ignored
}

TEST(QtCanvas, JapaneseFaceNamesUseIpaFonts) {
  renvola_test::EnsureGuiApp();
  // The substitutions must be in place before a font is resolved. QFontInfo reports the family
  // actually matched, not the one asked for, so the IPA fonts have to be installed for this test.
  QtCanvas::InstallFaceSubstitutions();
  EXPECT_EQ(QFontInfo(QFont(QString::fromUtf8("ＭＳ ゴシック"))).family(), "IPAGothic");
  EXPECT_EQ(QFontInfo(QFont("MS Gothic")).family(), "IPAGothic");
  EXPECT_EQ(QFontInfo(QFont(QString::fromUtf8("ＭＳ 明朝"))).family(), "IPAMincho");
  EXPECT_EQ(QFontInfo(QFont("MS Mincho")).family(), "IPAMincho");
}

// Bounding box of the inked pixels.
QRect InkBox(const QImage& img) {
  // A default QRect is empty and adds nothing to a union, so an image without ink gives an empty
  // box.
  QRect box;
  for (auto [x, y] : InkedPixels(img)) box |= QRect(x, y, 1, 1);
  return box;
}

TEST(QtCanvas, TextSitsBelowAndRightOfItsCornerAndTurns) {
  renvola_test::EnsureGuiApp();
  LogicalFont f;
  f.height = 40;
  f.faceName = u"ＭＳ ゴシック";
  // The font is captured by reference, so later changes to f apply to the next call.
  auto draw = [&](int x, int y, const std::u16string& text) {
    QImage img = WhiteImage(120, 120);
    QtCanvas c(img);
    c.SetFont(f);
    c.TextOut(x, y, text, 0);
    return InkBox(img);
  };
  QRect box = draw(60, 60, u"田");
  ASSERT_FALSE(box.isEmpty());
  EXPECT_GE(box.left(), 60);
  EXPECT_GE(box.top(), 60);
  // The 40-pixel cell starts at 60, so the ink must end by 100.
  EXPECT_LE(box.right(), 100);
  EXPECT_LE(box.bottom(), 100);
  EXPECT_GT(box.width(), 25);  // a full-width character fills most of its 1-em cell

  // Escapement 90°: the text line runs upwards, the cell lies above and right of the corner.
  f.escapement = 900;
  // The font's escapement counts tenths of a degree, hence 900 for a quarter turn.
  box = draw(60, 60, u"田");
  ASSERT_FALSE(box.isEmpty());
  EXPECT_GE(box.left(), 60);
  EXPECT_LE(box.bottom(), 60);
  EXPECT_GT(box.height(), 25);

  // Half-width characters of a 40-pixel font advance 20 pixels; a logical
  // width of 10 squeezes them to half.
  f.escapement = 0;
  box = draw(10, 10, u"HHHH");
  // Four characters of 20 pixels fill 10 to 90, so the last one must show ink beyond 80.
  EXPECT_GT(box.right(), 10 + 70);
  f.width = 10;
  box = draw(10, 10, u"HHHH");
  // Four characters of 10 pixels end at 50, and the last one starts at 40.
  EXPECT_LE(box.right(), 10 + 40);
  EXPECT_GT(box.right(), 10 + 30);
}

TEST(QtCanvas, PictureSourcePartAndRotation) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QImage pic(4, 2, QImage::Format_RGB32);
  pic.fill(Qt::blue);
  pic.setPixel(2, 0, qRgb(255, 0, 0));
  pic.setPixel(3, 0, qRgb(255, 0, 0));
  pic.setPixel(2, 1, qRgb(255, 0, 0));
  pic.setPixel(3, 1, qRgb(255, 0, 0));  // right half red
  // PNG is lossless, so the exact colour comparisons still hold after saving and loading.
  const QString path = dir.filePath("p.png");
  ASSERT_TRUE(pic.save(path));

  QImage img = WhiteImage(40, 40), turnedImg = WhiteImage(40, 40);
  QtCanvas c(img), r(turnedImg);
  auto loaded = c.LoadPicture(path.toStdU16String());
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->Width(), 4);
  EXPECT_EQ(loaded->Height(), 2);
  // The source part is left, top, width, height: columns 2 and 3 are the red half, stretched to
  // columns 10 to 19. Pixels 9 and 20 on that row must stay white.
  c.DrawPicture(*loaded, {10, 10, 10, 10}, {2, 0, 2, 2}, 0, {0, 0});
  EXPECT_EQ(img.pixel(15, 15), qRgb(255, 0, 0));
  EXPECT_EQ(img.pixel(9, 15), qRgb(255, 255, 255));
  EXPECT_EQ(img.pixel(20, 15), qRgb(255, 255, 255));

  // The whole picture turned by 90° (clockwise on screen) about its top-left corner.
  r.DrawPicture(*loaded, {20, 10, 16, 8}, {0, 0, 4, 2}, 90, {20, 10});
  // The turn maps an offset (dx, dy) from the pivot to (-dy, dx), so the 16 by 8 box at (20, 10)
  // lands on x 12 to 20 and y 10 to 26, with the halves meeting at y = 18.
  EXPECT_EQ(turnedImg.pixel(16, 12), qRgb(0, 0, 255));  // left half now at the top
  EXPECT_EQ(turnedImg.pixel(16, 22), qRgb(255, 0, 0));  // right half below it
  // This point lay inside the box before the turn and must now be empty.
  EXPECT_EQ(turnedImg.pixel(22, 12), qRgb(255, 255, 255));

  EXPECT_FALSE(c.LoadPicture(dir.filePath("missing.png").toStdU16String()));
  // A file that exists but holds no image must also give a null picture; closing it first makes
  // sure the text has reached the disk.
  QFile text(dir.filePath("not.png"));
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  text.write("no picture");
  text.close();
  EXPECT_FALSE(c.LoadPicture(dir.filePath("not.png").toStdU16String()));
}

}  // namespace
}  // namespace renvola
