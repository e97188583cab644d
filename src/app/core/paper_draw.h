// The document on a sheet of paper: the background, then the whole drawing or
// the selection of one group or layer as its thumbnail selects it. Unlike the
// pictures of the windows there is no blue frame along the edge.
#pragma once

#include "app/core/document.h"
#include "render/display_attributes.h"
#include "render/surface.h"

namespace renvola {

// group -1 draws the whole drawing; layer -1 all layers of the group.
void DrawPaperPicture(DrawingSurface& g, const Document& doc, int group, int layer);

// The display attributes the window prints with: those shown, on white paper.
// Over a black background the pens return to the defaults of a white one, as
// the settings menu's white background chooses them; white lines would not
// show on paper.
DisplayAttributes PaperAttributes(const DisplayAttributes& shown);

}  // namespace renvola
