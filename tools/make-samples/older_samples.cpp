// samples/site.jwc, a site plan on A3, and samples/arrow.jwk, a north arrow,
// in the files of the older generation.
#include <cmath>

#include "jwc/jwc_document.h"
#include "jwc/jwk_document.h"
#include "samples.h"

namespace renvola::samples {

namespace {

// Builds a JWC site plan and a JWK symbol as record lists in memory, then has each document write
// itself. Small helpers narrow the coordinates and codes to the stored field types. A layer byte
// holds the group in its high four bits and the layer in its low four, so Lay(2, 0) is 0x20. The
// record counts are separate fields, set after each list is filled and before WriteFile. The site
// plan fills its text type table before its texts, because Text measures them with it.
std::uint8_t Lay(int g, int l) { return static_cast<std::uint8_t>(g << 4 | l); }

JwcLine Line(double x1, double y1, double x2, double y2, int typ, int col, std::uint8_t lay) {
  return {static_cast<float>(x1),
          static_cast<float>(y1),
          static_cast<float>(x2),
          static_cast<float>(y2),
          static_cast<std::uint8_t>(typ),
          static_cast<std::uint8_t>(col),
          lay,
          0,
          0,
          0};
}

// Angles are in degrees, and et is an end angle, not a sweep: 350 to 10 gives the 20 degrees
// across 0. The defaults h = 1 and tt = 0 leave a circular arc; the pond passes 0.5 and 20 for a
// flattened, tilted ellipse.
JwcArc Arc(double x, double y, double r, double st, double et, int col, std::uint8_t lay, double h = 1, double tt = 0) {
  JwcArc a;
  a.x = static_cast<float>(x), a.y = static_cast<float>(y), a.r = static_cast<float>(r);
  a.h = static_cast<float>(h), a.st = static_cast<float>(st), a.et = static_cast<float>(et);
  a.tt = static_cast<float>(tt);
  a.typ = 1, a.col = static_cast<std::uint8_t>(col), a.lay = lay;
  return a;
}

// A text of type `no` from (x, y) along angleDeg; its end point where a run of
// cells of the type's width (0.1 mm units) and spacing ends.
JwcText Text(double x, double y, const std::u16string& s, int no, const JwcTextType& type, std::uint8_t lay,
             double angleDeg = 0, bool vertical = false) {
  double length = 0;
  for (char16_t c : s) {
    // ASCII and the half-width katakana block take half a cell; any other character takes a whole
    // one.
    const bool half = c < 0x80 || (c >= 0xFF61 && c <= 0xFF9F);
    // Vertical text advances by the cell's height instead of its width. With width 30 and dist 5,
    // a full cell adds 3.5 mm and a half one 1.75, as the spacing is halved too.
    length += ((vertical ? type.height : type.width) + type.dist) * 0.1 * (half ? 0.5 : 1.0);
  }
  // Vertical text runs a quarter turn clockwise from its given angle: at 0 degrees it goes
  // straight down, so y2 is y1 less the length.
  const double rad = (vertical ? angleDeg - 90 : angleDeg) * 3.14159265358979323846 / 180;
  JwcText m;
  m.x1 = static_cast<float>(x), m.y1 = static_cast<float>(y);
  m.x2 = static_cast<float>(x + length * std::cos(rad)), m.y2 = static_cast<float>(y + length * std::sin(rad));
  m.no = static_cast<std::uint8_t>(no), m.lay = lay, m.flg1 = vertical ? 32 : 0;
  m.s = s;
  return m;
}

JwcPoint Point(double x, double y, int col, std::uint8_t lay) {
  return {static_cast<float>(x), static_cast<float>(y), lay, static_cast<std::uint8_t>(col), 0, 0};
}

}  // namespace

bool WriteSiteJwc(const std::string& path) {
  JwcDocument d;
  JwcHeader& h = d.fileHeader;
  h.jwID = u"jw_cad(c)data.......  f";  // "f" at character 22: group scales stored as singles
  h.comment1 = u"サンプル 敷地図";
  h.comment2 = u"Renvola";
  h.psize = 3;  // A3, coordinates stored in 1/518 of its width
  h.drawWidth = 518;
  // Needs psize and drawWidth set above. The division is done in floats, so the fraction is kept.
  h.dataUnit = static_cast<float>(JwcPaperWidth(h.psize)) / static_cast<float>(h.drawWidth);
  h.drawtime = 1800;

  d.textTypeTable[0].penNo = 1;  // slot 0, no text type of its own, keeps a pen as well
  for (int t = 1; t <= 10; ++t) {
    // The defaults list starts at 0 but the table is indexed by type number, so type 1 comes from
    // entry 0.
    const JwcDefaultTextType& def = JwcDefaults.defaultTextTypes[static_cast<std::size_t>(t - 1)];
    d.textTypeTable[static_cast<std::size_t>(t)] = {static_cast<std::uint16_t>(def.pen),
                                                    static_cast<std::uint16_t>(std::lround(def.width * 10)),
                                                    static_cast<std::uint16_t>(std::lround(def.height * 10)),
                                                    static_cast<std::uint16_t>(std::lround(def.dist * 10))};
  }
  for (int g = 0; g < 16; ++g) {
    d.layerGroups[static_cast<std::size_t>(g)] = {g == 1 ? 100.0f : 200.0f, 1, 1, 0, u""};
    // The layer table is flat, 16 entries to a group, so its index equals the byte Lay gives: 0x11
    // is group 1, layer 1.
    for (int l = 0; l < 16; ++l) d.layerTable[static_cast<std::size_t>(g * 16 + l)] = {1, 1, u""};
  }
  d.layerGroups[0].name = u"配置図";
  d.layerGroups[1].name = u"平面図";
  d.layerGroups[2].name = u"図枠";
  d.layerTable[0x00].name = u"敷地";
  d.layerTable[0x01].name = u"道路";
  d.layerTable[0x02].name = u"植栽";
  d.layerTable[0x03].name = u"文字";
  d.layerTable[0x10].name = u"壁";
  d.layerTable[0x11].name = u"建具";
  d.layerTable[0x20].name = u"枠";

  auto& lines = d.lineRecords;
  // The frame, the site boundary (dash-dot), the road edges and the house (group 1).
  lines = {Line(10, 10, 410, 10, 1, 2, Lay(2, 0)),    Line(410, 10, 410, 287, 1, 2, Lay(2, 0)),
           Line(410, 287, 10, 287, 1, 2, Lay(2, 0)),  Line(10, 287, 10, 10, 1, 2, Lay(2, 0)),
           Line(60, 60, 300, 60, 6, 1, Lay(0, 0)),    Line(300, 60, 300, 240, 6, 1, Lay(0, 0)),
           Line(300, 240, 100, 240, 6, 1, Lay(0, 0)), Line(100, 240, 60, 200, 6, 1, Lay(0, 0)),
           Line(60, 200, 60, 60, 6, 1, Lay(0, 0)),    Line(30, 45, 390, 45, 1, 3, Lay(0, 1)),
           Line(30, 25, 390, 25, 2, 3, Lay(0, 1)),    Line(120, 100, 240, 100, 1, 1, Lay(1, 0)),
           Line(240, 100, 240, 180, 1, 1, Lay(1, 0)), Line(240, 180, 120, 180, 1, 1, Lay(1, 0)),
           Line(120, 180, 120, 100, 1, 1, Lay(1, 0)), Line(180, 100, 180, 180, 3, 1, Lay(1, 0))};
  d.lineRecordsN = static_cast<std::int32_t>(lines.size());
  // Trees, a door swing, an elliptic pond and an arc across 0 degrees.
  d.arcRecords = {Arc(80, 80, 12, 0, 360, 3, Lay(0, 2)),
                  Arc(280, 220, 15, 0, 360, 3, Lay(0, 2)),
                  Arc(280, 80, 9, 0, 360, 3, Lay(0, 2)),
                  Arc(150, 100, 18, 0, 90, 4, Lay(1, 1)),
                  Arc(200, 210, 20, 0, 360, 5, Lay(0, 2), 0.5, 20),
                  Arc(100, 200, 40, 350, 10, 1, Lay(0, 0))};
  d.arcRecordsN = static_cast<std::int32_t>(d.arcRecords.size());
  // The type number is given twice: the first is stored in the record, the table entry only sets
  // the text's length. The two must name the same type, or the end point won't fit the text.
  d.textRecords = {Text(150, 30, u"前面道路 幅員6m", 4, d.textTypeTable[4], Lay(0, 3)),
                   Text(140, 140, u"計画建物", 5, d.textTypeTable[5], Lay(1, 0)),
                   Text(320, 200, u"敷地境界線", 3, d.textTypeTable[3], Lay(0, 3), 0, true),
                   Text(70, 210, u"N", 6, d.textTypeTable[6], Lay(0, 3), -15),
                   Text(300, 20, u"Site plan 1:200", 2, d.textTypeTable[2], Lay(2, 0))};
  d.textRecordsN = static_cast<std::int32_t>(d.textRecords.size());
  d.pointRecords = {Point(60, 60, 2, Lay(0, 0)), Point(300, 60, 2, Lay(0, 0)), Point(300, 240, 2, Lay(0, 0)),
                    Point(100, 240, 2, Lay(0, 0)), Point(60, 200, 2, Lay(0, 0))};
  d.pointRecordsN = static_cast<std::int32_t>(d.pointRecords.size());
  // Reference points: the corners of the house.
  h.virtualPointCount = 4;
  // The reference points fill slots 1 to 4, matching the count above; slot 0 is left as it was.
  d.virtualPointRecords[1] = {120, 100, Lay(1, 0)};
  d.virtualPointRecords[2] = {240, 100, Lay(1, 0)};
  d.virtualPointRecords[3] = {240, 180, Lay(1, 0)};
  d.virtualPointRecords[4] = {120, 180, Lay(1, 0)};
  return d.WriteFile(path);
}

bool WriteArrowJwk(const std::string& path) {
  JwkDocument d;
  d.fileHeader.jwID = u"jw_cad(c)sym........";
  d.fileHeader.comment1 = u"方位記号";
  d.fileHeader.comment2 = u"Renvola";
  // The shaft runs up from -10 to 12, both sides of the head fall to 2 at 4 either side, and two
  // short lines bring them back to the shaft at 4.
  d.lineRecords = {Line(0, -10, 0, 12, 1, 1, 0), Line(0, 12, -4, 2, 1, 1, 0), Line(0, 12, 4, 2, 1, 1, 0),
                   Line(-4, 2, 0, 4, 1, 1, 0), Line(4, 2, 0, 4, 1, 1, 0)};
  d.lineRecordsN = static_cast<std::int32_t>(d.lineRecords.size());
  // The second arc lies just outside the full circle and spans 60 degrees, centred on the upward
  // direction at 90.
  d.arcRecords = {Arc(0, 0, 8, 0, 360, 1, 0), Arc(0, 0, 9, 60, 120, 2, 0)};
  d.arcRecordsN = static_cast<std::int32_t>(d.arcRecords.size());
  d.pointRecords = {Point(0, 0, 1, 0)};
  // A fixed count, to be changed along with the list above.
  d.pointRecordsN = 1;
  d.textRecords = {Text(-1.5, 13, u"N", 5, d.textTypeTable[5], 0), Text(-6, -15, u"北", 3, d.textTypeTable[3], 0)};
  d.textRecordsN = static_cast<std::int32_t>(d.textRecords.size());
  return d.WriteFile(path);
}

}  // namespace renvola::samples
