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

struct TjwvLayer {
  std::int32_t sta = 1;  // 1 normal, 2 display only (gray), 3 hidden
  double sca = 1.0;      // reciprocal of the layer group's scale
  std::u16string gna;    // "[g] " + group name
  std::u16string nam;    // "(l) " + layer name
};

struct TjwvColor {
  std::uint32_t color = 0;
  double width = 0;  // used in detailed display mode only
  double ten_r = 0;  // radius of point markers drawn with this pen
};

constexpr int kMaxDashSegments = 32;
using DashPattern = std::array<double, kMaxDashSegments>;

struct TjwvLtype {
  std::int32_t seg = 0;  // used entries of pa; 0 is a solid line
  double amp = 0;        // amplitude of a random (wavy) type, 0 for ordinary types
  DashPattern pa{};      // positive: dash, negative: gap
  double pit = 0;        // sum of |pa[0..seg-1]|
};

constexpr int kLayerSlots = 256;
constexpr int kPenSlots = 265;
constexpr int kLineTypeSlots = 50;

class TgraAttribute {
 public:
  // Create: allocates every slot and calls DataInit.
  TgraAttribute();

  bool DispMode = false;
  std::int32_t BkColor = 0;
  std::uint32_t BackColor = 0xFFFFFFFF;
  std::uint32_t ForeColor = 0xFF000000;
  std::uint32_t GrayColor = 0xFF808080;
  bool DispHojo = false;
  bool DispKijun = false;
  bool All1ColorFlag = false;
  std::uint32_t All1Color = 0xFFFFFFFF;
  std::vector<TjwvLayer> jwvLay;
  std::int32_t jwvLayN = 0;
  std::vector<TjwvColor> jwvCol;
  std::int32_t jwvColN = 0;
  std::vector<TjwvLtype> jwvTyp;
  std::int32_t jwvTypN = 0;

  void DataInit();

  void SetDisplayMode(bool detailed) { DispMode = detailed; }
  bool GetDisplayMode() const { return DispMode; }

  // 0 white background, 1 black; any other number gives a gray background with
  // a black foreground and keeps the background number.
  void SetBackColor(int n);
  int GetBackColorNo() const { return BkColor; }
  std::uint32_t GetBackColor() const { return BackColor; }
  void SetGrayColor(std::uint32_t color) { GrayColor = color; }
  std::uint32_t GetGrayColor() const { return GrayColor; }
  void SetDispHojo(int n) { DispHojo = n != 0; }
  bool GetDispHojo() const { return DispHojo; }
  void SetDispKijun(int n) { DispKijun = n != 0; }
  bool GetDispKijun() const { return DispKijun; }

  // Slot n = group × 16 + layer. A state outside 1..3 becomes 1, a scale not
  // above 0 becomes 1.0; other n are ignored.
  void SetAttrLayer(int n, int st, double sc, const std::u16string& glayname, const std::u16string& layname);
  void SetAttrLayer(int n, int st, double sc);
  void SetAttrLayer(int n, int st);
  int GetAttrLayerState(int n) const;

  void SetAttrCol(int jn, std::uint32_t col, double wid, double ten);
  std::uint32_t GetAttrColcol(int jn) const;  // BackColor without a slot
  double GetAttrColwid(int jn) const;         // 0 without a slot
  double GetAttrColten(int jn) const;         // 0.1 without a slot

  int GetAttrTypseg(int jn) const;
  double GetAttrTypamp(int jn) const;
  double GetAttrTyppit(int jn) const;
  // Copies the used entries of the pattern and returns their number.
  int GetAttrTyppat(int jn, DashPattern& pat) const;
  // sn is held to 0..32, the size of the pattern.
  void SetAttrTypseg_(int n, int sn);
  void SetAttrTypamp_(int n, double am);
  // Only an entry below the current seg is set.
  void SetAttrTyppa1_(int n, int pn, double pa);
  void SetAttrTypPit_(int n);

  void SetAll1Color(bool on) { All1ColorFlag = on; }
  bool GetAll1ColorState() const { return All1ColorFlag; }
  std::uint32_t GetAll1Color() const { return All1Color; }

  void SetDefaultLayer();
  void SetDefaultColor();  // palette of the current BkColor
  void SetDefaultWidth();
  void SetDefaultTenR();
  void SetDefaultLtype();

  // The slot of a pen or line-type number, -1 when it has none.
  static int ColIndex(int jn);
  static int TypIndex(int jn);

 private:
  const TjwvColor* Col(int jn) const;
  const TjwvLtype* Typ(int jn) const;
};

// Opening a JWC, JWK or JWS file starts from the default pens and line types
// on the current background.
void PresetDefaults(TgraAttribute& att);

// Turns a 32-bit dash bit pattern into segment lengths of step mm per bit, the
// most significant bit first, a set bit drawing: its shortest repeating period
// is taken, each run of equal bits becomes one entry (+ dash, − gap). Returns
// the number of entries (1 to 32).
int BitPatternToPitch(std::uint32_t pattern, DashPattern& out, double step);

}  // namespace renvola
