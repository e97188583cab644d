// What an opened document hands to the display attributes: the state, scale
// and labels of its layers, and for JWW drawings their own pen colours, widths,
// point radii and line types. One overload per document class, so that the
// document libraries know nothing of drawing.
#pragma once

#include "jwc/jwc_document.h"
#include "jwc/jwk_document.h"
#include "jww/jws_document.h"
#include "jww/jww_document.h"
#include "render/display_attributes.h"

namespace renvola {

// Each starts from the default layers and then sets all 256 slots. The layer
// state is 1 normal, 2 display only, 3 hidden; the scale is 1 / the group's scale.
// JWW: group display state 0 hides the group; 1 (reference only) shows its
// visible layers for display only; otherwise a layer's own state 0 hides it,
// 1 shows it for display only and any other value shows it normally.
void LoadLayerAttributes(DisplayAttributes& att, const JwwDocument& doc);
// JWS: every layer normal, the group scales; the labels stay without names.
void LoadLayerAttributes(DisplayAttributes& att, const JwsDocument& doc);
// JWC, bit 0 of the display and search flags: a group not displayed hides its
// layers; a group displayed but not searchable shows its displayed layers for
// display only; otherwise a layer not displayed is hidden, one displayed but
// not searchable is display only.
void LoadLayerAttributes(DisplayAttributes& att, const JwcDocument& doc);
// JWK: every layer normal, the symbol's scale.
void LoadLayerAttributes(DisplayAttributes& att, const JwkDocument& doc);

// Pens 1..8 and 101..356 from the drawing's colour tables; pen 9 keeps its
// value. A background colour of the drawing that is nearly black (every part at
// most 20) or nearly white (every part at least 235) switches the background
// and View.BkBlack; the palette is not rebuilt. Nothing happens for a document
// without colour table.
void LoadFilePens(DisplayAttributes& att, const JwwDocument& doc);

// Line types 2..9, 11..19 from the drawing's dash bit patterns and 31..62 from
// its segment lengths; type 1 stays solid. Nothing happens for a document
// without line-type table.
void LoadFileLineTypes(DisplayAttributes& att, const JwwDocument& doc);

}  // namespace renvola
