// The File menu's "DXF出力(&D)...": the open drawing as a DXF file for other
// CAD programs, in real-world sizes, with the rules of Save As for the
// target (not the program's folder, a question before an existing file is
// replaced, which is then kept as its "_" backup).
#include <QFileInfo>
#include <QString>

#include "app/core/dxf_export_file.h"
#include "app/core/dxf_export_texts.h"
#include "app/core/ui_texts.h"
#include "app/main_window.h"
#include "render/qt/picture_size.h"
#include "support/file_helpers.h"

namespace renvola {

namespace {

QString Text(const char16_t* text) { return QString::fromUtf16(text); }

}  // namespace

void MainWindow::ExportDxfWithDialog() {
  Document* doc = session_.document();
  if (doc == nullptr) {
    ShowStatus(Text(ui_text::kOpenFirst));
    return;
  }
  const std::string current = session_.FileName();
  FileDialogRequest request;
  request.folder = QString::fromStdString(ExtractDir(current));
  request.fileName = QString::fromStdString(ChangeExt(ExtractName(current), ".dxf"));
  request.filters = {QStringLiteral("DXF File(*.dxf) (*.dxf)")};
  request.defaultSuffix = QStringLiteral("dxf");
  request.title = QStringLiteral("DXF出力");
  const QString chosen = prompts_.SaveFileName(this, request);
  if (chosen.isEmpty()) return;
  ShowStatus(QString());
  const std::string target = chosen.toStdString();
  switch (CheckDxfTarget(paths_.AppFolder, target)) {
    case SaveRefusal::kProgramFolder:
      prompts_.Message(this, Prompts::Icon::kQuestion, Text(ui_text::kProgramFolder));
      ShowStatus(Text(ui_text::kNotExported));
      return;
    case SaveRefusal::kOtherExtension:
    case SaveRefusal::kSameFile:
      prompts_.Message(this, Prompts::Icon::kQuestion, Text(ui_text::kNotDxfExtension));
      ShowStatus(Text(ui_text::kNotExported));
      return;
    case SaveRefusal::kNone:
      break;
  }
  if (QFileInfo::exists(chosen) && !prompts_.AskYesNo(this, Text(ui_text::kOverwrite))) {
    ShowStatus(Text(ui_text::kNotExported));
    return;
  }
  ShowStatus(QString::fromStdU16String(ui_text::Exporting(chosen.toStdU16String())));
  DxfFileOptions options;
  options.keepBackup = true;
  options.pictureSize = RasterPictureSize;
  ShowStatus(ExportDxfFile(*doc, current, target, options) ? Text(ui_text::kExported) : Text(ui_text::kExportFailed));
}

}  // namespace renvola
