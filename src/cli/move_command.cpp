#include "cli/move_command.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "cli/cli_status.h"
#include "cli/open_document.h"
#include "support/file_helpers.h"
#include "support/sjis.h"
#include "support/text_ops.h"

namespace renvola::cli {

namespace {

namespace fs = std::filesystem;

// Two names of one file: the same absolute path ignoring letter case, as the
// program's Save As compares them, or two existing paths to the same file.
bool SameFile(const std::string& a, const std::string& b) {
  const auto key = [](const std::string& path) {
    std::error_code ec;
    const fs::path absolute = fs::absolute(path, ec);
    return UpperText(Utf8ToStr((ec ? fs::path(path) : absolute).lexically_normal().string()));
  };
  if (key(a) == key(b)) return true;
  std::error_code ec;
  return fs::equivalent(a, b, ec);
}

// Writes beside the target and renames into place, so that a failed write
// leaves no file behind and an existing target untouched.
bool WriteReplacing(CliDocument& doc, const std::string& out) {
  std::string part;
  std::error_code ec;
  for (int n = 0; part.empty() || fs::exists(part, ec); ++n) {
    part = out;
    part.append(".part").append(std::to_string(getpid()));
    if (n > 0) part.append("-").append(std::to_string(n));
  }
  if (!doc.FileOut(part)) return false;
  fs::rename(part, out, ec);
  if (ec) fs::remove(part, ec);
  return !ec && fs::is_regular_file(out, ec);
}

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
