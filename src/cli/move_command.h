// `renvola-cli move FILE OUT MOVE... [--with-scale] [--with-layer-names] [--force]`:
// moves layer groups or layers and writes the result as a new file of the same format.
#pragma once

#include <string>
#include <vector>

#include "cli/cli_args.h"

namespace renvola::cli {

int RunMove(const CliArgs& args);

// The checks of Save As that hold without a window: OUT is not FILE, keeps its
// extension and is free (see OutputTargetFree). Reports and returns false on refusal.
bool TargetAccepted(const std::string& file, const std::string& out, bool force);

// One file of a move: checks OUT as Save As does, reads FILE, applies the moves
// in order with the options and writes OUT; reports on stderr and answers the
// exit status. With notes, what a group move leaves as it was (a scale, layer
// names) is noted on stderr before it is made.
int MoveFile(const std::string& file, const std::string& out, const std::vector<LayerMove>& moves,
             const MoveOptions& options, bool force, bool notes);

}  // namespace renvola::cli
