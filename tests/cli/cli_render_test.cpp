/*
 * Runs the render command of renvola-cli as a separate process on fixture drawings and checks its
 * exit status, its messages and the pixels of the PNG it writes. Most tests go through Render,
 * which writes the drawing to a temporary folder, runs the command and hands back the run with the
 * loaded picture; Ink then counts what was drawn in a rectangle. In these tests status 0 goes with
 * a complete drawing, 1 with one read in part, 2 with refused arguments or input, and 3 with a
 * picture that could not be written. The usage cases call RunCli directly and create no drawing at
 * all.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <filesystem>
#include <functional>

#include "cli/cli_fixtures.h"
#include "cli/cli_runner.h"
#include "support/file_io.h"

namespace testing_support {
namespace {

// Colours without alpha. QImage::pixel returns 0xAARRGGBB, so each pixel is masked with 0xFFFFFF
// before it is compared with these.
constexpr QRgb kWhite = 0xFFFFFF, kBlue = 0x0000FF;

// A file that cannot be decoded gives a null image of size 0 x 0, which the size checks of the
// tests then report.
QImage LoadPng(const std::string& path) { return QImage(QString::fromStdString(path), "PNG"); }

// Pixels of the rectangle (left, top, width, height) that are neither the
// background nor the blue of the frames.
int Ink(const QImage& image, const QRect& area, QRgb background = kWhite) {
  int n = 0;
  // QRect::bottom() and right() are the last row and column inside the rectangle, hence <=: a top
  // of 1 and a height of 40 cover rows 1 to 40. The area must lie inside the picture, as
  // QImage::pixel gives no meaningful colour outside it. The rectangle of a null image is empty
  // and yields 0.
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) {
      const QRgb p = image.pixel(x, y) & 0xFFFFFF;
      // Blue is left out wherever it occurs, not only on the frame, so anything drawn in pure blue
      // would not count as ink.
      n += p != background && p != kBlue ? 1 : 0;
    }
  return n;
}

// The image stays null when the command left no output file.
struct Rendered {
  CliRun run;
  QImage image;
};

// Writes the file's bytes under its name, renders it with the options and loads the picture.
Rendered Render(const std::string& name, const std::vector<std::uint8_t>& bytes,
                std::vector<std::string> options = {}) {
  JwwTempFolder dir("cli_render");
  const std::string path = dir.file(name), out = dir.file("out.png");
  // EXPECT, not ASSERT: a fatal assertion returns without a value and so does not compile in a
  // function that returns one. After a failed write the command still runs.
  EXPECT_TRUE(renvola::WriteFileBytes(path, bytes));
  std::vector<std::string> args = {"render", path, out};
  args.insert(args.end(), options.begin(), options.end());
  // The picture is loaded while dir still exists, and the result keeps no path into the folder.
  // Without an output file the image stays null instead of failing here, so that the test itself
  // can report the status and stderr.
  Rendered r{RunCli(args), {}};
  if (std::filesystem::exists(out)) r.image = LoadPng(out);
  return r;
}

// The bytes are given as a function, so a fixture is built when its test runs, not when the cases
// are registered. The extension in file matters, since the command is given nothing else that
// names the format.
struct FormatCase {
  const char* name;
  const char* file;
  std::function<std::vector<std::uint8_t>()> bytes;
};

class CliRender : public ::testing::TestWithParam<FormatCase> {};

TEST_P(CliRender, WholeDrawingFittedInsideTheBlueFrame) {
  const Rendered r = Render(GetParam().file, GetParam().bytes());
  EXPECT_EQ(r.run.status, 0) << r.run.err;
  EXPECT_EQ(r.run.err, "");
  EXPECT_EQ(r.run.out, "");
  // Fatal, because the pixel reads below need a picture of exactly this size. No --size is passed,
  // so this is also the default size.
  ASSERT_EQ(r.image.size(), QSize(1280, 960));
  // The frame's box runs to the last column and row but one, as a box does.
  for (const QPoint corner : {QPoint(0, 0), QPoint(1278, 0), QPoint(0, 958), QPoint(1278, 958)})
    EXPECT_EQ(r.image.pixel(corner) & 0xFFFFFF, kBlue);
  // The drawing fills 90 % of the picture: the margins of 5 % stay empty.
  EXPECT_GT(Ink(r.image, QRect(64, 48, 1152, 864)), 0);
  // 5 % of 960 rows is 48 and 5 % of 1280 columns is 64, so rows 1 to 40 and columns 1 to 40 lie
  // well within the top and left margins, with a few pixels to spare for thick lines.
  EXPECT_EQ(Ink(r.image, QRect(1, 1, 1278, 40)), 0);
  EXPECT_EQ(Ink(r.image, QRect(1, 1, 40, 958)), 0);
}

// The name in upper case, door.JWS, checks that the case of the extension does not matter.
INSTANTIATE_TEST_SUITE_P(Formats, CliRender,
                         ::testing::Values(FormatCase{"Jww", "plan.jww", [] { return CliJww(); }},
                                           FormatCase{"Jws", "door.JWS", [] { return CliJws(); }},
                                           FormatCase{"Jwc", "site.jwc", [] { return CliJwc(); }},
                                           FormatCase{"Jwk", "arrow.jwk", [] { return CliJwk(); }}),
                         [](const auto& info) { return std::string(info.param.name); });

// The options select a part of the drawing; inked tells whether that part holds anything to draw.
struct SelectionCase {
  const char* name;
  std::vector<std::string> options;
  bool inked;
};

class CliRenderSelection : public ::testing::TestWithParam<SelectionCase> {};

// The JWC fixture holds a line and points on group 1 layer 3 and an arc on group 5.
TEST_P(CliRenderSelection, OnlyTheGroupOrLayerChosen) {
  std::vector<std::string> options = {"--size", "200x150"};
  options.insert(options.end(), GetParam().options.begin(), GetParam().options.end());
  const Rendered r = Render("site.jwc", CliJwc(), options);
  EXPECT_EQ(r.run.status, 0) << r.run.err;
  ASSERT_EQ(r.image.size(), QSize(200, 150));
  // Ink skips the blue frame, so the whole picture can be counted: an empty selection gives
  // exactly 0 while the run still succeeds and writes a picture of full size.
  EXPECT_EQ(Ink(r.image, r.image.rect()) > 0, GetParam().inked);
}

// The digits are hexadecimal and may be in lower case: "a" is group 10, on which the fixture has
// nothing. Layer 4 is asked for within group 1, which does hold something, so that case fails if
// --layer is ignored.
INSTANTIATE_TEST_SUITE_P(Cases, CliRenderSelection,
                         ::testing::Values(SelectionCase{"GroupWithAnArc", {"--group", "5"}, true},
                                           SelectionCase{"LayerWithALine", {"--group", "1", "--layer", "3"}, true},
                                           SelectionCase{
                                               "EmptyLayerOfThatGroup", {"--group", "1", "--layer", "4"}, false},
                                           SelectionCase{"EmptyGroup", {"--group", "a"}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The sheet has four columns and four rows, one cell for each of the 16 groups, with empty groups
// shown too.
TEST(CliRenderSheet, SixteenThumbnailsUnderTheirCaptions) {
  const Rendered r = Render("site.jwc", CliJwc(), {"--thumbnails"});
  EXPECT_EQ(r.run.status, 0) << r.run.err;
  ASSERT_EQ(r.image.size(), QSize(1280, 960));
  // Cells of 320 × 240: a caption of 13 pixels, then the thumbnail of 320 × 227.
  const auto picture = [](int group) { return QRect(320 * (group % 4), 240 * (group / 4) + 13, 320, 227); };
  // Caption and picture share a cell without overlapping. Group 5 has column 5 % 4 = 1 and row 5 /
  // 4 = 1, so its caption covers rows 240 to 252 and its picture rows 253 to 479, both from column
  // 320 to 639.
  const auto caption = [](int group) { return QRect(320 * (group % 4), 240 * (group / 4), 320, 13); };
  for (int group = 0; group < 16; ++group) {
    // Groups 1 and 5 are the ones the fixture uses; ink in another cell would mean that a
    // thumbnail shows the wrong group or spills over its edge.
    EXPECT_EQ(Ink(r.image, picture(group)) > 0, group == 1 || group == 5) << group;
    EXPECT_GT(Ink(r.image, caption(group)), 0) << group;
    EXPECT_EQ(r.image.pixel(picture(group).topLeft()) & 0xFFFFFF, kBlue) << group;
  }
  // The caption of group 1 carries its scale and name, so it is longer than that of an unnamed group.
  EXPECT_GT(Ink(r.image, caption(1)), Ink(r.image, caption(2)));
}

// Four rows in a height of 8 would leave 2 pixels each, less than a caption of 13. The height
// becomes 4 * (13 + 4) = 68, which leaves 4 pixels for each picture, while the width stays at the
// 8 asked for.
TEST(CliRenderSheet, APageTooLowForTheCaptionsGrows) {
  const Rendered r = Render("site.jwc", CliJwc(), {"--thumbnails", "--size", "8x8"});
  EXPECT_EQ(r.run.status, 0) << r.run.err;
  EXPECT_EQ(r.image.size(), QSize(8, 4 * (13 + 4)));
}

// A window far from everything the drawing holds shows nothing of it (its
// corners given in either order); what a window shows is compared with the
// page of the same window in cli_paper_test.
TEST(CliRender, AWindowAwayFromTheDrawingShowsNothing) {
  // The control: the same drawing at the same size without a window must show ink, or the empty
  // window below would prove nothing.
  const Rendered whole = Render("site.jwc", CliJwc(), {"--size", "200x150"});
  // The larger corner comes first, and the numbers are in exponent form: 1e6 millimetres is one
  // kilometre from the origin.
  const Rendered window = Render("site.jwc", CliJwc(), {"--size", "200x150", "--view", "2e6,2e6,1e6,1e6"});
  EXPECT_EQ(window.run.status, 0) << window.run.err;
  ASSERT_EQ(window.image.size(), QSize(200, 150));
  EXPECT_GT(Ink(whole.image, whole.image.rect()), 0);
  EXPECT_EQ(Ink(window.image, window.image.rect()), 0) << "nothing lies that far out";
}

TEST(CliRender, BlackBackground) {
  const Rendered r = Render("site.jwc", CliJwc(), {"--black", "--size", "100x100"});
  EXPECT_EQ(r.run.status, 0) << r.run.err;
  ASSERT_FALSE(r.image.isNull());
  // At 100 pixels the margin is 5, so row 2 lies between the frame and the drawing and shows the
  // bare background. The frame itself stays blue on black, as the next check shows.
  EXPECT_EQ(r.image.pixel(50, 2) & 0xFFFFFF, 0u);
  EXPECT_EQ(r.image.pixel(0, 50) & 0xFFFFFF, kBlue);
}

TEST(CliRender, PartialFileStillDrawnWithStatusOne) {
  std::vector<std::uint8_t> bytes = CliJwc();
  // Cuts the end off a valid drawing. The fixture must be longer than 30 bytes, as the unsigned
  // subtraction would otherwise wrap to a huge size.
  bytes.resize(bytes.size() - 30);
  const Rendered r = Render("cut.jwc", bytes);
  EXPECT_EQ(r.run.status, 1);
  EXPECT_NE(r.run.err.find("cut.jwc: read only in part"), std::string::npos) << r.run.err;
  // One line only: a damaged file must not produce a message for each record that could not be
  // read.
  EXPECT_EQ(LineCount(r.run.err), 1);
  EXPECT_EQ(r.image.size(), QSize(1280, 960));
}

TEST(CliRender, RefusedFileOrUnwritablePictureLeavesNoFile) {
  JwwTempFolder dir("cli_render");
  const std::string drawing = dir.file("site.jwc"), text = dir.file("notes.txt"), out = dir.file("out.png");
  ASSERT_TRUE(renvola::WriteFileBytes(drawing, CliJwc()));
  // The same valid bytes as the drawing, so only the extension .txt can be the reason for the
  // refusal.
  ASSERT_TRUE(renvola::WriteFileBytes(text, CliJwc()));

  CliRun run = RunCli({"render", text, out});
  EXPECT_EQ(run.status, 2);
  EXPECT_FALSE(std::filesystem::exists(out));

  // The folder "missing" is never created here, and the last check makes sure that the command
  // does not create it either.
  const std::string nowhere = dir.file("missing/out.png");
  run = RunCli({"render", drawing, nowhere});
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.err, "renvola-cli: " + nowhere + ": the picture could not be written\n");
  EXPECT_FALSE(std::filesystem::exists(dir.file("missing")));
}

// The message is given without the program's name in front and the line feed at the end; the test
// adds both.
struct UsageCase {
  const char* name;
  std::vector<std::string> args;
  std::string message;
};

class CliRenderUsage : public ::testing::TestWithParam<UsageCase> {};

TEST_P(CliRenderUsage, StatusTwoWithOneLine) {
  std::vector<std::string> args = {"render"};
  args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
  const CliRun run = RunCli(args);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  // Compared as a whole, so a second line or a changed word fails. No test here creates a.jwc, so
  // the complaint about the arguments has to come before any about the drawing.
  EXPECT_EQ(run.err, "renvola-cli: " + GetParam().message + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, CliRenderUsage,
    ::testing::Values(
        UsageCase{"NoOut", {"a.jwc"}, "render needs FILE and OUT (.png, .pdf or .svg); see renvola-cli --help"},
        UsageCase{"NotPng",
                  {"a.jwc", "a.jpg"},
                  "render writes a PNG picture or a PDF or SVG page: OUT must end with .png, .pdf or .svg, not a.jpg"},
        UsageCase{"OverTheDrawing",
                  {"a.jwc", "a.jwc"},
                  "render writes a PNG picture or a PDF or SVG page: OUT must end with .png, .pdf or .svg, not a.jwc"},
        UsageCase{"SizeWithoutHeight",
                  {"a.jwc", "a.png", "--size", "640"},
                  "--size 640: expected WIDTHxHEIGHT, each 1 to 16384, e.g. 1280x960"},
        UsageCase{"SizeZero",
                  {"a.jwc", "a.png", "--size", "0x480"},
                  "--size 0x480: expected WIDTHxHEIGHT, each 1 to 16384, e.g. 1280x960"},
        UsageCase{"SizeTooLarge",
                  {"a.jwc", "a.png", "--size", "16385x10"},
                  "--size 16385x10: expected WIDTHxHEIGHT, each 1 to 16384, e.g. 1280x960"},
        UsageCase{"SizeMissing", {"a.jwc", "a.png", "--size"}, "--size needs a value; see renvola-cli --help"},
        UsageCase{
            "GroupNotHex", {"a.jwc", "a.png", "--group", "G"}, "--group G: expected one hexadecimal digit 0 to F"},
        UsageCase{
            "GroupTwoDigits", {"a.jwc", "a.png", "--group", "10"}, "--group 10: expected one hexadecimal digit 0 to F"},
        UsageCase{"LayerWithoutGroup", {"a.jwc", "a.png", "--layer", "3"}, "--layer needs --group"},
        UsageCase{"ViewOfThreeNumbers",
                  {"a.jwc", "a.png", "--view", "0,0,10"},
                  "--view 0,0,10: expected X0,Y0,X1,Y1 in millimetres, a window of some width and height"},
        UsageCase{"ViewWithoutHeight",
                  {"a.jwc", "a.png", "--view", "0,5,10,5"},
                  "--view 0,5,10,5: expected X0,Y0,X1,Y1 in millimetres, a window of some width and height"},
        UsageCase{"ViewNotANumber",
                  {"a.jwc", "a.png", "--view", "0,0,nan,5"},
                  "--view 0,0,nan,5: expected X0,Y0,X1,Y1 in millimetres, a window of some width and height"},
        UsageCase{"ViewAndFit",
                  {"a.jwc", "a.pdf", "--fit", "--view", "0,0,10,5"},
                  "--fit shows the extents, --view a window of them: give one of the two"},
        UsageCase{"ViewOfThumbnails",
                  {"a.jwc", "a.png", "--thumbnails", "--view", "0,0,10,5"},
                  "--thumbnails draws every group whole; it takes no --view"},
        UsageCase{"UnknownSheet",
                  {"a.jwc", "a.pdf", "--page", "A7"},
                  "--page A7: expected one of A0, A1, A2, A3, A4, A5, B4, B5, Letter"},
        UsageCase{"SheetForPicture",
                  {"a.jwc", "a.png", "--page", "A4"},
                  "--fit and --page lay out a PDF or SVG page; OUT a.png is a PNG picture"},
        UsageCase{"SizeForPage",
                  {"a.jwc", "a.SVG", "--size", "10x10"},
                  "--size is a PNG picture's size; a PDF or SVG page is the drawing's paper, or --page"},
        UsageCase{"ThumbnailsForPage",
                  {"a.jwc", "a.pdf", "--thumbnails"},
                  "--thumbnails draws a PNG picture; OUT a.pdf is a PDF or SVG page"},
        UsageCase{"ThumbnailsOfAGroup",
                  {"a.jwc", "a.png", "--thumbnails", "--group", "1"},
                  "--thumbnails draws every group; it takes no --group"},
        UsageCase{
            "UnknownOption", {"a.jwc", "a.png", "--scale", "2"}, "unknown option --scale; see renvola-cli --help"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace testing_support
