#include "cli/cli_status.h"

#include <unistd.h>

#include <cstdio>
#include <mutex>

namespace renvola::cli {

namespace {

// Messages and the progress line come from the workers of a many-file move.
std::mutex stderrMutex;
std::string progressLine;  // shown at the foot of stderr, empty when none

constexpr char kClearLine[] = "\r\033[K";

}  // namespace

void ReportFile(const std::string& file, const std::string& message) { Report(file + ": " + message); }

void Report(const std::string& message) {
  const std::lock_guard<std::mutex> lock(stderrMutex);
  if (!progressLine.empty()) std::fputs(kClearLine, stderr);
  std::fprintf(stderr, "renvola-cli: %s\n", message.c_str());
  if (!progressLine.empty()) std::fputs(progressLine.c_str(), stderr);
  std::fflush(stderr);
}

void ShowProgress(const std::string& line) {
  const std::lock_guard<std::mutex> lock(stderrMutex);
  progressLine = line;
  std::fprintf(stderr, "%s%s", kClearLine, line.c_str());
  std::fflush(stderr);
}

void EndProgress() {
  const std::lock_guard<std::mutex> lock(stderrMutex);
  if (progressLine.empty()) return;
  progressLine.clear();
  std::fputs(kClearLine, stderr);
  std::fflush(stderr);
}

bool StderrIsTerminal() { return isatty(STDERR_FILENO) == 1; }

}  // namespace renvola::cli
