// Draws every bundled sample with renvola-cli render and compares the picture
// with its reference in tests/golden/ pixel by pixel. Texts may come out a
// pixel apart where another version of a font is installed, so a few
// differing pixels are allowed; a changed drawing differs in far more. After
// an intended change, scripts/update-golden writes the references anew: it
// runs this test with RENVOLA_UPDATE_GOLDEN=1, which replaces each reference
// by the picture drawn (look at them before committing).
#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <cstdlib>
#include <filesystem>

#include "cli/cli_runner.h"
#include "golden/golden_cases.h"

namespace testing_support {
namespace {

namespace fs = std::filesystem;

// A pixel differs when one of its channels is further apart than this.
constexpr int kChannelTolerance = 48;
// At most this share of the pixels may differ.
constexpr double kDifferingShare = 0.002;

int DifferingPixels(const QImage& a, const QImage& b) {
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      n += std::abs(qRed(p) - qRed(q)) > kChannelTolerance || std::abs(qGreen(p) - qGreen(q)) > kChannelTolerance ||
                   std::abs(qBlue(p) - qBlue(q)) > kChannelTolerance
               ? 1
               : 0;
    }
  return n;
}

class GoldenPicture : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenPicture, MatchesItsReference) {
  const GoldenCase& c = GetParam();
  const fs::path source = RENVOLA_SOURCE_DIR;
  const fs::path referencePath = source / "tests" / "golden" / (std::string(c.name) + ".png");
  const bool update = std::getenv("RENVOLA_UPDATE_GOLDEN") != nullptr;

  // The picture of a failed comparison stays in the build folder for a look.
  const std::string out =
      update ? referencePath.string() : (fs::current_path() / (std::string("golden-") + c.name + ".png")).string();
  std::vector<std::string> args = {"render", (source / "samples" / c.sample).string(), out};
  args.insert(args.end(), c.options.begin(), c.options.end());
  // Date macros show a fixed moment, 2026-04-01 09:30 UTC, whatever the day
  // and the files' times in the checkout.
  setenv("SOURCE_DATE_EPOCH", "1775035800", 1);
  const CliRun run = RunCli(args);
  ASSERT_EQ(run.status, 0) << run.err;
  if (update) return;

  const QImage reference(QString::fromStdString(referencePath.string()));
  ASSERT_FALSE(reference.isNull()) << "no reference for " << c.name << "; run scripts/update-golden";
  const QImage picture(QString::fromStdString(out));
  ASSERT_EQ(picture.size(), reference.size());
  const int differing =
      DifferingPixels(picture.convertToFormat(QImage::Format_RGB32), reference.convertToFormat(QImage::Format_RGB32));
  EXPECT_LE(differing, kDifferingShare * picture.width() * picture.height())
      << differing << " pixels differ; compare " << out << " with the reference";
  if (!HasFailure()) fs::remove(out);
}

INSTANTIATE_TEST_SUITE_P(Samples, GoldenPicture, ::testing::ValuesIn(GoldenCases()), [](const auto& info) {
  std::string name = info.param.name;
  for (char& ch : name) ch = ch == '-' ? '_' : ch;
  return name;
});

}  // namespace
}  // namespace testing_support
