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
#include <QTreeView>
#include <algorithm>

#include "app/core/japanese_wrap.h"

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
  // The icon, the margins and the spacing take about 120 pixels of the width.
  const int lineWidth = std::min(screenWidth / 2, 500) - 120;
  const double column = std::max(1.0, box.fontMetrics().horizontalAdvance(QChar(u'あ')) / 2.0);
  const int columns = std::max(20, static_cast<int>(lineWidth / column));
  return QString::fromStdU16String(WrapJapanese(text.toStdU16String(), columns));
}

// The file list's dates in the Japanese form, whatever the locale: Qt's
// model writes them in the system's.
class JapaneseDates final : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;
  QVariant data(const QModelIndex& index, int role) const override {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || index.column() != 3 || files == nullptr)
      return QIdentityProxyModel::data(index, role);
    return QLocale(QLocale::Japanese, QLocale::Japan)
        .toString(files->lastModified(mapToSource(index)), QStringLiteral("yyyy/MM/dd H:mm"));
  }
};

// The columns of the detail view as wide as their contents.
void WidenColumns(QFileDialog& dialog) {
  if (auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
    for (int column = 1; column < 4; ++column)
      list->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
  }
}

// The program's own dialog, not the desktop's: the same filters and texts everywhere.
QString RunFileDialog(QWidget* parent, const FileDialogRequest& request, QFileDialog::AcceptMode mode) {
  QFileDialog dialog(parent);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setLocale(QLocale(QLocale::Japanese, QLocale::Japan));
  dialog.setProxyModel(new JapaneseDates(&dialog));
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
    QObject::connect(printers, &QComboBox::currentIndexChanged, fileName, [fileName, printFile] {
      if (fileName->isEnabled()) fileName->setText(printFile);
    });
  }
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace renvola
