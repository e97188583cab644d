#include "cli/move_command.h"

#include <filesystem>
#include <system_error>

#include "app/core/save_file.h"
#include "cli/cli_status.h"
#include "cli/open_document.h"
#include "support/file_helpers.h"

namespace renvola::cli {

namespace {

namespace fs = std::filesystem;

// The checks of Save As that hold without a window; reports and returns false on refusal.
bool TargetAccepted(const CliArgs& args) {
  std::error_code ec;
  if (SameFile(args.file, args.out)) {
    ReportFile(args.out, "is the file being read (letter case ignored); choose another name");
    return false;
  }
  const std::string ext = ExtractExtLower(args.file);
  if (ExtractExtLower(args.out) != ext) {
    ReportFile(args.out, "must keep the extension " + ext + ": a file is written only in its own format");
    return false;
  }
  if (fs::is_directory(args.out, ec)) {
    ReportFile(args.out, "is a folder");
    return false;
  }
  if (fs::exists(fs::symlink_status(args.out, ec)) && !args.force) {
    ReportFile(args.out, "exists already; give --force to replace it");
    return false;
  }
  return true;
}

}  // namespace

int RunMove(const CliArgs& args) {
  if (!FormatOfExtension(ExtractExtLower(args.file))) {
    ReportFile(args.file, "unknown extension; expected .jww, .jws, .jwc or .jwk");
    return kExitRefused;
  }
  if (!TargetAccepted(args)) return kExitRefused;
  OpenedDocument opened = OpenDocument(args.file, true);
  if (!opened.doc) return opened.failure;
  for (const MoveRequest& m : args.moves) opened.doc->MoveLayers(m.src1, m.src2, m.dst1, m.dst2);
  if (!WriteReplacing(*opened.doc, args.out)) {
    ReportFile(args.out, "could not be written; no file was left behind");
    return kExitWriteFailed;
  }
  if (!opened.complete) {
    ReportFile(args.file, "read only in part: the file is damaged or cut short; " + args.out +
                              " holds what was read, with the moves applied");
    return kExitPartial;
  }
  return kExitOk;
}

}  // namespace renvola::cli
