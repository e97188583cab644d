// Drawing a JWW drawing or a JWS symbol onto a surface: the whole drawing for
// the full view, or one layer group or layer for a thumbnail. Fills (solids
// and pictures) are drawn before everything else so that lines and texts stay
// visible on top of them; the contents of placed blocks follow through the
// flattened block tree. The pass sets View.DrawInterrupted while it runs and
// leaves it set when the surface's stop check (Esc) ended it early.
#pragma once

#include "jww/jws_document.h"
#include "jww/jww_document.h"
#include "render/entity_index.h"
#include "render/group_entries.h"
#include "render/layer_selection.h"
#include "render/surface.h"

namespace renvola {

// The whole drawing: every entity whose layer is not hidden, auxiliary ones
// only while they are shown (DisplayAttributes::ShowAuxiliary). With the
// index of the document's entities (built with the same pens), a pass walks
// only what the index finds in the view (the picture is the same).
void DrawAll(DrawingSurface& g, const JwwDocument& doc, const EntityIndex* index = nullptr);
void DrawAll(DrawingSurface& g, const JwsDocument& doc, const EntityIndex* index = nullptr);

// A selection of layers, as the thumbnails draw them. A block placed on a kept
// layer is drawn whole, unless bit 6 of its line type says that its elements
// keep their own layers. With the drawing's entries by group, a selection of
// one group walks only that group's entries; otherwise with the index, only
// what it finds in the view (the picture is the same).
void DrawLayers(DrawingSurface& g, const JwwDocument& doc, const LayerSelection& layers,
                DrawOrder order = DrawOrder::AsStored, const GroupEntries* entries = nullptr,
                const EntityIndex* index = nullptr);
void DrawLayers(DrawingSurface& g, const JwsDocument& doc, const LayerSelection& layers,
                DrawOrder order = DrawOrder::AsStored, const GroupEntries* entries = nullptr,
                const EntityIndex* index = nullptr);

}  // namespace renvola
