// The command line of renvola-cli: `info FILE`, `move FILE OUT MOVE... [--force]`,
// `move MOVE... --out-dir DIR FILE... [--force]`, `render FILE OUT.png [options]`,
// `thumbnail [--size N] [--budget MS] FILE OUT.png` and `--help`.
#pragma once

#include <string>
#include <vector>

#include "app/core/layer_move.h"
#include "cli/render_args.h"

namespace renvola::cli {

struct CliArgs {
  enum class Command { kHelp, kInfo, kMove, kMoveMany, kRender, kInvalid };
  Command command = Command::kInvalid;
  std::string file, out;
  std::vector<std::string> files;  // the inputs of kMoveMany, in the order given
  std::string outDir;              // the folder kMoveMany writes into
  std::vector<LayerMove> moves;    // in the order given
  bool force = false;              // an existing OUT may be replaced
  RenderOptions render;
  std::string error;  // what is wrong, for kInvalid
};

// The arguments after the program name. "--help" or "-h" anywhere asks for help.
CliArgs ParseArgs(const std::vector<std::string>& args);

// The text of --help.
extern const char kUsageText[];

}  // namespace renvola::cli
