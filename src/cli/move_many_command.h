// `renvola-cli move MOVE... --out-dir DIR FILE... [--force]`: the same moves on
// many files at once, each result written under its own name into DIR.
#pragma once

#include "cli/cli_args.h"

namespace renvola::cli {

int RunMoveMany(const CliArgs& args);

}  // namespace renvola::cli
