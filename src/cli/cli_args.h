// The command line of renvola-cli: `info FILE`, `move FILE OUT MOVE... [--with-scale]
// [--with-layer-names] [--force]`, `move MOVE... --out-dir DIR FILE... [--force]` (with the same options), `export FILE
// OUT.dxf [--paper] [--force]`, `export [--paper] --out-dir DIR FILE... [--force]`, `render FILE OUT.png [options]`,
// `thumbnail [--size N] [--budget MS] FILE OUT.png`, `apply RULES ...` and `rename FILE OUT ...` (apply_args.h),
// `--help` and `--version`.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/core/layer_move.h"
#include "cli/apply_args.h"
#include "cli/render_args.h"

namespace renvola::cli {

struct CliArgs {
  enum class Command {
    kHelp,
    kVersion,
    kInfo,
    kMove,
    kMoveMany,
    kExport,
    kExportMany,
    kRender,
    kApply,
    kApplyMany,
    kRename,
    kInvalid
  };
  Command command = Command::kInvalid;
  std::string file, out;
  std::vector<std::string> files;  // the inputs of kMoveMany, kExportMany and kApplyMany, in the order given
  std::string outDir;              // the folder kMoveMany, kExportMany and kApplyMany write into
  std::vector<LayerMove> moves;    // in the order given
  MoveOptions moveOptions;         // --with-scale, --with-layer-names: what every group move carries along
  bool force = false;              // an existing OUT may be replaced
  bool paperUnits = false;         // export: paper millimetres instead of real-world sizes
  RenderOptions render;
  ApplyOptions apply;            // kApply, kApplyMany
  std::vector<NameArg> renames;  // kRename, in the order given
  std::string error;             // what is wrong, for kInvalid
};

// The arguments after the program name. "--help" or "-h" anywhere asks for help.
CliArgs ParseArgs(const std::vector<std::string>& args);

// A group or layer number written as one hexadecimal digit, in either letter case.
std::optional<int> HexDigit(char c);

// The text of --help.
extern const char kUsageText[];

}  // namespace renvola::cli
