#include "app/caption_label.h"

#include <QEvent>
#include <QPainter>
#include <algorithm>

namespace renvola {

namespace {

constexpr int kGap = 3;  // pixels kept free before the next cell

}  // namespace

QString CaptionLabel::ShownText() const {
  return fontMetrics().elidedText(text(), Qt::ElideRight, std::max(0, contentsRect().width() - kGap));
}

bool CaptionLabel::event(QEvent* event) {
  // The whole caption shows when the pointer rests on a cut one.
  if (event->type() == QEvent::ToolTip) setToolTip(ShownText() == text() ? QString() : text());
  return QLabel::event(event);
}

void CaptionLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(contentsRect(), static_cast<int>(alignment()) | Qt::TextSingleLine, ShownText());
}

}  // namespace renvola
