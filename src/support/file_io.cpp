#include "support/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>

namespace renvola {

std::FILE* OpenRegularFile(const std::string& path, OpenFailure* failure) {
  OpenFailure ignored;
  OpenFailure& why = failure != nullptr ? *failure : ignored;
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    why = (errno == ENOENT || errno == ENOTDIR) ? OpenFailure::kMissing : OpenFailure::kNotReadable;
    return nullptr;
  }
  struct stat st {};
  why = OpenFailure::kNotReadable;
  if (fstat(fd, &st) == 0 && !S_ISREG(st.st_mode)) why = OpenFailure::kNotRegular;
  const int flags = fcntl(fd, F_GETFL);
  if (why == OpenFailure::kNotReadable && S_ISREG(st.st_mode) && flags >= 0 &&
      fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0) {
    if (std::FILE* f = fdopen(fd, "rb")) {
      why = OpenFailure::kNone;
      return f;
    }
  }
  close(fd);
  return nullptr;
}

bool ReadFileHead(const std::string& path, std::size_t n, std::vector<std::uint8_t>& head, OpenFailure* failure) {
  head.clear();
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(OpenRegularFile(path, failure), &std::fclose);
  if (!f) return false;
  head.resize(n);
  head.resize(std::fread(head.data(), 1, n, f.get()));
  return !std::ferror(f.get());
}

bool ReadFileBytes(const std::string& path, std::vector<std::uint8_t>& bytes) {
  bytes.clear();
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(OpenRegularFile(path), &std::fclose);
  if (!f) return false;
  // The size the file system reports is only a first guess (a kernel file
  // says 0, a file may grow or shrink meanwhile): read into it, then on in chunks until
  // a read comes back short.
  // One byte more than announced lets the first read meet the end of a file
  // of the announced size.
  struct stat st {};
  const std::size_t announced =
      (fstat(fileno(f.get()), &st) == 0 && st.st_size > 0) ? static_cast<std::size_t>(st.st_size) : 0;
  std::size_t filled = 0;
  std::size_t want = announced + 1;
  for (;;) {
    want = std::max<std::size_t>(want, 1 << 16);
    bytes.resize(filled + want);
    const std::size_t n = std::fread(bytes.data() + filled, 1, want, f.get());
    filled += n;
    if (n < want) break;
    want = filled;  // longer than announced: grow by doubling
  }
  bytes.resize(filled);
  if (std::ferror(f.get())) {
    bytes.clear();
    return false;
  }
  return true;
}

bool ReadFileStreamed(const std::string& path, const std::function<bool(ByteReader&)>& consume) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(OpenRegularFile(path), &std::fclose);
  if (!f) return false;
  struct stat st {};
  if (fstat(fileno(f.get()), &st) == 0 && st.st_size > 0) {
    ByteReader in(f.get(), static_cast<std::size_t>(st.st_size));
    return consume(in);
  }
  f.reset();
  std::vector<std::uint8_t> bytes;
  if (!ReadFileBytes(path, bytes)) return false;
  ByteReader in(bytes);
  return consume(in);
}

namespace {

// Closes a file written by the writers; removes it unless everything went well.
bool CloseWritten(const std::string& path, std::FILE* f, bool ok) {
  ok = (std::fflush(f) == 0) && ok;
  ok = (std::fclose(f) == 0) && ok;
  // Only a regular file can be a partly written drawing; a device or pipe stays.
  struct stat st {};
  if (!ok && stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) std::remove(path.c_str());
  return ok;
}

}  // namespace

bool WriteFileBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  return CloseWritten(path, f, bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size());
}

bool WriteFileStreamed(const std::string& path, const std::function<bool(ByteWriter&)>& produce) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  ByteWriter out(f);
  const bool produced = produce(out);
  return CloseWritten(path, f, out.Finish() && produced);
}

}  // namespace renvola
