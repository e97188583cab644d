#include "app/thumbnail_panel.h"

#include <QMouseEvent>
#include <QPainter>

#include "app/caption_label.h"
#include "app/drag_window.h"

namespace renvola {

namespace {

QFont LabelFont() {
  QFont font;
  font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"), QStringLiteral("IPAGothic")});
  font.setPixelSize(11);
  return font;
}

void SetWhite(QWidget& w) {
  w.setAutoFillBackground(true);
  QPalette white = w.palette();
  white.setColor(QPalette::Window, Qt::white);
  white.setColor(QPalette::WindowText, Qt::black);
  w.setPalette(white);
}

}  // namespace

ThumbImage::ThumbImage(ThumbnailPanel& panel, int tag) : QWidget(&panel), panel_(panel), tag_(tag) {
  setObjectName(QStringLiteral("Image%1").arg(tag));
  SetWhite(*this);
}

void ThumbImage::SetPicture(const QImage& picture) {
  picture_ = picture;
  update();
}

void ThumbImage::paintEvent(QPaintEvent*) {
  if (!picture_.isNull()) QPainter(this).drawImage(0, 0, picture_);
}

void ThumbImage::mouseDoubleClickEvent(QMouseEvent* event) {
  // A quick second right press starts a drag like the first.
  if (event->button() == Qt::RightButton) mousePressEvent(event);
  if (event->button() == Qt::LeftButton && panel_.handlers_.doubleClicked) panel_.handlers_.doubleClicked(tag_ - 1);
}

void ThumbImage::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::RightButton || dragging_) return;
  if (!panel_.handlers_.canDrag || !panel_.handlers_.canDrag()) return;
  dragging_ = true;
  const QLabel& label = panel_.label(tag_ - 1);
  panel_.dragWindow_.StartDrag(picture_, size(), label.text(), mapToGlobal(QPoint(0, 0)), event->position().toPoint());
}

void ThumbImage::mouseMoveEvent(QMouseEvent* event) {
  // Qt keeps the mouse grab on the pressed picture, so it leads the drag window.
  if (dragging_ && (event->buttons() & Qt::RightButton)) panel_.dragWindow_.Follow(event->globalPosition().toPoint());
}

void ThumbImage::mouseReleaseEvent(QMouseEvent* event) {
  if (!dragging_ || event->button() != Qt::RightButton) return;
  dragging_ = false;
  panel_.dragWindow_.EndDrag();
  if (panel_.handlers_.dropped) panel_.handlers_.dropped(tag_ - 1, event->globalPosition().toPoint());
}

ThumbnailPanel::ThumbnailPanel(DragWindow& dragWindow, QWidget* parent) : QWidget(parent), dragWindow_(dragWindow) {
  SetWhite(*this);
  const QFont font = LabelFont();
  for (int cell = 0; cell < kGridCells; ++cell) {
    auto* label = new CaptionLabel(this);
    label->setObjectName(QStringLiteral("Label%1").arg(cell + 1));
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    SetWhite(*label);
    labels_[static_cast<std::size_t>(cell)] = label;
    images_[static_cast<std::size_t>(cell)] = new ThumbImage(*this, cell + 1);
  }
}

LayerGrid ThumbnailPanel::Grid() const { return LayerGrid(width(), height(), kLabelHeight); }

void ThumbnailPanel::PlaceCell(const LayerGrid& grid, int cell, bool atLeastFourPixels) {
  const CellRect l = grid.Label(cell);
  const CellRect p = atLeastFourPixels ? grid.PictureAtLeastFourPixels(cell) : grid.Picture(cell);
  label(cell).setGeometry(l.left, l.top, l.width, l.height);
  image(cell).setGeometry(p.left, p.top, p.width, p.height);
}

std::optional<int> ThumbnailPanel::CellAtScreen(QPoint screen) const {
  const QPoint origin = mapToGlobal(QPoint(0, 0));
  return CellUnderPoint(origin.x(), origin.y(), width(), height(), screen.x(), screen.y());
}

}  // namespace renvola
