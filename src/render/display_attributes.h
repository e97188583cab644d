// The display attributes of the run: the state and labels of the 256 layers,
// colour, width and point radius of every pen number, the dash pattern of every
// line-type number, the background, foreground and gray colours and the display
// switches. Every drawing routine reads them through the getters, which take
// the pen and line-type numbers of the drawing files; the setters ending in an
// underscore take the slot.
//
// Pens 1..9 are slots 0..8 and pens 101..356 slots 9..264. Line types 1..9 are
// slots 0..8, 11..19 slots 9..17 and 31..62 slots 18..49. A number outside
// these ranges has no slot and answers the fallback of its getter.
//
// Colours are ARGB values; widths, radii and lengths are millimetres on paper.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace renvola {

struct LayerAttributes {
  std::int32_t sta = 1;  // 1 normal, 2 display only (gray), 3 hidden
  double sca = 1.0;      // reciprocal of the layer group's scale
  std::u16string gna;    // "[g] " + group name
  std::u16string nam;    // "(l) " + layer name
};

struct PenAttributes {
  std::uint32_t color = 0;
  double width = 0;  // used in detailed display mode only
  double ten_r = 0;  // radius of point markers drawn with this pen
};

constexpr int kMaxDashSegments = 32;
using DashPattern = std::array<double, kMaxDashSegments>;

struct LineTypeAttributes {
  std::int32_t seg = 0;  // used entries of pa; 0 is a solid line
  double amp = 0;        // amplitude of a random (wavy) type, 0 for ordinary types
  DashPattern pa{};      // positive: dash, negative: gap
  double pit = 0;        // sum of |pa[0..seg-1]|
};

constexpr int kLayerSlots = 256;
constexpr int kPenSlots = 265;
constexpr int kLineTypeSlots = 50;

class DisplayAttributes {
 public:
  // Create: allocates every slot and calls Clear.
  DisplayAttributes();

  bool detailedMode = false;
  std::int32_t backgroundNumber = 0;
  std::uint32_t backColor = 0xFFFFFFFF;
  std::uint32_t foreColor = 0xFF000000;
  std::uint32_t grayColor = 0xFF808080;
  bool showAuxiliary = false;
  bool showReferenceMarks = false;
  bool singleColorMode = false;
  std::uint32_t singleColor = 0xFFFFFFFF;
  std::vector<LayerAttributes> layerAttributes;
  std::int32_t layerAttributesN = 0;
  std::vector<PenAttributes> penAttributes;
  std::int32_t penAttributesN = 0;
  std::vector<LineTypeAttributes> lineTypeAttributes;
  std::int32_t lineTypeAttributesN = 0;

  void Clear();

  void SetDetailedMode(bool detailed) { detailedMode = detailed; }
  bool DetailedMode() const { return detailedMode; }

  // 0 white background, 1 black; any other number gives a gray background with
  // a black foreground and keeps the background number.
  void SetBackgroundNumber(int n);
  int BackgroundNumber() const { return backgroundNumber; }
  std::uint32_t BackgroundColor() const { return backColor; }
  void SetGrayColor(std::uint32_t color) { grayColor = color; }
  std::uint32_t GrayColor() const { return grayColor; }
  void SetShowAuxiliary(int n) { showAuxiliary = n != 0; }
  bool ShowAuxiliary() const { return showAuxiliary; }
  void SetShowReferenceMarks(int n) { showReferenceMarks = n != 0; }
  bool ShowReferenceMarks() const { return showReferenceMarks; }

  // Slot n = group × 16 + layer. A state outside 1..3 becomes 1, a scale not
  // above 0 becomes 1.0; other n are ignored.
  void SetLayerDisplay(int n, int st, double sc, const std::u16string& glayname, const std::u16string& layname);
  void SetLayerDisplay(int n, int st, double sc);
  void SetLayerDisplay(int n, int st);
  int LayerState(int n) const { return n >= 0 && n < layerAttributesN ? layerAttributes[n].sta : 1; }

  void SetPenAttributes(int jn, std::uint32_t col, double wid, double ten);
  std::uint32_t PenColor(int jn) const;  // backColor without a slot
  double PenWidth(int jn) const;         // 0 without a slot
  double PenPointRadius(int jn) const;   // 0.1 without a slot

  int DashSegmentCount(int jn) const;
  double WaveAmplitude(int jn) const;
  double DashPeriod(int jn) const;
  // Copies the used entries of the pattern and returns their number.
  int CopyDashPattern(int jn, DashPattern& pat) const;
  // The line type of a number, null without a slot.
  const LineTypeAttributes* Typ(int jn) const;
  // sn is held to 0..32, the size of the pattern.
  void SetDashSegmentCountAt(int n, int sn);
  void SetWaveAmplitudeAt(int n, double am);
  // Only an entry below the current seg is set.
  void SetDashSegmentAt(int n, int pn, double pa);
  void UpdateDashPeriodAt(int n);

  void SetSingleColorMode(bool on) { singleColorMode = on; }
  bool SingleColorMode() const { return singleColorMode; }
  std::uint32_t SingleColor() const { return singleColor; }

  void ResetLayers();
  void ResetPenColors();  // palette of the current backgroundNumber
  void ResetPenWidths();
  void ResetPointRadii();
  void ResetLineTypes();

  // The slot of a pen or line-type number, -1 when it has none.
  static int PenSlot(int jn);
  static int LineTypeSlot(int jn);

 private:
  const PenAttributes* Col(int jn) const;
};

// Opening a JWC, JWK or JWS file starts from the default pens and line types
// on the current background.
void PresetDefaults(DisplayAttributes& att);

// Turns a 32-bit dash bit pattern into segment lengths of step mm per bit, the
// most significant bit first, a set bit drawing: its shortest repeating period
// is taken, each run of equal bits becomes one entry (+ dash, − gap). Returns
// the number of entries (1 to 32).
int BitPatternToPitch(std::uint32_t pattern, DashPattern& out, double step);

}  // namespace renvola
