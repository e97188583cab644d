// Every question the window program puts to the user goes through this
// interface: message boxes, confirmations and the file dialogs. The program
// uses QtPrompts; tests answer through their own implementation.
#pragma once

#include <QString>
#include <QStringList>

class QPrinter;
class QWidget;

namespace renvola {

struct FileDialogRequest {
  QString folder;          // where the dialog starts
  QString fileName;        // the name proposed
  QStringList filters;     // in Qt's form: "JWW File(*.jww) (*.jww)"
  int selectedFilter = 0;  // index into filters
  QString defaultSuffix;   // added to a name typed without extension (save only)
  QString title;           // the dialog's caption; empty gives Qt's ("開く", "名前を付けて保存")
};

class Prompts {
 public:
  enum class Icon { kError, kWarning, kQuestion };

  virtual ~Prompts() = default;
  // A message with an OK button. A null parent centres it on the screen.
  virtual void Message(QWidget* parent, Icon icon, const QString& text) = 0;
  // The button Enter presses.
  enum class Preferred { kYes, kNo };
  // A question with Yes and No; true for Yes. A question whose Yes loses
  // something (moves not saved) prefers No.
  virtual bool AskYesNo(QWidget* parent, const QString& text, Preferred preferred = Preferred::kYes) = 0;
  // The chosen path; empty when the dialog was cancelled.
  virtual QString OpenFileName(QWidget* parent, const FileDialogRequest& request) = 0;
  virtual QString SaveFileName(QWidget* parent, const FileDialogRequest& request) = 0;
  // The print dialog on a printer preset with the paper; true when the user
  // chose to print, the printer then set as chosen. Printing to a file
  // proposes printFile (the drawing's folder and name).
  virtual bool ChoosePrinter(QWidget* parent, QPrinter& printer, const QString& printFile) = 0;
};

}  // namespace renvola
