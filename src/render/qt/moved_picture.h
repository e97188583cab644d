// The picture of a view moved by whole pixels on the pixel grid of the view
// the last picture was drawn for (render/view_grid.h): the last picture moved,
// and only the parts that the move does not keep drawn afresh, each visiting
// what the index finds in it. On one grid the two views draw the same pixels
// where they overlap, so the result is the picture a whole redraw gives.
#pragma once

#include <QImage>
#include <QRect>
#include <functional>
#include <span>

#include "render/display_attributes.h"
#include "render/qt/parallel_drawing.h"
#include "render/surface.h"

namespace renvola {

// View is the moved view, on its grid; its pixel (0, 0) shows what the last
// picture's pixel (dx, dy) shows. `fresh` covers everything the move does not
// keep. `background` draws what lies under the entities, `entities` the whole
// drawing's entities, as for a whole redraw. False when stopped
// (View.DrawInterrupted set); what was drawn stays.
bool DrawMovedPicture(QImage& picture, const QImage& last, int dx, int dy, std::span<const QRect> fresh,
                      const DisplayAttributes& att, const std::function<void(DrawingSurface&)>& background,
                      const std::function<void(DrawingSurface&)>& entities, const ParallelOptions& options = {});

}  // namespace renvola
