/*
 * Runs the thumbnail command of renvola-cli and checks that it writes a square picture, white
 * inside a blue frame, or none at all when the drawing cannot be read. MakeThumbnail runs the
 * command and loads the result before its temporary folder goes out of scope, and Ink counts the
 * drawn pixels. The tests cover the sample drawings, a drawing with a black background, a spent
 * time budget, damaged or missing files and wrong arguments.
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

namespace fs = std::filesystem;

// These names, like Ink and UsageCase, also occur in the test of the render command. The unnamed
// namespace keeps them local to each source file, so both can be linked into one program.
constexpr QRgb kWhite = 0xFFFFFF, kBlue = 0x0000FF;

// Pixels inside the blue frame that are not the background.
int Ink(const QImage& image, QRgb background = kWhite) {
  int n = 0;
  // Leaves out the outermost ring of pixels; blue further in is skipped by colour. For a null
  // image the bounds are -1 and the result is 0, so a test that expects 0 has to check first that
  // there is a picture.
  for (int y = 1; y < image.height() - 1; ++y)
    for (int x = 1; x < image.width() - 1; ++x) {
      const QRgb p = image.pixel(x, y) & 0xFFFFFF;
      n += p != background && p != kBlue ? 1 : 0;
    }
  return n;
}

// Keeps written apart from image, so that a file that exists but cannot be decoded differs from no
// file at all.
struct Thumbnail {
  CliRun run;
  QImage image;
  bool written = false;
};

// The command can be replaced, so that the same drawing can also go through render for comparison.
Thumbnail MakeThumbnail(const std::string& drawing, std::vector<std::string> options = {},
                        const std::string& command = "thumbnail") {
  JwwTempFolder dir("cli_thumbnail");
  const std::string out = dir.file("thumbnail.png");
  std::vector<std::string> args = {command};
  // The options go before the two file names here, while the render tests put them after.
  args.insert(args.end(), options.begin(), options.end());
  args.insert(args.end(), {drawing, out});
  // The members of a braced list are initialised from left to right, so the command has finished
  // before the check for its output file.
  Thumbnail t{RunCli(args), {}, fs::exists(out)};
  if (t.written) t.image = QImage(QString::fromStdString(out), "PNG");
  return t;
}

std::vector<std::string> SampleDrawings() {
  std::vector<std::string> files;
  for (const char* name : {"plan.jww", "door.jws", "site.jwc", "arrow.jwk"})
    files.push_back(std::string(RENVOLA_SOURCE_DIR) + "/samples/" + name);
  // With an error code, a folder that does not exist gives an empty range instead of an exception,
  // and the list is then just the four samples of the source tree.
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(RENVOLA_REAL_SAMPLES, ec)) {
    if (e.path().extension() == ".jww") files.push_back(e.path().string());
  }
  return files;
}

TEST(CliThumbnail, EverySampleAtTheRequestedSizeAndNotBlank) {
  for (const std::string& file : SampleDrawings()) {
    // Without options the side is 256. Each drawing is run at both sizes.
    for (const auto& [options, side] : {std::pair<std::vector<std::string>, int>{{}, 256}, {{"--size", "96"}, 96}}) {
      const Thumbnail t = MakeThumbnail(file, options);
      EXPECT_EQ(t.run.status, 0) << file << t.run.err;
      EXPECT_EQ(t.run.err, "") << file;
      EXPECT_EQ(t.run.out, "") << file;
      // A fatal failure ends the whole test, so the drawings after this one are not tried in that
      // run.
      ASSERT_FALSE(t.image.isNull()) << file;
      EXPECT_EQ(t.image.size(), QSize(side, side)) << file;
      EXPECT_EQ(t.image.pixel(side / 2, 1) & 0xFFFFFF, kWhite) << file;  // white inside the frame
      // The least ink expected grows with the picture: more than 128 pixels at a side of 256, more
      // than 48 at a side of 96.
      EXPECT_GT(Ink(t.image), side / 2) << file;
    }
  }
}

// A JWW drawing that keeps a black background and one line across it.
std::vector<std::uint8_t> BlackJww() {
  JwwFileBuilder b(700);
  b.set("aPenColor0", 0);
  b.header();
  // Each count agrees with the records written after it: one line here, none after the count of 0.
  b.count(1);
  b.line({JwwAttr{.nPenColor = 1}, 0, 0, 100, 50});
  b.count(0);
  b.images({});
  return b.bytes();
}

TEST(CliThumbnail, WhiteEvenWhenTheDrawingKeepsABlackBackground) {
  JwwTempFolder dir("cli_thumbnail");
  const std::string file = dir.file("night.jww");
  ASSERT_TRUE(renvola::WriteFileBytes(file, BlackJww()));

  // Shows first that the file really asks for black; without this, a white thumbnail would prove
  // nothing. Here --size takes WIDTHxHEIGHT, while thumbnail takes a single number.
  const Thumbnail rendered = MakeThumbnail(file, {"--size", "64x64"}, "render");
  ASSERT_FALSE(rendered.image.isNull()) << rendered.run.err;
  EXPECT_EQ(rendered.image.pixel(32, 2) & 0xFFFFFF, 0u);  // the drawing's own background

  const Thumbnail t = MakeThumbnail(file, {"--size", "64"});
  EXPECT_EQ(t.run.status, 0) << t.run.err;
  ASSERT_FALSE(t.image.isNull());
  EXPECT_EQ(t.image.pixel(32, 2) & 0xFFFFFF, kWhite);
  // The line must still be visible on the white that replaces the drawing's own background.
  EXPECT_GT(Ink(t.image), 20);
}

TEST(CliThumbnail, DrawingStopsWhenTheBudgetIsSpent) {
  const std::string plan = std::string(RENVOLA_SOURCE_DIR) + "/samples/plan.jww";
  // The budget is in milliseconds, so 0 is spent before anything is drawn. That is not an error:
  // the status is 0 and a picture of full size is written, with nothing inside its frame.
  const Thumbnail t = MakeThumbnail(plan, {"--budget", "0", "--size", "128"});
  EXPECT_EQ(t.run.status, 0) << t.run.err;
  ASSERT_FALSE(t.image.isNull());
  EXPECT_EQ(t.image.size(), QSize(128, 128));
  EXPECT_EQ(Ink(t.image), 0);
}

TEST(CliThumbnail, PartlyReadDrawingShowsWhatWasRead) {
  JwwTempFolder dir("cli_thumbnail");
  const std::string file = dir.file("cut.jwc");
  std::vector<std::uint8_t> bytes = CliJwc();
  bytes.resize(bytes.size() - 30);
  ASSERT_TRUE(renvola::WriteFileBytes(file, bytes));
  const Thumbnail t = MakeThumbnail(file);
  // Status 1 comes with a picture, unlike the unreadable files below, which give status 2 and
  // none.
  EXPECT_EQ(t.run.status, 1);
  EXPECT_NE(t.run.err.find("cut.jwc: read only in part"), std::string::npos) << t.run.err;
  EXPECT_EQ(t.image.size(), QSize(256, 256));
}

struct UnreadableCase {
  const char* name;
  const char* file;
  std::function<std::vector<std::uint8_t>()> bytes;  // none: the file does not exist
  std::string message;
};

class CliThumbnailUnreadable : public ::testing::TestWithParam<UnreadableCase> {};

TEST_P(CliThumbnailUnreadable, NoPictureAndStatusTwo) {
  const UnreadableCase& c = GetParam();
  JwwTempFolder dir("cli_thumbnail");
  const std::string file = dir.file(c.file);
  // A std::function made from nullptr is empty and tests as false, so the "Missing" case writes
  // nothing and the path stays without a file.
  if (c.bytes) {
    ASSERT_TRUE(renvola::WriteFileBytes(file, c.bytes()));
  }
  const Thumbnail t = MakeThumbnail(file);
  EXPECT_EQ(t.run.status, 2);
  EXPECT_FALSE(t.written);
  // The message names the full path as it was passed, so the expected text is built from the path
  // in the temporary folder.
  EXPECT_EQ(t.run.err, "renvola-cli: " + file + ": " + c.message + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Files, CliThumbnailUnreadable,
    ::testing::Values(UnreadableCase{"Missing", "gone.jww", nullptr, "no such file"},
                      UnreadableCase{"WrongSignature", "text.jwk",
                                     [] {
                                       // Two bytes are enough, since the extension .jwk alone
                                       // decides which signature is expected.
                                       return std::vector<std::uint8_t>{'h', 'i'};
                                     },
                                     "not a JWK symbol: wrong signature"},
                      UnreadableCase{"CutInsideTheHeader", "cut.jww",
                                     [] {
                                       std::vector<std::uint8_t> bytes = CliJww();
                                       // Only the first 200 bytes are kept. Unlike a drawing that
                                       // lost its last 30 bytes, this one has nothing to show, so
                                       // no blank picture may be written in its place.
                                       bytes.resize(200);
                                       return bytes;
                                     },
                                     "nothing could be read: the file is damaged or cut short; no picture written"},
                      UnreadableCase{"UnknownExtension", "plan.dxf", [] { return CliJww(); },
                                     "unknown extension; expected .jww, .jws, .jwc or .jwk"}),
    [](const ::testing::TestParamInfo<UnreadableCase>& info) { return info.param.name; });

// Here args begins with the command itself, so each case spells out the whole command line.
struct UsageCase {
  const char* name;
  std::vector<std::string> args;
  std::string message;
};

class CliThumbnailUsage : public ::testing::TestWithParam<UsageCase> {};

TEST_P(CliThumbnailUsage, StatusTwoWithOneLine) {
  const CliRun run = RunCli(GetParam().args);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "renvola-cli: " + GetParam().message + "\n");
}

// The limits differ by option: 0 is refused for --size but is the lowest value allowed for
// --budget. The "-1" after --budget has to be taken as its value, not as another option. 64x64 and
// --black are valid for render and must be refused here.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CliThumbnailUsage,
    ::testing::Values(
        UsageCase{"NoOut", {"thumbnail", "a.jww"}, "thumbnail needs FILE and OUT.png; see renvola-cli --help"},
        UsageCase{"SizeZero",
                  {"thumbnail", "--size", "0", "a.jww", "a.png"},
                  "--size 0: expected a number of pixels 1 to 16384, e.g. 256"},
        UsageCase{"SizeAsRectangle",
                  {"thumbnail", "--size", "64x64", "a.jww", "a.png"},
                  "--size 64x64: expected a number of pixels 1 to 16384, e.g. 256"},
        UsageCase{"NegativeBudget",
                  {"thumbnail", "--budget", "-1", "a.jww", "a.png"},
                  "--budget -1: expected a number of milliseconds 0 to 3600000, e.g. 2000"},
        UsageCase{"SizeWithoutValue",
                  {"thumbnail", "a.jww", "a.png", "--size"},
                  "--size needs a value; see renvola-cli --help"},
        UsageCase{"RenderOption",
                  {"thumbnail", "--black", "a.jww", "a.png"},
                  "unknown option --black; see renvola-cli --help"}),
    [](const ::testing::TestParamInfo<UsageCase>& info) { return info.param.name; });

}  // namespace
}  // namespace testing_support
