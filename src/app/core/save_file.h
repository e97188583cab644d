// Saving a user's file safely: recognising two names of one file, writing
// beside the target so that a failed write changes nothing, and keeping the
// replaced file as its "_" backup.
#pragma once

#include <functional>
#include <string>

#include "app/core/document.h"

namespace renvola {

// Two names of one file: the same absolute path ignoring letter case, as Save
// As compares them, or two existing paths to the same file.
bool SameFile(const std::string& a, const std::string& b);

// Writes the document beside the target under a temporary name and renames it
// into place only after a complete write, so that a failed write leaves no
// file behind and an existing target untouched.
bool WriteReplacing(Document& doc, const std::string& out);

// As WriteReplacing, but a file the new one replaces is first renamed to its
// backup name (BackupName). An existing backup is never replaced: the old
// file is then simply replaced by the new one. When anything fails the
// user's files are as they were before.
bool WriteKeepingBackup(Document& doc, const std::string& out);

// The path with its extension replaced by its lower-case extension and "_":
// plan.JWW becomes plan.jww_.
std::string BackupName(const std::string& path);

// The same for any writer: write(path) writes the whole file at path and
// leaves nothing behind when it fails.
using FileWriter = std::function<bool(const std::string& path)>;
bool WriteReplacing(const FileWriter& write, const std::string& out);
bool WriteKeepingBackup(const FileWriter& write, const std::string& out);

// Renames a file unless the new name exists already; false then, and on any failure.
bool RenameNoReplace(const std::string& from, const std::string& to);

}  // namespace renvola
