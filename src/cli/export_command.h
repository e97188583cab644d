// `renvola-cli export FILE OUT.dxf [--paper] [--force]` and its many-file
// form: the drawing as a DXF file for other CAD programs.
#pragma once

#include <string>

#include "cli/cli_args.h"

namespace renvola::cli {

int RunExport(const CliArgs& args);
int RunExportMany(const CliArgs& args);

// One file: checks OUT, reads FILE, writes OUT; reports on stderr and answers the exit status.
int ExportFile(const std::string& file, const std::string& out, bool paperUnits, bool force);

}  // namespace renvola::cli
