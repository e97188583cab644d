/*
 * Shows the layers of one group and moves a layer within that group or to the group in the other
 * layer window. The page keeps the record of which group each window holds; this window clears its
 * own entry on closing and looks up the other's before it takes a drop or builds a menu. Open()
 * only stores the group and look, and the show event that follows does the drawing. Both move
 * paths ask first, then change the session, call the page's hook and redraw just the thumbnails
 * the move touched.
 */
#include "app/layer_window.h"

#include <QCloseEvent>

#include "app/core/document_draw.h"
#include "app/core/move_prompt.h"
#include "app/core/thumbnail_captions.h"
#include "app/layer_group_page.h"
#include "app/thumbnail_menu.h"

namespace renvola {

namespace {

QString Text(const char16_t* text) { return QString::fromUtf16(text); }

}  // namespace

LayerWindow::LayerWindow(LayerGroupPage& page, DragWindow& dragWindow, const QString& objectName, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Window),
      page_(page),
      panel_(new ThumbnailPanel(dragWindow, this)),
      status_(new QLabel(this)),
      settle_(panel_, [this] {
        if (isVisible() && !panel_->DrawnAtThisSize()) ShowThumbnailsAndCounts();
      }) {
  setObjectName(objectName);
  QFont font;
  font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"), QStringLiteral("IPAGothic")});
  font.setPixelSize(13);
  setFont(font);
  panel_->setObjectName(QStringLiteral("Panel1"));
  status_->setObjectName(QStringLiteral("StatusBar1"));
  // The second handler, which opens a group on the page's own panel, stays empty here.
  panel_->SetHandlers({[] { return true; },
                       {},
                       [this](int cell, QPoint screen) { MoveDropped(shownGroup, cell, screen); },
                       [this](QPoint screen) { return DropPanel(screen); },
                       [this](int cell, QPoint screen) { ShowLayerMenu(cell, screen); }});
}

// Nothing is drawn here, so the call must come before show().
void LayerWindow::Open(int group, const QString& groupCaption, const ThumbnailLook& look) {
  setWindowTitle(QString::fromStdU16String(LayerWindowCaption(groupCaption.toStdU16String())));
  shownGroup = group;
  look_ = look;
}

void LayerWindow::resizeEvent(QResizeEvent*) {
  PlacePanelAndStatus();
  settle_.Resized();
}

void LayerWindow::PlacePanelAndStatus() {
  // A window 10 pixels high would give the panel 10 - 19 = -9, hence the lower limit of 0.
  panel_->setGeometry(0, 0, width(), std::max(0, height() - kStatusHeight));
  status_->setGeometry(0, height() - kStatusHeight, width(), kStatusHeight);
}

void LayerWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  panel_->image(panel_->currentCell()).setFocus(Qt::OtherFocusReason);
  // Done once, or the window would shrink at every opening. With an outer size of 603 x 444 and a
  // frame that adds 8 x 31, the inside becomes 595 x 413.
  if (!frameFitted_) {
    frameFitted_ = true;
    // The settings hold the outer size, as for the main window; the frame is known only once shown.
    const QSize frame = frameGeometry().size() - size();
    if (!frame.isEmpty()) resize(size() - frame);
  }
  // A spontaneous show comes from the window system, for example when a minimised window is
  // restored, and needs no new drawing.
  if (!event->spontaneous()) ShowThumbnailsAndCounts();
}

void LayerWindow::ShowThumbnailsAndCounts() {
  // The panel gets its place first, so that the thumbnails are drawn for its present size.
  PlacePanelAndStatus();
  DrawAllThumbnails(*panel_, page_.session(), look_, shownGroup, true);
  ShowElementCounts();
}

void LayerWindow::closeEvent(QCloseEvent* event) {
  // The window's own close button ends here without passing through the page, so the record is
  // cleared here to make the window free for another group.
  page_.GroupShownIn(*this) = -1;
  event->accept();
}

void LayerWindow::RedrawThumbnails(const std::vector<int>& layers) {
  DrawThumbnails(*panel_, page_.session(), look_, shownGroup, layers);
}

void LayerWindow::ShowElementCounts() {
  const Document* doc = page_.session().document();
  if (doc == nullptr) return;
  // The -1 stands in the layer's place and asks for the sum over the whole group.
  const LayerSums sums = doc->Counts().sums.Sum(shownGroup, -1);
  ShowStatus(QString::fromStdU16String(GroupCountStatus(sums.elements, sums.blockElements)));
}

void LayerWindow::ShowStatus(const QString& text) {
  status_->setText(text);
  // Paints at once, since the move that follows keeps the event loop from doing it.
  status_->repaint();
}

// A recorded group counts only while the window is also visible; otherwise a drop or menu entry
// could aim at thumbnails nobody sees.
int LayerWindow::OtherGroup() const {
  const int group = page_.GroupShownIn(*other_);
  return group >= 0 && other_->isVisible() ? group : -1;
}

ThumbnailPanel* LayerWindow::DropPanel(QPoint screen) {
  // Where the two windows overlap, the drop counts for the window dragged from.
  if (panel_->CellAtScreen(screen)) return panel_;
  if (OtherGroup() >= 0 && other_->panel().CellAtScreen(screen)) return &other_->panel();
  return nullptr;
}

void LayerWindow::MoveDropped(int group, int layer, QPoint screen) {
  ShowStatus(QString());
  if (group != shownGroup) return;
  ThumbnailPanel* target = DropPanel(screen);
  if (target == nullptr) return;
  // DropPanel returns a panel only if it has a cell at this very point, so the optional holds a
  // value.
  const int cell = *target->CellAtScreen(screen);
  if (target == panel_) {
    if (cell != layer) MoveLayerWithin(layer, cell);
  } else {
    MoveLayerToOther(layer, cell);
  }
}

void LayerWindow::ShowLayerMenu(int layer, QPoint screen) {
  const Document* doc = page_.session().document();
  if (doc == nullptr) return;
  ThumbnailMenuContent content{{{QString(), LayerMoveTargets(*doc, shownGroup, layer),
                                 [this, layer](int target) { MoveLayerWithin(layer, target); }}},
                               [this, layer] { page_.Rename(shownGroup, layer); }};
  if (const int otherGroup = OtherGroup(); otherGroup >= 0) {
    // The layer being moved is not one of the other group's, so -1 is passed instead of its
    // number.
    content.moveTargets.push_back({GroupLabelText(*doc, otherGroup), LayerMoveTargets(*doc, otherGroup, -1),
                                   [this, layer](int target) { MoveLayerToOther(layer, target); }});
  }
  ExecThumbnailMenu(panel_, screen, content);
}

void LayerWindow::MoveLayerWithin(int layer, int target) {
  ShowStatus(QString());
  // Taken once, so that the question and the move name the same group.
  const int group = shownGroup;
  if (!page_.prompts().AskYesNo(nullptr, QString::fromStdU16String(LayerMoveQuestion(group, layer, target)))) {
    ShowStatus(Text(kMoveCancelledStatus));
    return;
  }
  ShowStatus(Text(kMovingStatus));
  page_.session().MoveLayers(LayerMove::Layer(group, layer, group, target));
  page_.Moved();
  // The elements stay in the group, so its total is unchanged and the status line is free for the
  // closing message.
  RedrawThumbnails({layer, target});
  ShowStatus(Text(kMoveDoneStatus));
}

void LayerWindow::MoveLayerToOther(int layer, int target) {
  ShowStatus(QString());
  const int group = shownGroup, otherGroup = OtherGroup();
  // Checked again here, as the other window may have been closed since the menu was built.
  if (otherGroup < 0) return;
  if (!page_.prompts().AskYesNo(
          nullptr, QString::fromStdU16String(CrossGroupLayerMoveQuestion(group, layer, otherGroup, target)))) {
    ShowStatus(Text(kMoveCancelledStatus));
    return;
  }
  ShowStatus(Text(kMovingStatus));
  page_.session().MoveLayers(LayerMove::Layer(group, layer, otherGroup, target));
  page_.Moved();
  RedrawThumbnails({layer});
  other_->RedrawThumbnails({target});
  // Both groups have changed as a whole, so their thumbnails on the page are drawn again too.
  page_.RedrawThumbnails({group, otherGroup});
  // Totals shift between the groups: with 120 and 30 elements, moving a layer of 20 gives 100 and
  // 50. The counts also replace the moving message in this window.
  ShowElementCounts();
  other_->ShowElementCounts();
}

}  // namespace renvola
