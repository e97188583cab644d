// Exporting the open document as a DXF file, for both programs: the writer
// of its format streamed into a file beside the target that is renamed into
// place only when complete, with the pictures it places copied beside it.
#pragma once

#include <string>

#include "app/core/document.h"
#include "app/core/save_as.h"
#include "dxf/dxf_export.h"

namespace renvola {

struct DxfFileOptions {
  bool paperUnits = false;            // paper millimetres instead of real-world sizes
  bool keepBackup = false;            // a file replaced is kept as its "_" backup, as Save As does
  dxf::PictureSizeProbe pictureSize;  // none: pictures become their outlines
};

// drawingPath: the file the document was read from (its folder is searched
// for linked pictures). False when the DXF could not be written; nothing is
// left behind then, neither the DXF nor a picture, and a file that was to be
// replaced is unchanged.
bool ExportDxfFile(Document& doc, const std::string& drawingPath, const std::string& out,
                   const DxfFileOptions& options);

// The checks of Save As that apply to a DXF target: not in the program's
// own folder, and the extension .dxf (letter case ignored).
SaveRefusal CheckDxfTarget(const std::string& appFolder, const std::string& target);

}  // namespace renvola
