/*
 * Copies the last picture shifted, then redraws the fresh rectangles in turn until one is
 * interrupted.
 */
#include "render/qt/moved_picture.h"

#include <QPainter>

#include "render/view_values.h"

namespace renvola {

bool DrawMovedPicture(QImage& picture, const QImage& last, int dx, int dy, std::span<const QRect> fresh,
                      const DisplayAttributes& att, const std::function<void(DrawingSurface&)>& background,
                      const std::function<void(DrawingSurface&)>& entities, const ParallelOptions& options) {
  {
    QPainter p(&picture);
    // Source mode replaces the old pixels, alpha included, instead of blending with them.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    // With dx = 10, column 10 of the last picture lands on column 0.
    p.drawImage(-dx, -dy, last);
  }
  bool complete = true;
  for (const QRect& part : fresh) {
    if (!complete) break;
    complete = DrawRegionInParallel(picture, part, att, background, entities, options);
  }
  View.DrawInterrupted = !complete;
  return complete;
}

}  // namespace renvola
