// Building JWW and JWS documents in memory, for the sample drawings and the
// benchmark's generated drawings: plausible header tables, and entities
// appended to a drawing or to a block definition with their drawing order
// and counts kept in step.
#pragma once

#include <cstdint>
#include <string>

#include "jww/jww_document.h"
#include "jww/jww_entities.h"

namespace renvola::kit {

// The tables of a drawing as the drawing program starts a new one: 16 groups
// of 16 layers, all shown, scale 1:1, unnamed; pens 1 to 9, the standard and
// extended line types, the text kinds 1 to 10; A3 paper; version ver.
void NewJwwTables(JwwDocument& doc, int ver);

// An entity attribute on group g, layer l with line type (or point/solid
// style), pen and width (0.01 mm, 0 for the pen's width).
JwwEntityAttributes Attr(int g, int l, int style = 1, int pen = 1, int width = 0);

// Entities appended to a drawing (DrawingArrays(doc)) or a definition (DefArrays(def)).
void AddLine(EntityArrays a, const JwwEntityAttributes& att, double x1, double y1, double x2, double y2);
// An arc of the ellipse with centre (cx, cy), major radius r, flattening and
// tilt, from `start` over `sweep` radians; a whole circle or ellipse when full.
void AddArc(EntityArrays a, const JwwEntityAttributes& att, double cx, double cy, double r, double start, double sweep,
            double flattening = 1.0, double tilt = 0.0, bool full = false);
void AddCircle(EntityArrays a, const JwwEntityAttributes& att, double cx, double cy, double r);
// A plain point (temporary when asked), or with a marker code when att's style is 100.
void AddPoint(EntityArrays a, const JwwEntityAttributes& att, double x, double y, bool temporary = false);
void AddMarker(EntityArrays a, JwwEntityAttributes att, double x, double y, std::uint32_t code, double rotation,
               double scale);

// A text entity starting at (x, y) in direction angleDeg, its end point where
// the run of characters ends. Vertical texts (bit 32 of sFlg) run downwards
// from (x, y) with width and height exchanged as they are drawn.
struct TextStyle {
  std::uint32_t kind = 1;  // text kind 1 to 10
  double sizeX = 3, sizeY = 3, spacing = 0;
  std::u16string font = u"ＭＳ ゴシック";
  bool vertical = false;
};
JwwText MakeText(const JwwEntityAttributes& att, double x, double y, const std::u16string& text, const TextStyle& style,
                 double angleDeg = 0);
void AddText(EntityArrays a, const JwwEntityAttributes& att, double x, double y, const std::u16string& text,
             const TextStyle& style, double angleDeg = 0);
void AddText(EntityArrays a, const JwwText& text);

// A dimension from (x1, y1) to (x2, y2) with its line offset by `offset`
// to the left of the measured direction and its value, the length times the
// group's scale, written above the line. With sxf the two extension lines and
// the two end markers are stored with it.
void AddDimension(EntityArrays a, const JwwEntityAttributes& att, double x1, double y1, double x2, double y2,
                  double offset, double scale, bool sxf = false);

// A filled quadrilateral; with pen 10 in att it has its own colour (0x00BBGGRR).
void AddSolid(EntityArrays a, const JwwEntityAttributes& att, double x1, double y1, double x2, double y2, double x3,
              double y3, double x4, double y4, std::uint32_t color = 0);

// A block insert of definition `number` at (x, y).
void AddInsert(EntityArrays a, const JwwEntityAttributes& att, double x, double y, std::uint32_t number,
               double rotation = 0, double scaleX = 1, double scaleY = 1);

// A new empty block definition, appended to the document's list; n2 (the
// header's definition count) follows. The reference is valid until the next
// definition is added.
JwwBlockDef& AddBlockDef(JwwEntities& doc, std::int32_t& n2, const JwwEntityAttributes& att, std::uint32_t number,
                         const std::u16string& name);

}  // namespace renvola::kit
