// The sheet a document is printed on and where its world lies on it.
#include "app/core/paper_choice.h"

#include <gtest/gtest.h>

#include <ostream>

#include "render/paper_layout.h"

namespace renvola {
namespace {

// A document of the format with the paper code in its header (drawings only).
struct DocSpec {
  DocFormat format;
  int paperCode = 0;
};

DocSpec JwwOnPaper(int code) { return {DocFormat::kJww, code}; }
DocSpec JwcOnPaper(int code) { return {DocFormat::kJwc, code}; }

// Extents of 100 × 40 mm from (10, 20): wider than high.
constexpr ExtentBox kWide{10, 20, 110, 60};
// Extents of 30 × 90 mm around the origin: higher than wide.
constexpr ExtentBox kTall{-15, -45, 15, 45};

struct ChoiceCase {
  const char* name;
  DocSpec doc;
  ExtentBox extents;
  PaperOptions options;
  PaperLayout want;
};

void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

class ChoosePaperTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(ChoosePaperTest, SheetScaleAndPlace) {
  const ChoiceCase& c = GetParam();
  Document doc(c.doc.format);
  if (auto* jww = std::get_if<JwwDocument>(&doc.data())) jww->fileHeader.nZumen = c.doc.paperCode;
  if (auto* jwc = std::get_if<JwcDocument>(&doc.data())) jwc->fileHeader.psize = c.doc.paperCode;
  const PaperLayout got = ChoosePaper(doc, c.extents, c.options);
  EXPECT_NEAR(got.pageWidth, c.want.pageWidth, 1e-9);
  EXPECT_NEAR(got.pageHeight, c.want.pageHeight, 1e-9);
  EXPECT_NEAR(got.paperPerWorld, c.want.paperPerWorld, 1e-9);
  EXPECT_NEAR(got.worldLeft, c.want.worldLeft, 1e-9);
  EXPECT_NEAR(got.worldBottom, c.want.worldBottom, 1e-9);
}

// Portrait A4 with 90 % of its height (297 mm) on the tall extents' 90 mm.
constexpr double kTallOnA4 = 297 * 0.9 / 90;

INSTANTIATE_TEST_SUITE_P(Documents, ChoosePaperTest,
                         ::testing::Values(
                             // A drawing's paper at true scale: JWW centred on the origin, JWC from it.
                             ChoiceCase{"JwwA3TrueScale", JwwOnPaper(3), kWide, {}, {420, 297, -210, -148.5, 1}},
                             ChoiceCase{
                                 "JwwA0ForUnknownCode", JwwOnPaper(6), kWide, {}, {1189, 841, -594.5, -420.5, 1}},
                             ChoiceCase{"JwwLargestSheet", JwwOnPaper(11), kWide, {}, {4756, 3364, -2378, -1682, 1}},
                             ChoiceCase{"JwcA2FromTheOrigin", JwcOnPaper(2), kTall, {}, {594, 420, 0, 0, 1}},
                             // Another sheet: the paper scaled to fit, the sheet turned as the paper lies.
                             ChoiceCase{"JwwA1OnA3IsHalf",
                                        JwwOnPaper(1),
                                        kWide,
                                        {PaperSize{297, 420}},
                                        {420, 297, -420.5, -297 / (420.0 / 841) / 2, 420.0 / 841}},
                             ChoiceCase{"PrinterSheetKeepsItsOrientation",
                                        JwwOnPaper(4),
                                        kWide,
                                        {PaperSize{210, 297}, false, false},
                                        {210, 297, -148.5, -297 / (210.0 / 297) / 2, 210.0 / 297}},
                             // Fitted extents: 90 % of the sheet, as the full view fits a window.
                             ChoiceCase{"JwwFitOnItsOwnPaper",
                                        JwwOnPaper(3),
                                        kWide,
                                        {std::nullopt, true},
                                        {420, 297, 60 - 210 / 3.78, 40 - 148.5 / 3.78, 420 * 0.9 / 100}},
                             ChoiceCase{"SymbolOnA4LyingAsItsExtents",
                                        DocSpec{DocFormat::kJwk},
                                        kTall,
                                        {},
                                        {210, 297, -105 / kTallOnA4, -148.5 / kTallOnA4, kTallOnA4}},
                             ChoiceCase{"JwsSymbolFittedNotFramed",
                                        DocSpec{DocFormat::kJws},
                                        kWide,
                                        {},
                                        {297, 210, 60 - 148.5 / 2.673, 40 - 105 / 2.673, 297 * 0.9 / 100}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct NameCase {
  const char* name;
  const char* text;
  std::optional<PaperSize> want;
};

class SheetNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(SheetNameTest, LandscapeSizeOrNone) {
  const std::optional<PaperSize> got = SheetOfName(GetParam().text);
  ASSERT_EQ(got.has_value(), GetParam().want.has_value());
  if (!got) return;
  EXPECT_EQ(got->width, GetParam().want->width);
  EXPECT_EQ(got->height, GetParam().want->height);
}

INSTANTIATE_TEST_SUITE_P(Names, SheetNameTest,
                         ::testing::Values(NameCase{"A4", "A4", PaperSize{297, 210}},
                                           NameCase{"LowerCase", "a0", PaperSize{1189, 841}},
                                           NameCase{"JapaneseB4", "B4", PaperSize{364, 257}},
                                           NameCase{"Letter", "LETTER", PaperSize{279.4, 215.9}},
                                           NameCase{"Unknown", "A7", std::nullopt},
                                           NameCase{"Empty", "", std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

// The view values of a sheet: world millimetres onto hundredths of a paper
// millimetre, and room for texts far above a screen's limit.
TEST(SetPaperView, HundredthsOfAMillimetreOfTheSheet) {
  ViewValues v;
  v.ExtMaxX = 7;
  SetPaperView(v, {420, 297, -210, -148.5, 0.5});
  EXPECT_DOUBLE_EQ(v.ViewWidth, 42000);
  EXPECT_DOUBLE_EQ(v.ViewHeight, 29700);
  EXPECT_DOUBLE_EQ(v.ViewScale, 50);
  EXPECT_DOUBLE_EQ(v.ViewMinX, -210);
  EXPECT_DOUBLE_EQ(v.ViewMaxX, 630);
  EXPECT_DOUBLE_EQ(v.ViewMaxY, 445.5);
  EXPECT_GE(v.MaxTextPixels, 100 * 1000);  // a text 1 m tall on the sheet
  EXPECT_DOUBLE_EQ(v.ExtMaxX, 7);
}

}  // namespace
}  // namespace renvola
