// Drawing extents: the axis-aligned box in world millimetres that holds a
// document, built from the characteristic points of its entities (end points,
// sampled points on arcs, corners), not from exact outlines. The box is kept in
// View.ExtMinX .. View.ExtMaxY and copied into the document's extMinX ..
// extMaxY at the end. Until a seed point is set, the box starts from whatever
// the shared extents held before.
#pragma once

#include <cstdint>
#include <functional>

#include "jwc/jwc_document.h"
#include "jwc/jwk_document.h"
#include "jww/jws_document.h"
#include "jww/jww_document.h"
#include "jww/jww_records.h"
#include "render/geometry.h"

namespace renvola {

// Every point is divided by the divisor first (a symbol of the older
// generation stores its coordinates times its scale; 1 elsewhere). A point
// whose x or y lies outside ±5e11, or is not a number, is ignored; after each
// change a minimum below −1e8 becomes −1e8 and a maximum above 1e8 becomes 1e8.

// Sets the box to the single point.
void ExtSeed(const WorldPoint& p, double divisor);
// Widens the box to include the point.
void ExtAdd(const WorldPoint& p, double divisor);
// Widens the box by a point of a block definition placed by a block tree
// entry: (r1·x + r2·y + x0, r3·x + r4·y + y0). The range test applies to the
// point before placement.
void ExtAddPlaced(const WorldPoint& p, const JwwBlockTreeEntry& placement, double divisor);

// The box of the elements on one layer group (layer -1: all its layers) or
// one layer, from the same points as the whole drawing's box, with the
// contents of blocks whose outermost insert lies on the selection; a box of one
// point is widened by 10 on every side. False when no usable point lies
// there. The shared extents are not touched.
struct SelectionBox {
  double minX = 0, minY = 0, maxX = 0, maxY = 0;
};
bool SelectionExtents(const JwwEntities& doc, int group, int layer, SelectionBox& box);
bool SelectionExtents(const JwcDocument& doc, int group, int layer, SelectionBox& box);
bool SelectionExtents(const JwkDocument& doc, int group, int layer, SelectionBox& box);

// The box of the whole document, all layers, visible or not. A box that ends
// up as a single point is widened by 10 on every side.
void ComputeExtents(JwwDocument& doc);
// As for a drawing, but always seeded with the symbol's base point.
void ComputeExtents(JwsDocument& doc);
void ComputeExtents(JwcDocument& doc);
// Seeded with the symbol's origin; every coordinate is divided by the header's
// scale (a scale of 1e-14 or less, which the reader never leaves, counts as 1).
void ComputeExtents(JwkDocument& doc);

// The box of an export in which every element is multiplied by a factor of
// its own (its layer group's scale): the points ComputeExtents takes, each
// at its element's factor, a placed block's at that of its outermost insert;
// without the seed rules, the margin of a single point and the limits of
// the view. Empty when no point is usable.
struct ScaledBox {
  double minX = 0, minY = 0, maxX = 0, maxY = 0;
  bool empty = true;

  void Add(double x, double y);
};

// The factor of an element of the newer formats, by its attribute.
using ElementFactor = std::function<double(const JwwEntityAttributes&)>;
// The factor of an element of the older formats, by its layer byte.
using LayerByteFactor = std::function<double(std::uint8_t lay)>;

ScaledBox ScaledExtents(const JwwEntities& doc, const ElementFactor& factor);
// With the stored temporary points.
ScaledBox ScaledExtents(const JwcDocument& doc, const LayerByteFactor& factor);
ScaledBox ScaledExtents(const JwkDocument& doc, const LayerByteFactor& factor);

}  // namespace renvola
