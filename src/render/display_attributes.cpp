/*
 * Fills and serves the layer, pen and line-type tables that drawing reads. The constructor sizes
 * the three tables once and Clear gives them their defaults, colours first, because the pen
 * palette depends on the background. Getters turn a pen or line-type number into a slot through
 * PenSlot or LineTypeSlot and fall back when there is none, while the setters ending in At take
 * the slot itself. A line type is written in a fixed order: segment count, entries, then
 * UpdateDashPeriodAt. BitPatternToPitch stands apart and turns a bit pattern into such entries.
 */
#include "render/display_attributes.h"

#include <cmath>

namespace renvola {

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFFFF;
constexpr std::uint32_t kBlack = 0xFF000000;
constexpr std::uint32_t kGray = 0xFF808080;

// v must be 0 to 15; 9 gives '9' and 10 gives 'A'.
char16_t HexDigit(int v) { return static_cast<char16_t>(v < 10 ? u'0' + v : u'A' + v - 10); }

// open + digit + close + " " + name, e.g. "[A] 平面".
std::u16string Label(char16_t open, int digit, char16_t close, const std::u16string& name) {
  std::u16string s{open, HexDigit(digit), close, u' '};
  s.append(name);
  return s;
}

// Slot 171 is 10 × 16 + 11, so its group label starts with [A] and its layer label with (B).
std::u16string GroupLabel(int slot, const std::u16string& name) { return Label(u'[', slot / 16, u']', name); }

std::u16string LayerLabel(int slot, const std::u16string& name) { return Label(u'(', slot % 16, u')', name); }

// Pens 1..9 and 101..116 on a white and on a black background.
constexpr std::uint32_t kPaletteWhite[25] = {
    0xFF00C0C0, 0xFF000000, 0xFF00C000, 0xFFC0C000, 0xFFC000C0, 0xFF0000FF, 0xFF008080, 0xFFFF0080, 0xFFFF80FF,
    0xFF000000, 0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFF00, 0xFFFF00FF, 0xFF00FFFF, 0xFF000000, 0xFFC00080,
    0xFFC08040, 0xFFFF8000, 0xFF80C080, 0xFF0080FF, 0xFF8040FF, 0xFFC0C0C0, 0xFF808080};
// Must keep the slot order of the white table, since ResetPenColors copies either one by slot:
// entry 9 is pen 101 and entry 24 is pen 116.
constexpr std::uint32_t kPaletteBlack[25] = {
    0xFF00FFFF, 0xFFFFFFFF, 0xFF00FF00, 0xFFFFFF00, 0xFFC000C0, 0xFF2020FF, 0xFF008080, 0xFFA00000, 0xFFC08080,
    0xFFFFFFFF, 0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFF00, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF, 0xFFC00080,
    0xFFC08040, 0xFFFF8000, 0xFF80C080, 0xFF0080FF, 0xFF8040FF, 0xFFC0C0C0, 0xFF808080};

constexpr double kPenWidths[9] = {0.1, 0.15, 0.2, 0.25, 0.3, 0.35, 0.4, 0.5, 0.01};
constexpr double kPenTenR[9] = {0.2, 0.3, 0.4, 0.5, 0.5, 0.5, 0.5, 0.5, 0.2};

// slot is the table index, not the line-type number: slot 1 is type 2, slot 14 is type 16 and slot
// 19 is type 32.
struct DefaultLtype {
  int slot;
  int seg;
  // The pattern repeats end to start, so an outer dash is split in two: {0.36, -0.72, 0.36} shows
  // dashes of 0.72 with gaps of 0.72.
  double pa[10];
};

// Types 2..9 are built from a unit of 0.36 mm; 16..19 and 32..45 are metric.
constexpr DefaultLtype kDefaultLtypes[] = {
    {1, 3, {0.36, -0.72, 0.36}},
    {2, 3, {0.72, -1.44, 0.72}},
    {3, 3, {1.08, -0.72, 1.08}},
    {4, 5, {1.8, -0.72, 0.72, -0.72, 1.8}},
    {5, 5, {4.68, -0.72, 0.72, -0.72, 4.68}},
    {6, 7, {1.44, -0.72, 0.36, -0.72, 0.36, -0.72, 1.44}},
    {7, 7, {4.32, -0.72, 0.36, -0.72, 0.36, -0.72, 4.32}},
    {8, 3, {0.18, -1.08, 0.18}},
    {14, 5, {8.4, -1.2, 1.6, -1.2, 8.4}},
    {15, 7, {10.6, -1.6, 1.2, -1.6, 1.2, -1.6, 10.6}},
    {16, 3, {13.6, -1.6, 13.6}},
    {17, 3, {22, -3, 22}},
    {19, 2, {6, -1.5}},
    {20, 2, {6, -6}},
    {21, 4, {12, -1.5, 0.25, -1.5}},
    {22, 6, {12, -1.5, 0.25, -1.5, 0.25, -1.5}},
    {23, 8, {12, -1.5, 0.25, -1.5, 0.25, -1.5, 0.25, -1.5}},
    {24, 2, {0.25, -1.5}},
    {25, 4, {12, -1.5, 3.5, -1.5}},
    {26, 6, {12, -1.5, 3.5, -1.5, 3.5, -1.5}},
    {27, 4, {6, -1.5, 0.25, -1.5}},
    {28, 6, {6, -1.5, 6, -1.5, 0.25, -1.5}},
    {29, 6, {6, -1.5, 0.25, -1.5, 0.25, -1.5}},
    {30, 8, {6, -1.5, 6, -1.5, 0.25, -1.5, 0.25, -1.5}},
    {31, 8, {6, -1.5, 0.25, -1.5, 0.25, -1.5, 0.25, -1.5}},
    {32, 10, {6, -1.5, 6, -1.5, 0.25, -1.5, 0.25, -1.5, 0.25, -1.5}},
};

// Random line types 11..15 (slots 9..13): each "2" of the text is +U, each "0" is −U.
constexpr char16_t kRandomPattern[] = u"22002200202200202022002200202020";
// With an amplitude, WavyOrDashed reads the sign of an entry as the side of the line its corner
// lies on, so a negative entry leaves no gap here.
struct RandomLtype {
  int slot;
  double unit, amp;
};
constexpr RandomLtype kRandomLtypes[] = {{9, 0.6, 0.3}, {10, 1.2, 0.3}, {11, 1.8, 0.6}, {12, 2.4, 0.6}, {13, 3.0, 0.6}};

}  // namespace

DisplayAttributes::DisplayAttributes()
    : layerAttributes(kLayerSlots),
      layerAttributesN(kLayerSlots),
      penAttributes(kPenSlots),
      penAttributesN(kPenSlots),
      lineTypeAttributes(kLineTypeSlots),
      lineTypeAttributesN(kLineTypeSlots) {
  Clear();
}

void DisplayAttributes::Clear() {
  detailedMode = false;
  backgroundNumber = 0;
  backColor = kWhite;
  foreColor = kBlack;
  grayColor = kGray;
  showAuxiliary = false;
  showReferenceMarks = false;
  singleColorMode = false;
  singleColor = kWhite;
  ResetLayers();
  ResetPenColors();
  ResetPenWidths();
  ResetPointRadii();
  ResetLineTypes();
}

// Pen colours are left alone; a caller that wants the matching palette runs ResetPenColors
// afterwards, as PresetDefaults does.
void DisplayAttributes::SetBackgroundNumber(int n) {
  if (n == 0) {
    backgroundNumber = 0;
    backColor = kWhite;
    foreColor = kBlack;
  } else if (n == 1) {
    backgroundNumber = 1;
    backColor = kBlack;
    foreColor = kWhite;
  } else {
    // Because the number is kept, ResetPenColors still picks the palette of the white or black
    // background set before.
    backColor = kGray;
    foreColor = kBlack;
  }
}

// Pen 101 gives 101 − 92 = 9 and pen 356 gives 264, the last of the 265 slots. The numbers 10 to
// 100 have none.
int DisplayAttributes::PenSlot(int jn) {
  if (jn >= 1 && jn <= 9) return jn - 1;
  if (jn >= 101 && jn <= 356) return jn - 92;
  return -1;
}

// Type 11 gives slot 9, type 31 slot 18 and type 62 slot 49. Type 10 and types 20 to 30 have none.
int DisplayAttributes::LineTypeSlot(int jn) {
  if (jn >= 1 && jn <= 9) return jn - 1;
  if (jn >= 11 && jn <= 19) return jn - 2;
  if (jn >= 31 && jn <= 62) return jn - 13;
  return -1;
}

const PenAttributes* DisplayAttributes::Col(int jn) const {
  const int i = PenSlot(jn);
  return i >= 0 && i < penAttributesN ? &penAttributes[i] : nullptr;
}

// The result points into the table and is no copy, so later setter calls show through it.
const LineTypeAttributes* DisplayAttributes::Typ(int jn) const {
  const int i = LineTypeSlot(jn);
  return i >= 0 && i < lineTypeAttributesN ? &lineTypeAttributes[i] : nullptr;
}

// Each longer overload passes its common part to the next shorter one, which keeps the rules for
// state and scale in one place. The shorter ones leave the labels as they are.
void DisplayAttributes::SetLayerDisplay(int n, int st, double sc, const std::u16string& glayname,
                                        const std::u16string& layname) {
  if (n < 0 || n >= layerAttributesN) return;
  SetLayerDisplay(n, st, sc);
  layerAttributes[n].gna = GroupLabel(n, glayname);
  layerAttributes[n].nam = LayerLabel(n, layname);
}

void DisplayAttributes::SetLayerDisplay(int n, int st, double sc) {
  if (n < 0 || n >= layerAttributesN) return;
  SetLayerDisplay(n, st);
  // The comparison is also false for a scale that is not a number, which therefore becomes 1.0
  // too.
  layerAttributes[n].sca = sc > 0 ? sc : 1.0;
}

void DisplayAttributes::SetLayerDisplay(int n, int st) {
  if (n < 0 || n >= layerAttributesN) return;
  layerAttributes[n].sta = (st >= 1 && st <= 3) ? st : 1;
}

void DisplayAttributes::SetPenAttributes(int jn, std::uint32_t col, double wid, double ten) {
  const int i = PenSlot(jn);
  if (i < 0 || i >= penAttributesN) return;
  penAttributes[i] = {col, wid, ten};
}

std::uint32_t DisplayAttributes::PenColor(int jn) const {
  const PenAttributes* c = Col(jn);
  return c ? c->color : backColor;
}

double DisplayAttributes::PenWidth(int jn) const {
  const PenAttributes* c = Col(jn);
  return c ? c->width : 0;
}

double DisplayAttributes::PenPointRadius(int jn) const {
  const PenAttributes* c = Col(jn);
  return c ? c->ten_r : 0.1;
}

// The 0 for a number without a slot reads as a solid line, so DashedEllipseArc hands such a type
// to EllipseArc.
int DisplayAttributes::DashSegmentCount(int jn) const {
  const LineTypeAttributes* t = Typ(jn);
  return t ? t->seg : 0;
}

double DisplayAttributes::WaveAmplitude(int jn) const {
  const LineTypeAttributes* t = Typ(jn);
  return t ? t->amp : 0;
}

double DisplayAttributes::DashPeriod(int jn) const {
  const LineTypeAttributes* t = Typ(jn);
  return t ? t->pit : 0;
}

int DisplayAttributes::CopyDashPattern(int jn, DashPattern& pat) const {
  const LineTypeAttributes* t = Typ(jn);
  if (!t) return 0;
  // Entries of pat from seg onwards keep whatever the caller had in them.
  for (int k = 0; k < t->seg; ++k) pat[k] = t->pa[k];
  return t->seg;
}

void DisplayAttributes::SetDashSegmentCountAt(int n, int sn) {
  if (n < 0 || n >= lineTypeAttributesN) return;
  // seg bounds the loops over pa, here and in WavyOrDashed, so it must not exceed the size of the
  // array.
  lineTypeAttributes[n].seg = sn < 0 ? 0 : (sn > kMaxDashSegments ? kMaxDashSegments : sn);
}

void DisplayAttributes::SetWaveAmplitudeAt(int n, double am) {
  if (n < 0 || n >= lineTypeAttributesN) return;
  lineTypeAttributes[n].amp = am;
}

void DisplayAttributes::SetDashSegmentAt(int n, int pn, double pa) {
  if (n < 0 || n >= lineTypeAttributesN) return;
  // The count has to be set before the entries: while seg is 0, every entry is refused.
  if (pn < 0 || pn >= lineTypeAttributes[n].seg) return;
  lineTypeAttributes[n].pa[pn] = pa;
}

// {0.72, -1.44, 0.72} gives 2.88. Needed after a change of count or entries, because
// VisibleDashing judges by pit whether the pattern is large enough to show; with pit at 0 the line
// is drawn solid.
void DisplayAttributes::UpdateDashPeriodAt(int n) {
  if (n < 0 || n >= lineTypeAttributesN) return;
  LineTypeAttributes& t = lineTypeAttributes[n];
  t.pit = 0;
  for (int k = 0; k < t.seg; ++k) t.pit += std::fabs(t.pa[k]);
}

void DisplayAttributes::ResetLayers() {
  for (int n = 0; n < layerAttributesN; ++n) layerAttributes[n] = {1, 1.0, GroupLabel(n, u""), LayerLabel(n, u"")};
}

void DisplayAttributes::ResetPenColors() {
  // Slots beyond the palette, pens 117 to 356, keep this foreground colour.
  for (int i = 0; i < penAttributesN; ++i) penAttributes[i].color = foreColor;
  const std::uint32_t* palette = backgroundNumber == 1 ? kPaletteBlack : kPaletteWhite;
  for (int i = 0; i < 25 && i < penAttributesN; ++i) penAttributes[i].color = palette[i];
}

void DisplayAttributes::ResetPenWidths() {
  for (int i = 0; i < penAttributesN; ++i) penAttributes[i].width = i < 9 ? kPenWidths[i] : 0.18;
}

void DisplayAttributes::ResetPointRadii() {
  for (int i = 0; i < penAttributesN; ++i) penAttributes[i].ten_r = i < 9 ? kPenTenR[i] : 0.2;
}

void DisplayAttributes::ResetLineTypes() {
  // This also clears amp, which the loop over the ordinary types does not set; a leftover
  // amplitude would turn their gaps into waves.
  for (int n = 0; n < lineTypeAttributesN; ++n) lineTypeAttributes[n] = LineTypeAttributes{};
  for (const DefaultLtype& d : kDefaultLtypes) {
    if (d.slot >= lineTypeAttributesN) continue;
    SetDashSegmentCountAt(d.slot, d.seg);
    for (int k = 0; k < d.seg; ++k) SetDashSegmentAt(d.slot, k, d.pa[k]);
  }
  for (const RandomLtype& r : kRandomLtypes) {
    if (r.slot >= lineTypeAttributesN) continue;
    SetDashSegmentCountAt(r.slot, kMaxDashSegments);
    SetWaveAmplitudeAt(r.slot, r.amp);
    // '2' − '1' is 1 and '0' − '1' is −1, so a unit of 0.6 gives entries of ±0.6 and a period of
    // 32 × 0.6 = 19.2.
    for (int k = 0; k < kMaxDashSegments; ++k) SetDashSegmentAt(r.slot, k, (kRandomPattern[k] - u'1') * r.unit);
  }
  for (int n = 0; n < lineTypeAttributesN; ++n) UpdateDashPeriodAt(n);
}

// Layers and display switches stay as they are. Setting the background to its own number brings
// back the matching colours after a gray background, and has to come before ResetPenColors reads
// foreColor.
void PresetDefaults(DisplayAttributes& att) {
  att.SetBackgroundNumber(att.BackgroundNumber());
  att.ResetPenColors();
  att.ResetPenWidths();
  att.ResetPointRadii();
  att.ResetLineTypes();
}

// 0xF0F0F0F0 shrinks from 32 bits to 16 and then 8, where the halves F and 0 differ; with a step
// of 0.5 the result is {2, -2} and 2 is returned.
int BitPatternToPitch(std::uint32_t pattern, DashPattern& out, double step) {
  // Shortest period: halve while both halves agree and are not all dash.
  int n = 32;
  std::uint32_t v = pattern;
  while (n > 2) {
    const int half = n / 2;
    const std::uint32_t mask = (1u << half) - 1;
    const std::uint32_t high = v >> half, low = v & mask;
    // With all bits set this stops at once and yields one dash of 32 steps. With no bit set the
    // halving runs down to 2 bits and yields one gap of 2 steps.
    if (high != low || high == mask) break;
    n = half;
    v = high;
  }
  int count = 0;
  bool dash = (v >> (n - 1)) & 1;
  int run = 1;
  for (int bit = n - 2; bit >= 0; --bit) {
    const bool b = (v >> bit) & 1;
    if (b == dash) {
      ++run;
      continue;
    }
    out[count++] = (dash ? run : -run) * step;
    dash = b;
    run = 1;
  }
  // The last run has no change of bit after it, so it is written here. Each entry uses up at least
  // one of at most 32 bits, so count stays within out.
  out[count++] = (dash ? run : -run) * step;
  return count;
}

}  // namespace renvola
