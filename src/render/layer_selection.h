// What a drawing pass over part of a drawing draws, and in which order: the
// thumbnails of one layer group or one layer, and the full drawing layer by
// layer.
#pragma once

namespace renvola {

struct LayerSelection {
  int group = -1;                    // 0 to 15, -1 every group
  int layer = -1;                    // 0 to 15 within the selected groups, -1 every layer
  bool skipHidden = false;           // leave out the elements of hidden layers
  bool skipHiddenAuxiliary = false;  // leave out auxiliary elements while they are not shown
  bool withTemporaryPoints = true;   // draw temporary points (JWC: virtual points)
};

enum class DrawOrder {
  AsStored,          // the drawing's own order
  LayersAscending,   // layer slot by layer slot, group 0 layer 0 first
  LayersDescending,  // layer slot by layer slot, group F layer F first
};

}  // namespace renvola
