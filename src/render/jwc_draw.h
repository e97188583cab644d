// Drawing of the older-generation documents: a JWC drawing or a JWK symbol
// onto a drawing surface with its display attributes, whole (the ALL view) or
// one layer group's or layer's selection (the thumbnails). Lines, arcs,
// texts, points and the drawing's virtual points are drawn kind by kind; a
// symbol's coordinates are divided by its scale and its base point is marked.
#pragma once

#include "jwc/jwc_document.h"
#include "jwc/jwk_document.h"
#include "render/layer_selection.h"
#include "render/surface.h"

namespace renvola {

// Draws every element whose layer is not hidden, auxiliary lines and arcs only
// when they are shown. View.DrawInterrupted is set while it runs and stays set
// when the stop predicate ended it.
void DrawAll(DrawingSurface& g, const JwcDocument& doc);
void DrawAll(DrawingSurface& g, const JwkDocument& doc);

// Draws the selected layers' elements, in one run or once per layer slot of
// the selection (DrawOrder). Without the temporary points the drawing's
// virtual points are left out.
void DrawLayers(DrawingSurface& g, const JwcDocument& doc, const LayerSelection& layers,
                DrawOrder order = DrawOrder::AsStored);
void DrawLayers(DrawingSurface& g, const JwkDocument& doc, const LayerSelection& layers,
                DrawOrder order = DrawOrder::AsStored);

}  // namespace renvola
