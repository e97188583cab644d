// The extents of one layer group or layer of a document of any format, for a
// page fitted to what it shows.
#pragma once

#include <optional>

#include "app/core/document.h"

namespace renvola {

// None when nothing with a usable point lies on the selection.
std::optional<ExtentBox> SelectionExtents(const Document& doc, int group, int layer);

}  // namespace renvola
