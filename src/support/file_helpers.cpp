#include "support/file_helpers.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "support/sjis.h"
#include "support/text_ops.h"

namespace renvola {
namespace {

bool IsMalformed(const std::string& path) { return path.find('\0') != std::string::npos; }

// Position just after the last separator; 0 when there is none.
std::size_t NameStart(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? 0 : slash + 1;
}

// Position of the extension's dot within the name part; npos when the name has
// no extension (no dot, or a dot as its last character).
std::size_t ExtensionDot(const std::string& path) {
  const std::size_t dot = path.rfind('.');
  if (dot == std::string::npos || dot < NameStart(path) || dot + 1 == path.size()) return std::string::npos;
  return dot;
}

// write() that goes on after a signal or a partial write; false when not all was written.
bool WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// Copies until the source ends; false on a read or write failure.
bool CopyContents(int from, int to) {
  char block[4096];
  for (;;) {
    const ssize_t n = ::read(from, block, sizeof block);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    if (!WriteAll(to, block, static_cast<std::size_t>(n))) return false;
  }
}

}  // namespace

std::string DirSeparator() { return "/"; }

std::string IncludePathDelim(const std::string& path) {
  if (!path.empty() && (path.back() == '/' || path.back() == '\\')) return path;
  return path + DirSeparator();
}

std::string ExtractDir(const std::string& path) {
  if (IsMalformed(path)) return {};
  return path.substr(0, NameStart(path));
}

std::string ExtractName(const std::string& path) {
  if (IsMalformed(path)) return {};
  return path.substr(NameStart(path));
}

std::string ExtractExtLower(const std::string& path) {
  if (IsMalformed(path)) return {};
  const std::size_t dot = ExtensionDot(path);
  if (dot == std::string::npos) return {};
  return StrToUtf8Bytes(LowerText(Utf8ToStr(path.substr(dot))));
}

std::string ChangeExt(const std::string& path, const std::string& ext) {
  if (IsMalformed(path) || IsMalformed(ext)) return {};
  std::string out = path.substr(0, ExtensionDot(path));
  if (ext.empty()) return out;
  if (ext[0] != '.') out += '.';
  return out + ext;
}

bool FileExistsCheck(const std::string& path) {
  if (path.empty() || IsMalformed(path)) return false;
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  return !ec && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

bool MakeFolder(const std::string& path) {
  if (path.empty() || IsMalformed(path)) return false;
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  return !ec && std::filesystem::is_directory(path, ec);
}

bool DeleteFileSafe(const std::string& path) {
  if (path.empty() || IsMalformed(path)) return false;
  return ::unlink(path.c_str()) == 0;
}

bool RemoveFolder(const std::string& path) {
  if (path.empty() || IsMalformed(path)) return false;
  return ::rmdir(path.c_str()) == 0;
}

void CopyFileKeepTimes(const std::string& source, const std::string& destination) {
  if (IsMalformed(source) || IsMalformed(destination)) return;
  const int from = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
  if (from < 0) return;
  struct stat src {};
  struct stat dst {};
  // Only a regular file is copied, and never onto itself: opening the
  // destination for writing would empty the source first.
  if (::fstat(from, &src) != 0 || !S_ISREG(src.st_mode) ||
      (::stat(destination.c_str(), &dst) == 0 && dst.st_dev == src.st_dev && dst.st_ino == src.st_ino)) {
    ::close(from);
    return;
  }
  const int to = ::open(destination.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (to < 0) {
    ::close(from);
    return;
  }
  const bool copied = CopyContents(from, to);
  const bool closed = ::close(to) == 0;
  ::close(from);
  if (!copied || !closed) {
    ::unlink(destination.c_str());
    return;
  }
  // Linux keeps no settable creation time: access and modification times are what there is.
  const struct timespec times[2] = {src.st_atim, src.st_mtim};
  ::utimensat(AT_FDCWD, destination.c_str(), times, 0);
}

}  // namespace renvola
