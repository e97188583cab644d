/*
 * Builds the menus and the two tabbed pages and keeps the document, the settings, the recent files
 * and the caption in step. Opening, saving, undo and redo go through the session, after which
 * ShowDocumentState renews the caption and the undo and redo actions from it. The settings are
 * shared by reference with the group page; they are loaded at start, changed by the menu handlers
 * and written back in ShutDown. Drawing also depends on the global View, which the background
 * command writes. The menus and pages must exist before the settings are applied to them.
 */
#include "app/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <tuple>
#include <utility>

#include "app/all_view.h"
#include "app/core/save_as.h"
#include "app/core/ui_texts.h"
#include "app/layer_group_page.h"
#include "app/layer_window.h"
#include "app/paper_commands.h"
#include "app/reading_progress.h"
#include "app/settings_save.h"
#include "app/view_navigation.h"
#include "jww/document_values.h"
#include "render/view_values.h"
#include "support/file_helpers.h"

namespace renvola {

namespace {

QString Text(const char16_t* text) { return QString::fromUtf16(text); }
QString Text(const std::u16string& text) { return QString::fromStdU16String(text); }

// The designed places of the main window and the two layer windows, used
// until a settings file gives others.
Settings DesignedSettings() {
  Settings s;
  // The four numbers are left, top, width and height, measured over the outer frame.
  s.main = {50, 50, 480, 480};
  s.layerA = {60, 60, 603, 444};
  s.layerB = {80, 80, 646, 459};
  return s;
}

// The platform's key for a standard command, or the usual one where the
// platform theme has none (Save As and Quit have none on some desktops).
QKeySequence StandardKey(QKeySequence::StandardKey key, const char* usual) {
  // Where the platform has several keys for a command, only the first is used.
  const QList<QKeySequence> keys = QKeySequence::keyBindings(key);
  return keys.isEmpty() ? QKeySequence(QString::fromLatin1(usual)) : keys.first();
}

// The one local file a drag carries; empty for anything else (several files,
// a link to a web page, text).
QString DroppedFile(const QMimeData* data) {
  if (data == nullptr || data->urls().size() != 1 || !data->urls().first().isLocalFile()) return QString();
  return data->urls().first().toLocalFile();
}

// OpenWithDialog chooses the preselected filter by its position, so that number must be changed
// along with the order here.
QStringList OpenFilters() {
  return {QStringLiteral("JWC File(*.jwc) (*.jwc)"),
          QStringLiteral("JWK File(*.jwk) (*.jwk)"),
          QStringLiteral("JWW File(*.jww) (*.jww)"),
          QStringLiteral("JWS File(*.jws) (*.jws)"),
          QStringLiteral("All JWW DATA (*.jwc *.jwk *.jww *.jws)"),
          QStringLiteral("All Files(*.*) (*)")};
}

std::vector<ScreenRect> Screens() {
  std::vector<ScreenRect> screens;
  for (const QScreen* screen : QGuiApplication::screens()) {
    // This is the full area of the screen, including parts taken by a taskbar or panel.
    const QRect r = screen->geometry();
    screens.push_back({r.x(), r.y(), r.width(), r.height()});
  }
  return screens;
}

QFont WindowFont() {
  QFont font;
  font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"), QStringLiteral("IPAGothic")});
  font.setPixelSize(13);
  return font;
}

}  // namespace

MainWindow::MainWindow(const ProgramPaths& paths, Prompts& prompts)
    : paths_(paths), prompts_(prompts), session_(paths.WorkFolder) {
  setWindowTitle(Text(ui_text::kStartCaption));
  setFont(WindowFont());
  setAcceptDrops(true);
  BuildMenus();
  BuildPages();
  // The group page already holds a reference to settings_, so the assignment reaches it as well.
  // The loading must still come before the placing of the windows and the setting of the check
  // marks below.
  settings_ = LoadSettings(paths_.SettingsFileName, DesignedSettings());
  recentFiles_ = RecentFiles::Load(paths_.RecentFilesName);
  ShowRecentFiles();
  PlaceWindow();
  PlaceLayerWindows();
  // A window without a document shows the world around the origin at one pixel a millimetre.
  View.ViewWidth = width();
  View.ViewHeight = height();
  View.ViewScale = 1.0;
  // With a width of 480 the view runs from -240 to 240, which puts the origin in the middle. The
  // width is read after PlaceWindow, so it is the one from the settings.
  View.ViewMinX = -View.ViewWidth / 2;
  View.ViewMinY = -View.ViewHeight / 2;
  View.ViewMaxX = View.ViewWidth / 2;
  View.ViewMaxY = View.ViewHeight / 2;
  ShowBackgroundChecks();
  // setChecked does not emit triggered, so the toggle handlers do not run here and cannot flip the
  // loaded values.
  grayAction_->setChecked(settings_.LGray == 1);
  detailedAction_->setChecked(settings_.DispF == 1);
  wheelAction_->setChecked(settings_.reverseWheel);
  allView_->SetWheelReversed(settings_.reverseWheel);
  session_.ApplySettings(settings_.BKCol, settings_.DispF == 1);
  tabs_->setCurrentWidget(allView_);
}

MainWindow::~MainWindow() {
  // Covers a window destroyed without having been closed; after a normal close the settings have
  // already been saved and the folder removed.
  if (!closed_) ShutDown();
}

void MainWindow::BuildMenus() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("ファイル(&F)"));
  file->addAction(QStringLiteral("開く(&O)..."), QKeySequence::Open, this, &MainWindow::OpenWithDialog);
  recentMenu_ = file->addMenu(QStringLiteral("最近使ったファイル(&R)"));
  file->addAction(QStringLiteral("名前を付けて保存(&A)..."), StandardKey(QKeySequence::SaveAs, "Ctrl+Shift+S"), this,
                  &MainWindow::SaveAsWithDialog);
  file->addSeparator();
  file->addAction(QStringLiteral("印刷(&P)..."), QKeySequence::Print, this, &MainWindow::PrintWithDialog);
  file->addAction(QStringLiteral("PDF出力(&E)..."), this, &MainWindow::ExportPdfWithDialog);
  file->addAction(QStringLiteral("DXF出力(&D)..."), this, &MainWindow::ExportDxfWithDialog);
  file->addSeparator();
  file->addAction(QStringLiteral("閉じる(&X)"), StandardKey(QKeySequence::Quit, "Ctrl+Q"), this,
                  &MainWindow::CloseProgram);

  QMenu* edit = menuBar()->addMenu(QStringLiteral("編集(&E)"));
  undoAction_ = edit->addAction(QStringLiteral("元に戻す(&U)"), this, &MainWindow::UndoMove);
  redoAction_ = edit->addAction(QStringLiteral("やり直し(&R)"), this, &MainWindow::RedoMove);
  undoAction_->setShortcuts(QKeySequence::Undo);
  redoAction_->setShortcuts({QKeySequence(QStringLiteral("Ctrl+Y")), QKeySequence(QStringLiteral("Ctrl+Shift+Z"))});
  // Moves are made in the layer windows too: the keys work there as well.
  for (QAction* a : {undoAction_, redoAction_}) {
    a->setShortcutContext(Qt::ApplicationShortcut);
    // Both stay disabled until ShowDocumentState finds something to undo or redo.
    a->setEnabled(false);
  }
  edit->addSeparator();
  QAction* rename = edit->addAction(QStringLiteral("名前の変更(&N)..."), this, [this] { RenameWithDialog(); });
  rename->setShortcut(QKeySequence(Qt::Key_F2));
  rename->setShortcutContext(Qt::ApplicationShortcut);
  edit->addAction(QStringLiteral("ルールを適用(&L)..."), this, &MainWindow::ApplyRulesWithDialog);

  QMenu* settings = menuBar()->addMenu(QStringLiteral("設定(&S)"));
  QMenu* background = settings->addMenu(QStringLiteral("背景色(&B)"));
  whiteAction_ = background->addAction(QStringLiteral("白色(&W)"), this, &MainWindow::UseWhiteBackground);
  blackAction_ = background->addAction(QStringLiteral("黒色(&B)"), this, &MainWindow::UseBlackBackground);
  grayAction_ = settings->addAction(QStringLiteral("レイヤ内要素数が0の場合、背景色をグレーにする(&G)"), this,
                                    &MainWindow::ToggleGrayEmptyThumbnails);
  detailedAction_ = settings->addAction(QStringLiteral("詳細表示モード"), this, &MainWindow::ToggleDetailedDisplay);
  wheelAction_ =
      settings->addAction(QStringLiteral("ホイールの向きを逆にする(&H)"), this, &MainWindow::ToggleWheelDirection);
  // A checkable action flips its own mark on a click before its handler runs, so each handler sets
  // the mark again from the settings.
  for (QAction* a : {whiteAction_, blackAction_, grayAction_, detailedAction_, wheelAction_}) a->setCheckable(true);
}

void MainWindow::BuildPages() {
  tabs_ = new QTabWidget(this);
  tabs_->setTabPosition(QTabWidget::South);
  // The pages get callbacks instead of the window itself, so their messages all go through
  // ShowStatus.
  allView_ = new AllView(session_, [this](const QString& text) { ShowStatus(text); });
  layerGroupPage_ = new LayerGroupPage(
      {this, prompts_, session_, settings_, [this]() -> const ZoomState& { return allView_->zoom(); },
       [this](const QString& text) { ShowStatus(text); }, [this] { ShowDocumentState(); },
       [this](int group, int layer) {
         RenameWithDialog(NameSlot{group, layer});
       }});
  tabs_->addTab(allView_, QStringLiteral("ALL"));
  tabs_->addTab(layerGroupPage_, QStringLiteral("LayerGroup"));
  // Connected only after both pages are added, because adding the first tab already changes the
  // current page.
  connect(tabs_, &QTabWidget::currentChanged, this, [this] { RedrawGroupsIfShown(); });
  setCentralWidget(tabs_);
  // Qt sizes only the current page; the hidden "ALL" page follows the pages' area all the same.
  if (auto* pages = tabs_->findChild<QStackedWidget*>()) pages->installEventFilter(this);

  status_ = new QLabel;
  statusBar()->addPermanentWidget(status_, 1);
  position_ = &(new ViewNavigation(*allView_, session_))->positionLabel();
  statusBar()->addPermanentWidget(position_);
}

void MainWindow::PlaceWindow() {
  // A stored place that fails the test against the present screens gives way to the designed one.
  const WindowPlace place = UsablePlace(settings_.main, Screens()) ? settings_.main : DesignedSettings().main;
  // The place in use goes back into the settings, so a rejected one does not linger there.
  settings_.main = place;
  move(place.left, place.top);
  resize(place.width, place.height);
}

void MainWindow::PlaceLayerWindows() {
  const Settings designed = DesignedSettings();
  const std::vector<ScreenRect> screens = Screens();
  // The tuples hold pointers to the windows and to the places in settings_, so a fallback assigned
  // in the loop changes the settings themselves and not a copy.
  for (auto [window, place, fallback] :
       {std::tuple{&layerGroupPage_->layerWindowA(), &settings_.layerA, designed.layerA},
        std::tuple{&layerGroupPage_->layerWindowB(), &settings_.layerB, designed.layerB}}) {
    if (!UsablePlace(*place, screens)) *place = fallback;
    window->move(place->left, place->top);
    window->resize(place->width, place->height);
  }
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // The frame is subtracted once only; doing it at each show would make the window smaller every
  // time.
  if (frameFitted_) return;
  frameFitted_ = true;
  // The settings hold the outer size; the frame is known only once shown.
  const QSize frame = frameGeometry().size() - size();
  if (!frame.isEmpty()) resize(size() - frame);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // The filter sits on the tab widget's page stack. While the "ALL" page is current Qt sizes it,
  // so this acts only for the other page, and the event is passed on in either case.
  if (event->type() == QEvent::Resize && tabs_->currentWidget() != allView_) {
    allView_->setGeometry(QRect(QPoint(0, 0), static_cast<QResizeEvent*>(event)->size()));
    allView_->FollowResize();
  }
  return QMainWindow::eventFilter(watched, event);
}

QString MainWindow::StatusText() const { return status_->text(); }

QString MainWindow::PositionText() const { return position_->text(); }

void MainWindow::ToggleWheelDirection() {
  settings_.reverseWheel = !settings_.reverseWheel;
  wheelAction_->setChecked(settings_.reverseWheel);
  allView_->SetWheelReversed(settings_.reverseWheel);
}

void MainWindow::ShowStatus(const QString& text) {
  status_->setText(text);
  // Paints the label immediately, because reading or saving a file usually follows in the same
  // call and would hold back an ordinary update.
  status_->repaint();
}

// True means the caller may go on. Without unsaved moves the question is skipped; with them a No
// keeps the document as it is.
bool MainWindow::MayDiscardMoves() {
  return !session_.HasUnsavedMoves() || prompts_.AskYesNo(nullptr, Text(ui_text::kDiscardMoves));
}

void MainWindow::OpenWithDialog() {
  const std::string current = session_.FileName();
  FileDialogRequest request;
  // Without an open document the dialog starts in the folder of the recent files, and the proposed
  // name is empty.
  request.folder = QString::fromStdString(current.empty() ? recentFiles_.LastFolder() : ExtractDir(current));
  request.fileName = QString::fromStdString(ExtractName(current));
  request.filters = OpenFilters();
  request.selectedFilter = 4;
  const QString path = prompts_.OpenFileName(this, request);
  if (path.isEmpty()) return;
  OpenFile(path);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  // A drag that is not accepted here gets no drop event, so the user sees at once that several
  // files or a web link will not be taken.
  if (!DroppedFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
  const QString path = DroppedFile(event->mimeData());
  if (path.isEmpty()) return;
  event->acceptProposedAction();
  OpenFile(path);
}

void MainWindow::OpenFile(const QString& path) {
  const std::string file = path.toStdString();
  tabs_->setCurrentWidget(allView_);
  // A file that cannot be opened is answered, whoever asked for it (the
  // command line, the dialog, a drop), and the open document stays.
  const OpenCheck check = CheckOpen(file);
  if (!check.Accepted()) {
    prompts_.Message(this, Prompts::Icon::kWarning, Text(ui_text::OpenRefused(check, path.toStdU16String())));
    return;
  }
  // Asked only once the file has passed the check, so that a refused file does not make the user
  // decide about unsaved moves for nothing.
  if (!MayDiscardMoves()) return;
  // The layer windows show groups of the old document, so they go before the session replaces it.
  layerGroupPage_->CloseLayerWindows();
  ShowStatus(Text(ui_text::Opening(path.toStdU16String())));
  // The lambda limits the life of the progress display: it is gone before a message box appears or
  // the status text is cleared.
  const OpenResult result = [&] {
    const ReadingProgress progress(*statusBar(), file);
    return session_.Open(file);
  }();
  if (result == OpenResult::kPartial || result == OpenResult::kUnreadable)
    prompts_.Message(this, Prompts::Icon::kWarning, Text(ui_text::PartialFile(session_.LastReadStop())));
  ShowStatus(QString());
  // The caption and undo actions are renewed whatever the result, before the returns below.
  ShowDocumentState();
  if (result == OpenResult::kUnreadable) allView_->Clear();
  // Only a file read whole or in part is remembered and shown; a partial one goes on like a
  // complete one after its warning.
  if (result != OpenResult::kOpened && result != OpenResult::kPartial) return;
  RememberFile(file);
  // A drawing's own colours may have switched the background.
  if (session_.document()->format() == DocFormat::kJww) {
    // Taken over from View, so that the check marks, the group thumbnails and the saved settings
    // agree with the background now in use.
    settings_.BKCol = View.BkBlack;
    ShowBackgroundChecks();
  }
  allView_->ShowNewDocument();
}

void MainWindow::SaveAsWithDialog() {
  const Document* doc = session_.document();
  if (doc == nullptr) {
    ShowStatus(Text(ui_text::kOpenFirst));
    return;
  }
  const std::string current = session_.FileName();
  const QString ext = QString::fromLatin1(FormatName(doc->format()));
  FileDialogRequest request;
  request.folder = QString::fromStdString(ExtractDir(current));
  // For plan.jww the dialog proposes _plan.jww, so accepting the proposal does not name the open
  // file itself, which is refused below.
  request.fileName = QStringLiteral("_") + QString::fromStdString(ExtractName(current));
  // %2 is filled in both places: an ext of jww gives the filter "JWW File(*.jww) (*.jww)".
  request.filters = {QStringLiteral("%1 File(*.%2) (*.%2)").arg(ext.toUpper(), ext)};
  request.defaultSuffix = ext;
  const QString chosen = prompts_.SaveFileName(this, request);
  if (chosen.isEmpty()) return;
  ShowStatus(QString());
  const std::string target = chosen.toStdString();
  const SaveRefusal refusal = CheckSaveTarget(current, paths_.AppFolder, target);
  if (refusal != SaveRefusal::kNone) {
    switch (refusal) {
      case SaveRefusal::kSameFile:
        prompts_.Message(this, Prompts::Icon::kError, Text(ui_text::kSameName));
        break;
      case SaveRefusal::kProgramFolder:
        prompts_.Message(this, Prompts::Icon::kQuestion, Text(ui_text::kProgramFolder));
        break;
      case SaveRefusal::kOtherExtension:
      // Not reached, as the test above lets only refusals in; it is listed so that the switch
      // names each value.
      case SaveRefusal::kNone:
        prompts_.Message(this, Prompts::Icon::kQuestion, Text(ui_text::kOtherExtension));
        break;
    }
    ShowStatus(Text(ui_text::kNotSaved));
    return;
  }
  // The question comes after the refusals, so nobody confirms replacing a file that would then be
  // turned down. It is asked only if the target exists.
  if (QFileInfo::exists(chosen) && !prompts_.AskYesNo(this, Text(ui_text::kOverwrite))) {
    ShowStatus(Text(ui_text::kNotSaved));
    return;
  }
  ShowStatus(Text(ui_text::Saving(chosen.toStdU16String())));
  const bool saved = session_.SaveAs(target);
  ShowStatus(saved ? Text(ui_text::Saved(doc->format())) : Text(ui_text::kSaveFailed));
  // The list outlives this run and its working folder, so the path is stored in absolute form.
  if (saved) RememberFile(AbsolutePath(chosen).toStdString());
  // Runs after a failed save as well, so the caption and the unsaved mark follow the session's
  // state in both cases.
  ShowDocumentState();
}

void MainWindow::PrintWithDialog() {
  PrintDocument({this, prompts_, session_, [this](const QString& text) { ShowStatus(text); }});
}

void MainWindow::ExportPdfWithDialog() {
  ExportPdf({this, prompts_, session_, [this](const QString& text) { ShowStatus(text); }});
}

// Goes through close(), so the menu command meets the same question about unsaved moves as the
// window's button.
void MainWindow::CloseProgram() { close(); }

void MainWindow::OpenRecentFile(const QString& path) {
  // A vanished file leaves the list, but OpenFile is still called, so that the answer to the user
  // comes from its own check.
  if (!QFileInfo::exists(path)) {
    recentFiles_.Remove(path.toStdString());
    StoreRecentFiles();
  }
  OpenFile(path);
}

void MainWindow::RememberFile(const std::string& path) {
  recentFiles_.Add(path);
  StoreRecentFiles();
}

void MainWindow::StoreRecentFiles() {
  // With no file name for the list, it lives only in the menu and is lost at the end of the run.
  if (!paths_.RecentFilesName.empty()) SaveWholeFile(paths_.RecentFilesName, recentFiles_.Format());
  ShowRecentFiles();
}

void MainWindow::ShowRecentFiles() {
  recentMenu_->clear();
  int number = 1;
  for (const std::string& file : recentFiles_.paths()) {
    const QString path = QString::fromStdString(file);
    QString label = path;
    // A single & in a menu text marks a shortcut letter, so A&B.jww has to be written A&&B.jww to
    // appear as it is.
    label.replace(QLatin1Char('&'), QStringLiteral("&&"));
    // The path is filled in last, so a % within it is not taken for a placeholder. It is captured
    // by value because the loop variable is gone when the action runs.
    recentMenu_->addAction(QStringLiteral("&%1 %2").arg(number++).arg(label), this,
                           [this, path] { OpenRecentFile(path); });
  }
  recentMenu_->setEnabled(!recentFiles_.paths().empty());
}

void MainWindow::SetBackground(int bkCol) {
  const bool groupsShown = tabs_->currentWidget() == layerGroupPage_;
  // The drawing is redone on the "ALL" page. Going back to the groups at the end changes the
  // current tab, and that signal redraws all group thumbnails with the new background.
  if (groupsShown) tabs_->setCurrentWidget(allView_);
  settings_.BKCol = bkCol;
  View.BkBlack = bkCol;
  // Set before ResetPenColors below, as the default pens depend on the background.
  session_.displayAttributes.SetBackgroundNumber(bkCol);
  ShowBackgroundChecks();
  // The pens return to the defaults of the background, also after a drawing's own colours.
  session_.displayAttributes.ResetPenColors();
  allView_->RedrawAll();
  if (groupsShown) tabs_->setCurrentWidget(layerGroupPage_);
}

// The two actions are not in an exclusive group, so both marks are set here. This also restores
// the mark when the colour already in use is clicked, which would otherwise untick it.
void MainWindow::ShowBackgroundChecks() {
  whiteAction_->setChecked(settings_.BKCol == 0);
  blackAction_->setChecked(settings_.BKCol != 0);
}

void MainWindow::ShowDocumentState() {
  // The caption is built anew from the file name each time, so the unsaved mark never piles up and
  // disappears once the moves are saved or undone.
  QString caption = Text(ui_text::Caption(DocValues.CurFileName));
  if (session_.HasUnsavedMoves()) caption += Text(ui_text::kUnsavedMark);
  setWindowTitle(caption);
  undoAction_->setEnabled(session_.CanUndo());
  redoAction_->setEnabled(session_.CanRedo());
}

void MainWindow::UndoMove() { ShowMoveTaken(session_.Undo(), ui_text::kUndone); }

void MainWindow::RedoMove() { ShowMoveTaken(session_.Redo(), ui_text::kRedone); }

void MainWindow::ShowMoveTaken(const std::optional<TakenStep>& step, const char16_t* status) {
  // An empty result means there was nothing to undo or redo; the status text then stays as it is.
  if (!step) return;
  // A step with a single move touches two groups at most and is refreshed for those alone. Without
  // one, as after a renaming or several moves at once, everything shown is renewed.
  if (step->move) {
    layerGroupPage_->ShowMoveTaken(*step->move, tabs_->currentWidget() == layerGroupPage_);
  } else {
    layerGroupPage_->ShowNamesChanged(tabs_->currentWidget() == layerGroupPage_);
  }
  ShowDocumentState();
  ShowStatus(Text(status));
}

void MainWindow::RedrawGroupsIfShown() {
  if (tabs_->currentWidget() != layerGroupPage_) return;
  // Qt may not have sized the page yet when it becomes current; the "ALL" page always has the pages' size.
  layerGroupPage_->setGeometry(allView_->geometry());
  // This serves both as the handler of a tab change and as the refresh after a setting changed, so
  // it draws all groups, not a selection.
  layerGroupPage_->ShowAllGroups();
}

void MainWindow::UseWhiteBackground() { SetBackground(0); }

void MainWindow::UseBlackBackground() { SetBackground(1); }

void MainWindow::ToggleGrayEmptyThumbnails() {
  // The setting is a number, not a bool: 1 - 0 gives 1 and 1 - 1 gives 0.
  settings_.LGray = 1 - settings_.LGray;
  grayAction_->setChecked(settings_.LGray == 1);
  RedrawGroupsIfShown();
}

void MainWindow::ToggleDetailedDisplay() {
  settings_.DispF = 1 - settings_.DispF;
  detailedAction_->setChecked(settings_.DispF == 1);
  // The session must know the new mode before the two redraws below, or they would still show the
  // old one.
  session_.displayAttributes.SetDetailedMode(settings_.DispF == 1);
  allView_->RedrawAll();
  RedrawGroupsIfShown();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Once the shutdown has run, a further close event is accepted without asking again.
  if (!closed_ && !MayDiscardMoves()) {
    event->ignore();
    return;
  }
  if (!closed_) ShutDown();
  event->accept();
}

void MainWindow::ShutDown() {
  // Set first, so that neither a later close event nor the destructor runs the shutdown a second
  // time.
  closed_ = true;
  for (auto [window, place] : {std::pair{&layerGroupPage_->layerWindowA(), &settings_.layerA},
                               std::pair{&layerGroupPage_->layerWindowB(), &settings_.layerB}}) {
    // Read before the windows are closed. A window never shown has no frame yet, so its designed
    // 603 x 444 goes back unchanged; a shown one gives its size with the frame, as the settings
    // expect.
    const QRect outer = window->frameGeometry();
    *place = {outer.x(), outer.y(), outer.width(), outer.height()};
  }
  layerGroupPage_->CloseLayerWindows();
  allView_->Clear();
  // Copied before the session closes, so that the name written to the settings does not depend on
  // what closing does to DocValues.
  const std::u16string openName = DocValues.CurFileName;
  session_.Close();
  // The session was given this folder to work in, so it is removed only after the session has
  // closed.
  if (!paths_.WorkFolder.empty()) RemoveFolder(paths_.WorkFolder);
  const QRect outer = frameGeometry();
  settings_.main = {outer.x(), outer.y(), outer.width(), outer.height()};
  // Comes last, when the places of all three windows have been taken over into the settings.
  SaveSettings(paths_.SettingsFileName, settings_, openName);
}

}  // namespace renvola
