// The folders of a running window program: its own folder, a private work
// folder for unpacked images and the settings file in the user's
// configuration folder (an installed program's folder is read-only).
#pragma once

#include <QString>
#include <string>

namespace renvola {

// Where the running program keeps its things.
struct ProgramPaths {
  std::string AppFolder;         // folder of the executable, ending with "/"
  std::string WorkFolder;        // private folder for unpacked images, ending with "/"; empty when none
  std::string SettingsFileName;  // the settings file
  std::string RecentFilesName;   // the list of recent files, beside the settings file
  std::string WindowStatesName;  // what the settings file lacks about the windows, beside it
};

// Creates the work folder (renvola-XXXXXX under the temporary folder, mode
// 0700): two programs open at once never touch each other's images. Its path
// is empty when it cannot be made; images are then not unpacked.
ProgramPaths ProgramPathsOfThisRun();

// The path made absolute against the current folder.
QString AbsolutePath(const QString& path);

}  // namespace renvola
