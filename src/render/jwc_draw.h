// Drawing of the older-generation documents: a JWC drawing or a JWK symbol
// onto a drawing surface with its display attributes, whole (the ALL view) or
// one layer group's or layer's selection (the thumbnails). Lines, arcs,
// texts, points and the drawing's virtual points are drawn kind by kind; a
// symbol's coordinates are divided by its scale and its base point is marked.
#pragma once

#include "jwc/jwc_data.h"
#include "jwc/jwk_data.h"
#include "render/graph1.h"

namespace renvola {

// Draws every element whose layer is not hidden, auxiliary lines and arcs only
// when they are shown. View.DrawInterrupted is set while it runs and stays set
// when the stop predicate ended it.
void GLDrawALL(TGraph1& g, const TJwcData& doc);
void GLDrawALL(TGraph1& g, const TJwkData& doc);

// Draws the elements of group lay1 and layer lay2 (-1 for any). flg1 leaves
// out hidden layers, flg2 auxiliary lines and arcs while they are not shown,
// flg3 false the virtual points. dsporder 1 repeats the drawing once per
// layer slot of the selection in ascending order, 2 in descending order; any
// other value draws the selection in one run. The thumbnails pass
// (0, group, layer or -1, false, false, true).
void GLDrawALL1(TGraph1& g, const TJwcData& doc, int dsporder, int lay1, int lay2, bool flg1, bool flg2, bool flg3);
void GLDrawALL1(TGraph1& g, const TJwkData& doc, int dsporder, int lay1, int lay2, bool flg1, bool flg2, bool flg3);

}  // namespace renvola
