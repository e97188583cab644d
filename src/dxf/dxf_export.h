// Writing a drawing of any of the four formats as an ASCII DXF file of
// version R2007 (AC1021, UTF-8): lines, arcs, circles and ellipses, points,
// texts, solids, blocks and their placements, dimensions as their lines,
// points and text (one group per dimension), and placed pictures as IMAGE
// with the picture copied beside the DXF. Model space holds real-world sizes:
// every entity is multiplied by the scale of its layer group (a placed block
// through its scale factors), unless paper millimetres are asked for.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "jwc/jwc_document.h"
#include "jwc/jwk_document.h"
#include "jww/jws_document.h"
#include "jww/jww_document.h"
#include "support/byte_io.h"

namespace renvola::dxf {

// The size in pixels (width, height) of a picture file, none when it cannot be decoded.
using PictureSizeProbe = std::function<std::optional<std::pair<int, int>>(const std::string& path)>;

struct ExportOptions {
  bool paperUnits = false;       // model space in paper millimetres, no group scales applied
  std::string drawingFolder;     // folder of the drawing read, ending in a separator (linked pictures)
  std::string pictureFolder;     // folder the pictures are copied into, ending in a separator
  std::string picturePrefix;     // the copied pictures are named prefix + "_" + their own name
  PictureSizeProbe pictureSize;  // none: pictures are written as their outlines
};

// The pictures an export copied beside the DXF (full paths), so that a failed
// export can remove them again.
using CopiedPictures = std::vector<std::string>;

bool WriteDxf(ByteWriter& out, const JwwDocument& doc, const ExportOptions& options, CopiedPictures& pictures);
bool WriteDxf(ByteWriter& out, const JwsDocument& doc, const ExportOptions& options, CopiedPictures& pictures);
bool WriteDxf(ByteWriter& out, const JwcDocument& doc, const ExportOptions& options);
bool WriteDxf(ByteWriter& out, const JwkDocument& doc, const ExportOptions& options);

}  // namespace renvola::dxf
