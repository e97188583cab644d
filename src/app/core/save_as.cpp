/*
 * Refuses a Save As target by the first check that fails. The folder check reduces both folders to
 * a canonical upper-case key, so links, dot segments, letter case and a trailing slash make no
 * difference.
 */
#include "app/core/save_as.h"

#include <filesystem>
#include <system_error>

#include "app/core/save_file.h"
#include "support/file_helpers.h"
#include "support/sjis.h"
#include "support/text_ops.h"

namespace renvola {

namespace {

std::u16string FolderKey(const std::string& folder) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // An empty folder stands for the current directory. weakly_canonical also accepts a path whose
  // last parts do not exist yet.
  fs::path p = fs::weakly_canonical(fs::absolute(folder.empty() ? "." : folder, ec), ec);
  std::string text = p.lexically_normal().string();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return UpperText(Utf8ToStr(text));
}

}  // namespace

bool InFolder(const std::string& path, const std::string& folder) {
  return FolderKey(ExtractDir(path)) == FolderKey(folder);
}

SaveRefusal CheckSaveTarget(const std::string& curFileName, const std::string& appFolder, const std::string& target) {
  if (SameFile(curFileName, target)) return SaveRefusal::kSameFile;
  if (InFolder(target, appFolder)) return SaveRefusal::kProgramFolder;
  if (ExtractExtLower(target) != ExtractExtLower(curFileName)) return SaveRefusal::kOtherExtension;
  return SaveRefusal::kNone;
}

}  // namespace renvola
