// The Edit menu's "名前の変更(&N)..." (F2, also in the layer windows): a
// group's or layer's new name, checked against what the format can hold, as
// one undo step; the caption shows " *" as after a move.
#include <QApplication>

#include "app/core/layer_names.h"
#include "app/core/rules_texts.h"
#include "app/core/ui_texts.h"
#include "app/layer_group_page.h"
#include "app/layer_window.h"
#include "app/main_window.h"
#include "app/thumbnail_drawing.h"

namespace renvola {

namespace {

QString Text(const std::u16string& text) { return QString::fromStdU16String(text); }

}  // namespace

void MainWindow::RenameWithDialog(std::optional<NameSlot> preset) {
  Document* doc = session_.document();
  if (doc == nullptr) {
    ShowStatus(Text(ui_text::kOpenFirst));
    return;
  }
  if (!KeepsNames(*doc)) {
    prompts_.Message(this, Prompts::Icon::kWarning,
                     Text(ui_text::NameRefused({NameProblem::kNoNames}, doc->format(), {})));
    return;
  }
  RenameRequest request;
  for (int g = 0; g < 16; ++g) {
    request.groupCaptions << GroupLabelText(*doc, g);
    request.groupNames << Text(doc->GroupName(g));
    for (int l = 0; l < 16; ++l) {
      request.layerCaptions << LayerLabelText(*doc, g, l);
      request.layerNames << Text(doc->LayerName(g, l));
    }
  }
  // Without a slot from a thumbnail's menu, the thumbnail with the focus: the
  // current layer of an active layer window, or the current group of the page.
  LayerGroupPage& page = *layerGroupPage_;
  for (LayerWindow* window : {&page.layerWindowA(), &page.layerWindowB()}) {
    if (!preset && window->isActiveWindow() && page.GroupShownIn(*window) >= 0)
      preset = NameSlot::Layer(page.GroupShownIn(*window), window->panel().currentCell());
  }
  if (!preset && tabs_->currentWidget() == layerGroupPage_) preset = NameSlot::Group(page.panel().currentCell());
  if (preset) {
    request.group = preset->group;
    request.layer = preset->layer;
  }
  QWidget* parent = QApplication::activeWindow() != nullptr ? QApplication::activeWindow() : this;
  if (!prompts_.AskRename(parent, request)) return;
  const NameSlot slot{request.group, request.layer};
  const std::u16string name = request.name.toStdU16String();
  if (const NameCheck check = CheckName(*doc, slot, name); !check.ok()) {
    prompts_.Message(parent, Prompts::Icon::kError, Text(ui_text::NameRefused(check, doc->format(), slot)));
    return;
  }
  if (NameOf(*doc, slot) == name) return;
  session_.Rename(slot, name);
  layerGroupPage_->ShowNamesChanged(tabs_->currentWidget() == layerGroupPage_);
  ShowDocumentState();
  ShowStatus(Text(ui_text::kRenamed));
}

}  // namespace renvola
