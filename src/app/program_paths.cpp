/*
 * Works out where the program's files live and makes a fresh temporary work folder. The
 * QCoreApplication must exist first, and each call makes another folder.
 */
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
  const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
  paths.SettingsFileName = (config + QStringLiteral("/renvola.dat")).toStdString();
  paths.RecentFilesName = (config + QStringLiteral("/recent-files.txt")).toStdString();
  paths.WindowStatesName = (config + QStringLiteral("/window-states.txt")).toStdString();
  std::string pattern = QDir(QDir::tempPath()).filePath(QStringLiteral("renvola-XXXXXX")).toStdString();
  // mkdtemp overwrites the X's in place, hence the writable buffer. On failure WorkFolder keeps
  // its initial value.
  if (mkdtemp(pattern.data()) != nullptr) paths.WorkFolder = pattern + "/";
  return paths;
}

QString AbsolutePath(const QString& path) { return QFileInfo(path).absoluteFilePath(); }

}  // namespace renvola
