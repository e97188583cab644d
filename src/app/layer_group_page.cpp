#include "app/layer_group_page.h"

#include <QResizeEvent>

#include "app/core/move_prompt.h"
#include "app/layer_window.h"
#include "app/tforma1.h"
#include "app/thumbnail_panel.h"

namespace renvola {

namespace {

QString Text(const char16_t* text) { return QString::fromUtf16(text); }

}  // namespace

LayerGroupPage::LayerGroupPage(MainWindow main) : main_(std::move(main)) {
  setObjectName(QStringLiteral("LayerGroupPage"));
  // The drag window is needed by every panel; it is made second, as designed.
  formA1_ = std::make_unique<TFormA1>();
  form2_ = new LayerWindow(*this, *formA1_, QStringLiteral("Form2"), main_.window);
  form3_ = new LayerWindow(*this, *formA1_, QStringLiteral("Form3"), main_.window);
  form2_->SetOther(*form3_);
  form3_->SetOther(*form2_);
  panel_ = new ThumbnailPanel(*formA1_, this);
  panel_->setObjectName(QStringLiteral("LayerGroupPanel"));
  panel_->SetHandlers({[this] { return main_.session.IsOpen(); }, [this](int cell) { Image1DblClick(cell); },
                       [this](int cell, QPoint screen) { LayerChange(cell, screen); }});
}

LayerGroupPage::~LayerGroupPage() {
  delete form2_;
  delete form3_;
}

void LayerGroupPage::resizeEvent(QResizeEvent* event) {
  // The thumbnails are placed when they are drawn, not when the window is resized.
  panel_->setGeometry(QRect(QPoint(0, 0), event->size()));
}

int& LayerGroupPage::FmLayOf(const LayerWindow& window) { return &window == form2_ ? FmLay2 : FmLay3; }

ThumbnailLook LayerGroupPage::Look() const { return {main_.zoom(), main_.settings.LGray, main_.settings.BKCol}; }

void LayerGroupPage::PageControl1Change() {
  if (!main_.session.IsOpen()) return;
  DrawAllThumbnails(*panel_, main_.session, Look(), -1, false);
}

void LayerGroupPage::LayerDisplay(const std::vector<int>& groups) {
  if (main_.session.IsOpen()) DrawThumbnails(*panel_, main_.session, Look(), -1, groups);
}

void LayerGroupPage::Image1DblClick(int group) {
  if (!main_.session.IsOpen()) return;
  if (FmLay2 == group) {
    form2_->raise();
    form2_->activateWindow();
    return;
  }
  if (FmLay3 == group) {
    form3_->raise();
    form3_->activateWindow();
    return;
  }
  LayerWindow* window = FmLay2 == -1 ? form2_ : FmLay3 == -1 ? form3_ : nullptr;
  if (window == nullptr) return;
  window->Open(group, panel_->label(group).text(), Look());
  FmLayOf(*window) = group;
  window->show();
}

void LayerGroupPage::CloseLayerWindow(LayerWindow& window) {
  window.close();
  FmLayOf(window) = -1;
}

void LayerGroupPage::CloseLayerWindows() {
  CloseLayerWindow(*form2_);
  CloseLayerWindow(*form3_);
}

void LayerGroupPage::LayerChange(int src, QPoint screen) {
  main_.status(QString());
  const std::optional<int> dst = panel_->CellAtScreen(screen);
  if (!dst || *dst == src) return;
  if (!main_.prompts.AskYesNo(nullptr, QString::fromStdU16String(GroupMoveQuestion(src, *dst)))) {
    main_.status(Text(kMoveCancelledStatus));
    return;
  }
  if (FmLay2 == src || FmLay2 == *dst) CloseLayerWindow(*form2_);
  if (FmLay3 == src || FmLay3 == *dst) CloseLayerWindow(*form3_);
  main_.status(Text(kMovingStatus));
  main_.session.MoveLayers(src, -1, *dst, -1);
  main_.moved();
  LayerDisplay({src, *dst});
  main_.status(Text(kMoveDoneStatus));
}

}  // namespace renvola
