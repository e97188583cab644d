/*
 * Asks the reader for the size first, and decodes the whole picture only when no valid size comes
 * back; an empty result gives nothing.
 */
#include "render/qt/picture_size.h"

#include <QImageReader>

#include "render/picture_file.h"

namespace renvola {

std::optional<std::pair<int, int>> RasterPictureSize(const std::string& path) {
  if (!IsReadablePictureFile(path)) return std::nullopt;
  QImageReader reader(QString::fromStdString(path));
  QSize size = reader.size();
  if (!size.isValid()) size = reader.read().size();
  if (size.width() <= 0 || size.height() <= 0) return std::nullopt;
  return std::pair{size.width(), size.height()};
}

}  // namespace renvola
