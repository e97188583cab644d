// The open document on a drawing surface: the display set-up that opening a
// file makes, and the pictures of the ALL page and of the thumbnails drawn
// with the drawing of the document's format.
#pragma once

#include <optional>

#include "app/core/document.h"
#include "render/display_attributes.h"
#include "render/group_entries.h"
#include "render/layer_selection.h"
#include "render/surface.h"

namespace renvola {

// The display attributes of a document just read, as the open command sets
// them: for a JWW drawing its bound images unpacked and its own pen colours and
// line types (its stored background may switch the background and
// View.BkBlack), for the other formats the default pens and line types; then
// the layer labels and scales, and every layer drawn normally whatever state
// the file gives it. What zooms into the drawing builds its index with these
// attributes next (Document::IndexEntities); a picture of the whole drawing
// needs none.
void SetUpDisplay(DisplayAttributes& att, Document& doc);

// DrawAll and DrawLayers of the document's format.
void DrawAll(DrawingSurface& g, const Document& doc);
void DrawLayers(DrawingSurface& g, const Document& doc, const LayerSelection& layers,
                DrawOrder order = DrawOrder::AsStored, const GroupEntries* entries = nullptr);

// The entries of a JWW drawing or symbol by layer group, found once for a
// page of thumbnails, so that each thumbnail walks only its own group's; none
// for the older formats, whose thumbnails walk the whole drawing. A move makes
// them stale.
std::optional<GroupEntries> GroupEntriesOf(const Document& doc);

// What lies under every picture: the surface cleared to the background
// colour and a blue frame along its edge (the surface opened by Begin).
void DrawPictureFrame(DrawingSurface& g);
// The elements of a thumbnail: those of a group, or of one layer of it,
// hidden layers and auxiliary elements included (entries: see GroupEntriesOf).
void DrawThumbnailElements(DrawingSurface& g, const Document& doc, int group, int layer,
                           const GroupEntries* entries = nullptr);

// The picture of the ALL page in the current view: the frame, then the whole drawing.
void DrawAllPicture(DrawingSurface& g, const Document& doc);
// The picture of a thumbnail: the frame, then the thumbnail's elements.
void DrawThumbnailPicture(DrawingSurface& g, const Document& doc, int group, int layer,
                          const GroupEntries* entries = nullptr);

}  // namespace renvola
