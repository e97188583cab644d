// Drawing the thumbnails of a panel: each cell's caption and a picture of its
// group or layer alone, all in the zoom and pan of the "ALL" page shrunk to
// the cell, an empty one on gray when the window's gray option is on. The
// shared view values are restored afterwards, so the "ALL" page keeps its view.
#pragma once

#include <QString>
#include <vector>

#include "app/core/document.h"
#include "app/core/document_session.h"
#include "app/core/thumbnail_captions.h"
#include "app/core/view_window.h"

namespace renvola {

class ThumbnailPanel;

// What a window draws its thumbnails with.
struct ThumbnailLook {
  ZoomState zoom;  // factor, px, py of the "ALL" page
  int gray = 0;    // 1: empty thumbnails on gray
  int bkCol = 0;   // background: 0 white, 1 black
};

// The separators of the user's locale, for the numbers shown.
NumberSeparators LocaleSeparators();

// "[A] 1/100.000 平面" with the user's locale separators.
QString GroupLabelText(const Document& doc, int group);
// "(3)  壁"
QString LayerLabelText(const Document& doc, int group, int layer);

// Elements of a group (layer -1) or a layer, with those placed through blocks.
std::uint64_t ElementTotal(const DocumentCounts& counts, int group, int layer);

// Draws cells of the panel: the groups when group is -1, else the layers of
// that group. A full refresh of a layer window gives each picture at least
// 4 × 4 pixels. True when every cell was drawn to its end.
bool DrawThumbnails(ThumbnailPanel& panel, DocumentSession& session, const ThumbnailLook& look, int group,
                    const std::vector<int>& cells, bool atLeastFourPixels = false);
// All 16 cells.
void DrawAllThumbnails(ThumbnailPanel& panel, DocumentSession& session, const ThumbnailLook& look, int group,
                       bool atLeastFourPixels);

}  // namespace renvola
