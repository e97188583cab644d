/*
 * Builds JWW drawings in memory. NewJwwTables empties a document and fills its header and style
 * tables, so it must run before entities are added. The Add functions then append to the array of
 * their entity kind, raise its count and record kind and index in one common drawing order, which
 * alone tells how entities of different kinds follow each other. Block definitions are appended
 * the same way but get no place in that order.
 */
#include "drawing_kit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "support/half_width.h"
#include "support/numbers.h"

namespace renvola::kit {

namespace {

// Pen style for points that carry a marker code, used by AddMarker and for the end marks of an SXF
// dimension.
constexpr std::uint8_t kTenWithCode = 100;

// Screen and print colours of pens 0 (background) to 9, as 0x00BBGGRR.
constexpr std::int32_t kPenColors[10] = {0xFFFFFF, 0x000000, 0x0000C0, 0x008000, 0xC00000,
                                         0x0080FF, 0xC000C0, 0x808000, 0x404040, 0xA0A0A0};

// On/off patterns of line types 2 to 9: dashes, dots and chains.
constexpr std::int32_t kLinePatterns[8] = {
    static_cast<std::int32_t>(0xFFFF0000u), static_cast<std::int32_t>(0xFF00FF00u),
    static_cast<std::int32_t>(0xF0F0F0F0u), static_cast<std::int32_t>(0xFFFFF0F0u),
    static_cast<std::int32_t>(0xFFF0F0F0u), static_cast<std::int32_t>(0xAAAAAAAAu),
    static_cast<std::int32_t>(0xFFFFFF18u), static_cast<std::int32_t>(0xFF18FF18u)};

// Adds one element and returns it for filling in. The count decides where it goes, not the size of
// the vector, and is raised before the caller goes on. The reference lasts until the next append
// to the same vector.
template <class Vec>
auto& Append(Vec& v, std::int32_t& n) {
  // Brings the size to exactly one past the count, which also cuts off elements beyond it.
  v.resize(static_cast<std::size_t>(n) + 1);
  return v[static_cast<std::size_t>(n++)];
}

// Records the new entity of `kind` (index n - 1 of its array) in the drawing order.
void Order(EntityArrays a, int kind, std::int32_t count) {
  // Relies on Append having raised the count already, so the entity just added has index count -
  // 1.
  a.order.resize(static_cast<std::size_t>(a.orderN) + 1);
  a.order[static_cast<std::size_t>(a.orderN++)] = JwwOrderEntry{kind, count - 1};
}

JwwLine Line(const JwwEntityAttributes& att, double x1, double y1, double x2, double y2) {
  JwwLine l;
  l.att = att;
  l.start_x = x1, l.start_y = y1, l.end_x = x2, l.end_y = y2;
  return l;
}

// The defaults describe a plain point: no marker code and scale 1.
JwwPoint Point(const JwwEntityAttributes& att, double x, double y, std::uint32_t code = 0, double scale = 1.0) {
  JwwPoint t;
  t.att = att;
  t.start_x = x, t.start_y = y;
  t.nCode = code;
  t.dBairitsu = scale;
  return t;
}

// Hue ramp for the 256 extended pens.
std::int32_t ExtendedColor(int i) {
  // Position on a colour circle of length 6; 64 steps go round once.
  const double h = (i % 64) / 64.0 * 6.0;
  // Each block of 64 pens is darker than the one before: 1.0, 0.8, 0.6, then 0.4.
  const double v = 1.0 - (i / 64) * 0.2;
  const auto channel = [&](double offset) {
    // A triangle wave clipped to 0 to 1. At step 0 the offset 0 gives |0 - 3| - 1 = 2, clipped to
    // 1, and the offsets 4 and 2 both give 0, so the first colour is pure red.
    const double d = std::fabs(std::fmod(h + offset, 6.0) - 3.0) - 1.0;
    return static_cast<std::int32_t>(std::lround(std::clamp(d, 0.0, 1.0) * 255 * v));
  };
  // Red goes in the low byte and blue in the third, the same 0x00BBGGRR order as kPenColors.
  return channel(0) | channel(4) << 8 | channel(2) << 16;
}

}  // namespace

// Discards everything the document held. The values are valid samples that differ from entry to
// entry where possible, so that a mixed-up index shows.
void NewJwwTables(JwwDocument& doc, int ver) {
  doc.Clear();
  JwwHeader& h = doc.fileHeader;
  h.jwID = u"JwwData.";
  h.jwVer = ver;
  h.nZumen = 3;  // A3
  h.nMaxDrawWid = 1;
  h.nPrtDpi = 1;
  h.dMojiSizeX = h.dMojiSizeY = 3.0;
  h.nMojiColor = 1;
  h.nMojiShu = 3;
  h.dMojiSeiriGyouKan = 1.0;
  for (int i = 0; i < 10; ++i) h.adFukusenSuuchi[static_cast<std::size_t>(i)] = 1.0 + i;

  doc.layerGroups.assign(16, JwwLayerGroup{});
  for (auto& g : doc.layerGroups) g.anGLay = 2, g.adScale = 1.0;
  // Sixteen layers for each of the 16 groups, in one flat table.
  doc.layerTable.assign(256, JwwLayerEntry{});
  for (auto& l : doc.layerTable) l.aanLay = 2;

  doc.penTable.assign(10, JwwPenEntry{});
  for (int i = 0; i < 10; ++i) {
    JwwPenEntry& c = doc.penTable[static_cast<std::size_t>(i)];
    c.aPenColor = c.aPrtPenColor = kPenColors[i];
    // Integer division: pens 0 to 3 are 1 wide, 4 to 7 are 2, and 8 and 9 are 3.
    c.anPenWidth = 1 + i / 4;
    c.anPrtPenWidth = 10 + 5 * i;
    c.adPrtTenHankei = 0.3;
  }
  // Entry 0 belongs to line type 2, as the pattern table starts there.
  doc.lineTypeTable.assign(8, JwwLineTypeEntry{});
  for (int i = 0; i < 8; ++i) {
    JwwLineTypeEntry& t = doc.lineTypeTable[static_cast<std::size_t>(i)];
    t.alLType = kLinePatterns[i];
    t.anTokushuSenUintDot = 1, t.anTokushuSenPich = 1, t.anPrtTokushuSenPich = 10;
  }
  doc.randomLineTable.assign(5, JwwRandomLineEntry{});
  for (int i = 0; i < 5; ++i) {
    JwwRandomLineEntry& t = doc.randomLineTable[static_cast<std::size_t>(i)];
    t.alLType = kLinePatterns[i];
    // Grows from 4 to 8 over the five entries, the same on screen and in print.
    t.anRandSenWide = t.anPrtRandSenWide = 4 + i;
    t.anTokushuSenPich = 1, t.anPrtTokushuSenPich = 10;
  }
  doc.doubleLengthLineTable.assign(4, JwwLineTypeEntry{});
  for (int i = 0; i < 4; ++i) {
    JwwLineTypeEntry& t = doc.doubleLengthLineTable[static_cast<std::size_t>(i)];
    // Takes the last four patterns, 4 to 7; the dot unit and pitches below are twice those of the
    // ordinary line types.
    t.alLType = kLinePatterns[i + 4];
    t.anTokushuSenUintDot = 2, t.anTokushuSenPich = 2, t.anPrtTokushuSenPich = 20;
  }
  // One more than the 256 pens, so that a pen's number is also its index; entry 0 keeps its
  // defaults.
  doc.extraPenTable.assign(257, JwwExtraPenEntry{});
  for (int i = 1; i <= 256; ++i) {
    JwwExtraPenEntry& c = doc.extraPenTable[static_cast<std::size_t>(i)];
    // The ramp counts from 0, hence i - 1.
    c.aPenColor = c.aPrtPenColor = ExtendedColor(i - 1);
    c.anPenWidth = 1;
    c.anPrtPenWidth = 25;
    c.adPrtTenHankei = 0.3;
    c.astrUDColorName = u"Color_" + IntToText(i);
  }
  doc.extraLineTypeTable.assign(33, JwwExtraLineTypeEntry{});
  for (int i = 1; i <= 32; ++i) {
    JwwExtraLineTypeEntry& t = doc.extraLineTypeTable[static_cast<std::size_t>(i)];
    // The eight patterns repeat over the 32 types, so type 9 has the pattern of type 1.
    t.alLType = kLinePatterns[(i - 1) % 8];
    t.anTokushuSenUintDot = 1, t.anTokushuSenPich = 1, t.anPrtTokushuSenPich = 10;
    t.astrUDLTypeName = u"LType_" + IntToText(i);
    // Runs through 2, 4, 6 and 8. The number stays even because the pitches alternate: type 3 gets
    // six of them, 1, 4, 1, 4, 1, 4.
    t.anUDLTypeSegment = 2 + 2 * ((i - 1) % 4);
    for (int s = 0; s < t.anUDLTypeSegment; ++s)
      t.aadUDLTypePitch[static_cast<std::size_t>(s)] = 1.0 + (s % 2) * (i % 5);
  }
  doc.textTypeTable.assign(10, JwwTextType{});
  const double sizes[10] = {2.0, 2.5, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0, 10.0};
  for (int i = 0; i < 10; ++i) {
    JwwTextType& m = doc.textTypeTable[static_cast<std::size_t>(i)];
    m.adMojiX = m.adMojiY = sizes[i];
    // No spacing for the first type, 0.5 for the next three and 1 for the rest.
    m.adMojiD = i == 0 ? 0.0 : (i < 4 ? 0.5 : 1.0);
    // Two neighbouring types share a pen, from 1 up to 5.
    m.anMojiCol = 1 + i / 2;
  }
}

// The casts keep only the low bits of each value, 8 for the style and 16 for the others, so
// arguments must fit these fields and not be negative.
JwwEntityAttributes Attr(int g, int l, int style, int pen, int width) {
  JwwEntityAttributes a;
  a.nGLayer = static_cast<std::uint16_t>(g);
  a.nLayer = static_cast<std::uint16_t>(l);
  a.nPenStyle = static_cast<std::uint8_t>(style);
  a.nPenColor = static_cast<std::uint16_t>(pen);
  a.nPenWidth = static_cast<std::uint16_t>(width);
  return a;
}

// Order comes last because it reads the count that Append has raised.
void AddLine(EntityArrays a, const JwwEntityAttributes& att, double x1, double y1, double x2, double y2) {
  Append(a.line, a.lineRecordsN) = Line(att, x1, y1, x2, y2);
  Order(a, kJwwLine, a.lineRecordsN);
}

// Angles are in radians and stored as given. With `full` set, the start and sweep arguments are
// ignored in favour of 0 and a whole turn, while flattening and tilt still apply, which gives a
// full ellipse.
void AddArc(EntityArrays a, const JwwEntityAttributes& att, double cx, double cy, double r, double start, double sweep,
            double flattening, double tilt, bool full) {
  JwwArc& e = Append(a.enko, a.enkoN);
  e.att = att;
  e.start_x = cx, e.start_y = cy, e.dHankei = r;
  e.radKaishiKaku = full ? 0.0 : start;
  e.radEnkoKaku = full ? 2 * std::numbers::pi : sweep;
  e.radKatamukiKaku = tilt;
  e.dHenpeiRitsu = flattening;
  e.bZenEnFlg = full ? 1 : 0;
  Order(a, kJwwArc, a.enkoN);
}

// An unflattened full arc; the zero start and sweep passed on have no effect.
void AddCircle(EntityArrays a, const JwwEntityAttributes& att, double cx, double cy, double r) {
  AddArc(a, att, cx, cy, r, 0, 0, 1.0, 0, true);
}

void AddPoint(EntityArrays a, const JwwEntityAttributes& att, double x, double y, bool temporary) {
  JwwPoint& t = Append(a.ten, a.pointRecordsN) = Point(att, x, y);
  t.bKariten = temporary ? 1 : 0;
  Order(a, kJwwPoint, a.pointRecordsN);
}

// The attributes are taken by value because the pen style is overwritten, and the caller's copy
// must stay as it was.
void AddMarker(EntityArrays a, JwwEntityAttributes att, double x, double y, std::uint32_t code, double rotation,
               double scale) {
  att.nPenStyle = kTenWithCode;
  JwwPoint& t = Append(a.ten, a.pointRecordsN) = Point(att, x, y, code, scale);
  t.radKaitenKaku = rotation;
  Order(a, kJwwPoint, a.pointRecordsN);
}

// Derives the end point from the start, the measured width of the text and the angle, so start and
// end always agree with the style. The angle is in degrees.
JwwText MakeText(const JwwEntityAttributes& att, double x, double y, const std::u16string& text, const TextStyle& style,
                 double angleDeg) {
  JwwText m;
  m.att = att;
  // Added to the flags already in the attributes, so others set by the caller survive.
  if (style.vertical) m.att.sFlg |= 32;
  // A vertical run goes down the page; its cells are sizeY wide along the run.
  const double run = style.vertical ? angleDeg - 90 : angleDeg;
  // Along a vertical run the cell height takes the place of the width.
  const double length = SjisTextWidth(text, style.vertical ? style.sizeY : style.sizeX, style.spacing);
  const double rad = run * std::numbers::pi / 180;
  m.start_x = x, m.start_y = y;
  // A vertical text at angle 0 runs at -90 degrees, so it ends straight below its start.
  m.end_x = x + length * std::cos(rad);
  m.end_y = y + length * std::sin(rad);
  m.nMojiShu = style.kind;
  m.dSizeX = style.sizeX, m.dSizeY = style.sizeY, m.dKankaku = style.spacing;
  // Keeps the angle as passed, not the one turned by 90 degrees for a vertical run.
  m.degKakudo = angleDeg;
  m.strFontName = style.font;
  m.str = text;
  return m;
}

void AddText(EntityArrays a, const JwwEntityAttributes& att, double x, double y, const std::u16string& text,
             const TextStyle& style, double angleDeg) {
  AddText(a, MakeText(att, x, y, text, style, angleDeg));
}

// Takes a finished text, so a caller can change what MakeText built before adding it. The text
// must not be an element of the same array, as growing it can move its elements.
void AddText(EntityArrays a, const JwwText& text) {
  Append(a.moji, a.textRecordsN) = text;
  Order(a, kJwwText, a.textRecordsN);
}

// Places the dimension line parallel to the measured one, shifted to its left by the offset; a
// negative offset puts it on the right. The value shown is the distance times the scale.
void AddDimension(EntityArrays a, const JwwEntityAttributes& att, double x1, double y1, double x2, double y2,
                  double offset, double scale, bool sxf) {
  const double dx = x2 - x1, dy = y2 - y1;
  // The two points must differ, as the direction is found by dividing by this length.
  const double length = std::hypot(dx, dy);
  const double ux = -dy / length, uy = dx / length;  // left of the measured direction
  const double nx = ux * offset, ny = uy * offset;
  const double angle = std::atan2(dy, dx) * 180 / std::numbers::pi;

  JwwDimension& s = Append(a.sunpo, a.sunpoN);
  s.att = att;
  s.Sen = Line(att, x1 + nx, y1 + ny, x2 + nx, y2 + ny);
  TextStyle style;
  style.kind = 2;
  style.sizeX = style.sizeY = 2.5;
  style.spacing = 0.5;
  const std::u16string value = FormatNumber(0, length * scale);
  const double textLength = SjisTextWidth(value, style.sizeX, style.spacing);
  // The value stands centred 1 mm above the dimension line.
  const double mx = (x1 + x2) / 2 + nx + ux, my = (y1 + y2) / 2 + ny + uy;
  // A text is placed by its start, so the middle is moved back along the line by half the text's
  // width.
  s.Moji = MakeText(att, mx - dx / length * textLength / 2, my - dy / length * textLength / 2, value, style, angle);
  s.Moji.att.nPenWidth = 2;  // a measured value
  if (sxf) {
    s.bSxfMode = 1;
    // The factor 1.1 carries the extension lines past the dimension line by a tenth of the offset:
    // for an offset of 5 they are 5.5 long.
    s.Ho1 = Line(att, x1, y1, x1 + nx * 1.1, y1 + ny * 1.1);
    s.Ho2 = Line(att, x2, y2, x2 + nx * 1.1, y2 + ny * 1.1);
    JwwEntityAttributes marker = att;
    marker.nPenStyle = kTenWithCode;
    s.Te1 = Point(marker, x1 + nx, y1 + ny, 3, 1.0);
    s.Te2 = Point(marker, x2 + nx, y2 + ny, 3, 1.0);
    s.Kt1 = Point(att, x1, y1, 0, 0);
    s.Kt2 = Point(att, x2, y2, 0, 0);
    // These two points stay at the measured positions and are flagged as temporary.
    s.Kt1.bKariten = s.Kt2.bKariten = 1;
  } else {
    // Without SXF mode the extra parts get the dimension's attributes but no coordinates of their
    // own.
    for (JwwLine* l : {&s.Ho1, &s.Ho2}) l->att = att;
    for (JwwPoint* t : {&s.Te1, &s.Te2, &s.Kt1, &s.Kt2}) t->att = att;
  }
  // The dimension takes one place in the drawing order; the lines, text and points inside it are
  // not listed separately.
  Order(a, kJwwDimension, a.sunpoN);
}

void AddSolid(EntityArrays a, const JwwEntityAttributes& att, double x1, double y1, double x2, double y2, double x3,
              double y3, double x4, double y4, std::uint32_t color) {
  JwwSolid& s = Append(a.solid, a.solidN);
  s.att = att;
  s.start_x = x1, s.start_y = y1, s.end_x = x2, s.end_y = y2;
  s.DPoint2_x = x3, s.DPoint2_y = y3, s.DPoint3_x = x4, s.DPoint3_y = y4;
  // The colour argument counts only for pen colour 10; for other pens it is dropped and 0 is
  // stored.
  s.Color = att.nPenColor == 10 ? color : 0;
  Order(a, kJwwSolid, a.solidN);
}

// The number should match the one given to AddBlockDef; it is stored here without a check, so
// definition and insert may be added in either order.
void AddInsert(EntityArrays a, const JwwEntityAttributes& att, double x, double y, std::uint32_t number,
               double rotation, double scaleX, double scaleY) {
  JwwBlockInsert& b = Append(a.block, a.blockN);
  b.att = att;
  b.DPKijunTen_x = x, b.DPKijunTen_y = y;
  b.dBairitsuX = scaleX, b.dBairitsuY = scaleY;
  b.radKaitenKaku = rotation;
  b.nNumber = number;
  Order(a, kJwwBlockInsert, a.blockN);
}

// Returns the new definition so that the caller can fill it. The reference is good only until the
// next definition is added, since the array may then move.
JwwBlockDef& AddBlockDef(JwwEntities& doc, std::int32_t& n2, const JwwEntityAttributes& att, std::uint32_t number,
                         const std::u16string& name) {
  JwwBlockDef& def = Append(doc.blockDefs, doc.blockDefsN);
  def.att = att;
  def.nNumber = number;
  // A running number in place of a time: Append has raised the count, so the first definition gets
  // 1.
  def.dtime = static_cast<std::uint32_t>(doc.blockDefsN);
  def.strName = name;
  // Keeps the caller's second counter equal to the number of definitions.
  n2 = doc.blockDefsN;
  return def;
}

}  // namespace renvola::kit
