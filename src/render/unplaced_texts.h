// Texts of a JWW drawing that are no drawing content. Newer versions of the
// drawing program keep their print and view settings as texts in the entity
// list ("Printer_Orientation = 0", "View_Direct2d = 1" ...) whose base line
// has no length, far below the paper; and a placeholder text runs from (0, 0)
// to (0.01, 0.01). Neither is drawn, counts towards the extents or is
// exported.
#pragma once

#include "jww/jww_records.h"

namespace renvola {

// The placeholder text from (0, 0) to (0.01, 0.01).
bool IsPlaceholderText(const JwwTextFixed& m);

// A text whose base line is a point, or the placeholder.
bool IsUnplacedText(const JwwTextFixed& m);

}  // namespace renvola
