// `renvola-cli rename FILE OUT --group G=NAME --layer GL=NAME ... [--force]`:
// new names for groups and layers, written as a new file of the same format.
#pragma once

#include "cli/cli_args.h"

namespace renvola::cli {

int RunRename(const CliArgs& args);

}  // namespace renvola::cli
