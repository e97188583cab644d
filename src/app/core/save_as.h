// The checks Save As makes on the chosen name before it writes anything, in
// their order. The extension is checked before the question about an existing
// file, so that a refused save never renames the user's file to its backup.
#pragma once

#include <string>

namespace renvola {

enum class SaveRefusal {
  kNone,
  kSameFile,        // the open document's own file, letter case ignored
  kProgramFolder,   // a file in the program's own folder
  kOtherExtension,  // a file of another format than the open document's
};

// curFileName: the open document's path; appFolder: the program's folder.
SaveRefusal CheckSaveTarget(const std::string& curFileName, const std::string& appFolder, const std::string& target);

// The folder of the path is the folder given, compared as canonical paths
// with letter case ignored.
bool InFolder(const std::string& path, const std::string& folder);

}  // namespace renvola
