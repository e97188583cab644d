// Where the picture drawn for one view lies in another view of the same
// drawing, so that a zoom or a pan can show the last picture moved and
// scaled to the new view at once, before the new one is drawn.
#pragma once

#include <optional>

#include "render/view_values.h"

namespace renvola {

// A pixel (x, y) of the picture drawn for the first view shows what lies at
// (x * scale + dx, y * scale + dy) in the pixels of the second.
struct PictureMove {
  double scale = 1, dx = 0, dy = 0;
};

// None when either view has no usable scale.
std::optional<PictureMove> MoveOfPicture(const ViewValues& from, const ViewValues& to);

}  // namespace renvola
