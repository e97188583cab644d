/*
 * Finds the file for a picture named in a drawing and checks its extension and size. A path not in
 * Windows form is tried as stored, then the bare name is sought in the drawing's folder and last
 * in the image folder. An empty result means nothing was found. Folder and name are simply joined,
 * so folders must end with a separator.
 */
#include "render/picture_file.h"

#include <array>
#include <filesystem>
#include <system_error>

#include "support/sjis.h"
#include "support/text_ops.h"

namespace renvola {

namespace {

namespace fs = std::filesystem;

// The part after the last separator of either kind.
std::u16string NamePart(const std::u16string& path) {
  const auto cut = path.find_last_of(u"\\/");
  return cut == std::u16string::npos ? path : path.substr(cut + 1);
}

bool IsWindowsPath(const std::u16string& fn) {
  // "C:a.bmp" counts through its colon, "pics\a.bmp" through its backslash.
  return fn.find(u'\\') != std::u16string::npos || (fn.size() >= 2 && fn[1] == u':');
}

// The file called name in the folder, the exact name first, then any entry
// whose name differs only in letter case.
std::string FindInFolder(const std::string& folder, const std::u16string& name) {
  if (folder.empty()) return {};
  const std::string exact = folder + StrToUtf8Bytes(name);
  if (IsReadablePictureFile(exact)) return exact;
  const std::u16string wanted = LowerText(name);
  std::error_code ec;
  // With the error code an unreadable folder ends the loop instead of throwing. Directory order is
  // unspecified, so among names differing only in case either may be returned.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string candidate = it->path().string();
    if (LowerText(Utf8ToStr(it->path().filename().string())) == wanted && IsReadablePictureFile(candidate))
      return candidate;
  }
  return {};
}

}  // namespace

bool IsPictureExtension(const std::u16string& fn) {
  static const std::array<std::u16string, 11> kExtensions = {u".bmp",  u".wmf", u".emf", u".ico",  u".png", u".tif",
                                                             u".tiff", u".jpg", u".jpe", u".jpeg", u".gif"};
  const std::u16string name = NamePart(fn);
  // Only the name part is searched, so the dot in "a.b/pic" is not taken for an extension.
  const auto dot = name.rfind(u'.');
  if (dot == std::u16string::npos) return false;
  const std::u16string ext = LowerText(name.substr(dot));
  for (const std::u16string& e : kExtensions)
    if (ext == e) return true;
  return false;
}

bool IsReadablePictureFile(const std::string& path) {
  // A system call would end the path at an embedded null character and open a different file.
  if (path.empty() || path.find('\0') != std::string::npos) return false;
  std::error_code ec;
  if (!fs::is_regular_file(path, ec) || ec) return false;
  const std::uintmax_t size = fs::file_size(path, ec);
  return !ec && size <= kMaxPictureFileBytes;
}

std::string FindPictureFile(const std::u16string& fn, const std::string& drawingFolder,
                            const std::string& imageFolder) {
  if (fn.empty()) return {};
  if (!IsWindowsPath(fn)) {
    const std::string path = StrToUtf8Bytes(fn);
    if (path.front() == '/') {
      if (IsReadablePictureFile(path)) return path;
    } else if (!drawingFolder.empty() && IsReadablePictureFile(drawingFolder + path)) {
      return drawingFolder + path;
    }
  }
  const std::u16string name = NamePart(fn);
  // A path ending in a separator leaves an empty name, and the dot names stand for folders.
  if (name.empty() || name == u"." || name == u"..") return {};
  std::string found = FindInFolder(drawingFolder, name);
  if (found.empty()) found = FindInFolder(imageFolder, name);
  return found;
}

}  // namespace renvola
