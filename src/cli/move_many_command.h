// `renvola-cli move MOVE... --out-dir DIR FILE... [--force]`: the same moves on
// many files at once, each result written under its own name into DIR.
#pragma once

#include <functional>
#include <string>

#include "cli/cli_args.h"

namespace renvola::cli {

int RunMoveMany(const CliArgs& args);

// The frame of every many-file command: checks and makes DIR, names each
// result (the input's name, with outExtension in place of its own unless
// that is empty), refuses a second input that would give a result of the
// same name, runs work(file, out) for each on all cores, and prints the
// summary line. Answers the worst exit status. A dry run (args.apply.dryRun)
// makes no DIR. refused, when given, hears of each input refused before its
// work(file, why).
using FileWork = std::function<int(const std::string& file, const std::string& out)>;
using FileRefused = std::function<void(const std::string& file, const std::string& why)>;
int RunOnManyFiles(const CliArgs& args, const std::string& outExtension, const FileWork& work,
                   const FileRefused& refused = {});

}  // namespace renvola::cli
