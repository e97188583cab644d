// Drawing of the older-generation documents: a JWC drawing or a JWK symbol
// onto a drawing surface with its display attributes, whole (the ALL view) or
// one layer group's or layer's selection (the thumbnails). Lines, arcs,
// texts, points and the drawing's virtual points are drawn kind by kind; a
// symbol's coordinates are divided by its scale and its base point is marked.
#pragma once

#include "jwc/jwc_document.h"
#include "jwc/jwk_document.h"
#include "render/surface.h"

namespace renvola {

// Draws every element whose layer is not hidden, auxiliary lines and arcs only
// when they are shown. View.DrawInterrupted is set while it runs and stays set
// when the stop predicate ended it.
void DrawAll(DrawingSurface& g, const JwcDocument& doc);
void DrawAll(DrawingSurface& g, const JwkDocument& doc);

// Draws the elements of group lay1 and layer lay2 (-1 for any). flg1 leaves
// out hidden layers, flg2 auxiliary lines and arcs while they are not shown,
// flg3 false the virtual points. dsporder 1 repeats the drawing once per
// layer slot of the selection in ascending order, 2 in descending order; any
// other value draws the selection in one run. The thumbnails pass
// (0, group, layer or -1, false, false, true).
void DrawLayers(DrawingSurface& g, const JwcDocument& doc, int dsporder, int lay1, int lay2, bool flg1, bool flg2, bool flg3);
void DrawLayers(DrawingSurface& g, const JwkDocument& doc, int dsporder, int lay1, int lay2, bool flg1, bool flg2, bool flg3);

}  // namespace renvola
