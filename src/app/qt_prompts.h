// The prompts on screen: QMessageBox titled "Renvola", Qt's own file
// dialogs, whose filters ignore letter case so that PLAN.JWW shows, and the
// standard print dialog.
#pragma once

#include "app/prompts.h"

namespace renvola {

class QtPrompts final : public Prompts {
 public:
  void Message(QWidget* parent, Icon icon, const QString& text) override;
  bool AskYesNo(QWidget* parent, const QString& text) override;
  bool AskGroupMove(QWidget* parent, const QString& text, GroupMoveChoice& choice) override;
  QString OpenFileName(QWidget* parent, const FileDialogRequest& request) override;
  QString SaveFileName(QWidget* parent, const FileDialogRequest& request) override;
  bool ChoosePrinter(QWidget* parent, QPrinter& printer) override;
  // rename_dialog.cpp and plan_dialog.cpp.
  bool AskRename(QWidget* parent, RenameRequest& request) override;
  bool ConfirmPlan(QWidget* parent, const PlanTable& table) override;
};

}  // namespace renvola
