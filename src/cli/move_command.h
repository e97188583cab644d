// `renvola-cli move FILE OUT MOVE... [--force]`: moves layer groups or layers
// and writes the result as a new file of the same format.
#pragma once

#include "cli/cli_args.h"

namespace renvola::cli {

int RunMove(const CliArgs& args);

}  // namespace renvola::cli
