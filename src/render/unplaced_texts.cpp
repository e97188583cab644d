/*
 * Tells such texts by their end points alone, compared through SamePoint; what the text says is
 * never read.
 */
#include "render/unplaced_texts.h"

#include "render/geometry.h"

namespace renvola {

bool IsPlaceholderText(const JwwTextFixed& m) {
  return SamePoint(m.start_x, m.start_y, 0, 0) && SamePoint(m.end_x, m.end_y, 0.01, 0.01);
}

bool IsUnplacedText(const JwwTextFixed& m) {
  return SamePoint(m.start_x, m.start_y, m.end_x, m.end_y) || IsPlaceholderText(m);
}

}  // namespace renvola
