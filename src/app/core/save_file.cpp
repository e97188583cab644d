#include "app/core/save_file.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "support/sjis.h"
#include "support/text_ops.h"

namespace renvola {

namespace fs = std::filesystem;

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
  std::string part;
  std::error_code ec;
  for (int n = 0; part.empty() || fs::exists(part, ec); ++n) {
    part = out;
    part.append(".part").append(std::to_string(getpid()));
    if (n > 0) part.append("-").append(std::to_string(n));
  }
  if (!doc.FileOut(part)) return false;
  fs::rename(part, out, ec);
  if (ec) fs::remove(part, ec);
  return !ec && fs::is_regular_file(out, ec);
}

}  // namespace renvola
