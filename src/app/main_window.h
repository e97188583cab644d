// MainWindow, the main window: the File and Settings menus, the "ALL" and
// "LayerGroup" pages with their tabs at the bottom, one status text, and the
// life of the open document from start-up to shut-down. Decisions and texts
// come from app/core; this class asks the user and shows the results.
#pragma once

#include <QMainWindow>
#include <QString>
#include <optional>

#include "app/core/document_session.h"
#include "app/core/layer_names.h"
#include "app/core/recent_files.h"
#include "app/core/settings_file.h"
#include "app/program_paths.h"
#include "app/prompts.h"

class QAction;
class QLabel;
class QMenu;
class QTabWidget;

namespace renvola {

class AllView;
class LayerGroupPage;

class MainWindow final : public QMainWindow {
 public:
  // Start-up: the document session, the settings file and the window places.
  MainWindow(const ProgramPaths& paths, Prompts& prompts);
  ~MainWindow() override;

  // Opens a document by the lower-case extension of its path. Every source
  // of a file to open comes through here: a file that cannot be opened is
  // answered with a message and the open document stays.
  void OpenFile(const QString& path);

  // Menu commands.
  void OpenWithDialog();
  void SaveAsWithDialog();
  void PrintWithDialog();
  void ExportPdfWithDialog();
  // "DXF出力(&D)...", in dxf_export_command.cpp.
  void ExportDxfWithDialog();
  void CloseProgram();
  // An entry of "最近使ったファイル(&R)": a file no longer there is said so and leaves the list.
  void OpenRecentFile(const QString& path);
  // "元に戻す(&U)" and "やり直し(&R)": the last move taken back or made again.
  void UndoMove();
  void RedoMove();
  // "名前の変更(&N)..." (F2), in rename_command.cpp: preset with the slot given
  // (a thumbnail's menu), else with the thumbnail that has the focus.
  void RenameWithDialog(std::optional<NameSlot> preset = std::nullopt);
  // "ルールを適用(&L)...", in rules_command.cpp.
  void ApplyRulesWithDialog();
  void UseWhiteBackground();
  void UseBlackBackground();
  void ToggleGrayEmptyThumbnails();
  void ToggleDetailedDisplay();
  // "ホイールの向きを逆にする(&H)": the wheel zooms in when turned up.
  void ToggleWheelDirection();

  // For the tests: what the window shows and holds.
  QString StatusText() const;
  // The cursor's place in the drawing and the zoom, beside the status text.
  QString PositionText() const;
  const Settings& settings() const { return settings_; }
  const RecentFiles& recentFiles() const { return recentFiles_; }
  DocumentSession& session() { return session_; }
  AllView& allView() { return *allView_; }
  QTabWidget& tabs() { return *tabs_; }
  LayerGroupPage& layerGroupPage() { return *layerGroupPage_; }
  QAction& undoAction() { return *undoAction_; }
  QAction& redoAction() { return *redoAction_; }
  QMenu& recentMenu() { return *recentMenu_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  // A file dropped onto the window opens as the open command opens it.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenus();
  void BuildPages();
  void PlaceWindow();
  void ShowStatus(const QString& text);
  void SetBackground(int bkCol);
  void ShowBackgroundChecks();
  // "Renvola - " and the path, with " *" while the document holds unsaved
  // moves; the undo and redo commands greyed when there is nothing to take.
  void ShowDocumentState();
  // The pages and layer windows after a move was undone or redone.
  void ShowMoveTaken(const std::optional<TakenStep>& step, const char16_t* status);
  // The "LayerGroup" page is active: its thumbnails again.
  void RedrawGroupsIfShown();
  void PlaceLayerWindows();
  // The file opened or saved heads the recent files, in the menu and in their file.
  void RememberFile(const std::string& path);
  // The list written to its file and shown in the menu.
  void StoreRecentFiles();
  void ShowRecentFiles();
  // The user agrees to lose unsaved moves, or there are none.
  bool MayDiscardMoves();
  // Shut-down: the document and its images, the work folder, the settings file.
  void ShutDown();

  ProgramPaths paths_;
  Prompts& prompts_;
  DocumentSession session_;
  Settings settings_;
  QTabWidget* tabs_ = nullptr;
  AllView* allView_ = nullptr;
  LayerGroupPage* layerGroupPage_ = nullptr;
  QLabel* status_ = nullptr;
  QLabel* position_ = nullptr;
  QAction* whiteAction_ = nullptr;
  QAction* blackAction_ = nullptr;
  QAction* grayAction_ = nullptr;
  QAction* detailedAction_ = nullptr;
  QAction* wheelAction_ = nullptr;
  QMenu* recentMenu_ = nullptr;
  RecentFiles recentFiles_;
  QAction* undoAction_ = nullptr;
  QAction* redoAction_ = nullptr;
  bool frameFitted_ = false;  // the outer size from the settings is applied once the frame is known
  bool closed_ = false;
};

}  // namespace renvola
