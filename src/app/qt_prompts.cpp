#include "app/qt_prompts.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPrintDialog>
#include <QScreen>
#include <QTimer>
#include <QTreeView>
#include <algorithm>

#include "app/core/japanese_wrap.h"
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
      break;
  }
  return QMessageBox::Question;
}

// Qt's message box wraps a text wider than half the screen (at most 500
// pixels) with a breaker that splits Japanese words; a text broken into
// lines that fit beforehand is shown as it is.
QString BrokenIntoLines(const QMessageBox& box, const QString& text) {
  const QScreen* screen = box.screen() != nullptr ? box.screen() : QGuiApplication::primaryScreen();
  const int screenWidth = screen != nullptr ? screen->availableGeometry().width() : 1024;
  // The icon, the margins and the spacing take up to about 150 pixels of the width.
  const int lineWidth = std::min(screenWidth / 2, 500) - 150;
  const double column = std::max(1.0, box.fontMetrics().horizontalAdvance(QChar(u'あ')) / 2.0);
  const int columns = std::max(20, static_cast<int>(lineWidth / column));
  return QString::fromStdU16String(WrapJapanese(text.toStdU16String(), columns));
}

// The file list's sizes and dates in the Japanese form ("31.52 KiB",
// "639 バイト", "2026/12/19 18:30"), whatever the locale: Qt's model writes
// them in the system's.
class JapaneseSizesAndDates final : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;
  QVariant data(const QModelIndex& index, int role) const override {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || files == nullptr) return QIdentityProxyModel::data(index, role);
    const QModelIndex source = mapToSource(index);
    const QLocale japanese(QLocale::Japanese, QLocale::Japan);
    if (index.column() == kSizeColumn && !files->isDir(source)) return japanese.formattedDataSize(files->size(source));
    if (index.column() == kDateColumn)
      return japanese.toString(files->lastModified(source), QStringLiteral("yyyy/MM/dd H:mm"));
    return QIdentityProxyModel::data(index, role);
  }

 private:
  static constexpr int kSizeColumn = 1, kDateColumn = 3;
};

// The columns of the detail view as wide as their contents, the names
// taking the rest, in a dialog wide enough for all four (as the screen allows).
void WidenColumns(QFileDialog& dialog) {
  auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
  if (list == nullptr) return;
  list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  for (int column = 1; column < 4; ++column)
    list->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
  const QScreen* screen = dialog.screen();
  const QSize room = screen != nullptr ? screen->availableGeometry().size() * 9 / 10 : QSize(1024, 768);
  dialog.resize(
      std::min(room.width(), std::max(dialog.width(), dialog.fontMetrics().horizontalAdvance(QChar(u'あ')) * 64)),
      std::min(room.height(), std::max(dialog.height(), dialog.fontMetrics().height() * 28)));
}

// The program's own dialog, not the desktop's: the same filters and texts everywhere.
QString RunFileDialog(QWidget* parent, const FileDialogRequest& request, QFileDialog::AcceptMode mode) {
  QFileDialog dialog(parent);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setLocale(QLocale(QLocale::Japanese, QLocale::Japan));
  dialog.setProxyModel(new JapaneseSizesAndDates(&dialog));
  dialog.setAcceptMode(mode);
  if (!request.title.isEmpty()) dialog.setWindowTitle(request.title);
  if (mode == QFileDialog::AcceptOpen) {
    dialog.setFileMode(QFileDialog::ExistingFile);
  } else {
    dialog.setFileMode(QFileDialog::AnyFile);
    // The program asks its own question and keeps the replaced file as a backup.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setDefaultSuffix(request.defaultSuffix);
  }
  dialog.setNameFilters(request.filters);
  if (request.selectedFilter >= 0 && request.selectedFilter < request.filters.size())
    dialog.selectNameFilter(request.filters[request.selectedFilter]);
  if (!request.folder.isEmpty()) dialog.setDirectory(request.folder);
  if (!request.fileName.isEmpty()) dialog.selectFile(request.fileName);
  WidenColumns(dialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

}  // namespace

void QtPrompts::Message(QWidget* parent, Icon icon, const QString& text) {
  QMessageBox box(BoxIcon(icon), QStringLiteral("Renvola"), QString(), QMessageBox::Ok, parent);
  box.setText(BrokenIntoLines(box, text));
  box.exec();
}

bool QtPrompts::AskYesNo(QWidget* parent, const QString& text, Preferred preferred) {
  QMessageBox box(QMessageBox::Question, QStringLiteral("Renvola"), QString(), QMessageBox::Yes | QMessageBox::No,
                  parent);
  box.setText(BrokenIntoLines(box, text));
  box.setDefaultButton(preferred == Preferred::kNo ? QMessageBox::No : QMessageBox::Yes);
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

bool QtPrompts::ChoosePrinter(QWidget* parent, QPrinter& printer, const QString& printFile) {
  QPrintDialog dialog(&printer, parent);
  // Qt proposes a file in the home folder when printing to a file is chosen;
  // the drawing's folder and name are proposed instead, after Qt has set its own.
  auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
  auto* fileName = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
  if (printers != nullptr && fileName != nullptr && !printFile.isEmpty()) {
    const auto propose = [fileName, printFile] {
      if (fileName->isEnabled()) fileName->setText(printFile);
    };
    QObject::connect(printers, &QComboBox::currentIndexChanged, fileName, propose);
    // The dialog opens on the file printer where there is no other.
    QTimer::singleShot(0, fileName, propose);
  }
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace renvola
