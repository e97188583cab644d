// PDF and SVG pages of renvola-cli render, read back with the tools a user or
// a print shop has (poppler's pdfinfo, pdffonts, pdftotext and pdftoppm, and
// librsvg's rsvg-convert), never with our own code: the page is the paper,
// lengths are true, the texts are text in embedded fonts, and the ink lies
// where the PNG picture of the same view has it.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>

#include "cli/cli_fixtures.h"
#include "cli/cli_runner.h"
#include "support/file_io.h"

namespace testing_support {
namespace {

constexpr double kPointMm = 25.4 / 72;

std::string Sample(const std::string& name) { return std::string(RENVOLA_SOURCE_DIR) + "/samples/" + name; }

// Runs a tool that must succeed and answers its stdout.
std::string Tool(const std::string& program, const std::vector<std::string>& args) {
  const CliRun run = RunProgram(program, args);
  EXPECT_EQ(run.status, 0) << program << ": " << run.err;
  return run.out;
}

void Render(const std::string& file, const std::string& out, std::vector<std::string> options = {}) {
  std::vector<std::string> args = {"render", file, out};
  args.insert(args.end(), options.begin(), options.end());
  const CliRun run = RunCli(args);
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(run.err, "");
}

// The page size pdfinfo reports, in millimetres.
std::pair<double, double> PageSizeMm(const std::string& pdf) {
  std::istringstream lines(Tool("pdfinfo", {pdf}));
  for (std::string line; std::getline(lines, line);) {
    double w = 0, h = 0;
    if (std::sscanf(line.c_str(), "Page size: %lf x %lf pts", &w, &h) == 2) return {w * kPointMm, h * kPointMm};
  }
  ADD_FAILURE() << "pdfinfo names no page size";
  return {0, 0};
}

// The text pdftotext finds, without the white space it puts between
// characters drawn one by one.
std::string PageText(const std::string& pdf) {
  std::string text = Tool("pdftotext", {"-enc", "UTF-8", pdf, "-"});
  std::erase_if(text, [](char c) { return c == ' ' || c == '\n' || c == '\f'; });
  return text;
}

QImage Load(const std::string& png) {
  return QImage(QString::fromStdString(png)).convertToFormat(QImage::Format_RGB32);
}

// The page drawn by pdftoppm into exactly w × h pixels.
QImage PdfPicture(const std::string& pdf, int w, int h, const std::string& base) {
  Tool("pdftoppm",
       {"-png", "-singlefile", "-scale-to-x", std::to_string(w), "-scale-to-y", std::to_string(h), pdf, base});
  return Load(base + ".png");
}

QImage SvgPicture(const std::string& svg, int w, int h, const std::string& png) {
  Tool("rsvg-convert", {"-w", std::to_string(w), "-h", std::to_string(h), "-o", png, svg});
  return Load(png);
}

// Pixels that differ clearly from the background, leaving out a border of
// three pixels (where the PNG picture has its blue frame).
struct Ink {
  int width = 0, height = 0;
  std::vector<bool> on;
  int count = 0;
  bool at(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height && on[y * width + x]; }
};

Ink InkOf(const QImage& image) {
  Ink ink{image.width(), image.height(), std::vector<bool>(image.width() * image.height()), 0};
  const QRgb back = image.pixel(4, 4);
  for (int y = 3; y < image.height() - 3; ++y)
    for (int x = 3; x < image.width() - 3; ++x) {
      const QRgb p = image.pixel(x, y);
      const int d =
          std::abs(qRed(p) - qRed(back)) + std::abs(qGreen(p) - qGreen(back)) + std::abs(qBlue(p) - qBlue(back));
      if (d > 30) {
        ink.on[y * ink.width + x] = true;
        ++ink.count;
      }
    }
  return ink;
}

// The share of a's ink that b has within r pixels.
double Covered(const Ink& a, const Ink& b, int r) {
  if (a.count == 0) return 0;
  int covered = 0;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) {
      if (!a.at(x, y)) continue;
      bool near = false;
      for (int dy = -r; dy <= r && !near; ++dy)
        for (int dx = -r; dx <= r && !near; ++dx) near = b.at(x + dx, y + dy);
      covered += near ? 1 : 0;
    }
  return static_cast<double>(covered) / a.count;
}

// ---- every bundled sample: the page, its fonts and its texts ----

struct SampleCase {
  const char* name;
  const char* file;
  double widthMm, heightMm;        // the page
  std::vector<std::string> texts;  // found by pdftotext, spaces aside
};

void PrintTo(const SampleCase& c, std::ostream* os) { *os << c.name; }

const std::vector<SampleCase>& Samples() {
  static const std::vector<SampleCase> cases = {
      // The drawings on their A3 paper at true scale.
      {"PlanJww",
       "plan.jww",
       420,
       297,
       {"リビング・ダイニング", "1階平面図", "前面道路", "幅員6.0m", "ガルバリウム鋼板", "サンプル住宅計画図",
        "WallsectionA-A(1:20)"}},
      {"SiteJwc", "site.jwc", 420, 297, {"計画建物", "前面道路幅員6m", "敷地境界線", "Siteplan1:200"}},
      // Symbols fitted to A4, turned as they lie.
      {"DoorJws", "door.jws", 297, 210, {"片開き戸W800"}},
      {"ArrowJwk", "arrow.jwk", 210, 297, {"北", "N"}},
  };
  return cases;
}

class PaperSample : public ::testing::TestWithParam<SampleCase> {
 protected:
  JwwTempFolder dir_{"cli_paper"};
};

TEST_P(PaperSample, PdfPageIsThePaperWithItsTextsInEmbeddedFonts) {
  const SampleCase& c = GetParam();
  const std::string pdf = dir_.file("out.pdf");
  Render(Sample(c.file), pdf, {"--detail"});
  const auto [w, h] = PageSizeMm(pdf);
  EXPECT_NEAR(w, c.widthMm, 0.5);
  EXPECT_NEAR(h, c.heightMm, 0.5);

  const std::string text = PageText(pdf);
  for (const std::string& t : c.texts) EXPECT_NE(text.find(t), std::string::npos) << t << " not in: " << text;

  // Every font in the file is embedded, and they are the IPA fonts.
  std::istringstream fonts(Tool("pdffonts", {pdf}));
  std::string line;
  std::getline(fonts, line);
  std::getline(fonts, line);
  int n = 0;
  while (std::getline(fonts, line)) {
    std::vector<std::string> words;
    std::istringstream split(line);
    for (std::string word; split >> word;) words.push_back(word);
    ASSERT_GE(words.size(), 7u) << line;
    EXPECT_EQ(words[words.size() - 5], "yes") << "not embedded: " << line;
    EXPECT_EQ(words[0].find("IPA"), 0u) << line;
    ++n;
  }
  EXPECT_GE(n, 1);
}

TEST_P(PaperSample, SvgPageIsThePaperInMillimetres) {
  const SampleCase& c = GetParam();
  const std::string svg = dir_.file("out.svg"), png = dir_.file("svg.png");
  Render(Sample(c.file), svg, {"--detail"});
  // At 25.4 dots an inch a millimetre is a pixel.
  Tool("rsvg-convert", {"-d", "25.4", "-p", "25.4", "-o", png, svg});
  const QImage picture = Load(png);
  EXPECT_NEAR(picture.width(), c.widthMm, 1);
  EXPECT_NEAR(picture.height(), c.heightMm, 1);
}

INSTANTIATE_TEST_SUITE_P(Bundled, PaperSample, ::testing::ValuesIn(Samples()),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the vector page against the PNG picture of the same view ----

struct ViewCase {
  const char* name;
  const char* file;
  std::vector<std::string> options;  // for both the page and the picture
  bool portrait;                     // the page stands upright
};

void PrintTo(const ViewCase& c, std::ostream* os) { *os << c.name; }

class PaperAgainstPicture : public ::testing::TestWithParam<ViewCase> {
 protected:
  // The PNG picture of the view fitted into the page's shape, 1400 × 990.
  Ink PictureInk() {
    const ViewCase& c = GetParam();
    std::vector<std::string> options = c.options;
    options.insert(options.end(), {"--size", c.portrait ? "990x1400" : "1400x990"});
    Render(Sample(c.file), dir_.file("view.png"), options);
    return InkOf(Load(dir_.file("view.png")));
  }
  // The extents fitted, unless the case shows a window of them.
  std::vector<std::string> PageOptions() const {
    std::vector<std::string> options = GetParam().options;
    if (std::find(options.begin(), options.end(), "--view") == options.end()) options.push_back("--fit");
    return options;
  }
  int Width() const { return GetParam().portrait ? 990 : 1400; }
  int Height() const { return GetParam().portrait ? 1400 : 990; }

  JwwTempFolder dir_{"cli_paper_view"};
};

// Lines of 0.13 mm against lines of a pixel, text outlines against the
// program's own glyphs: nearly all ink of each lies within two pixels of ink
// of the other. (The same pages moved by four pixels keep 0.69 to 0.975.)
void ExpectSameInk(const Ink& page, const Ink& picture) {
  ASSERT_GT(picture.count, 500);
  EXPECT_GT(Covered(picture, page, 2), 0.99);
  EXPECT_GT(Covered(page, picture, 2), 0.99);
}

TEST_P(PaperAgainstPicture, PdfInkWhereThePictureHasIt) {
  const std::string pdf = dir_.file("page.pdf");
  Render(Sample(GetParam().file), pdf, PageOptions());
  ExpectSameInk(InkOf(PdfPicture(pdf, Width(), Height(), dir_.file("pdf"))), PictureInk());
}

TEST_P(PaperAgainstPicture, SvgInkWhereThePictureHasIt) {
  const std::string svg = dir_.file("page.svg");
  Render(Sample(GetParam().file), svg, PageOptions());
  ExpectSameInk(InkOf(SvgPicture(svg, Width(), Height(), dir_.file("svg.png"))), PictureInk());
}

INSTANTIATE_TEST_SUITE_P(
    Views, PaperAgainstPicture,
    ::testing::Values(ViewCase{"PlanDetailed", "plan.jww", {"--detail"}, false},
                      ViewCase{"PlanPlain", "plan.jww", {}, false},
                      ViewCase{"SiteDetailed", "site.jwc", {"--detail"}, false},
                      ViewCase{"DoorDetailed", "door.jws", {"--detail"}, false},
                      ViewCase{"ArrowPlain", "arrow.jwk", {}, true},
                      // A window of the paper shaped as a sheet lying, and its left half standing upright.
                      ViewCase{"PlanWindowDetailed", "plan.jww", {"--view", "-20,-30,121.4,70", "--detail"}, false},
                      ViewCase{"PlanWindowUpright", "plan.jww", {"--view", "-200,-140,0,142.8"}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- a group or layer fitted to the page ----

// The box of the ink, as fractions of the page's width and height.
struct InkBox {
  double left = 1, top = 1, right = 0, bottom = 0;
};
InkBox BoxOf(const Ink& ink) {
  InkBox b;
  for (int y = 0; y < ink.height; ++y)
    for (int x = 0; x < ink.width; ++x) {
      if (!ink.at(x, y)) continue;
      b.left = std::min(b.left, double(x) / ink.width), b.right = std::max(b.right, double(x + 1) / ink.width);
      b.top = std::min(b.top, double(y) / ink.height), b.bottom = std::max(b.bottom, double(y + 1) / ink.height);
    }
  return b;
}

class PaperGroupFit : public ::testing::TestWithParam<ViewCase> {
 protected:
  JwwTempFolder dir_{"cli_paper_group"};
};

// With --fit, the selection's own extents fill the sheet inside its 5 %
// margins (along one side at least, centred along the other), wherever the
// selection lies in the drawing; without --group the whole drawing does.
TEST_P(PaperGroupFit, SelectionExtentsFillTheSheet) {
  const ViewCase& c = GetParam();
  std::vector<std::string> options = c.options;
  options.push_back("--fit");
  for (const char* ext : {".pdf", ".svg"}) {
    SCOPED_TRACE(ext);
    const std::string page = dir_.file(std::string("page") + ext);
    Render(Sample(c.file), page, options);
    const QImage picture = std::string(ext) == ".pdf" ? PdfPicture(page, 1400, 990, dir_.file("pdf"))
                                                      : SvgPicture(page, 1400, 990, dir_.file("svg.png"));
    const InkBox box = BoxOf(InkOf(picture));
    const bool fillsWidth = box.left < 0.07 && box.right > 0.93, fillsHeight = box.top < 0.07 && box.bottom > 0.93;
    EXPECT_TRUE(fillsWidth || fillsHeight) << box.left << " " << box.top << " " << box.right << " " << box.bottom;
    EXPECT_NEAR(box.left + box.right, 1.0, 0.06);
    EXPECT_NEAR(box.top + box.bottom, 1.0, 0.06);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Selections, PaperGroupFit,
    ::testing::Values(ViewCase{"PlanGroupOneOnBlack", "plan.jww", {"--group", "1", "--black"}, false},
                      ViewCase{
                          "PlanGroupTwoLayerZero", "plan.jww", {"--group", "2", "--layer", "0", "--detail"}, false},
                      ViewCase{"SiteGroupOne", "site.jwc", {"--group", "1"}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- lengths and pen widths on paper ----

// The road edge of plan.jww runs from (20, 22) to (195, 22) on its A3 paper,
// whose centre is the origin: 175 mm long, 230 mm from the page's left edge
// and 126.5 mm from its top. At 254 dots an inch (10 a millimetre) the row
// of the line holds its ink from end to end, the round ends of the 0.13 mm
// pen reaching 0.065 mm beyond each end point.
TEST(PaperLength, LineOfTheSampleMeasuresItsLengthOnThePage) {
  JwwTempFolder dir("cli_paper_length");
  const std::string pdf = dir.file("plan.pdf");
  Render(Sample("plan.jww"), pdf);
  Tool("pdftoppm",
       {"-png", "-singlefile", "-r", "254", "-x", "0", "-y", "1255", "-W", "4200", "-H", "20", pdf, dir.file("band")});
  const Ink band = InkOf(Load(dir.file("band.png")));
  // The longest unbroken run of ink in a row of the band.
  int bestRow = -1, first = 0, longest = 0;
  for (int y = 0; y < band.height; ++y)
    for (int x = 0; x < band.width;) {
      int end = x;
      while (band.at(end, y)) ++end;
      if (end - x > longest) longest = end - x, bestRow = y, first = x;
      x = end + 1;
    }
  ASSERT_GE(bestRow, 0);
  EXPECT_NEAR(1255 + bestRow, 1265, 1);
  EXPECT_NEAR(first / 10.0, 230, 0.15);
  EXPECT_NEAR(longest / 10.0, 175 + 0.13, 0.2);
}

struct WidthCase {
  const char* name;
  bool detail;
  double wantMm;
};

class PaperPenWidth : public ::testing::TestWithParam<WidthCase> {};

// A JWC drawing on A3, one unit a millimetre, with a line of pen 8 (0.5 mm by
// default) at y = 100: on the page 197 mm from the top. At 2540 dots an inch
// a pixel is 0.01 mm; the line's thickness is counted across it.
TEST_P(PaperPenWidth, ThinLinesAreHairlinesAndDetailedPensTheirMillimetres) {
  JwcFile f;
  f.block2Tail = "1,1,1,1,1,0,3,2,1,0,0,5,10,0,0,0,0,0,0,0,5,5,0,0,0,420,0";
  f.lines.push_back({0, 100, 200, 100, 1, 8, 0x00});
  f.scales.fill(1);
  JwwTempFolder dir("cli_paper_width");
  const std::string drawing = dir.file("line.jwc"), pdf = dir.file("line.pdf");
  ASSERT_TRUE(renvola::WriteFileBytes(drawing, BuildJwc(f)));
  Render(drawing, pdf, GetParam().detail ? std::vector<std::string>{"--detail"} : std::vector<std::string>{});
  Tool("pdftoppm", {"-png", "-gray", "-singlefile", "-r", "2540", "-x", "10000", "-y", "19600", "-W", "20", "-H", "200",
                    pdf, dir.file("cut")});
  const QImage cut = Load(dir.file("cut.png"));
  ASSERT_EQ(cut.height(), 200);
  // Rows darker than half way, in the middle column.
  int dark = 0;
  for (int y = 0; y < cut.height(); ++y) dark += qGray(cut.pixel(10, y)) < 128 ? 1 : 0;
  EXPECT_NEAR(dark / 100.0, GetParam().wantMm, 0.02);
}

INSTANTIATE_TEST_SUITE_P(Modes, PaperPenWidth,
                         ::testing::Values(WidthCase{"PlainHairline", false, 0.13},
                                           WidthCase{"DetailedPenEight", true, 0.5}),
                         [](const auto& info) { return std::string(info.param.name); });

// Entities wholly outside the paper cost the page nothing: two thousand lines
// beside an A4 sheet leave the PDF as small as the one line on it.
TEST(PaperSize, EntitiesOutsideThePaperAreNotWritten) {
  JwwTempFolder dir("cli_paper_outside");
  auto drawing = [](int outside) {
    JwwFileBuilder b(700);
    b.set("nZumen", 4);
    b.header();
    b.count(1 + outside);
    b.line({JwwAttr{}, -50, 0, 50, 0});
    for (int i = 0; i < outside; ++i) b.line({JwwAttr{}, 1000.0 + i, 0, 1000.5 + i, 300});
    b.count(0);
    return b.bytes();
  };
  ASSERT_TRUE(renvola::WriteFileBytes(dir.file("one.jww"), drawing(0)));
  ASSERT_TRUE(renvola::WriteFileBytes(dir.file("many.jww"), drawing(2000)));
  Render(dir.file("one.jww"), dir.file("one.pdf"));
  Render(dir.file("many.jww"), dir.file("many.pdf"));
  EXPECT_NEAR(PageSizeMm(dir.file("many.pdf")).first, 297, 0.5);
  EXPECT_LT(std::filesystem::file_size(dir.file("many.pdf")), std::filesystem::file_size(dir.file("one.pdf")) + 200);
}

// A title far taller than a screen would draw as text (3000 pixels are 30 mm
// on paper) is text on the page too.
TEST(PaperText, TallTitleStaysText) {
  JwwTempFolder dir("cli_paper_title");
  JwwFileBuilder b(700);
  b.set("nZumen", 3);
  b.header();
  b.count(1);
  b.text({.x1 = -150, .y1 = -25, .x2 = 0, .y2 = -25, .sizeX = 50, .sizeY = 50, .text = u"表題"});
  b.count(0);
  ASSERT_TRUE(renvola::WriteFileBytes(dir.file("title.jww"), b.bytes()));
  Render(dir.file("title.jww"), dir.file("title.pdf"));
  EXPECT_NE(PageText(dir.file("title.pdf")).find("表題"), std::string::npos);
}

// The page replaces OUT only when complete: a folder in its place is left as it was.
TEST(PaperWrite, FailedPageLeavesNothingBehind) {
  JwwTempFolder dir("cli_paper_fail");
  const std::string out = dir.file("missing") + "/out.pdf";
  const CliRun run = RunCli({"render", Sample("door.jws"), out});
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.err, "renvola-cli: " + out + ": the page could not be written\n");
  EXPECT_FALSE(std::filesystem::exists(dir.file("missing")));
}

// ---- a big page written in parts on several threads and joined ----

// A drawing of 3,200 entities on A3: lines, circles, solids and texts in
// changing pens, placed blocks, so that the parts of the page change pens,
// fills and fonts and draw over each other.
std::vector<std::uint8_t> ManyEntities() {
  JwwFileBuilder b(700);
  b.set("nZumen", 3);
  b.header();
  b.count(3200);
  for (int i = 0; i < 800; ++i) {
    const double x = -190 + (i % 40) * 9.5, y = -130 + (i / 40) * 13;
    const JwwAttr pen{.nPenStyle = static_cast<std::uint8_t>(1 + i % 5),
                      .nPenColor = static_cast<std::uint16_t>(1 + i % 9)};
    b.line({pen, x, y, x + 12, y + 9});
    b.arc(pen, x + 4, y + 4, 3 + i % 4, 0, 6.283185307179586, 0, 1, 1);
    b.solid(JwwAttr{.nPenColor = static_cast<std::uint16_t>(1 + i % 8)}, {x, y, x + 5, y, x + 5, y + 2, x, y + 3});
    b.text({.att = pen,
            .x1 = x,
            .y1 = y + 5,
            .x2 = x + 6,
            .y2 = y + 5,
            .sizeX = 2,
            .sizeY = 2,
            .text = i % 2 ? u"通り芯" : u"W-1"});
  }
  b.count(0);
  return b.bytes();
}

// The page renvola-cli writes with RENVOLA_PDF_PARTS_FROM set: in parts from
// that many entity visits on.
void RenderInParts(const std::string& file, const std::string& pdf, const char* fromVisits) {
  ASSERT_EQ(setenv("RENVOLA_PDF_PARTS_FROM", fromVisits, 1), 0);
  Render(file, pdf);
  unsetenv("RENVOLA_PDF_PARTS_FROM");
}

struct PartsCase {
  const char* name;
  std::string file;  // empty: the generated drawing
};

void PrintTo(const PartsCase& c, std::ostream* os) { *os << c.name; }

class PaperInParts : public ::testing::TestWithParam<PartsCase> {};

// The joined page is the page written in one pass: the same texts, and
// pdftoppm draws them pixel for pixel alike, also at resolutions where the
// page's edge cuts a pixel.
TEST_P(PaperInParts, JoinedPageIsTheOnePassPage) {
  JwwTempFolder dir("cli_paper_parts");
  std::string file = GetParam().file;
  if (file.empty()) {
    file = dir.file("many.jww");
    ASSERT_TRUE(renvola::WriteFileBytes(file, ManyEntities()));
  }
  const std::string parts = dir.file("parts.pdf"), one = dir.file("one.pdf");
  RenderInParts(file, parts, "1000");
  RenderInParts(file, one, "18446744073709551615");
  const std::string partsBytes = SlurpFile(parts), oneBytes = SlurpFile(one);
  // Small drawings take the parts' way only with the bound lowered.
  const bool big = GetParam().file.empty();
  EXPECT_EQ(partsBytes.find("/Subtype /Form") != std::string::npos, big);
  EXPECT_EQ(oneBytes.find("/Subtype /Form"), std::string::npos);
  if (!big) {
    RenderInParts(file, parts, "0");
    EXPECT_NE(SlurpFile(parts).find("/Subtype /Form"), std::string::npos);
  }
  EXPECT_EQ(PageSizeMm(parts), PageSizeMm(one));
  EXPECT_EQ(PageText(parts), PageText(one));
  if (big) EXPECT_NE(PageText(one).find("通り芯W-1"), std::string::npos);
  for (const int dpi : {37, 150}) {
    const auto draw = [&](const std::string& pdf, const std::string& base) {
      Tool("pdftoppm", {"-png", "-singlefile", "-r", std::to_string(dpi), pdf, base});
      return Load(base + ".png");
    };
    const QImage joined = draw(parts, dir.file("parts")), single = draw(one, dir.file("one"));
    ASSERT_FALSE(single.isNull());
    EXPECT_GT(InkOf(single).count, 100);
    EXPECT_EQ(joined, single) << dpi << " dpi";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Drawings, PaperInParts,
    ::testing::Values(PartsCase{"PlanJww", Sample("plan.jww")}, PartsCase{"SiteJwc", Sample("site.jwc")},
                      PartsCase{"DoorJws", Sample("door.jws")}, PartsCase{"ArrowJwk", Sample("arrow.jwk")},
                      PartsCase{"RealV600", RENVOLA_REAL_SAMPLES "/drawing-v600-b.jww"}, PartsCase{"Generated", ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace testing_support
