#include "render/qt/moved_picture.h"

#include <QPainter>

#include "render/view_values.h"

namespace renvola {

bool DrawMovedPicture(QImage& picture, const QImage& last, int dx, int dy, std::span<const QRect> fresh,
                      const DisplayAttributes& att,
                      const std::function<void(DrawingSurface&, const QRect& part)>& background,
                      const std::function<void(DrawingSurface&)>& entities, const ParallelOptions& options) {
  {
    QPainter p(&picture);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(-dx, -dy, last);
  }
  bool complete = true;
  for (const QRect& part : fresh) {
    if (!complete) break;
    complete = DrawRegionInParallel(
        picture, part, att, [&](DrawingSurface& g) { background(g, part); }, entities, options);
  }
  View.DrawInterrupted = !complete;
  return complete;
}

}  // namespace renvola
