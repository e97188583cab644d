/*
 * Shows the group thumbnails and brings a group move, whether from a drop or from the menu, to one
 * confirmed path in MoveGroup. The numbers groupInWindowA and groupInWindowB record what each
 * layer window holds: opening sets them, closing puts them back to -1, and the move and undo paths
 * read them to find the windows to close or refresh. A move keeps a fixed order: question,
 * remembered options, closing of the affected windows, the session's move, the main window's hook,
 * then the two thumbnails.
 */
#include "app/layer_group_page.h"

#include <QResizeEvent>

#include "app/core/group_move_consequences.h"
#include "app/core/move_prompt.h"
#include "app/drag_window.h"
#include "app/layer_window.h"
#include "app/thumbnail_menu.h"
#include "app/thumbnail_panel.h"

namespace renvola {

namespace {

QString Text(const char16_t* text) { return QString::fromUtf16(text); }

}  // namespace

LayerGroupPage::LayerGroupPage(MainWindowHooks main) : main_(std::move(main)) {
  setObjectName(QStringLiteral("LayerGroupPage"));
  // The drag window is needed by every panel; it is made second, as designed.
  dragWindow_ = std::make_unique<DragWindow>();
  layerWindowA_ = new LayerWindow(*this, *dragWindow_, QStringLiteral("Form2"), main_.window);
  layerWindowB_ = new LayerWindow(*this, *dragWindow_, QStringLiteral("Form3"), main_.window);
  // Each window can drop a layer on the other, so they are linked here, once both exist.
  layerWindowA_->SetOther(*layerWindowB_);
  layerWindowB_->SetOther(*layerWindowA_);
  panel_ = new ThumbnailPanel(*dragWindow_, this);
  panel_->setObjectName(QStringLiteral("LayerGroupPanel"));
  panel_->SetHandlers({[this] { return main_.session.IsOpen(); }, [this](int cell) { OpenGroupInLayerWindow(cell); },
                       [this](int cell, QPoint screen) { MoveDropped(cell, screen); },
                       [this](QPoint screen) { return panel_->CellAtScreen(screen) ? panel_ : nullptr; },
                       [this](int cell, QPoint screen) { ShowGroupMenu(cell, screen); }});
  // A resize that settles while the page is hidden draws nothing, as the main window draws all
  // groups when the page becomes current. The size test avoids a second drawing where that has
  // already happened.
  settle_ = std::make_unique<ResizeSettle>(panel_, [this] {
    if (isVisible() && !panel_->DrawnAtThisSize()) ShowAllGroups();
  });
}

// The layer windows are children of the main window, not of this page, so the page deletes them.
// The destructor body runs before the members go, so the drag window they refer to still exists.
LayerGroupPage::~LayerGroupPage() {
  delete layerWindowA_;
  delete layerWindowB_;
}

void LayerGroupPage::resizeEvent(QResizeEvent* event) {
  // The thumbnails are placed and drawn again once the resizes settle.
  panel_->setGeometry(QRect(QPoint(0, 0), event->size()));
  settle_->Resized();
}

void LayerGroupPage::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  TakeFocusWhenShown(panel_->image(panel_->currentCell()));
}

// Returns a reference, so callers both read and set the record through it. Any window other than A
// counts as B.
int& LayerGroupPage::GroupShownIn(const LayerWindow& window) {
  return &window == layerWindowA_ ? groupInWindowA : groupInWindowB;
}

ThumbnailLook LayerGroupPage::Look() const { return {main_.zoom(), main_.settings.LGray, main_.settings.BKCol}; }

void LayerGroupPage::ShowAllGroups() {
  if (!main_.session.IsOpen()) return;
  DrawAllThumbnails(*panel_, main_.session, Look(), -1, false);
}

void LayerGroupPage::RedrawThumbnails(const std::vector<int>& groups) {
  if (main_.session.IsOpen()) DrawThumbnails(*panel_, main_.session, Look(), -1, groups);
}

void LayerGroupPage::OpenGroupInLayerWindow(int group) {
  if (!main_.session.IsOpen()) return;
  if (groupInWindowA == group) {
    layerWindowA_->raise();
    layerWindowA_->activateWindow();
    return;
  }
  if (groupInWindowB == group) {
    layerWindowB_->raise();
    layerWindowB_->activateWindow();
    return;
  }
  // Window A is taken first, then B. With A on group 3 and B at -1, opening group 5 uses B; with
  // both in use the request is dropped without a message.
  LayerWindow* window = groupInWindowA == -1 ? layerWindowA_ : groupInWindowB == -1 ? layerWindowB_ : nullptr;
  if (window == nullptr) return;
  // Open() and the record come before show(), because the show event already draws the thumbnails
  // of the group given here.
  window->Open(group, panel_->label(group).text(), Look());
  GroupShownIn(*window) = group;
  window->show();
}

void LayerGroupPage::CloseLayerWindow(LayerWindow& window) {
  window.close();
  // The close event resets the record too; setting it here leaves it at -1 whatever state the
  // window was in.
  GroupShownIn(window) = -1;
}

void LayerGroupPage::CloseLayerWindows() {
  CloseLayerWindow(*layerWindowA_);
  CloseLayerWindow(*layerWindowB_);
}

void LayerGroupPage::ShowMoveTaken(const LayerMove& move, bool pageShown) {
  for (LayerWindow* window : {layerWindowA_, layerWindowB_}) {
    const int shown = GroupShownIn(*window);
    // After a layer move from group 2 to 5, a window on 5 is refreshed and one on 7 is left alone.
    // A closed window holds -1 and matches neither.
    if (shown != move.fromGroup && shown != move.toGroup) continue;
    if (move.IsGroupMove()) {
      CloseLayerWindow(*window);
    } else {
      window->ShowThumbnailsAndCounts();
    }
  }
  if (pageShown) RedrawThumbnails({move.fromGroup, move.toGroup});
}

void LayerGroupPage::ShowNamesChanged(bool pageShown) {
  for (LayerWindow* window : {layerWindowA_, layerWindowB_}) {
    if (GroupShownIn(*window) >= 0) window->ShowThumbnailsAndCounts();
  }
  if (pageShown) ShowAllGroups();
}

void LayerGroupPage::MoveDropped(int src, QPoint screen) {
  main_.status(QString());
  const std::optional<int> dst = panel_->CellAtScreen(screen);
  // A drop outside the thumbnails or back on the dragged one asks nothing and moves nothing.
  if (!dst || *dst == src) return;
  MoveGroup(src, *dst);
}

void LayerGroupPage::ShowGroupMenu(int group, QPoint screen) {
  if (!main_.session.IsOpen()) return;
  ExecThumbnailMenu(panel_, screen,
                    {{{QString(), GroupMoveTargets(*main_.session.document(), group),
                       [this, group](int target) { MoveGroup(group, target); }}},
                     [this, group] { main_.rename(group, -1); }});
}

void LayerGroupPage::MoveGroup(int src, int dst) {
  main_.status(QString());
  const Document* doc = main_.session.document();
  if (doc == nullptr || src == dst) return;
  const GroupMoveConsequences consequences = DescribeGroupMove(*doc, src, dst, LocaleSeparators());
  const QString question = QString::fromStdU16String(GroupMoveQuestion(src, dst, consequences.text));
  GroupMoveChoice choice{consequences.scaleCanMove, consequences.layerNamesCanMove, main_.settings.groupMove};
  const bool yes = choice.offerScale || choice.offerLayerNames ? main_.prompts.AskGroupMove(nullptr, question, choice)
                                                               : main_.prompts.AskYesNo(nullptr, question);
  if (!yes) {
    main_.status(Text(kMoveCancelledStatus));
    return;
  }
  // The choice is remembered for the next group move, also where this format lacks an option.
  if (choice.offerScale) main_.settings.groupMove.withScale = choice.options.withScale;
  if (choice.offerLayerNames) main_.settings.groupMove.withLayerNames = choice.options.withLayerNames;
  // A window on either group is closed before the document changes, so it does not go on showing
  // layers from before the move.
  if (groupInWindowA == src || groupInWindowA == dst) CloseLayerWindow(*layerWindowA_);
  if (groupInWindowB == src || groupInWindowB == dst) CloseLayerWindow(*layerWindowB_);
  main_.status(Text(kMovingStatus));
  // The offer flags count here because the options start from the remembered settings: a
  // remembered withScale of true must go in as false when this move does not offer it.
  main_.session.MoveLayers(LayerMove::Group(src, dst), {choice.offerScale && choice.options.withScale,
                                                        choice.offerLayerNames && choice.options.withLayerNames});
  main_.moved();
  RedrawThumbnails({src, dst});
  main_.status(Text(kMoveDoneStatus));
}

}  // namespace renvola
