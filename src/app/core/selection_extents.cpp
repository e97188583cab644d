/*
 * Visits whichever format's data the document holds, has the four-argument SelectionExtents fill a
 * box, and returns that box only when something was found.
 */
#include "app/core/selection_extents.h"

#include "text/extents.h"

namespace renvola {

std::optional<ExtentBox> SelectionExtents(const Document& doc, int group, int layer) {
  SelectionBox box;
  const bool found =
      std::visit([&](const auto& d) { return renvola::SelectionExtents(d, group, layer, box); }, doc.data());
  if (!found) return std::nullopt;
  return ExtentBox{box.minX, box.minY, box.maxX, box.maxY};
}

}  // namespace renvola
