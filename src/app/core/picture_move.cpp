#include "app/core/picture_move.h"

#include <cmath>

namespace renvola {

std::optional<PictureMove> MoveOfPicture(const ViewValues& from, const ViewValues& to) {
  const auto usable = [](double s) { return std::isfinite(s) && s > 0; };
  if (!usable(from.ViewScale) || !usable(to.ViewScale)) return std::nullopt;
  // A world point (wx, wy) lies at ((wx - ViewMinX) * s, (ViewMaxY - wy) * s) in a view's pixels.
  const PictureMove move{to.ViewScale / from.ViewScale, (from.ViewMinX - to.ViewMinX) * to.ViewScale,
                         (to.ViewMaxY - from.ViewMaxY) * to.ViewScale};
  if (!std::isfinite(move.scale) || !std::isfinite(move.dx) || !std::isfinite(move.dy)) return std::nullopt;
  return move;
}

}  // namespace renvola
