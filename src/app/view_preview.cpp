#include "app/view_preview.h"

#include <QPainter>
#include <cmath>
#include <optional>

#include "app/core/picture_move.h"

namespace renvola {

QImage PreviewOfView(const QImage& last, const ViewValues& lastView, const ViewValues& view, QColor background) {
  const std::optional<PictureMove> move = MoveOfPicture(lastView, view);
  const int w = static_cast<int>(std::lround(view.ViewWidth)), h = static_cast<int>(std::lround(view.ViewHeight));
  if (!move || last.isNull() || w < 1 || h < 1) return {};
  QImage preview(w, h, QImage::Format_RGB32);
  preview.fill(background);
  QPainter p(&preview);
  // Nearest pixels, no smoothing: a frame's worth of time even on a large screen.
  p.setRenderHint(QPainter::SmoothPixmapTransform, false);
  p.setTransform(QTransform(move->scale, 0, 0, move->scale, move->dx, move->dy));
  p.drawImage(0, 0, last);
  return preview;
}

}  // namespace renvola
