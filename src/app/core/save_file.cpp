#include "app/core/save_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "support/file_helpers.h"
#include "support/sjis.h"
#include "support/text_ops.h"

namespace renvola {

namespace {

namespace fs = std::filesystem;

// Writes the document to a fresh name beside the target; that name, or empty
// when the write failed (the writer then leaves nothing behind).
std::string WriteBeside(const FileWriter& write, const std::string& out) {
  std::string part;
  std::error_code ec;
  for (int n = 0; part.empty() || fs::exists(fs::symlink_status(part, ec)); ++n) {
    part = out;
    part.append(".part").append(std::to_string(getpid()));
    if (n > 0) part.append("-").append(std::to_string(n));
  }
  return write(part) ? part : std::string();
}

// Renames the written file over the target; deletes it when that fails.
bool MoveIntoPlace(const std::string& part, const std::string& out) {
  std::error_code ec;
  fs::rename(part, out, ec);
  if (ec) fs::remove(part, ec);
  return !ec && fs::is_regular_file(out, ec);
}

}  // namespace

bool SameFile(const std::string& a, const std::string& b) {
  const auto key = [](const std::string& path) {
    std::error_code ec;
    const fs::path absolute = fs::absolute(path, ec);
    return UpperText(Utf8ToStr((ec ? fs::path(path) : absolute).lexically_normal().string()));
  };
  if (key(a) == key(b)) return true;
  std::error_code ec;
  return fs::equivalent(a, b, ec);
}

bool WriteReplacing(Document& doc, const std::string& out) {
  return WriteReplacing([&doc](const std::string& path) { return doc.WriteFile(path); }, out);
}

bool WriteKeepingBackup(Document& doc, const std::string& out) {
  return WriteKeepingBackup([&doc](const std::string& path) { return doc.WriteFile(path); }, out);
}

bool WriteReplacing(const FileWriter& write, const std::string& out) {
  const std::string part = WriteBeside(write, out);
  return !part.empty() && MoveIntoPlace(part, out);
}

bool WriteKeepingBackup(const FileWriter& write, const std::string& out) {
  const std::string part = WriteBeside(write, out);
  if (part.empty()) return false;
  std::error_code ec;
  const bool replaces = fs::exists(fs::symlink_status(out, ec));
  const std::string backup = BackupName(out);
  const bool backedUp = replaces && RenameNoReplace(out, backup);
  if (MoveIntoPlace(part, out)) return true;
  if (backedUp) RenameNoReplace(backup, out);
  return false;
}

std::string BackupName(const std::string& path) { return ChangeExt(path, ExtractExtLower(path) + "_"); }

bool RenameNoReplace(const std::string& from, const std::string& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system without the no-replace rename: a hard link fails on an
  // existing name just the same.
  if (link(from.c_str(), to.c_str()) != 0) return false;
  unlink(from.c_str());
  return true;
}

}  // namespace renvola
