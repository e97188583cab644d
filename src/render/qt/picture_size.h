// The pixel size of a raster picture file (BMP, PNG, JPEG, GIF, ICO, TIFF) as
// Qt's image readers report it, for the DXF export's IMAGE entities.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace renvola {

// (width, height), none when the file is not a raster picture Qt can read.
std::optional<std::pair<int, int>> RasterPictureSize(const std::string& path);

}  // namespace renvola
