/*
 * Reports the first obstacle to writing OUT.
 */
#include "cli/output_target.h"

#include <filesystem>
#include <system_error>

#include "cli/cli_status.h"

namespace renvola::cli {

bool OutputTargetFree(const std::string& out, bool force) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (fs::is_directory(out, ec)) {
    ReportFile(out, "is a folder");
    return false;
  }
  // symlink_status does not follow a link, so a dangling link counts as existing and needs --force
  // too.
  if (fs::exists(fs::symlink_status(out, ec)) && !force) {
    ReportFile(out, "exists already; give --force to replace it");
    return false;
  }
  return true;
}

}  // namespace renvola::cli
