#include "render/qt/large_image.h"

#include <sys/mman.h>

#include <cstdlib>
#include <limits>

namespace renvola {

namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;

}  // namespace

QImage LargeImage(QSize size, QImage::Format format) {
  const int bitsPerPixel = static_cast<int>(QImage::toPixelFormat(format).bitsPerPixel());
  if (size.isEmpty() || bitsPerPixel == 0) return {};
  // Lines of whole 32-bit words, as QImage lays them out.
  const long long bytesPerLine = (static_cast<long long>(size.width()) * bitsPerPixel + 31) / 32 * 4;
  if (bytesPerLine > std::numeric_limits<int>::max() / size.height()) return {};
  const std::size_t bytes = static_cast<std::size_t>(bytesPerLine) * static_cast<std::size_t>(size.height());
  if (bytes < kHugePage) return QImage(size, format);
  // Whole huge pages, aligned to them, so that every page of the picture can be one.
  const std::size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
  void* memory = std::aligned_alloc(kHugePage, rounded);
  if (!memory) return {};
  madvise(memory, rounded, MADV_HUGEPAGE);  // a hint: without it the picture is the same, with small pages
  return QImage(
      static_cast<uchar*>(memory), size.width(), size.height(), static_cast<qsizetype>(bytesPerLine), format,
      [](void* m) { std::free(m); }, memory);
}

}  // namespace renvola
