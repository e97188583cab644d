// The dialog of "名前の変更": a group, optionally one of its layers, and the
// new name, preset with the name the chosen slot holds.
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>

#include "app/core/rules_texts.h"
#include "app/qt_prompts.h"

namespace renvola {

namespace {

// A blank name (a JWW file stores an empty one as a space) is offered as empty.
QString Editable(const QString& name) { return name.trimmed().isEmpty() ? QString() : name; }

}  // namespace

bool QtPrompts::AskRename(QWidget* parent, RenameRequest& request) {
  QDialog dialog(parent);
  dialog.setWindowTitle(QString::fromStdU16String(ui_text::kRenameTitle));
  auto* groups = new QComboBox(&dialog);
  groups->addItems(request.groupCaptions);
  auto* layers = new QComboBox(&dialog);
  auto* name = new QLineEdit(&dialog);
  name->setMinimumWidth(280);
  const auto fillLayers = [&](int group) {
    const QSignalBlocker block(layers);
    layers->clear();
    layers->addItem(QStringLiteral("（グループ名）"));
    for (int l = 0; l < 16; ++l) layers->addItem(request.layerCaptions.value(group * 16 + l));
  };
  const auto showName = [&] {
    const int g = groups->currentIndex(), l = layers->currentIndex() - 1;
    name->setText(Editable(l < 0 ? request.groupNames.value(g) : request.layerNames.value(g * 16 + l)));
    name->selectAll();
  };
  groups->setCurrentIndex(request.group);
  fillLayers(request.group);
  layers->setCurrentIndex(request.layer + 1);
  showName();
  QObject::connect(groups, &QComboBox::currentIndexChanged, &dialog, [&](int g) {
    fillLayers(g);
    showName();
  });
  QObject::connect(layers, &QComboBox::currentIndexChanged, &dialog, showName);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  auto* form = new QFormLayout(&dialog);
  form->addRow(QStringLiteral("グループ(&G)"), groups);
  form->addRow(QStringLiteral("レイヤ(&L)"), layers);
  form->addRow(QStringLiteral("新しい名前(&N)"), name);
  form->addRow(buttons);
  name->setFocus();
  if (dialog.exec() != QDialog::Accepted) return false;
  request.group = groups->currentIndex();
  request.layer = layers->currentIndex() - 1;
  request.name = name->text();
  return true;
}

}  // namespace renvola
