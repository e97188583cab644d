// Every question the window program puts to the user goes through this
// interface: message boxes, confirmations and the file dialogs. The program
// uses QtPrompts; tests answer through their own implementation.
#pragma once

#include <QString>
#include <QStringList>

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
};

}  // namespace renvola
