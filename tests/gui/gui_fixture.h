// The window program under test on the offscreen platform: one QApplication
// for the run, prompts answered by the test, and a main window whose program
// folder, work folder and settings file lie in a fresh temporary folder.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPageLayout>
#include <QString>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "app/prompts.h"
#include "common/jww_temp_folder.h"

namespace renvola_gui_test {

// Every prompt shown, and the answers the test prepared.
class FakePrompts final : public renvola::Prompts {
 public:
  struct Shown {
    std::string kind;  // "message", "yesno", "open", "save", "print"
    Icon icon = Icon::kQuestion;
    QString text;
    renvola::FileDialogRequest request;
  };

  std::vector<Shown> shown;
  std::deque<bool> yesNoAnswers;  // answered in order; Yes when none is left
  QString openAnswer, saveAnswer;

  void Message(QWidget*, Icon icon, const QString& text) override { shown.push_back({"message", icon, text, {}}); }
  bool AskYesNo(QWidget*, const QString& text) override {
    shown.push_back({"yesno", Icon::kQuestion, text, {}});
    if (yesNoAnswers.empty()) return true;
    const bool yes = yesNoAnswers.front();
    yesNoAnswers.pop_front();
    return yes;
  }
  // A group move question is shown as "yesno" and answered from the same
  // queue; the choice offered is kept, and groupMoveAnswer, when set, is
  // what the user ticked.
  std::vector<renvola::GroupMoveChoice> groupMoveChoices;
  std::optional<renvola::MoveOptions> groupMoveAnswer;
  bool AskGroupMove(QWidget* parent, const QString& text, renvola::GroupMoveChoice& choice) override {
    groupMoveChoices.push_back(choice);
    const bool yes = AskYesNo(parent, text);
    if (yes && groupMoveAnswer) choice.options = *groupMoveAnswer;
    return yes;
  }
  QString OpenFileName(QWidget*, const renvola::FileDialogRequest& request) override {
    shown.push_back({"open", Icon::kQuestion, {}, request});
    return openAnswer;
  }
  QString SaveFileName(QWidget*, const renvola::FileDialogRequest& request) override {
    shown.push_back({"save", Icon::kQuestion, {}, request});
    return saveAnswer;
  }
  // The printer as the dialog found it; the test's choice (a PDF file as the
  // printer, another paper) is made by printAnswer, and empty cancels.
  std::function<bool(QPrinter&)> printAnswer;
  QPageLayout presetPage;  // the printer's paper when the dialog opened
  bool ChoosePrinter(QWidget*, QPrinter& printer) override;
  // The rename dialog: the request as shown, answered by renameAnswer (none cancels).
  std::vector<renvola::RenameRequest> renameShown;
  std::function<bool(renvola::RenameRequest&)> renameAnswer;
  bool AskRename(QWidget*, renvola::RenameRequest& request) override {
    renameShown.push_back(request);
    return renameAnswer && renameAnswer(request);
  }
  // The plan table as shown, applied when planAnswer is true.
  std::vector<renvola::PlanTable> planShown;
  bool planAnswer = true;
  bool ConfirmPlan(QWidget*, const renvola::PlanTable& table) override {
    planShown.push_back(table);
    return planAnswer;
  }
  std::vector<QString> Texts(const std::string& kind) const {
    std::vector<QString> texts;
    for (const Shown& s : shown)
      if (s.kind == kind) texts.push_back(s.text);
    return texts;
  }
};

std::string Sample(const char* name);
QString Q(const std::string& utf8);

// Device pixels per logical pixel of the widget's screen (QT_SCALE_FACTOR
// runs the window tests at other ratios), and the widget's size in them: the
// size of the pictures the window draws for it.
double Ratio(const QWidget& w);
QSize DeviceSize(const QWidget& w);

class WindowTest : public ::testing::Test {
 protected:
  WindowTest();
  ~WindowTest() override;

  renvola::ProgramPaths Paths() const;
  // A new main window on the folder's settings, shown at its place.
  renvola::MainWindow& StartWindow();
  // Closes the window as the user does; true when it closed.
  bool CloseWindow();
  // A copy of a sample in the test folder under the given name.
  std::string CopySample(const char* sample, const std::string& name);

  testing_support::JwwTempFolder dir_{"gui"};
  FakePrompts prompts_;
  std::unique_ptr<renvola::MainWindow> form_;
};

// Mouse input as the panel sees it, with the buttons held after the event.
void SendMouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons held);
void SendWheel(QWidget* w, QPoint pos, int angleDeltaY);

}  // namespace renvola_gui_test
