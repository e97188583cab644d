// The files last opened or saved, newest first, at most eight. They are kept
// in a text file of their own beside the settings file, one UTF-8 path a
// line, so that the settings file keeps its layout.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace renvola {

class RecentFiles {
 public:
  static constexpr std::size_t kMaxFiles = 8;

  // The list of a file's text; lines that are empty or not absolute paths are
  // left out, and so is every line after the eighth path.
  static RecentFiles Parse(const std::string& text);
  // One path a line, each ended by LF.
  std::string Format() const;
  // The list of the file; an empty one when it is missing or unreadable.
  static RecentFiles Load(const std::string& path);

  // The path comes first; an entry of the same path before goes, and the
  // oldest beyond eight. A path that is not absolute or holds a line break
  // cannot be kept in the file and is not added.
  void Add(const std::string& path);
  void Remove(const std::string& path);

  const std::vector<std::string>& paths() const { return paths_; }
  // The folder of the newest file, where a file dialog starts when no
  // document is open; empty when the list is.
  std::string LastFolder() const;

 private:
  std::vector<std::string> paths_;
};

}  // namespace renvola
