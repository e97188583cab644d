/*
 * Puts the program's questions on screen as modal Qt dialogs. Each dialog built here lives on the
 * stack of its call, so the call blocks until the user has answered and nothing is kept
 * afterwards. Opening and saving share one function that differs by the accept mode, while the
 * group move is handed on to a dialog of its own.
 */
#include "app/qt_prompts.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>

#include "app/group_move_dialog.h"

namespace renvola {

namespace {

QMessageBox::Icon BoxIcon(Prompts::Icon icon) {
  switch (icon) {
    case Prompts::Icon::kError:
      return QMessageBox::Critical;
    case Prompts::Icon::kWarning:
      return QMessageBox::Warning;
    case Prompts::Icon::kQuestion:
      // With no default label, a compiler can warn when an icon is added and not handled here.
      break;
  }
  return QMessageBox::Question;
}

// The program's own dialog, not the desktop's: the same filters and texts everywhere.
QString RunFileDialog(QWidget* parent, const FileDialogRequest& request, QFileDialog::AcceptMode mode) {
  QFileDialog dialog(parent);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(mode);
  if (mode == QFileDialog::AcceptOpen) {
    dialog.setFileMode(QFileDialog::ExistingFile);
  } else {
    dialog.setFileMode(QFileDialog::AnyFile);
    // The program asks its own question and keeps the replaced file as a backup.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setDefaultSuffix(request.defaultSuffix);
  }
  // The filters go in before one is selected, because Qt looks the selected filter up among those
  // set.
  dialog.setNameFilters(request.filters);
  // An index outside the list is skipped: with two filters 0 and 1 select, 2 does not.
  if (request.selectedFilter >= 0 && request.selectedFilter < request.filters.size())
    dialog.selectNameFilter(request.filters[request.selectedFilter]);
  // The folder comes before the name, so that a name without a path is looked up in that folder.
  if (!request.folder.isEmpty()) dialog.setDirectory(request.folder);
  if (!request.fileName.isEmpty()) dialog.selectFile(request.fileName);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

}  // namespace

void QtPrompts::Message(QWidget* parent, Icon icon, const QString& text) {
  QMessageBox box(BoxIcon(icon), QStringLiteral("Renvola"), text, QMessageBox::Ok, parent);
  box.exec();
}

bool QtPrompts::AskYesNo(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::Question, QStringLiteral("Renvola"), text, QMessageBox::Yes | QMessageBox::No, parent);
  // Closing the box with Esc counts as No, its only reject button.
  return box.exec() == QMessageBox::Yes;
}

bool QtPrompts::AskGroupMove(QWidget* parent, const QString& text, GroupMoveChoice& choice) {
  return RunGroupMoveDialog(parent, text, choice);
}

QString QtPrompts::OpenFileName(QWidget* parent, const FileDialogRequest& request) {
  return RunFileDialog(parent, request, QFileDialog::AcceptOpen);
}

QString QtPrompts::SaveFileName(QWidget* parent, const FileDialogRequest& request) {
  return RunFileDialog(parent, request, QFileDialog::AcceptSave);
}

bool QtPrompts::ChoosePrinter(QWidget* parent, QPrinter& printer) {
  QPrintDialog dialog(&printer, parent);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace renvola
