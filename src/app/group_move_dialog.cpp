/*
 * Runs a modal Yes/No question and hands back the answer together with the state of up to two
 * check boxes. The boxes start from the caller's options, and those options are written only after
 * Yes, so No, Esc or closing the dialog leaves the caller's choice as it was.
 */
#include "app/group_move_dialog.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace renvola {

bool RunGroupMoveDialog(QWidget* parent, const QString& text, GroupMoveChoice& choice) {
  QDialog dialog(parent);
  dialog.setWindowTitle(QStringLiteral("Renvola"));
  auto* icon = new QLabel;
  const int side = dialog.style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
  icon->setPixmap(dialog.style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(side, side));
  icon->setAlignment(Qt::AlignTop);
  auto* question = new QLabel(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  question->setTextInteractionFlags(Qt::TextSelectableByMouse);

  auto* checks = new QVBoxLayout;
  checks->addWidget(question);
  // A null pointer marks an option that is not offered. The lines after exec() test it, so an
  // option without a box keeps the caller's value.
  QCheckBox* scale = nullptr;
  QCheckBox* names = nullptr;
  if (choice.offerScale) {
    scale = new QCheckBox(QString::fromUtf16(kCarryScaleCheck));
    scale->setChecked(choice.options.withScale);
    checks->addWidget(scale);
  }
  if (choice.offerLayerNames) {
    names = new QCheckBox(QString::fromUtf16(kCarryLayerNamesCheck));
    names->setChecked(choice.options.withLayerNames);
    checks->addWidget(names);
  }

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Yes | QDialogButtonBox::No);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  buttons->button(QDialogButtonBox::Yes)->setDefault(true);

  auto* body = new QHBoxLayout;
  body->addWidget(icon);
  body->addLayout(checks, 1);
  // Installing this layout on the dialog makes the dialog the parent of the icon, question, boxes
  // and buttons, so they are deleted with it.
  auto* layout = new QVBoxLayout(&dialog);
  layout->addLayout(body);
  layout->addWidget(buttons);

  if (dialog.exec() != QDialog::Accepted) return false;
  if (scale != nullptr) choice.options.withScale = scale->isChecked();
  if (names != nullptr) choice.options.withLayerNames = names->isChecked();
  return true;
}

}  // namespace renvola
