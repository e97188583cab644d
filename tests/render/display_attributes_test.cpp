/*
 * Checks the pen, line type, layer and background settings of DisplayAttributes, and the turning
 * of a 32-bit dash mask into run lengths. The tests that need a DisplayAttributes build their own,
 * so no state passes between them. Numbers given by a drawing are sparse while the tables are
 * dense, so the getters take pen and type numbers, whereas the setters ending in At take a slot
 * index. Order matters for colours: the background is chosen first, then ResetPenColors fills the
 * pens from it.
 */
#include "render/display_attributes.h"

#include <gtest/gtest.h>

#include <vector>

namespace renvola {
namespace {

// The pens with a palette colour of their own. Together with 117 to 356, which share the
// foreground colour, they make 9 + 256 = 265 slots; 10 to 100 have none.
constexpr int kPens[25] = {1,   2,   3,   4,   5,   6,   7,   8,   9,   101, 102, 103, 104,
                           105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116};

// Several settings are moved off their defaults first, so the checks show that Clear restores them
// and not merely that construction set them.
TEST(DisplayAttributes, DataInitValues) {
  DisplayAttributes a;
  a.SetDetailedMode(true);
  a.SetShowAuxiliary(1);
  a.SetBackgroundNumber(1);
  a.SetSingleColorMode(true);
  a.SetLayerDisplay(5, 3);
  a.Clear();
  EXPECT_FALSE(a.detailedMode);
  EXPECT_EQ(a.backgroundNumber, 0);
  EXPECT_EQ(a.backColor, 0xFFFFFFFFu);
  EXPECT_EQ(a.foreColor, 0xFF000000u);
  EXPECT_EQ(a.grayColor, 0xFF808080u);
  EXPECT_FALSE(a.showAuxiliary);
  EXPECT_FALSE(a.showReferenceMarks);
  EXPECT_FALSE(a.singleColorMode);
  EXPECT_EQ(a.singleColor, 0xFFFFFFFFu);
  EXPECT_EQ(a.layerAttributesN, 256);
  EXPECT_EQ(a.penAttributesN, 265);
  // The 50 slots are types 1 to 9, 11 to 19 and 31 to 62: 9 + 9 + 32.
  EXPECT_EQ(a.lineTypeAttributesN, 50);
  EXPECT_EQ(a.LayerState(5), 1);
}

TEST(DisplayAttributes, PalettesOfBothBackgrounds) {
  const std::uint32_t white[25] = {0xFF00C0C0, 0xFF000000, 0xFF00C000, 0xFFC0C000, 0xFFC000C0, 0xFF0000FF, 0xFF008080,
                                   0xFFFF0080, 0xFFFF80FF, 0xFF000000, 0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFF00,
                                   0xFFFF00FF, 0xFF00FFFF, 0xFF000000, 0xFFC00080, 0xFFC08040, 0xFFFF8000, 0xFF80C080,
                                   0xFF0080FF, 0xFF8040FF, 0xFFC0C0C0, 0xFF808080};
  const std::uint32_t black[25] = {0xFF00FFFF, 0xFFFFFFFF, 0xFF00FF00, 0xFFFFFF00, 0xFFC000C0, 0xFF2020FF, 0xFF008080,
                                   0xFFA00000, 0xFFC08080, 0xFFFFFFFF, 0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFF00,
                                   0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF, 0xFFC00080, 0xFFC08040, 0xFFFF8000, 0xFF80C080,
                                   0xFF0080FF, 0xFF8040FF, 0xFFC0C0C0, 0xFF808080};
  DisplayAttributes a;
  for (int i = 0; i < 25; ++i) EXPECT_EQ(a.PenColor(kPens[i]), white[i]) << "pen " << kPens[i];
  // Pens from 117 on have no palette entry and follow the foreground: black on white here, white
  // on black below.
  EXPECT_EQ(a.PenColor(117), 0xFF000000u);
  EXPECT_EQ(a.PenColor(356), 0xFF000000u);

  // The number must be set before the reset, because ResetPenColors picks its palette by the
  // stored background number.
  a.SetBackgroundNumber(1);
  a.ResetPenColors();
  for (int i = 0; i < 25; ++i) EXPECT_EQ(a.PenColor(kPens[i]), black[i]) << "pen " << kPens[i];
  EXPECT_EQ(a.PenColor(117), 0xFFFFFFFFu);
  EXPECT_EQ(a.PenColor(356), 0xFFFFFFFFu);
}

TEST(DisplayAttributes, WidthsAndPointRadii) {
  DisplayAttributes a;
  const double widths[9] = {0.1, 0.15, 0.2, 0.25, 0.3, 0.35, 0.4, 0.5, 0.01};
  // The radius is twice the width for pens 1 to 4 and stays at 0.5 for pens 5 to 8, so it can't be
  // worked out from the width alone.
  const double radii[9] = {0.2, 0.3, 0.4, 0.5, 0.5, 0.5, 0.5, 0.5, 0.2};
  for (int pen = 1; pen <= 9; ++pen) {
    EXPECT_DOUBLE_EQ(a.PenWidth(pen), widths[pen - 1]);
    EXPECT_DOUBLE_EQ(a.PenPointRadius(pen), radii[pen - 1]);
  }
  for (int pen : {101, 200, 356}) {
    EXPECT_DOUBLE_EQ(a.PenWidth(pen), 0.18);
    EXPECT_DOUBLE_EQ(a.PenPointRadius(pen), 0.2);
  }
}

struct LtypeRow {
  const char* name;
  int type;
  // Dash lengths are positive and gap lengths negative, in drawing order; an empty list means a
  // solid line.
  std::vector<double> pa;
  // The length of one round, gaps counted by their size: type 2 gives 0.36 + 0.72 + 0.36 = 1.44.
  // It is a sum of rounded doubles, hence the tolerance when it is compared.
  double pit;
};

class DefaultLtype : public ::testing::TestWithParam<LtypeRow> {};

TEST_P(DefaultLtype, PatternAndPitch) {
  const LtypeRow& row = GetParam();
  DisplayAttributes a;
  DashPattern pat{};
  ASSERT_EQ(a.CopyDashPattern(row.type, pat), static_cast<int>(row.pa.size()));
  EXPECT_EQ(a.DashSegmentCount(row.type), static_cast<int>(row.pa.size()));
  for (std::size_t k = 0; k < row.pa.size(); ++k) EXPECT_DOUBLE_EQ(pat[k], row.pa[k]) << "entry " << k;
  EXPECT_NEAR(a.DashPeriod(row.type), row.pit, 1e-12);
  EXPECT_EQ(a.WaveAmplitude(row.type), 0.0);
}

// Types 2 to 9 and 16 to 19 begin and end with a dash, so the last dash of one round runs into the
// first of the next: type 2 shows dashes of 0.72. Types 32 to 45 end with a gap instead.
INSTANTIATE_TEST_SUITE_P(
    Table, DefaultLtype,
    ::testing::Values(
        LtypeRow{"t1", 1, {}, 0}, LtypeRow{"t2", 2, {0.36, -0.72, 0.36}, 1.44},
        LtypeRow{"t3", 3, {0.72, -1.44, 0.72}, 2.88}, LtypeRow{"t4", 4, {1.08, -0.72, 1.08}, 2.88},
        LtypeRow{"t5", 5, {1.8, -0.72, 0.72, -0.72, 1.8}, 5.76},
        LtypeRow{"t6", 6, {4.68, -0.72, 0.72, -0.72, 4.68}, 11.52},
        LtypeRow{"t7", 7, {1.44, -0.72, 0.36, -0.72, 0.36, -0.72, 1.44}, 5.76},
        LtypeRow{"t8", 8, {4.32, -0.72, 0.36, -0.72, 0.36, -0.72, 4.32}, 11.52},
        LtypeRow{"t9", 9, {0.18, -1.08, 0.18}, 1.44}, LtypeRow{"t16", 16, {8.4, -1.2, 1.6, -1.2, 8.4}, 20.8},
        LtypeRow{"t17", 17, {10.6, -1.6, 1.2, -1.6, 1.2, -1.6, 10.6}, 28.4},
        LtypeRow{"t18", 18, {13.6, -1.6, 13.6}, 28.8}, LtypeRow{"t19", 19, {22, -3, 22}, 47},
        LtypeRow{"t31", 31, {}, 0}, LtypeRow{"t32", 32, {6, -1.5}, 7.5}, LtypeRow{"t33", 33, {6, -6}, 12},
        LtypeRow{"t34", 34, {12, -1.5, 0.25, -1.5}, 15.25}, LtypeRow{"t35", 35, {12, -1.5, 0.25, -1.5, 0.25, -1.5}, 17},
        LtypeRow{"t36", 36, {12, -1.5, 0.25, -1.5, 0.25, -1.5, 0.25, -1.5}, 18.75},
        LtypeRow{"t37", 37, {0.25, -1.5}, 1.75}, LtypeRow{"t38", 38, {12, -1.5, 3.5, -1.5}, 18.5},
        LtypeRow{"t39", 39, {12, -1.5, 3.5, -1.5, 3.5, -1.5}, 23.5}, LtypeRow{"t40", 40, {6, -1.5, 0.25, -1.5}, 9.25},
        LtypeRow{"t41", 41, {6, -1.5, 6, -1.5, 0.25, -1.5}, 16.75},
        LtypeRow{"t42", 42, {6, -1.5, 0.25, -1.5, 0.25, -1.5}, 11},
        LtypeRow{"t43", 43, {6, -1.5, 6, -1.5, 0.25, -1.5, 0.25, -1.5}, 18.5},
        LtypeRow{"t44", 44, {6, -1.5, 0.25, -1.5, 0.25, -1.5, 0.25, -1.5}, 12.75},
        LtypeRow{"t45", 45, {6, -1.5, 6, -1.5, 0.25, -1.5, 0.25, -1.5, 0.25, -1.5}, 20.25},
        LtypeRow{"t46_solid", 46, {}, 0}, LtypeRow{"t62_solid", 62, {}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DisplayAttributes, RandomLineTypes) {
  DisplayAttributes a;
  // One character for each of the 32 segments: '2' is a dash of one unit and '0' a gap of one
  // unit. Equal neighbours stay separate entries, so the period is 32 units, for example 32 × 0.6
  // = 19.2 for type 11.
  const char* text = "22002200202200202022002200202020";
  const struct {
    int type;
    double unit, amp, pit;
  } rows[] = {
      {11, 0.6, 0.3, 19.2}, {12, 1.2, 0.3, 38.4}, {13, 1.8, 0.6, 57.6}, {14, 2.4, 0.6, 76.8}, {15, 3.0, 0.6, 96.0}};
  for (const auto& r : rows) {
    DashPattern pat{};
    ASSERT_EQ(a.CopyDashPattern(r.type, pat), 32);
    for (int k = 0; k < 32; ++k) EXPECT_DOUBLE_EQ(pat[k], text[k] == '2' ? r.unit : -r.unit) << r.type << " " << k;
    EXPECT_DOUBLE_EQ(a.WaveAmplitude(r.type), r.amp);
    EXPECT_NEAR(a.DashPeriod(r.type), r.pit, 1e-9);
  }
}

TEST(DisplayAttributes, NumbersWithoutSlotGiveFallbacks) {
  DisplayAttributes a;
  // On black the fallback colour, which is the background's, differs from the white foreground, so
  // a mix-up of the two would show.
  a.SetBackgroundNumber(1);
  for (int pen : {0, 10, 100, 357, -1}) {
    EXPECT_EQ(a.PenColor(pen), 0xFF000000u) << pen;
    EXPECT_EQ(a.PenWidth(pen), 0.0) << pen;
    EXPECT_EQ(a.PenPointRadius(pen), 0.1) << pen;
  }
  a.SetPenAttributes(10, 0xFF123456, 1, 1);  // ignored
  EXPECT_EQ(a.PenColor(10), a.BackgroundColor());
  // These numbers lie just outside the three ranges of types, where an error in mapping a type to
  // its slot would appear first.
  for (int type : {0, 10, 20, 30, 63}) {
    DashPattern pat{};
    EXPECT_EQ(a.DashSegmentCount(type), 0) << type;
    EXPECT_EQ(a.CopyDashPattern(type, pat), 0) << type;
    EXPECT_EQ(a.DashPeriod(type), 0.0) << type;
    EXPECT_EQ(a.WaveAmplitude(type), 0.0) << type;
  }
}

TEST(DisplayAttributes, LayerSlotsAndLabels) {
  DisplayAttributes a;
  // The high hex digit of the index is the group and the low one the layer: 0xA3 is layer 3 of
  // group A. The labels carry these prefixes even before a name is given.
  EXPECT_EQ(a.layerAttributes[0xA3].gna, u"[A] ");
  EXPECT_EQ(a.layerAttributes[0xA3].nam, u"(3) ");
  // 7 is not a usable state, and the layer reads as 1 afterwards.
  a.SetLayerDisplay(5, 7);
  EXPECT_EQ(a.LayerState(5), 1);
  a.SetLayerDisplay(5, 2);
  EXPECT_EQ(a.LayerState(5), 2);
  // Indices outside 0 to 255 change nothing, and reading one gives state 1.
  a.SetLayerDisplay(300, 2);
  a.SetLayerDisplay(-1, 2);
  EXPECT_EQ(a.LayerState(-1), 1);
  EXPECT_EQ(a.LayerState(256), 1);
  a.SetLayerDisplay(0xAF, 3, 0.01, u"平面", u"壁");
  EXPECT_EQ(a.LayerState(0xAF), 3);
  EXPECT_DOUBLE_EQ(a.layerAttributes[0xAF].sca, 0.01);
  EXPECT_EQ(a.layerAttributes[0xAF].gna, u"[A] 平面");
  EXPECT_EQ(a.layerAttributes[0xAF].nam, u"(F) 壁");
  // A negative scale becomes 1.0 and does not leave the earlier 0.01 in place.
  a.SetLayerDisplay(0xAF, 1, -2);
  EXPECT_DOUBLE_EQ(a.layerAttributes[0xAF].sca, 1.0);
  EXPECT_EQ(a.layerAttributes[0xAF].gna, u"[A] 平面");  // names stay without names given
}

TEST(DisplayAttributes, SetBackColorGrayKeepsNumber) {
  DisplayAttributes a;
  a.SetBackgroundNumber(1);
  // Gray replaces the background and foreground colours but leaves the stored number at 1. The
  // palette pens therefore still come from the black background's table, while pens from 117 on
  // take gray's black foreground.
  a.SetBackgroundNumber(2);
  EXPECT_EQ(a.BackgroundColor(), 0xFF808080u);
  EXPECT_EQ(a.foreColor, 0xFF000000u);
  EXPECT_EQ(a.BackgroundNumber(), 1);
  a.ResetPenColors();
  EXPECT_EQ(a.PenColor(2), 0xFFFFFFFFu);    // black-background palette
  EXPECT_EQ(a.PenColor(200), 0xFF000000u);  // foreColor of the gray background
}

TEST(DisplayAttributes, PatternSettersKeepToSeg) {
  DisplayAttributes a;
  // Slot 1 holds type 2, whose default has three segments. Cutting the count to 2 puts index 2 out
  // of reach of the next call.
  a.SetDashSegmentCountAt(1, 2);
  a.SetDashSegmentAt(1, 2, 9.0);  // beyond seg: ignored
  a.SetDashSegmentAt(1, 1, -0.5);
  // The period is stored, so it is refreshed after segments change: 0.36 + 0.5 = 0.86.
  a.UpdateDashPeriodAt(1);
  DashPattern pat{};
  ASSERT_EQ(a.CopyDashPattern(2, pat), 2);
  EXPECT_DOUBLE_EQ(pat[1], -0.5);
  EXPECT_DOUBLE_EQ(a.DashPeriod(2), 0.86);
  // The count is held to 32, the room in a pattern.
  a.SetDashSegmentCountAt(1, 99);
  EXPECT_EQ(a.DashSegmentCount(2), 32);
  a.SetDashSegmentCountAt(50, 3);  // no slot 50
  a.SetWaveAmplitudeAt(-1, 3);
}

TEST(DisplayAttributes, PresetDefaultsRestoresPensAndTypesOnCurrentBackground) {
  DisplayAttributes a;
  a.SetBackgroundNumber(1);
  a.SetPenAttributes(1, 0xFF112233, 9, 9);
  a.SetDashSegmentCountAt(1, 0);
  a.SetLayerDisplay(3, 2);
  // Unlike Clear, this keeps the chosen background and the layer states, so pen 1 returns to its
  // colour from the black palette.
  PresetDefaults(a);
  EXPECT_EQ(a.PenColor(1), 0xFF00FFFFu);
  EXPECT_DOUBLE_EQ(a.PenWidth(1), 0.1);
  EXPECT_EQ(a.DashSegmentCount(2), 3);
  EXPECT_EQ(a.LayerState(3), 2);  // layers are the document's business
  EXPECT_EQ(a.BackgroundColor(), 0xFF000000u);
}

struct BitRow {
  const char* name;
  std::uint32_t pattern;
  // Set bits are positive runs and clear bits negative, read from the highest bit down.
  std::vector<int> runs;  // in bits
};

class BitPattern : public ::testing::TestWithParam<BitRow> {};

TEST_P(BitPattern, Segments) {
  const BitRow& row = GetParam();
  DashPattern out{};
  const double s = 0.085;
  // Each run is its bit count times the scale: 8 bits at 0.085 give 0.68.
  ASSERT_EQ(BitPatternToPitch(row.pattern, out, s), static_cast<int>(row.runs.size()));
  for (std::size_t k = 0; k < row.runs.size(); ++k) EXPECT_DOUBLE_EQ(out[k], row.runs[k] * s) << k;
}

// A mask that repeats is cut to one round: 0xF0F0F0F0 repeats every 8 bits and gives {4, -4}.
// 0xE38E38E3 alternates by threes, but 6 does not divide 32, so its runs are all listed and the
// last has only 2 bits. The uniform masks stand apart: all ones give a single run of 32, zero a
// single gap of 2.
INSTANTIATE_TEST_SUITE_P(Examples, BitPattern,
                         ::testing::Values(BitRow{"halves", 0xFF00FF00, {8, -8}}, BitRow{"bytes", 0xF0F0F0F0, {4, -4}},
                                           BitRow{"nibbles", 0xCCCCCCCC, {2, -2}}, BitRow{"solid", 0xFFFFFFFF, {32}},
                                           BitRow{"empty", 0, {-2}}, BitRow{"alternating", 0x55555555, {-1, 1}},
                                           BitRow{"no_period", 0xFFF0F000, {12, -4, 4, -12}},
                                           BitRow{"byte_all_set_stops", 0xFFFF00FF, {16, -8, 8}},
                                           BitRow{"eleven_runs", 0xE38E38E3, {3, -3, 3, -3, 3, -3, 3, -3, 3, -3, 2}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace renvola
