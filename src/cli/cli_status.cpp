#include "cli/cli_status.h"

#include <cstdio>

namespace renvola::cli {

void ReportFile(const std::string& file, const std::string& message) { Report(file + ": " + message); }

void Report(const std::string& message) { std::fprintf(stderr, "renvola-cli: %s\n", message.c_str()); }

}  // namespace renvola::cli
