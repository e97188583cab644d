// renvola-cli: reads, summarises, moves layers of, exports and draws JWW, JWS,
// JWC and JWK files without a window, on the same libraries as the program.
#include <cstdio>
#include <string>
#include <vector>

#include "cli/apply_command.h"
#include "cli/cli_args.h"
#include "cli/cli_status.h"
#include "cli/export_command.h"
#include "cli/info_command.h"
#include "cli/move_command.h"
#include "cli/move_many_command.h"
#include "cli/rename_command.h"
#include "cli/render_command.h"
#include "jwc/jwc_records.h"

int main(int argc, char** argv) {
  using namespace renvola::cli;
  const CliArgs args = ParseArgs(std::vector<std::string>(argv + 1, argv + argc));
  // Done before any command runs, so every file read starts from the same JWC defaults.
  renvola::ResetJwcDefaults();
  // Each command's result becomes the exit status of the process; only kInvalid leaves the switch.
  switch (args.command) {
    case CliArgs::Command::kHelp:
      std::fputs(kUsageText, stdout);
      return kExitOk;
    case CliArgs::Command::kVersion:
      // The version is joined to the text at compile time, so RENVOLA_VERSION must be a string
      // literal.
      std::puts("renvola-cli " RENVOLA_VERSION);
      return kExitOk;
    case CliArgs::Command::kInfo:
      return RunInfo(args.file);
    case CliArgs::Command::kMove:
      return RunMove(args);
    case CliArgs::Command::kRender:
      return RunRender(args.file, args.out, args.render);
    case CliArgs::Command::kMoveMany:
      return RunMoveMany(args);
    case CliArgs::Command::kExport:
      return RunExport(args);
    case CliArgs::Command::kExportMany:
      return RunExportMany(args);
    case CliArgs::Command::kApply:
    // Both forms share one entry point, which gets the whole of args and so can tell them apart by
    // args.command.
    case CliArgs::Command::kApplyMany:
      return RunApply(args);
    case CliArgs::Command::kRename:
      return RunRename(args);
    // Also the initial value of command. The message goes to stderr with status 2, while requested
    // help goes to stdout with 0.
    case CliArgs::Command::kInvalid:
      break;
  }
  Report(args.error);
  return kExitRefused;
}
