// Images bound into a JWW file: unpacking the gzip-packed ones in the work
// folder and deleting both kinds of file when the document is released.
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>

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

// The size a gzip stream claims for its content: the last four bytes,
// little-endian (the size modulo 2^32, so only a hint).
std::uint64_t ClaimedSize(const Bytes& packed) {
  if (packed.size() < 4) return 0;
  const std::size_t n = packed.size();
  return packed[n - 4] | packed[n - 3] << 8 | packed[n - 2] << 16 | std::uint64_t{packed[n - 1]} << 24;
}

// Inflates a gzip file into the target file and returns the bytes written.
// Failures are ignored: a partly written target may remain, as with any
// broken picture. Content beyond `limit` bytes is not written: the target is
// then removed and nothing is returned.
std::optional<std::uint64_t> GunzipFile(const std::string& source, const std::string& target, std::uint64_t limit) {
  Bytes packed;
  if (!ReadFileBytes(source, packed) || ClaimedSize(packed) > limit) return std::nullopt;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::fopen(target.c_str(), "wb"), &std::fclose);
  if (!out) return std::nullopt;

  z_stream zs{};
  if (inflateInit2(&zs, 16 + MAX_WBITS) != Z_OK) return std::nullopt;
  zs.next_in = packed.data();
  zs.avail_in = static_cast<uInt>(packed.size());
  unsigned char chunk[1 << 15];
  std::uint64_t written = 0;
  bool tooLarge = false;
  int rc = Z_OK;
  while (rc == Z_OK) {
    zs.next_out = chunk;
    zs.avail_out = sizeof chunk;
    rc = inflate(&zs, Z_NO_FLUSH);
    const std::size_t produced = sizeof chunk - zs.avail_out;
    if (produced > limit - written) {
      tooLarge = true;
      break;
    }
    if (produced && std::fwrite(chunk, 1, produced, out.get()) != produced) break;
    written += produced;
  }
  inflateEnd(&zs);
  if (!tooLarge) return written;
  out.reset();
  DeleteFileSafe(target);
  return std::nullopt;
}

}  // namespace

bool IsPlainImageName(const std::u16string& name) {
  if (name.empty() || name == u"." || name == u"..") return false;
  return name.find_first_of(u"/\\:") == std::u16string::npos;
}

void JwwEntities::ClearBoundImages() {
  boundImages.clear();
  boundImagesN = 0;
}

std::string JwwEntities::BoundImagePath(const std::u16string& name) const {
  if (boundImageFolder.empty() || !IsPlainImageName(name)) return {};
  return boundImageFolder + StrToUtf8Bytes(name);
}

void JwwEntities::UnpackBoundImages() {
  std::uint64_t budget = maxUnpackedImagesTotal;
  for (const JwwBoundImage& image : boundImages) {
    if (!IsGzName(image.Fname)) continue;
    const std::u16string unpacked = UnpackedName(image.Fname);
    const std::string source = BoundImagePath(image.Fname);
    const std::string target = BoundImagePath(unpacked);
    if (source.empty() || target.empty() || !FileExistsCheck(source)) continue;
    // Unpacking over another bound image would lose that image on saving.
    const auto isTarget = [&unpacked](const JwwBoundImage& other) { return other.Fname == unpacked; };
    if (std::any_of(boundImages.begin(), boundImages.end(), isTarget)) continue;
    const std::optional<std::uint64_t> written = GunzipFile(source, target, std::min(maxUnpackedImageBytes, budget));
    if (written) budget -= *written;
  }
}

void JwwEntities::DeletePackedBoundImages() {
  for (const JwwBoundImage& image : boundImages) {
    const std::string path = IsGzName(image.Fname) ? BoundImagePath(image.Fname) : std::string();
    if (!path.empty() && FileExistsCheck(path)) DeleteFileSafe(path);
  }
}

void JwwEntities::DeleteUnpackedBoundImages() {
  for (const JwwBoundImage& image : boundImages) {
    if (BoundImagePath(image.Fname).empty()) continue;  // never stored, so never unpacked
    const std::string path = BoundImagePath(UnpackedName(image.Fname));
    if (!path.empty() && FileExistsCheck(path)) DeleteFileSafe(path);
  }
}

}  // namespace renvola
