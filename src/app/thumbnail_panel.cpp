/*
 * Lays out caption labels and picture widgets cell by cell and turns mouse and keyboard input on a
 * picture into calls of the owner's handlers. A picture finds its cell as tag - 1 and works
 * through its panel, which holds the handlers, the drag window, the current cell and the marked
 * drop cell. A right press sets pressed_; the release then asks for the menu, unless enough
 * movement has turned the press into a drag, which ends in the dropped handler. Focus changes meet
 * in FocusCell, whether they come from a key, a click or Tab.
 */
#include "app/thumbnail_panel.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTabBar>

#include "app/drag_window.h"

namespace renvola {

namespace {

// Qt tries the families in this order. The size is in pixels, not points, so a line keeps fitting
// the fixed kLabelHeight whatever the screen's resolution.
QFont LabelFont() {
  QFont font;
  font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"), QStringLiteral("IPAGothic")});
  font.setPixelSize(11);
  return font;
}

// A plain child widget does not paint a background of its own unless auto fill is on. The text
// colour is set along with it, or a dark desktop theme could put light text on the white.
void SetWhite(QWidget& w) {
  w.setAutoFillBackground(true);
  QPalette white = w.palette();
  white.setColor(QPalette::Window, Qt::white);
  white.setColor(QPalette::WindowText, Qt::black);
  w.setPalette(white);
}

}  // namespace

void TakeFocusWhenShown(QWidget& target) {
  const QWidget* focus = QApplication::focusWidget();
  // Only a tab bar in the target's own window keeps the focus; one in another window does not hold
  // it back. With no focus widget at all the cast gives null and the target takes the focus.
  if (qobject_cast<const QTabBar*>(focus) != nullptr && focus->window() == target.window()) return;
  target.setFocus(Qt::OtherFocusReason);
}

ThumbImage::ThumbImage(ThumbnailPanel& panel, int tag) : QWidget(&panel), panel_(panel), tag_(tag) {
  setObjectName(QStringLiteral("Image%1").arg(tag));
  SetWhite(*this);
  // Cell 0 starts as the Tab stop, matching the panel's initial current_; FocusCell moves both
  // together from then on.
  setFocusPolicy(tag == 1 ? Qt::StrongFocus : Qt::ClickFocus);
}

void ThumbImage::SetPicture(const QImage& picture) {
  picture_ = picture;
  update();
}

void ThumbImage::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!picture_.isNull()) painter.drawImage(0, 0, picture_);
  const QColor highlight = palette().color(QPalette::Active, QPalette::Highlight);
  // With no cell marked the optional is empty and equals no cell number.
  if (panel_.dropHighlight() == tag_ - 1) {
    QColor fill = highlight;
    fill.setAlpha(60);
    painter.fillRect(rect(), fill);
    painter.setPen(QPen(highlight, 3));
    // The 3-pixel pen is centred on the line, so the rectangle is drawn inwards: in a picture 20
    // wide the lines run at 1 and 18 and cover 0 to 2 and 17 to 19.
    painter.drawRect(rect().adjusted(1, 1, -2, -2));
  }
  if (hasFocus()) {
    // The focus frame: a dashed line inside the cell's blue frame.
    painter.setPen(QPen(highlight, 2, Qt::DashLine));
    painter.drawRect(rect().adjusted(3, 3, -4, -4));
  }
}

void ThumbImage::focusInEvent(QFocusEvent*) {
  // A click or Tab gives the focus without passing through FocusCell, so the current cell is
  // brought up to date here.
  panel_.FocusCell(tag_ - 1);
  update();
}

void ThumbImage::focusOutEvent(QFocusEvent*) { update(); }

void ThumbImage::RequestMenu(QPoint screen) {
  // A missing canDrag lets the menu through, while mousePressEvent takes it as a refusal.
  if (panel_.handlers_.canDrag && !panel_.handlers_.canDrag()) return;
  if (panel_.handlers_.menuRequested) panel_.handlers_.menuRequested(tag_ - 1, screen);
}

void ThumbImage::keyPressEvent(QKeyEvent* event) {
  // Four cells to a row: cell 6 is column 2, Up leads to 2 and Down to 10. At an edge the focus
  // stays put, but the key is still accepted and does not reach the parent.
  const int cell = tag_ - 1, column = cell % 4;
  switch (event->key()) {
    case Qt::Key_Left:
      if (column > 0) panel_.FocusCell(cell - 1);
      break;
    case Qt::Key_Right:
      if (column < 3) panel_.FocusCell(cell + 1);
      break;
    case Qt::Key_Up:
      if (cell >= 4) panel_.FocusCell(cell - 4);
      break;
    case Qt::Key_Down:
      if (cell + 4 < kGridCells) panel_.FocusCell(cell + 4);
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (panel_.handlers_.doubleClicked) panel_.handlers_.doubleClicked(cell);
      break;
    case Qt::Key_Menu:
      RequestMenu(mapToGlobal(rect().center()));
      break;
    case Qt::Key_F10:
      if (event->modifiers() == Qt::ShiftModifier) {
        RequestMenu(mapToGlobal(rect().center()));
        break;
      }
      [[fallthrough]];
    default:
      QWidget::keyPressEvent(event);
      return;
  }
  event->accept();
}

void ThumbImage::contextMenuEvent(QContextMenuEvent* event) {
  // The mouse's right button is handled as it is pressed and released; the
  // keyboard's menu request comes here where the key press did not take it.
  if (event->reason() == QContextMenuEvent::Keyboard) RequestMenu(mapToGlobal(rect().center()));
  event->accept();
}

// Qt sends this event in place of the second press. Unless it is handed on, pressed_ stays false
// and the release would neither open the menu nor end a drag.
void ThumbImage::mouseDoubleClickEvent(QMouseEvent* event) {
  // A quick second right press starts a drag like the first.
  if (event->button() == Qt::RightButton) mousePressEvent(event);
  if (event->button() == Qt::LeftButton && panel_.handlers_.doubleClicked) panel_.handlers_.doubleClicked(tag_ - 1);
}

void ThumbImage::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::RightButton || dragging_ || pressed_) return;
  if (!panel_.handlers_.canDrag || !panel_.handlers_.canDrag()) return;
  pressed_ = true;
  pressPoint_ = event->position().toPoint();
}

void ThumbImage::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & Qt::RightButton) || !(pressed_ || dragging_)) return;
  const QPoint cursor = event->globalPosition().toPoint();
  if (!dragging_) {
    // A drag begins once the cursor has left the press point by the system's distance.
    if ((event->position().toPoint() - pressPoint_).manhattanLength() < QApplication::startDragDistance()) return;
    // Exactly one of the two flags is set from here on, so the release takes the drag branch and
    // opens no menu.
    pressed_ = false;
    dragging_ = true;
    panel_.dragWindow_.StartDrag(picture_, panel_.label(tag_ - 1).text(), cursor);
  }
  // Qt keeps the mouse grab on the pressed picture, so it leads the drag window.
  panel_.dragWindow_.Follow(cursor);
  ThumbnailPanel* target = panel_.handlers_.dropPanel ? panel_.handlers_.dropPanel(cursor) : nullptr;
  std::optional<int> cell = target != nullptr ? target->CellAtScreen(cursor) : std::nullopt;
  // Both panel and cell must match: the same cell number on another panel remains a target.
  if (target == &panel_ && cell == tag_ - 1) cell.reset();  // the cell it came from is no target
  panel_.dragWindow_.Highlight(target, cell);
}

void ThumbImage::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::RightButton) return;
  if (pressed_) {
    // A right click without a drag opens the thumbnail's menu.
    pressed_ = false;
    RequestMenu(event->globalPosition().toPoint());
    return;
  }
  if (!dragging_) return;
  // The state is cleared and the drag window ended before the owner is called, so a handler that
  // opens a dialog finds no drag in progress. It is called wherever the button was released, and
  // has to work out the target from the screen point.
  dragging_ = false;
  panel_.dragWindow_.EndDrag();
  if (panel_.handlers_.dropped) panel_.handlers_.dropped(tag_ - 1, event->globalPosition().toPoint());
}

ThumbnailPanel::ThumbnailPanel(DragWindow& dragWindow, QWidget* parent) : QWidget(parent), dragWindow_(dragWindow) {
  SetWhite(*this);
  const QFont font = LabelFont();
  for (int cell = 0; cell < kGridCells; ++cell) {
    // The panel owns labels and pictures as their Qt parent; the arrays only point to them. No
    // layout manages them, so they get their geometry from PlaceCell.
    auto* label = new QLabel(this);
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

void ThumbnailPanel::FocusCell(int cell) {
  if (cell < 0 || cell >= kGridCells) return;
  // One Tab stop for the grid: the current cell; the others take the focus by a click.
  if (cell != current_) {
    image(current_).setFocusPolicy(Qt::ClickFocus);
    current_ = cell;
    image(cell).setFocusPolicy(Qt::StrongFocus);
  }
  // setFocus leads through focusInEvent back into this function. By then current_ is this cell and
  // it has the focus, so the inner call changes nothing.
  if (!image(cell).hasFocus()) image(cell).setFocus(Qt::OtherFocusReason);
}

void ThumbnailPanel::SetDropHighlight(std::optional<int> cell) {
  // A drag reports its cell at each mouse move; repainting is asked for only when the cell
  // changes. update() merely schedules the painting, so the old cell is drawn after dropHighlight_
  // has its new value.
  if (cell == dropHighlight_) return;
  if (dropHighlight_) image(*dropHighlight_).update();
  dropHighlight_ = cell;
  if (cell) image(*cell).update();
}

std::optional<int> ThumbnailPanel::CellAtScreen(QPoint screen) const {
  const QPoint origin = mapToGlobal(QPoint(0, 0));
  return CellUnderPoint(origin.x(), origin.y(), width(), height(), screen.x(), screen.y());
}

}  // namespace renvola
