/*
 * Carries the layer states, pens and line types of an opened drawing over into DisplayAttributes.
 * LoadLayerAttributes has a form for each document type, and each form resets the layers before it
 * sets them. LoadFilePens and LoadFileLineTypes take a JwwDocument and replace only the entries
 * its tables hold, so earlier settings remain in the other slots. LoadFilePens may also switch the
 * background, which it records both in the attributes and in the shared View.
 */
#include "render/document_attributes.h"

#include <algorithm>

#include "render/color.h"
#include "render/view_values.h"

namespace renvola {

namespace {

// The group caps its layers: under group state 1 a layer is at best display only, so group 1 with
// layer 2 gives 2. Under a higher group state the layer decides for itself.
int JwwLayerState(int groupState, int layerState) {
  if (groupState == 0) return 3;
  if (groupState == 1) return layerState == 0 ? 3 : 2;
  if (layerState == 1) return 2;
  if (layerState == 0) return 3;
  return 1;
}

// Only bit 0 of each flag counts. A layer is normal (1) when all four bits are set; a missing
// display bit in group or layer hides it, and a missing search bit alone makes it display only.
int JwcLayerState(const JwcLayerGroup& group, const JwcLayerEntry& layer) {
  const bool groupShown = group.dispF & 1, groupSearched = group.srchF & 1;
  const bool layerShown = layer.dispF & 1, layerSearched = layer.srchF & 1;
  if (!groupShown) return 3;
  if (!groupSearched) return layerShown ? 2 : 3;
  if (!layerShown) return 3;
  return layerSearched ? 1 : 2;
}

// Width of one screen width step of a pen, in mm.
double PenWidthUnit(const JwwHeader& h) {
  // −50 gives 0.02 mm, so a pen of width 5 becomes 0.1 mm. The range test keeps 0 out of the
  // division.
  if (h.nMaxDrawWid >= -100 && h.nMaxDrawWid <= -1) return -1.0 / h.nMaxDrawWid;
  if (h.nMaxDrawWid < -100) return 0.01;
  return h.jwVer > 420 && h.nPrtDpi == 1 ? 0.085 : 0.042;
}

// Length of one bit of a dash bit pattern, in mm.
double PatternBitUnit(const JwwHeader& h) {
  if (h.nMaxDrawWid >= 0 && h.jwVer > 420 && h.nPrtDpi == 1) return 0.085;
  if (h.nMaxDrawWid >= 0 && h.jwVer > 420 && h.nPrtDpi > 1) return 0.042;
  return 0.035;
}

// The count goes in before the entries, which are refused beyond it, and the period last. Bits
// F0F0F0F0 with a step of 0.035 give {0.14, -0.14} and a period of 0.28; a step of 0 gives a
// period of 0, which is drawn solid.
void SetSlotPattern(DisplayAttributes& att, int slot, double amp, std::uint32_t bits, double step) {
  att.SetWaveAmplitudeAt(slot, amp);
  DashPattern pa{};
  const int seg = BitPatternToPitch(bits, pa, step);
  att.SetDashSegmentCountAt(slot, seg);
  for (int k = 0; k < seg; ++k) att.SetDashSegmentAt(slot, k, pa[k]);
  att.UpdateDashPeriodAt(slot);
}

bool NearlyBlack(std::uint8_t r, std::uint8_t g, std::uint8_t b) { return r <= 20 && g <= 20 && b <= 20; }
bool NearlyWhite(std::uint8_t r, std::uint8_t g, std::uint8_t b) { return r >= 235 && g >= 235 && b >= 235; }

}  // namespace

void LoadLayerAttributes(DisplayAttributes& att, const JwwDocument& doc) {
  att.ResetLayers();
  for (int slot = 0; slot < kLayerSlots; ++slot) {
    const std::size_t g = slot / 16;
    // Slots the tables do not reach keep the reset values: state 1, scale 1.0 and an empty name.
    if (g >= doc.layerGroups.size() || static_cast<std::size_t>(slot) >= doc.layerTable.size()) continue;
    const JwwLayerGroup& group = doc.layerGroups[g];
    const JwwLayerEntry& layer = doc.layerTable[slot];
    att.SetLayerDisplay(slot, JwwLayerState(group.anGLay, layer.aanLay), 1.0 / group.adScale, group.aStrGLayName,
                        layer.aStrLayName);
  }
}

void LoadLayerAttributes(DisplayAttributes& att, const JwsDocument& doc) {
  att.ResetLayers();
  for (int slot = 0; slot < kLayerSlots; ++slot) {
    const std::size_t g = slot / 16;
    if (g >= doc.layerGroups.size()) continue;
    // This file type sets no layer state or name here; a group scale of 100 is stored as 0.01.
    att.SetLayerDisplay(slot, 1, 1.0 / doc.layerGroups[g].adScale);
  }
}

void LoadLayerAttributes(DisplayAttributes& att, const JwcDocument& doc) {
  att.ResetLayers();
  for (int slot = 0; slot < kLayerSlots; ++slot) {
    // Every slot is read, so the document must hold 16 groups and 256 layers.
    const JwcLayerGroup& group = doc.layerGroups[slot / 16];
    const JwcLayerEntry& layer = doc.layerTable[slot];
    att.SetLayerDisplay(slot, JwcLayerState(group, layer), 1.0 / group.scale, group.name, layer.name);
  }
}

void LoadLayerAttributes(DisplayAttributes& att, const JwkDocument& doc) {
  att.ResetLayers();
  for (int slot = 0; slot < kLayerSlots; ++slot) att.SetLayerDisplay(slot, 1, 1.0 / doc.fileHeader.scale);
}

void LoadFilePens(DisplayAttributes& att, const JwwDocument& doc) {
  // An empty pen table also skips the extra pens and the background.
  if (doc.penTable.empty()) return;
  const double unit = PenWidthUnit(doc.fileHeader);
  // Entry 0 holds the background colour, so pens start at 1; pen 9 is not set here.
  for (int pen = 1; pen <= 8 && pen < static_cast<int>(doc.penTable.size()); ++pen) {
    const JwwPenEntry& c = doc.penTable[pen];
    att.SetPenAttributes(pen, ColorRefToARGB(static_cast<WinColor>(c.aPenColor)), unit * c.anPenWidth,
                         c.adPrtTenHankei);
  }
  // Entry 1 is pen 101 and entry 256 pen 356. Widths count hundredths of a millimetre, so 25
  // becomes 0.25, whatever PenWidthUnit says.
  for (int i = 1; i <= 256 && i < static_cast<int>(doc.extraPenTable.size()); ++i) {
    const JwwExtraPenEntry& c = doc.extraPenTable[i];
    att.SetPenAttributes(100 + i, ColorRefToARGB(static_cast<WinColor>(c.aPenColor)), c.anPenWidth * 0.01,
                         c.adPrtTenHankei);
  }
  std::uint8_t a, r, g, b;
  SplitARGB(ColorRefToARGB(static_cast<WinColor>(doc.penTable[0].aPenColor)), a, r, g, b);
  // A colour that is neither nearly black nor nearly white, such as (21, 0, 0), leaves the
  // background as it was. The pens just loaded are kept, since SetBackgroundNumber does not change
  // them.
  if (NearlyBlack(r, g, b)) {
    View.BkBlack = 1;
    att.SetBackgroundNumber(1);
  } else if (NearlyWhite(r, g, b)) {
    View.BkBlack = 0;
    att.SetBackgroundNumber(0);
  }
}

void LoadFileLineTypes(DisplayAttributes& att, const JwwDocument& doc) {
  if (doc.lineTypeTable.empty()) return;
  const double unit = PatternBitUnit(doc.fileHeader);
  // Type 1 has no entry in the tables and is made solid here.
  att.SetWaveAmplitudeAt(0, 0);
  att.SetDashSegmentCountAt(0, 0);
  att.UpdateDashPeriodAt(0);
  // Types 2..9 are slots 1..8, the random types 11..15 slots 9..13, 16..19 slots 14..17.
  for (std::size_t i = 0; i < 8 && i < doc.lineTypeTable.size(); ++i) {
    const JwwLineTypeEntry& t = doc.lineTypeTable[i];
    SetSlotPattern(att, 1 + static_cast<int>(i), 0, static_cast<std::uint32_t>(t.alLType),
                   unit * t.anPrtTokushuSenPich);
  }
  for (std::size_t i = 0; i < 5 && i < doc.randomLineTable.size(); ++i) {
    const JwwRandomLineEntry& t = doc.randomLineTable[i];
    // The wave height is scaled by the same unit as the step: a width of 10 at 0.035 gives an
    // amplitude of 0.35.
    SetSlotPattern(att, 9 + static_cast<int>(i), unit * t.anPrtRandSenWide, static_cast<std::uint32_t>(t.alLType),
                   unit * t.anPrtTokushuSenPich);
  }
  for (std::size_t i = 0; i < 4 && i < doc.doubleLengthLineTable.size(); ++i) {
    const JwwLineTypeEntry& t = doc.doubleLengthLineTable[i];
    SetSlotPattern(att, 14 + static_cast<int>(i), 0, static_cast<std::uint32_t>(t.alLType),
                   unit * t.anPrtTokushuSenPich);
  }
  // Types 31..62 (slots 18..49) hold their lengths in mm: every second one is a gap.
  for (int i = 1; i <= 32 && i < static_cast<int>(doc.extraLineTypeTable.size()); ++i) {
    const JwwExtraLineTypeEntry& t = doc.extraLineTypeTable[i];
    // Entry 1 goes to slot 18 (type 31) and entry 32 to slot 49 (type 62).
    const int slot = 17 + i;
    const int seg = std::clamp(t.anUDLTypeSegment, 0, 10);
    att.SetWaveAmplitudeAt(slot, 0);
    att.SetDashSegmentCountAt(slot, seg);
    // Lengths 6 and 1.5 become {6, -1.5} with a period of 7.5. With an odd count the last dash
    // runs on into the first when the pattern repeats.
    for (int k = 0; k < seg; ++k) att.SetDashSegmentAt(slot, k, k % 2 ? -t.aadUDLTypePitch[k] : t.aadUDLTypePitch[k]);
    att.UpdateDashPeriodAt(slot);
  }
}

}  // namespace renvola
