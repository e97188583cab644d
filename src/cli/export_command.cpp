/*
 * Turns drawings into DXF files, singly or over many inputs; both routes end in ExportFile, which
 * the many-file frame calls with each accepted input and its planned output path. The input's
 * extension and the output target are checked before the drawing is read, so a refused call costs
 * no reading.
 */
#include "cli/export_command.h"

#include "app/core/document_session.h"
#include "app/core/dxf_export_file.h"
#include "cli/cli_status.h"
#include "cli/move_many_command.h"
#include "cli/open_document.h"
#include "cli/output_target.h"
#include "jww/document_values.h"
#include "render/qt/picture_size.h"
#include "support/file_helpers.h"

namespace renvola::cli {

namespace {

bool TargetAccepted(const std::string& out, bool force) {
  if (ExtractExtLower(out) != ".dxf") {
    ReportFile(out, "must end in .dxf");
    return false;
  }
  return OutputTargetFree(out, force);
}

}  // namespace

int RunExport(const CliArgs& args) { return ExportFile(args.file, args.out, args.paperUnits, args.force); }

int RunExportMany(const CliArgs& args) {
  return RunOnManyFiles(args, ".dxf", [&args](const std::string& file, const std::string& out) {
    return ExportFile(file, out, args.paperUnits, args.force);
  });
}

int ExportFile(const std::string& file, const std::string& out, bool paperUnits, bool force) {
  // Only tells whether the extension is known; the format found is not kept here.
  if (!FormatOfExtension(ExtractExtLower(file))) {
    ReportFile(file, "unknown extension; expected .jww, .jws, .jwc or .jwk");
    return kExitRefused;
  }
  if (!TargetAccepted(out, force)) return kExitRefused;
  OpenedDocument opened = OpenDocument(file, true);
  if (!opened.doc) return opened.failure;
  // Texts that are file-date macros show the file's date, as in the program.
  DocValues.CurFileDate = FileDateOf(file);
  DxfFileOptions options;
  options.paperUnits = paperUnits;
  options.pictureSize = RasterPictureSize;
  // A failed write returns before the completeness check, so a damaged drawing that also cannot be
  // written answers 3, not 1.
  if (!ExportDxfFile(*opened.doc, file, out, options)) {
    ReportFile(out, "could not be written; no file was left behind");
    return kExitWriteFailed;
  }
  // Partial is told only after a successful write, because the message promises that OUT holds
  // what was read.
  if (!opened.complete) {
    ReportFile(file, "read only in part: the file is damaged or cut short; " + out + " holds what was read");
    return kExitPartial;
  }
  return kExitOk;
}

}  // namespace renvola::cli
