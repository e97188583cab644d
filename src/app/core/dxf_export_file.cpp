/*
 * Writes a document as DXF by handing a streaming writer to the same save functions that Save As
 * uses. Bound images are unpacked first, because the writer looks for them on disk. The writer
 * lists the pictures it copies, and that list is what gets cleaned up when the save fails.
 */
#include "app/core/dxf_export_file.h"

#include <filesystem>
#include <system_error>
#include <variant>

#include "app/core/save_file.h"
#include "support/file_helpers.h"
#include "support/file_io.h"

namespace renvola {

namespace {

// The bound images of a JWW drawing are unpacked into its work folder, where
// the pictures placed by "%temp%" are then found.
void UnpackBoundImages(AnyDocument& doc) {
  if (auto* jww = std::get_if<JwwDocument>(&doc); jww != nullptr && !jww->boundImageFolder.empty())
    jww->UnpackBoundImages();
}

bool WriteOf(ByteWriter& out, const JwwDocument& d, const dxf::ExportOptions& o, dxf::CopiedPictures& pictures) {
  return dxf::WriteDxf(out, d, o, pictures);
}
bool WriteOf(ByteWriter& out, const JwsDocument& d, const dxf::ExportOptions& o, dxf::CopiedPictures& pictures) {
  return dxf::WriteDxf(out, d, o, pictures);
}
// Taken by the formats without an exact overload above; their writer takes no picture list, so it
// stays empty.
template <class Older>
bool WriteOf(ByteWriter& out, const Older& d, const dxf::ExportOptions& o, dxf::CopiedPictures&) {
  return dxf::WriteDxf(out, d, o);
}

}  // namespace

bool ExportDxfFile(Document& doc, const std::string& drawingPath, const std::string& out,
                   const DxfFileOptions& options) {
  UnpackBoundImages(doc.data());
  dxf::ExportOptions o;
  o.paperUnits = options.paperUnits;
  o.drawingFolder = ExtractDir(drawingPath);
  o.pictureFolder = ExtractDir(out);
  // A target named plan.dxf gives the prefix plan.
  o.picturePrefix = ChangeExt(ExtractName(out), "");
  o.pictureSize = options.pictureSize;
  dxf::CopiedPictures pictures;
  // The save function chooses the path to write to, so the lambda must use its argument and not
  // out.
  const FileWriter write = [&](const std::string& path) {
    return WriteFileStreamed(path, [&](ByteWriter& w) {
      return std::visit([&](const auto& d) { return WriteOf(w, d, o, pictures); }, doc.data());
    });
  };
  const bool written = options.keepBackup ? WriteKeepingBackup(write, out) : WriteReplacing(write, out);
  if (!written) {
    std::error_code ec;
    // With the error code a removal that fails does not throw, and the remaining pictures are
    // still tried.
    for (const std::string& picture : pictures) std::filesystem::remove(picture, ec);
  }
  return written;
}

SaveRefusal CheckDxfTarget(const std::string& appFolder, const std::string& target) {
  if (InFolder(target, appFolder)) return SaveRefusal::kProgramFolder;
  // The folder is tested first, so a target failing both checks reports the program folder.
  if (ExtractExtLower(target) != ".dxf") return SaveRefusal::kOtherExtension;
  return SaveRefusal::kNone;
}

}  // namespace renvola
