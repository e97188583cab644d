// How far entities can draw, worked out before any of their drawing: an
// entity or a placed block whose reach lies wholly outside the view is left
// before any transform, pen or text work. Every reach here holds all the
// drawing does (it may hold more): what it leaves out is exactly what the
// drawing would have clipped away.
#pragma once

#include <string>

#include "jww/jww_entities.h"
#include "jww/jww_records.h"
#include "render/block_transform.h"
#include "render/clip.h"
#include "render/display_attributes.h"

namespace renvola {

// True when the box lies beyond one edge of the window, within the 1e-12 by
// which a point on an edge counts as outside it: then so does every point of
// it, and a segment or polygon of such points is clipped away whole.
bool BoxOffWindow(double minx, double miny, double maxx, double maxy, const ClipWindow& w);

// The distance from a point within which its marker or dot lies (pen width
// wd in hundredths of a millimetre, 0 for the pen's own; marker scale ba),
// in millimetres; the dot also reaches 2 logical pixels.
double MarkerReach(const DisplayAttributes& att, int col, int wd, double ba);

// The distance from a text's start or end point within which every cell of
// it lies, whatever its layout markers and inline escapes do; infinite for a
// text that may be a macro code, whose value is known only when it is drawn.
double TextReach(const std::u16string& s, double w, double h, double sp);

// Where the cells of a text drawn from (x1, y1) towards (x2, y2) lie (cell
// width w, height h and spacing sp, either way round for vertical writing).
// A text without a macro code, inline escapes or layout markers runs from its
// start point towards its end point, or backwards from its end point when its
// width is negative, no longer than its cells and gaps: its cells lie within
// `margin` of the segments that run that length from each point along the
// line through both (ends: the two points, then the segments' other ends).
// Any other text's cells lie within `margin` = TextReach of its two points,
// and ends repeat them; an infinite margin: anywhere.
struct TextSpan {
  double ends[6][2];
  double margin;
};
TextSpan TextSpanOf(double x1, double y1, double x2, double y2, const std::u16string& s, double w, double h, double sp);

// True when no cell of the text (TextSpanOf) can reach the view.
bool TextOffView(double x1, double y1, double x2, double y2, const std::u16string& s, double w, double h, double sp);

// True when a solid, arc-shaped or not, cannot reach the view.
bool SolidOffView(const JwwSolid& e, const DisplayAttributes& att);

// Where the contents of a block definition can draw, in the definition's own
// coordinates: every line, arc, solid, point and text base point lies in the
// box; a text's cells, which are laid out after the placement, stay within
// `placedMargin` (times the placement's largest stretch) of the box, and
// markers within `fixedMargin` millimetres, which no placement scales, plus
// a few logical pixels. A definition holding a picture, whose height may follow its
// file, or a value that is not a number, has no bounds.
struct DefinitionReach {
  bool bounded = true;
  bool empty = true;
  double minx = 0, miny = 0, maxx = 0, maxy = 0;
  double placedMargin = 0;
  double fixedMargin = 0;
};

DefinitionReach ReachOf(const JwwBlockDef& def, const DisplayAttributes& att);

// A box of world millimetres.
struct WorldBox {
  double minx = 0, miny = 0, maxx = 0, maxy = 0;
};

// Where something can draw: nowhere, within a box (but for the few logical
// pixels of what is sized in pixels: a point's dot, a temporary point's
// circle), or anywhere, which only its drawing finds out.
struct Reach {
  enum Kind { kNothing, kBox, kAnywhere } kind = kNothing;
  WorldBox box;
};

// Where the definition placed by bt can draw.
Reach PlacedReach(const DefinitionReach& reach, const BlockTransform& bt);

// True when nothing of the definition placed by bt can reach the view, its
// marks sized in pixels drawn at the pixel ratio (DrawingSurface::pixelRatio).
bool PlacedOffView(const DefinitionReach& reach, const BlockTransform& bt, double pixelRatio);

// Where the entity of a drawing-order entry can draw at the top level of the
// drawing: nothing for an entry that names no record and for a block insert,
// which is drawn through the block tree; anywhere for a picture.
Reach ReachOfEntity(const ConstEntityArrays& a, const JwwOrderEntry& e, const DisplayAttributes& att);

}  // namespace renvola
