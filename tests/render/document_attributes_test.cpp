/*
 * Checks how the loaders turn a document's header tables into the layer states, names, scales,
 * pens and dash patterns that drawing reads. A test fills the tables, runs a loader on a
 * DisplayAttributes and reads the result back from it. Several tests first set a state that the
 * load has to replace. A JWW document without tables acts in two ways: the layers return to their
 * defaults, while pens and line types keep their default values. The background cases also write
 * the global View, so they reset it before each pass.
 */
#include "render/document_attributes.h"

#include <gtest/gtest.h>

#include "render/view_values.h"

namespace renvola {
namespace {

// A JWW document with the header tables a reader leaves: 16 groups, 256
// layers, the colour and line-type tables, all zero.
JwwDocument JwwWithTables() {
  JwwDocument d;
  d.layerGroups.resize(16);
  d.layerTable.resize(256);
  d.penTable.resize(10);
  // Entry k becomes pen 100 + k: entry 1 is pen 101 and entry 256 is pen 356, so 257 elements are
  // needed to reach the last one.
  d.extraPenTable.resize(257);
  d.lineTypeTable.resize(8);
  d.randomLineTable.resize(5);
  d.doubleLengthLineTable.resize(4);
  // Entry k is line type 30 + k, while the three tables above start at types 2, 11 and 16.
  d.extraLineTypeTable.resize(33);
  return d;
}

struct JwwStateRow {
  const char* name;
  int anGLay, aanLay, state;
};

class JwwLayerState : public ::testing::TestWithParam<JwwStateRow> {};

TEST_P(JwwLayerState, FromGroupAndLayer) {
  const JwwStateRow& r = GetParam();
  JwwDocument d = JwwWithTables();
  d.layerGroups[3].anGLay = r.anGLay;
  // The high hex digit of a layer index is the group and the low one the layer in it, so 0x35 is
  // layer 5 of group 3, the group set just above.
  d.layerTable[0x35].aanLay = r.aanLay;
  DisplayAttributes att;
  LoadLayerAttributes(att, d);
  EXPECT_EQ(att.LayerState(0x35), r.state);
}

// Group value 0 hides the layer whatever its own value is. Group value 1 still hides a layer of
// value 0 but holds a shown one at state 2. With the other group values tried, the layer decides:
// 0 gives 3, 1 gives 2, and 2 or 3 gives 1.
INSTANTIATE_TEST_SUITE_P(Table, JwwLayerState,
                         ::testing::Values(JwwStateRow{"group_hidden", 0, 2, 3},
                                           JwwStateRow{"reference_group_hidden_layer", 1, 0, 3},
                                           JwwStateRow{"reference_group_shown_layer", 1, 2, 2},
                                           JwwStateRow{"group_shown_layer_hidden", 2, 0, 3},
                                           JwwStateRow{"group_shown_layer_reference", 2, 1, 2},
                                           JwwStateRow{"group_shown_layer_shown", 2, 2, 1},
                                           JwwStateRow{"group_other_value_layer_editable", 5, 3, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LoadLayerAttributes, JwwScaleAndNames) {
  JwwDocument d = JwwWithTables();
  d.layerGroups[10].adScale = 100;
  d.layerGroups[10].aStrGLayName = u"平面";
  d.layerTable[0xA2].aanLay = 2;
  d.layerTable[0xA2].aStrLayName = u"壁";
  DisplayAttributes att;
  // Group 1 has no name in the document, so this text must give way to the bare prefix "[1] ".
  att.layerAttributes[0x11].gna = u"stale";
  LoadLayerAttributes(att, d);
  // The factor is the reciprocal of the group's scale, 1 / 100. Layer 0xA2 takes it from group 10,
  // whose digit A also heads the group name.
  EXPECT_DOUBLE_EQ(att.layerAttributes[0xA2].sca, 0.01);
  EXPECT_EQ(att.layerAttributes[0xA2].gna, u"[A] 平面");
  EXPECT_EQ(att.layerAttributes[0xA2].nam, u"(2) 壁");
  EXPECT_EQ(att.layerAttributes[0x11].gna, u"[1] ");

  // A document without header tables leaves the default layers.
  JwwDocument empty;
  // Hidden beforehand, so that state 1 afterwards shows the load resets the layers even when it
  // finds no tables.
  att.SetLayerDisplay(4, 3);
  LoadLayerAttributes(att, empty);
  EXPECT_EQ(att.LayerState(4), 1);
}

struct JwcStateRow {
  const char* name;
  std::uint8_t groupDisp, groupSrch, layerDisp, layerSrch;
  int state;
};

class JwcLayerState : public ::testing::TestWithParam<JwcStateRow> {};

TEST_P(JwcLayerState, FromFlagBits) {
  const JwcStateRow& r = GetParam();
  JwcDocument d;
  // The group record takes the search flag before the display flag, the reverse of the order in
  // JwcStateRow.
  d.layerGroups[3] = {100, r.groupSrch, r.groupDisp, 0, u"G"};
  d.layerTable[0x35].dispF = r.layerDisp;
  d.layerTable[0x35].srchF = r.layerSrch;
  d.layerTable[0x35].name = u"L";
  DisplayAttributes att;
  LoadLayerAttributes(att, d);
  EXPECT_EQ(att.LayerState(0x35), r.state);
  EXPECT_EQ(att.layerAttributes[0x35].gna, u"[3] G");
  EXPECT_EQ(att.layerAttributes[0x35].nam, u"(5) L");
  EXPECT_DOUBLE_EQ(att.layerAttributes[0x35].sca, 0.01);
}

// A cleared display flag in the group or the layer gives 3, and this is decided before the search
// flags. If both are shown, a cleared search flag in either gives 2. In the last row, bit 0 of the
// four bytes reads 1, 0, 1, 0: shown but not searched, hence 2.
INSTANTIATE_TEST_SUITE_P(Table, JwcLayerState,
                         ::testing::Values(JwcStateRow{"group_not_shown", 0, 1, 1, 1, 3},
                                           JwcStateRow{"group_not_searched_layer_shown", 1, 0, 1, 1, 2},
                                           JwcStateRow{"group_not_searched_layer_hidden", 1, 0, 0, 1, 3},
                                           JwcStateRow{"layer_not_shown", 1, 1, 0, 1, 3},
                                           JwcStateRow{"layer_not_searched", 1, 1, 1, 0, 2},
                                           JwcStateRow{"all_set", 1, 1, 1, 1, 1},
                                           JwcStateRow{"only_bit0_counts", 0xFF, 0xFE, 0x03, 0x00, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LoadLayerAttributes, SymbolsDrawEveryLayerNormally) {
  JwsDocument s;
  s.layerGroups.resize(16);
  for (auto& g : s.layerGroups) g = {0, 0, 50, 0, u""};
  DisplayAttributes att;
  att.SetLayerDisplay(7, 3);
  LoadLayerAttributes(att, s);
  EXPECT_EQ(att.LayerState(7), 1);
  EXPECT_DOUBLE_EQ(att.layerAttributes[7].sca, 0.02);
  EXPECT_EQ(att.layerAttributes[7].nam, u"(7) ");

  JwkDocument k;
  // This format has one scale in the file header instead of one per group, and 1 / 4 = 0.25
  // reaches layer 200 as well.
  k.fileHeader.scale = 4;
  att.SetLayerDisplay(200, 2);
  LoadLayerAttributes(att, k);
  EXPECT_EQ(att.LayerState(200), 1);
  EXPECT_DOUBLE_EQ(att.layerAttributes[200].sca, 0.25);
}

struct BackgroundRow {
  const char* name;
  int red, green, blue;
  int bkBlack;  // -1: unchanged
};

class FileBackground : public ::testing::TestWithParam<BackgroundRow> {};

TEST_P(FileBackground, Thresholds) {
  const BackgroundRow& r = GetParam();
  // Both starting values are tried, because with only one of them "unchanged" could not be told
  // from a load that happens to set that same value.
  for (int before : {0, 1}) {
    ResetViewValues();
    View.BkBlack = before;
    DisplayAttributes att;
    att.SetBackgroundNumber(before);
    JwwDocument d = JwwWithTables();
    // The file colour holds red in its low byte and blue in its third. Entry 0 of the pen table is
    // the background, not a pen.
    d.penTable[0].aPenColor = r.red | r.green << 8 | r.blue << 16;
    LoadFilePens(att, d);
    const int want = r.bkBlack < 0 ? before : r.bkBlack;
    EXPECT_EQ(View.BkBlack, want) << before;
    EXPECT_EQ(att.BackgroundNumber(), want) << before;
    EXPECT_EQ(att.BackgroundColor(), want ? 0xFF000000u : 0xFFFFFFFFu) << before;
  }
}

// The three parts must agree: with each at 20 or less the background turns black, with each at 235
// or more it turns white. One part at 21 or at 234 is enough to leave it as it was.
INSTANTIATE_TEST_SUITE_P(Cases, FileBackground,
                         ::testing::Values(BackgroundRow{"dark_20", 20, 20, 20, 1},
                                           BackgroundRow{"red_21", 21, 20, 20, -1},
                                           BackgroundRow{"light", 235, 240, 255, 0},
                                           BackgroundRow{"blue_234", 235, 240, 234, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

// penUnit is the length of one step of pen width, and bitUnit that of one pattern bit at pitch 1.
struct UnitRow {
  const char* name;
  int nMaxDrawWid, jwVer, nPrtDpi;
  double penUnit, bitUnit;
};

class FileUnits : public ::testing::TestWithParam<UnitRow> {};

TEST_P(FileUnits, PenWidthAndPatternBit) {
  const UnitRow& r = GetParam();
  JwwDocument d = JwwWithTables();
  d.fileHeader.nMaxDrawWid = r.nMaxDrawWid;
  d.fileHeader.jwVer = r.jwVer;
  d.fileHeader.nPrtDpi = r.nPrtDpi;
  d.penTable[3] = {0x00563412, 10, 0, 0, 0.7};
  // Eight set bits and eight clear ones, twice over. The pattern is cut to its shortest period, so
  // two segments are expected and not four; with pitch 2 and a unit of 0.085 each is 16 * 0.085 =
  // 1.36 long, the gap negative.
  d.lineTypeTable[0].alLType = static_cast<std::int32_t>(0xFF00FF00);
  d.lineTypeTable[0].anPrtTokushuSenPich = 2;
  DisplayAttributes att;
  LoadFilePens(att, d);
  LoadFileLineTypes(att, d);
  EXPECT_DOUBLE_EQ(att.PenWidth(3), 10 * r.penUnit);
  EXPECT_EQ(att.PenColor(3), 0xFF123456u);
  EXPECT_DOUBLE_EQ(att.PenPointRadius(3), 0.7);
  DashPattern pa{};
  ASSERT_EQ(att.CopyDashPattern(2, pa), 2);
  EXPECT_DOUBLE_EQ(pa[0], 8 * 2 * r.bitUnit);
  EXPECT_DOUBLE_EQ(pa[1], -8 * 2 * r.bitUnit);
}

// A negative nMaxDrawWid of -n makes the pen unit 1 / n, but not below 0.01: -50 gives 0.02, and
// -200 still gives 0.01. Otherwise version and nPrtDpi choose the unit. The pattern bit follows
// the pen unit only in the two version 600 rows with a positive nMaxDrawWid, and is 0.035 in the
// rest.
INSTANTIATE_TEST_SUITE_P(
    Cases, FileUnits,
    ::testing::Values(UnitRow{"minus_50", -50, 600, 1, 0.02, 0.035}, UnitRow{"minus_1", -1, 600, 1, 1.0, 0.035},
                      UnitRow{"minus_100", -100, 600, 1, 0.01, 0.035}, UnitRow{"minus_200", -200, 600, 1, 0.01, 0.035},
                      UnitRow{"v600_dpi1", 5, 600, 1, 0.085, 0.085}, UnitRow{"v600_dpi2", 5, 600, 2, 0.042, 0.042},
                      UnitRow{"v420", 0, 420, 1, 0.042, 0.035}, UnitRow{"v351", 5, 351, 1, 0.042, 0.035}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LoadFilePens, PensFromBothTablesPenNineKept) {
  JwwDocument d = JwwWithTables();
  d.fileHeader.nMaxDrawWid = -100;
  // Pen 9 is filled like the others so that the checks below can show its entry is passed over.
  for (int pen = 1; pen <= 9; ++pen) d.penTable[pen] = {0x0000FF, pen, 0, 0, 0.1 * pen};
  d.extraPenTable[1] = {0x00FF00, 25, u"", 0, 0, 0.3};
  d.extraPenTable[256] = {0xFF0000, 50, u"", 0, 0, 0.4};
  // Mid grey, 128 in each part, lies between the dark and light limits, so the background stays as
  // it was.
  d.penTable[0].aPenColor = 0x808080;
  DisplayAttributes att;
  LoadFilePens(att, d);
  EXPECT_EQ(att.PenColor(8), 0xFFFF0000u);
  EXPECT_DOUBLE_EQ(att.PenWidth(8), 0.08);
  EXPECT_EQ(att.PenColor(9), 0xFFFF80FFu);  // default pen 9
  EXPECT_DOUBLE_EQ(att.PenWidth(9), 0.01);
  EXPECT_EQ(att.PenColor(101), 0xFF00FF00u);
  EXPECT_DOUBLE_EQ(att.PenWidth(101), 0.25);
  EXPECT_DOUBLE_EQ(att.PenPointRadius(101), 0.3);
  EXPECT_EQ(att.PenColor(356), 0xFF0000FFu);
  EXPECT_DOUBLE_EQ(att.PenWidth(356), 0.5);

  JwwDocument empty;
  DisplayAttributes untouched;
  LoadFilePens(untouched, empty);
  EXPECT_EQ(untouched.PenColor(1), 0xFF00C0C0u);
}

TEST(LoadFileLineTypes, PatternsAmplitudesAndExtendedTypes) {
  JwwDocument d = JwwWithTables();
  d.fileHeader.nMaxDrawWid = 5;
  d.fileHeader.jwVer = 600;
  d.fileHeader.nPrtDpi = 1;  // 0.085 mm per bit
  // No shorter period; the runs 12, 4, 4, 4, 2, 6 bits give six segments.
  d.lineTypeTable[0] = {static_cast<std::int32_t>(0xFFF0F0C0), 0, 0, 1};
  d.randomLineTable[0] = {static_cast<std::int32_t>(0xF0F0F0F0), 0, 0, 4, 1};
  d.doubleLengthLineTable[3] = {static_cast<std::int32_t>(0xFFFFFFFF), 0, 0, 1};
  // Twelve segments are asked for but a pattern holds ten, so the count is cut to 10 and the
  // period is 1 + 2 + ... + 10 = 55.
  d.extraLineTypeTable[1].anUDLTypeSegment = 12;
  for (int k = 0; k < 10; ++k) d.extraLineTypeTable[1].aadUDLTypePitch[k] = k + 1;
  // A negative count yields no segments, although a pitch is present.
  d.extraLineTypeTable[2].anUDLTypeSegment = -3;
  d.extraLineTypeTable[2].aadUDLTypePitch[0] = 5;
  DisplayAttributes att;
  LoadFileLineTypes(att, d);

  DashPattern pa{};
  ASSERT_EQ(att.CopyDashPattern(2, pa), 6);
  // 0xFFF0F0C0 read from the top bit: FFF is 12 on, 0 is 4 off, F is 4 on, 0 is 4 off, and C0 is 2
  // on and 6 off, 32 bits in total.
  const int runs[6] = {12, -4, 4, -4, 2, -6};
  for (int k = 0; k < 6; ++k) EXPECT_DOUBLE_EQ(pa[k], runs[k] * 0.085) << k;
  EXPECT_DOUBLE_EQ(att.DashPeriod(2), 32 * 0.085);

  ASSERT_EQ(att.CopyDashPattern(11, pa), 2);
  EXPECT_DOUBLE_EQ(pa[0], 4 * 0.085);
  EXPECT_DOUBLE_EQ(att.WaveAmplitude(11), 4 * 0.085);
  EXPECT_DOUBLE_EQ(att.DashPeriod(11), 8 * 0.085);

  // With no clear bit there is no gap, so the whole 32-bit word is one segment.
  ASSERT_EQ(att.CopyDashPattern(19, pa), 1);
  EXPECT_DOUBLE_EQ(pa[0], 32 * 0.085);

  ASSERT_EQ(att.CopyDashPattern(31, pa), 10);
  // Extended types give lengths directly: the bit unit of 0.085 is not applied, and gaps get their
  // sign from their odd position.
  EXPECT_EQ(pa[0], 1.0);
  EXPECT_EQ(pa[1], -2.0);
  EXPECT_EQ(pa[9], -10.0);
  EXPECT_DOUBLE_EQ(att.DashPeriod(31), 55);
  EXPECT_EQ(att.DashSegmentCount(32), 0);
  EXPECT_EQ(att.DashPeriod(32), 0.0);
  EXPECT_EQ(att.DashSegmentCount(1), 0);

  // The patterns of types 3..9 are all zero in this file: one gap each.
  ASSERT_EQ(att.CopyDashPattern(3, pa), 1);
  EXPECT_DOUBLE_EQ(pa[0], 0.0);  // zero pitch makes the step 0

  JwwDocument empty;
  DisplayAttributes untouched;
  LoadFileLineTypes(untouched, empty);
  EXPECT_EQ(untouched.DashSegmentCount(2), 3);
}

}  // namespace
}  // namespace renvola
