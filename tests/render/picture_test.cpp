/*
 * Tests pictures in drawings from the file name to the pixels: which extensions count, where a
 * file is looked for, how it is placed, trimmed and turned, and how texts that name a picture are
 * drawn. The placing tests use a canvas that hands out blank pictures and records each draw, so
 * sizes and decoding failures can be chosen freely; the last tests decode real files on the Qt
 * canvas. View and document values are globals: SetView resets both, so a test has to set the
 * current file name after it, never before.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QImage>
#include <QStandardPaths>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>

#include "common/jww_temp_folder.h"
#include "common/test_names.h"
#include "jww/document_values.h"
#include "render/jww_draw.h"
#include "render/picture_file.h"
#include "render/qt/qt_canvas.h"
#include "render/qt_test_support.h"
#include "render/surface.h"
#include "render/view_values.h"
#include "support/sjis.h"

namespace renvola {
namespace {

using renvola_test::InkedPixels;
using renvola_test::WhiteImage;
using testing_support::JwwTempFolder;

// The document values go too, so a file name left by an earlier test can't lead the search to that
// test's folder.
void SetView(double scale, int size) {
  ResetViewValues();
  ResetDocValues();
  View.ViewScale = scale;
  View.ViewWidth = View.ViewHeight = size;
  View.ViewMaxX = View.ViewMaxY = size / scale;
}

// The stream is a temporary that closes at the end of the statement, so the bytes are written
// before the next line looks at the file.
void WriteFile(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// A canvas whose pictures are blank stand-ins of a chosen size, recording how they are drawn.
class PictureCanvas final : public Canvas {
 public:
  // Placing needs a picture's size and nothing of its pixels, so this is all a loaded picture has
  // to offer here.
  struct Blank final : CanvasPicture {
    int w, h;
    Blank(int w, int h) : w(w), h(h) {}
    int Width() const override { return w; }
    int Height() const override { return h; }
  };
  struct Drawn {
    CanvasRectF target;
    PictureRect source;
    float angle;
    CanvasPointF pivot;
  };
  // Twice as wide as high unless a test changes it; most expected heights rest on this ratio.
  int width = 200, height = 100;
  // Set to false, LoadPicture returns null, as for a file that can't be decoded.
  bool decodable = true;
  std::vector<std::u16string> loaded;
  std::vector<Drawn> drawn;
  int outlines = 0;

  void Rectangle(int, int, int, int) override {}
  // The picture's outline arrives as one polyline, so the count of polylines is the count of
  // outlines.
  void Polyline(std::span<const CanvasPoint>) override { ++outlines; }
  void FillRect(int, int, int, int) override {}
  void FillPolygon(std::span<const CanvasPointF>, std::uint32_t) override {}
  void TextOut(int, int, const std::u16string&, WinColor) override {}
  std::unique_ptr<CanvasPicture> LoadPicture(const std::u16string& path) override {
    // Noted before the outcome is known, so an empty list proves that no load was even tried.
    loaded.push_back(path);
    return decodable ? std::make_unique<Blank>(width, height) : nullptr;
  }
  void DrawPicture(const CanvasPicture&, const CanvasRectF& target, const PictureRect& source, float angle,
                   CanvasPointF pivot) override {
    drawn.push_back({target, source, angle, pivot});
  }

 protected:
  void DrawLine(CanvasPoint, CanvasPoint) override {}
};

struct ExtensionRow {
  const char16_t* name;
  bool accepted;
};

class PictureExtension : public ::testing::TestWithParam<ExtensionRow> {};

TEST_P(PictureExtension, IsAcceptedOrNot) { EXPECT_EQ(IsPictureExtension(GetParam().name), GetParam().accepted); }

// Case makes no difference, and only what follows the last dot of the file name counts: "a.png.gz"
// is no picture, nor is a name whose only dot belongs to its folder.
INSTANTIATE_TEST_SUITE_P(Names, PictureExtension,
                         ::testing::Values(ExtensionRow{u"photo.JPEG", true}, ExtensionRow{u"a.Tiff", true},
                                           ExtensionRow{u"C:\\図面\\plan.emf", true}, ExtensionRow{u"x.jpe", true},
                                           ExtensionRow{u"photo.jfif", false}, ExtensionRow{u"noextension", false},
                                           ExtensionRow{u"C:\\a.bmp\\folder", false}, ExtensionRow{u"a.png.gz", false}),
                         testing_support::RowName());

class PictureFiles : public ::testing::Test {
 protected:
  JwwTempFolder drawing{"draw_pictures"};
  JwwTempFolder work{"draw_work"};
};

TEST_F(PictureFiles, WindowsPathIsLookedUpByNameBesideTheDrawingThenInTheWorkFolder) {
  // Stored with other capitals than the drawing asks for; the lookup has to find it all the same
  // and return the name as it is on disk.
  WriteFile(work.file("Photo.JPG"), "w");
  EXPECT_EQ(FindPictureFile(u"C:\\図面\\photo.jpg", drawing.path(), work.path()), work.file("Photo.JPG"));
  // Now both folders have a match, and the one beside the drawing wins.
  WriteFile(drawing.file("photo.jpg"), "d");
  EXPECT_EQ(FindPictureFile(u"C:\\図面\\photo.jpg", drawing.path(), work.path()), drawing.file("photo.jpg"));
  EXPECT_EQ(FindPictureFile(u"missing.jpg", drawing.path(), work.path()), "");
}

TEST_F(PictureFiles, RelativeAndAbsolutePaths) {
  std::filesystem::create_directories(drawing.file("img"));
  WriteFile(drawing.file("img/a.png"), "a");
  EXPECT_EQ(FindPictureFile(u"img/a.png", drawing.path(), work.path()), drawing.path() + "img/a.png");
  // A path that exists as it stands needs no folder at all.
  EXPECT_EQ(FindPictureFile(Utf8ToStr(drawing.file("img/a.png")), "", ""), drawing.file("img/a.png"));
  // An absolute path of another machine: its name beside the drawing.
  WriteFile(drawing.file("b.png"), "b");
  EXPECT_EQ(FindPictureFile(u"/home/someone/B.PNG", drawing.path(), work.path()), drawing.file("b.png"));
}

TEST_F(PictureFiles, OnlyRegularFilesOfBoundedSize) {
  std::filesystem::create_directories(drawing.file("folder.png"));
  // Opening a pipe that nobody writes to would block, so it must be turned down by its type
  // without being opened. Its name, like the folder's, has an accepted extension, so the extension
  // can't be what refuses it.
  ASSERT_EQ(mkfifo(drawing.file("pipe.png").c_str(), 0600), 0);
  { std::ofstream big(drawing.file("big.png"), std::ios::binary); }
  // One byte above the limit, the smallest size that must be refused.
  std::filesystem::resize_file(drawing.file("big.png"), kMaxPictureFileBytes + 1);  // sparse, costs no space
  WriteFile(drawing.file("ok.png"), "x");
  for (const char* name : {"folder.png", "pipe.png", "big.png"}) {
    EXPECT_FALSE(IsReadablePictureFile(drawing.file(name))) << name;
    EXPECT_EQ(FindPictureFile(Utf8ToStr(name), drawing.path(), work.path()), "") << name;
  }
  EXPECT_TRUE(IsReadablePictureFile(drawing.file("ok.png")));
}

// A surface over the recording picture canvas, with a picture file "p.png" beside the drawing.
class GLImageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetView(10, 200);
    WriteFile(folder.file("p.png"), "stand-in");
    // Pictures are looked for beside this path. The drawing itself is never written, as only its
    // folder matters.
    DocValues.CurFileName = Utf8ToStr(folder.file("plan.jww"));
    g.Begin();
  }
  JwwTempFolder folder{"draw_glimage"};
  PictureCanvas canvas;
  DisplayAttributes att;
  // Declared after the canvas and the attributes it is built on, so it is destroyed before them.
  DrawingSurface g{canvas, att};
};

TEST_F(GLImageTest, HeightFollowsTheWidthWithThePicturesAspect) {
  // The rectangle given is 10 mm wide and 1 mm high. Its width makes 100 pixels, and the height is
  // worked out anew as 100 × 100 / 200 = 50.
  EXPECT_EQ(g.DrawWorldPicture(2, 2, 12, 3, 1, u"p.png"), 0);
  ASSERT_EQ(canvas.drawn.size(), 1u);
  const auto& d = canvas.drawn[0];
  EXPECT_FLOAT_EQ(d.target.width, 100);
  EXPECT_FLOAT_EQ(d.target.height, 50);  // 200 × 100 picture
  EXPECT_FLOAT_EQ(d.target.x, 20);
  // The lower edge at 2 mm lies at pixel 180, and the top is 50 pixels above it.
  EXPECT_FLOAT_EQ(d.target.y, 200 - 70);
  EXPECT_EQ(d.source.width, 200);
}

TEST_F(GLImageTest, CodesForNamesSizesAndPlaces) {
  // The return values: 3 for a name that isn't accepted or found, 2 for a size that can't be
  // drawn, 1 for a place outside the view, 0 when something was drawn.
  EXPECT_EQ(g.DrawWorldPicture(2, 2, 12, 12, 1, u"p.jfif"), 3);
  EXPECT_EQ(g.DrawWorldPicture(2, 2, 12, 12, 1, u"absent.png"), 3);
  EXPECT_EQ(g.DrawWorldPicture(2, 2, 2.1, 12, 1, u"p.png"), 2);  // 1 pixel wide
  EXPECT_EQ(g.DrawWorldPicture(-30, 2, -20, 12, 1, u"p.png"), 1);
  // The four refusals come before any decoding.
  EXPECT_TRUE(canvas.loaded.empty());
  // A square picture 1 mm wide at 3 pixels per mm shows its outline, at 10 the picture.
  canvas.width = canvas.height = 100;
  View.ViewScale = 3;
  // Only 3 pixels wide, which gives the outline instead of the picture but still counts as drawn.
  // The picture is square here so that its height is 3 pixels as well.
  EXPECT_EQ(g.DrawWorldPicture(2, 2, 3, 3, 1, u"p.png"), 0);
  EXPECT_TRUE(canvas.drawn.empty());
  EXPECT_EQ(canvas.outlines, 1);
  View.ViewScale = 10;
  EXPECT_EQ(g.DrawWorldPicture(2, 2, 3, 3, 1, u"p.png"), 0);
  EXPECT_EQ(canvas.drawn.size(), 1u);
}

TEST_F(GLImageTest, PlacedHeightBeyondAMillionPixelsIsNotDrawn) {
  canvas.width = 1;
  canvas.height = 100000;
  // 100 pixels wide at a ratio of 1 to 100000 is 10^7 pixels high.
  EXPECT_EQ(g.DrawWorldPicture(2, 2, 12, 12, 1, u"p.png"), 2);  // 10 mm wide: 10^6 mm high
  EXPECT_TRUE(canvas.drawn.empty());
}

TEST_F(GLImageTest, UndecodablePictureDrawsItsOutline) {
  canvas.decodable = false;
  // The outline is drawn although the result is 3, so this code doesn't mean that the canvas was
  // left untouched.
  EXPECT_EQ(g.DrawWorldPicture(2, 2, 12, 12, 1, u"p.png"), 3);
  EXPECT_EQ(canvas.outlines, 1);
  EXPECT_EQ(g.DrawTrimmedPicture(5, 5, 9, 9, 0, 0, 1, 30, u"p.png"), 3);
  EXPECT_EQ(canvas.outlines, 2);
  EXPECT_TRUE(std::filesystem::exists(folder.file("p.png")));
  // The one entry is p.png itself.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.dir()), {}), 1);  // no copy made
}

struct TrimRow {
  const char* name;
  // Left edge, lower edge and size of the part, as fractions of the picture.
  double drx, dry, drr;
  PictureRect source;
  CanvasRectF target;  // pixels; the placed rectangle is (20, 100) to (220, 200) before cutting
};

class TrimmedPictureSource : public GLImageTest, public ::testing::WithParamInterface<TrimRow> {};

TEST_P(TrimmedPictureSource, TakesThePartOfThePicture) {
  const TrimRow& r = GetParam();
  // A view of 30 mm holds the whole rectangle: x from 2 to 22 mm becomes pixels 20 to 220, and y
  // from 20 to 30 mm becomes pixels 100 up to 0.
  SetView(10, 300);
  // SetView has just cleared the name that SetUp gave, and without it p.png would not be found.
  DocValues.CurFileName = Utf8ToStr(folder.file("plan.jww"));
  EXPECT_EQ(g.DrawTrimmedPicture(2, 20, 22, 30, r.drx, r.dry, r.drr, 0, u"p.png"), 0);
  ASSERT_EQ(canvas.drawn.size(), 1u);
  const auto& d = canvas.drawn[0];
  EXPECT_EQ(d.source.x, r.source.x);
  EXPECT_EQ(d.source.y, r.source.y);
  EXPECT_EQ(d.source.width, r.source.width);
  EXPECT_EQ(d.source.height, r.source.height);
  EXPECT_NEAR(d.target.x, r.target.x, 1e-3);
  EXPECT_NEAR(d.target.y, r.target.y, 1e-3);
  EXPECT_NEAR(d.target.width, r.target.width, 1e-3);
  EXPECT_NEAR(d.target.height, r.target.height, 1e-3);
  EXPECT_EQ(d.angle, 0);
}

// Source rows count from the top while the part's offset counts from the bottom, so the lower half
// starts at row 50. In the third row the part begins at 0.8 × 200 = 160 and would be 100 wide, but
// 40 columns are left; the target shrinks alike, to 40 / 100 of 200 = 80 pixels. Values that are
// not numbers fall back to 0, 0 and 1, the whole picture.
INSTANTIATE_TEST_SUITE_P(
    Rows, TrimmedPictureSource,
    ::testing::Values(TrimRow{"bottom_right_quarter", 0.5, 0, 0.5, {100, 50, 100, 50}, {20, 0, 200, 100}},
                      TrimRow{"whole_picture", 0, 0, 1, {0, 0, 200, 100}, {20, 0, 200, 100}},
                      // The part runs past the picture's right edge: only what exists is drawn.
                      TrimRow{"past_the_right_edge", 0.8, 0, 0.5, {160, 50, 40, 50}, {20, 0, 80, 100}},
                      TrimRow{"not_a_number_is_not_given",
                              std::nan(""),
                              std::nan(""),
                              std::nan(""),
                              {0, 0, 200, 100},
                              {20, 0, 200, 100}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GLImageTest, TurnedPictureTurnsAboutItsBottomLeftCorner) {
  EXPECT_EQ(g.DrawTrimmedPicture(2, 2, 12, 7, 0, 0, 1, 90, u"p.png"), 0);
  ASSERT_EQ(canvas.drawn.size(), 1u);
  EXPECT_FLOAT_EQ(canvas.drawn[0].angle, -90);  // counter-clockwise on the screen
  // The corner (2, 2) mm, at pixel (20, 200 - 20).
  EXPECT_FLOAT_EQ(canvas.drawn[0].pivot.x, 20);
  EXPECT_FLOAT_EQ(canvas.drawn[0].pivot.y, 180);
  // A full turn comes out as no turn.
  EXPECT_EQ(g.DrawTrimmedPicture(2, 2, 12, 7, 0, 0, 1, 360, u"p.png"), 0);
  EXPECT_FLOAT_EQ(canvas.drawn[1].angle, 0);
}

// Image texts drawn by the entity drawing: "%temp%" names the work folder of bound images.
class ImageTexts : public GLImageTest {
 protected:
  void SetUp() override {
    GLImageTest::SetUp();
    // With no current file the picture can't be found beside a drawing, so the bound images'
    // folder is the only way to it.
    DocValues.CurFileName.clear();
    doc.boundImageFolder = folder.path();
    doc.layerGroups.resize(16);
  }
  JwwText ImageText(const std::u16string& text) {
    JwwText m;
    m.att.nPenColor = 2;
    m.start_x = m.start_y = 2;
    m.end_x = 5, m.end_y = 2;
    m.str = text;
    return m;
  }
  JwwDocument doc;
};

TEST_F(ImageTexts, DetailedModeDrawsThePictureOtherwiseItsOutline) {
  doc.textRecords.push_back(ImageText(u"^@BM%temp%p.png,10,10"));
  // The count is a field of its own that push_back doesn't change, so it is set by hand.
  doc.textRecordsN = 1;
  // The entry names the kind of record and its index among the records of that kind.
  doc.drawOrder.push_back({kJwwText, 0});
  doc.fileHeader.n1 = 1;
  DrawAll(g, doc);
  EXPECT_TRUE(canvas.loaded.empty());
  EXPECT_EQ(canvas.outlines, 1);
  // The surface refers to these attributes, so the change holds for the next DrawAll without a new
  // surface.
  att.SetDetailedMode(true);
  DrawAll(g, doc);
  ASSERT_EQ(canvas.loaded.size(), 1u);
  EXPECT_EQ(canvas.loaded[0], Utf8ToStr(folder.file("p.png")));
  ASSERT_EQ(canvas.drawn.size(), 1u);
  EXPECT_FLOAT_EQ(canvas.drawn[0].target.width, 100);
  EXPECT_FLOAT_EQ(canvas.drawn[0].target.height, 50);  // the simple form keeps the picture's aspect
}

TEST_F(ImageTexts, PictureInATurnedAndScaledBlock) {
  JwwBlockDef def;
  def.nNumber = 1;
  // The long form gives width and height, then the three trimming values and the angle. Its height
  // of 2 mm is kept, where the short form would have made it 2.5.
  def.mMoji.push_back(ImageText(u"^@BM%temp%p.png,5,2,0,0,1,0"));
  def.mMojiN = 1;
  def.mNo.push_back({kJwwText, 0});
  def.N = 1;
  doc.blockDefs.push_back(def);
  doc.blockDefsN = 1;
  JwwBlockInsert insert;
  insert.DPKijunTen_x = insert.DPKijunTen_y = 10;
  insert.dBairitsuX = insert.dBairitsuY = 2;
  insert.radKaitenKaku = std::numbers::pi / 2;
  // The same number as the definition's, which is how the insert finds its block.
  insert.nNumber = 1;
  doc.blockInsertRecords.push_back(insert);
  doc.blockInsertRecordsN = 1;
  doc.drawOrder.push_back({kJwwBlockInsert, 0});
  doc.fileHeader.n1 = 1;
  // Called once the definitions and inserts are complete, and before DrawAll has to resolve the
  // insert.
  doc.BuildBlockTree();
  att.SetDetailedMode(true);
  DrawAll(g, doc);
  ASSERT_EQ(canvas.drawn.size(), 1u);
  const auto& d = canvas.drawn[0];
  EXPECT_NEAR(d.angle, -90, 1e-3);         // turned with the block
  EXPECT_NEAR(d.target.width, 100, 1e-3);  // 5 mm twice as large
  EXPECT_NEAR(d.target.height, 40, 1e-3);
  // Scaled by 2, (2, 2) becomes (4, 4); turned by 90 degrees it is (-4, 4); moved by (10, 10) it
  // is (6, 14) mm. In pixels that is 60 across and 200 - 140 = 60 down.
  EXPECT_NEAR(d.pivot.x, 60, 1e-3);  // (2, 2) placed at (6, 14)
  EXPECT_NEAR(d.pivot.y, 60, 1e-3);
}

// Pictures decoded for real on the Qt canvas.
class QtPictures : public ::testing::Test {
 protected:
  void SetUp() override {
    renvola_test::EnsureGuiApp();
    SetView(10, 100);
    // After SetView, which clears it.
    DocValues.CurFileName = Utf8ToStr(folder.file("plan.jww"));
  }
  QImage image = WhiteImage(100, 100);
  JwwTempFolder folder{"draw_qtpictures"};
};

TEST_F(QtPictures, PngIsStretchedIntoItsRectangleGarbageShowsTheOutline) {
  QImage red(20, 10, QImage::Format_RGB32);
  red.fill(Qt::red);
  ASSERT_TRUE(red.save(QString::fromStdString(folder.file("red.png"))));
  WriteFile(folder.file("broken.png"), "not a picture");
  QtCanvas canvas(image);
  DisplayAttributes att;
  DrawingSurface g(canvas, att);
  g.Begin();
  EXPECT_EQ(g.DrawWorldPicture(1, 1, 5, 3, 1, u"red.png"), 0);
  // The middle of the picture, which covers pixels 10 to 50 across and 70 to 90 down.
  EXPECT_EQ(image.pixel(30, 80) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(g.DrawWorldPicture(6, 6, 9, 9, 1, u"broken.png"), 3);
  EXPECT_EQ(image.pixel(75, 10) & 0xFFFFFF, 0x000000u);  // the outline's top edge at y 9 mm
}

TEST_F(QtPictures, ChangedPictureFileIsDecodedAgain) {
  const QString path = QString::fromStdString(folder.file("c.png"));
  QImage picture(10, 10, QImage::Format_RGB32);
  // One canvas serves both passes, so a picture it remembers from the red pass would show up again
  // in the blue one unless the file's change is noticed.
  QtCanvas canvas(image);
  DisplayAttributes att;
  DrawingSurface g(canvas, att);
  g.Begin();
  for (QColor colour : {QColor(Qt::red), QColor(Qt::blue)}) {
    picture.fill(colour);
    ASSERT_TRUE(picture.save(path));
    // A later modification time, whatever the clock's resolution.
    static auto stamp = std::filesystem::file_time_type::clock::now();
    stamp += std::chrono::seconds(2);
    // Set after saving, because saving gives the file a time of its own. The stamp lives on
    // between the passes, so the second file is two seconds newer than the first.
    std::filesystem::last_write_time(folder.file("c.png"), stamp);
    EXPECT_EQ(g.DrawWorldPicture(1, 1, 5, 5, 1, u"c.png"), 0);
    EXPECT_EQ(image.pixel(30, 70) & 0xFFFFFF, colour.rgb() & 0xFFFFFF);
  }
}

// A Windows metafile with a red rectangle filling its 200 × 100 frame.
std::string RedWmf() {
  std::string b;
  // Low byte first, as metafiles store their numbers.
  auto u16 = [&](int v) { b += static_cast<char>(v & 0xFF), b += static_cast<char>((v >> 8) & 0xFF); };
  auto u32 = [&](std::uint32_t v) { u16(v & 0xFFFF), u16(v >> 16); };
  const int placeable[] = {0xCDD7, 0x9AC6, 0, 0, 0, 200, 100, 1440, 0, 0};
  // The header's last word is the exclusive or of the ten words before it.
  int checksum = 0;
  for (int w : placeable) u16(w), checksum ^= w;
  u16(checksum);
  // Sizes in a WMF count 16-bit words. The six terms are the lengths of the records below in their
  // order, 31 in all, and have to follow any change to them; the 7 in the header is the longest
  // record.
  const int headerWords = 9, recordWords = 5 + 5 + 7 + 4 + 7 + 3;
  u16(1), u16(headerWords), u16(0x0300), u32(headerWords + recordWords), u16(1), u32(7), u16(0);
  u32(5), u16(0x020B), u16(0), u16(0);                      // window origin
  // Arguments come in reverse, height before width; the rectangle below likewise gives bottom,
  // right, top, left.
  u32(5), u16(0x020C), u16(100), u16(200);                  // window extent
  u32(7), u16(0x02FC), u16(0), u32(0x0000FF), u16(0);       // solid red brush
  u32(4), u16(0x012D), u16(0);                              // select it
  u32(7), u16(0x041B), u16(100), u16(200), u16(0), u16(0);  // rectangle
  u32(3), u16(0);                                           // end
  return b;
}

// An enhanced metafile with the same red rectangle.
std::string RedEmf() {
  std::string b;
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b += static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  auto u16 = [&](int v) { b += static_cast<char>(v & 0xFF), b += static_cast<char>((v >> 8) & 0xFF); };
  // Here sizes count bytes, and the four terms are again the lengths of the records after the
  // header, giving 88 + 80 = 168 for the file. The header's count of 5 records includes the header
  // itself.
  const std::uint32_t headerBytes = 88, recordBytes = 24 + 12 + 24 + 20;
  u32(1), u32(headerBytes);              // header record
  u32(0), u32(0), u32(200), u32(100);    // bounds in device units
  u32(0), u32(0), u32(5292), u32(2646);  // frame in 0.01 mm
  u32(0x464D4520), u32(0x10000);         // " EMF", version
  u32(headerBytes + recordBytes), u32(5), u16(2), u16(0);
  u32(0), u32(0), u32(0);                                   // no description, no palette
  u32(1024), u32(768), u32(270), u32(203);                  // reference device
  u32(39), u32(24), u32(1), u32(0), u32(0x0000FF), u32(0);  // solid red brush 1
  u32(37), u32(12), u32(1);                                 // select it
  u32(43), u32(24), u32(0), u32(0), u32(200), u32(100);     // rectangle
  u32(14), u32(20), u32(0), u32(16), u32(20);               // end
  return b;
}

struct MetafileRow {
  const char* name;
  const char* file;
  const char* converter;
  // A plain function, so the bytes are built only when the test runs.
  std::string (*bytes)();
};

class Metafiles : public QtPictures, public ::testing::WithParamInterface<MetafileRow> {};

TEST_P(Metafiles, AreConvertedAndDrawn) {
  const MetafileRow& r = GetParam();
  // The conversion is left to an outside program, so without it on the search path the test is
  // skipped, not failed.
  if (QStandardPaths::findExecutable(QString::fromLatin1(r.converter)).isEmpty())
    GTEST_SKIP() << r.converter << " not installed";
  WriteFile(folder.file(r.file), r.bytes());
  QtCanvas canvas(image);
  DisplayAttributes att;
  DrawingSurface g(canvas, att);
  g.Begin();
  EXPECT_EQ(g.DrawWorldPicture(1, 1, 9, 5, 1, Utf8ToStr(r.file)), 0);
  // The picture keeps its ratio of 2 to 1 and covers pixels 10 to 90 across and 50 to 90 down;
  // this is its middle.
  EXPECT_EQ(image.pixel(50, 70) & 0xFFFFFF, 0xFF0000u);
}

INSTANTIATE_TEST_SUITE_P(Kinds, Metafiles,
                         ::testing::Values(MetafileRow{"wmf", "red.wmf", "wmf2svg", RedWmf},
                                           MetafileRow{"emf", "red.emf", "emf2svg-conv", RedEmf}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace renvola
