/*
 * Keeps a list of paths, newest first and without duplicates, and converts it to and from text.
 * Parse and Add apply the same Keepable test, so what Format writes is read back as the same list.
 */
#include "app/core/recent_files.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

#include "support/file_helpers.h"

namespace renvola {

namespace {

bool Keepable(const std::string& path) {
  return !path.empty() && path.front() == '/' && path.find_first_of("\r\n") == std::string::npos;
}

}  // namespace

RecentFiles RecentFiles::Parse(const std::string& text) {
  RecentFiles files;
  std::istringstream lines(text);
  std::string line;
  while (files.paths_.size() < kMaxFiles && std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Of repeated lines the first stays, being the newest.
    if (Keepable(line) && std::find(files.paths_.begin(), files.paths_.end(), line) == files.paths_.end())
      files.paths_.push_back(line);
  }
  return files;
}

RecentFiles RecentFiles::Load(const std::string& path) {
  // A stream that failed to open yields no characters, so Parse sees empty text.
  std::ifstream in(path, std::ios::binary);
  return Parse(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
}

std::string RecentFiles::Format() const {
  std::string text;
  for (const std::string& path : paths_) text += path + "\n";
  return text;
}

void RecentFiles::Add(const std::string& path) {
  if (!Keepable(path)) return;
  // Taken out before the insertion, a path already listed moves to the front without pushing the
  // oldest off a full list.
  Remove(path);
  paths_.insert(paths_.begin(), path);
  if (paths_.size() > kMaxFiles) paths_.resize(kMaxFiles);
}

void RecentFiles::Remove(const std::string& path) { std::erase(paths_, path); }

std::string RecentFiles::LastFolder() const { return paths_.empty() ? std::string() : ExtractDir(paths_.front()); }

}  // namespace renvola
