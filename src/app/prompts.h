// Every question the window program puts to the user goes through this
// interface: message boxes, confirmations and the file dialogs. The program
// uses QtPrompts; tests answer through their own implementation.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "app/core/layer_move.h"

class QPrinter;
class QWidget;

namespace renvola {

struct FileDialogRequest {
  QString folder;          // where the dialog starts
  QString fileName;        // the name proposed
  QStringList filters;     // in Qt's form: "JWW File(*.jww) (*.jww)"
  int selectedFilter = 0;  // index into filters
  QString defaultSuffix;   // added to a name typed without extension (save only)
};

// The rename dialog: the captions of the 16 groups and of the 256 layers
// (group × 16 + layer) and the names they hold; the slot chosen first
// (layer -1: the group's own name). Answered with the slot chosen and the new name.
struct RenameRequest {
  QStringList groupCaptions, layerCaptions;
  QStringList groupNames, layerNames;
  int group = 0, layer = -1;
  QString name;
};

// The plan of a rules file in a table, one row per rule, marked rows with a
// conflict; the question is whether to apply it.
struct PlanTable {
  QString rulesFile;
  QStringList columns;
  std::vector<QStringList> rows;
  std::vector<bool> marked;
  QString summary;
  bool canApply = false;  // something to move or rename
};

// The options a group move question offers (those the format keeps) and
// their state: preset from the last move, as the user left them after Yes.
struct GroupMoveChoice {
  bool offerScale = false, offerLayerNames = false;
  MoveOptions options;
};

class Prompts {
 public:
  enum class Icon { kError, kWarning, kQuestion };

  virtual ~Prompts() = default;
  // A message with an OK button. A null parent centres it on the screen.
  virtual void Message(QWidget* parent, Icon icon, const QString& text) = 0;
  // A question with Yes and No; true for Yes.
  virtual bool AskYesNo(QWidget* parent, const QString& text) = 0;
  // The question before a group move, with a check box for each option
  // offered; true for Yes, the options then as the user set them.
  virtual bool AskGroupMove(QWidget* parent, const QString& text, GroupMoveChoice& choice) = 0;
  // The chosen path; empty when the dialog was cancelled.
  virtual QString OpenFileName(QWidget* parent, const FileDialogRequest& request) = 0;
  virtual QString SaveFileName(QWidget* parent, const FileDialogRequest& request) = 0;
  // The print dialog on a printer preset with the paper; true when the user
  // chose to print, the printer then set as chosen.
  virtual bool ChoosePrinter(QWidget* parent, QPrinter& printer) = 0;
  // The rename dialog, preset from the request; true when confirmed, the
  // request then holding the slot and the name chosen.
  virtual bool AskRename(QWidget* parent, RenameRequest& request) = 0;
  // The plan table with "適用" and "キャンセル"; true to apply.
  virtual bool ConfirmPlan(QWidget* parent, const PlanTable& table) = 0;
};

}  // namespace renvola
