// Images bound into a JWW file: unpacking the gzip-packed ones in the work
// folder and deleting both kinds of file when the document is released.
#include <zlib.h>

#include <cstdio>
#include <memory>

#include "jww/jww_entities.h"
#include "support/file_helpers.h"
#include "support/file_io.h"
#include "support/sjis.h"

namespace renvola {

namespace {

// True when the name ends in ".gz", in any case.
bool IsGzName(const std::u16string& name) {
  if (name.size() < 3) return false;
  const std::u16string ext = name.substr(name.size() - 3);
  return ext[0] == u'.' && (ext[1] == u'g' || ext[1] == u'G') && (ext[2] == u'z' || ext[2] == u'Z');
}

// The unpacked name of a bound image: without ".gz", or the name itself.
std::u16string UnpackedName(const std::u16string& name) {
  return IsGzName(name) ? name.substr(0, name.size() - 3) : name;
}

// Inflates a gzip file into the target file. Failures are ignored: a partly
// written target may remain, as with any broken picture.
void GunzipFile(const std::string& source, const std::string& target) {
  Bytes packed;
  if (!ReadFileBytes(source, packed)) return;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::fopen(target.c_str(), "wb"), &std::fclose);
  if (!out) return;

  z_stream zs{};
  if (inflateInit2(&zs, 16 + MAX_WBITS) != Z_OK) return;
  zs.next_in = packed.data();
  zs.avail_in = static_cast<uInt>(packed.size());
  unsigned char chunk[1 << 15];
  int rc = Z_OK;
  while (rc == Z_OK) {
    zs.next_out = chunk;
    zs.avail_out = sizeof chunk;
    rc = inflate(&zs, Z_NO_FLUSH);
    const std::size_t produced = sizeof chunk - zs.avail_out;
    if (produced && std::fwrite(chunk, 1, produced, out.get()) != produced) break;
  }
  inflateEnd(&zs);
}

}  // namespace

bool IsPlainImageName(const std::u16string& name) {
  if (name.empty() || name == u"." || name == u"..") return false;
  return name.find_first_of(u"/\\:") == std::u16string::npos;
}

void TJwwEntities::BindImageInit() {
  BindImage.clear();
  BindImageN = 0;
}

std::string TJwwEntities::BindImagePath(const std::u16string& name) const {
  if (BindImageFolder.empty() || !IsPlainImageName(name)) return {};
  return BindImageFolder + StrToUtf8Bytes(name);
}

void TJwwEntities::BindImageExplode() {
  for (const TBindImageType& image : BindImage) {
    if (!IsGzName(image.Fname)) continue;
    const std::string source = BindImagePath(image.Fname);
    const std::string target = BindImagePath(UnpackedName(image.Fname));
    if (source.empty() || target.empty() || !FileExistsCheck(source)) continue;
    GunzipFile(source, target);
  }
}

void TJwwEntities::BindImageDeleteGzFile() {
  for (const TBindImageType& image : BindImage) {
    const std::string path = IsGzName(image.Fname) ? BindImagePath(image.Fname) : std::string();
    if (!path.empty() && FileExistsCheck(path)) DeleteFileSafe(path);
  }
}

void TJwwEntities::BindImageDeleteNonGzFile() {
  for (const TBindImageType& image : BindImage) {
    if (BindImagePath(image.Fname).empty()) continue;  // never stored, so never unpacked
    const std::string path = BindImagePath(UnpackedName(image.Fname));
    if (!path.empty() && FileExistsCheck(path)) DeleteFileSafe(path);
  }
}

}  // namespace renvola
