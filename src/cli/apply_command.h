// `renvola-cli apply RULES FILE OUT` and `apply RULES --out-dir DIR FILE...`:
// a rules file planned and applied on each drawing, with --dry-run,
// --strict and --report (see apply_args.h).
#pragma once

#include "cli/cli_args.h"

namespace renvola::cli {

int RunApply(const CliArgs& args);

}  // namespace renvola::cli
