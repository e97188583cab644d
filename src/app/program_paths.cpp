#include "app/program_paths.h"

#include <stdlib.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace renvola {

ProgramPaths ProgramPathsOfThisRun() {
  ProgramPaths paths;
  paths.AppFolder = QCoreApplication::applicationDirPath().toStdString() + "/";
  paths.SettingsFileName =
      (QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/renvola.dat"))
          .toStdString();
  std::string pattern = QDir(QDir::tempPath()).filePath(QStringLiteral("renvola-XXXXXX")).toStdString();
  if (mkdtemp(pattern.data()) != nullptr) paths.WorkFolder = pattern + "/";
  return paths;
}

QString AbsolutePath(const QString& path) { return QFileInfo(path).absoluteFilePath(); }

}  // namespace renvola
