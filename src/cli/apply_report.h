// The --report file of `renvola-cli apply`: one line per input, as CSV with a
// header line (file,outcome,moves,elements_moved,renames,warnings; the
// warnings joined by " | ") or as JSON lines, by the file's extension. The
// lines are written as the files finish into a file beside the report, which
// takes the report's name once the run is over; a report that cannot be
// written changes nothing.
#pragma once

#include <cstdint>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

namespace renvola::cli {

struct FileReport {
  std::string file;
  std::string outcome;  // done, planned, partial, refused, failed
  int moves = 0;
  std::uint64_t elementsMoved = 0;
  int renames = 0;
  std::vector<std::string> warnings;
};

// "done" (or "planned" for a dry run), "partial", "refused", "failed" for an exit status.
std::string OutcomeOf(int status, bool dryRun);

class ApplyReport {
 public:
  ApplyReport() = default;
  ApplyReport(const ApplyReport&) = delete;
  ApplyReport& operator=(const ApplyReport&) = delete;
  ~ApplyReport();

  // Starts the report at path; false (reported) when it cannot be made.
  bool Open(const std::string& path);
  bool IsOpen() const { return file_ != nullptr; }
  // One line; callable from several threads.
  void Add(const FileReport& report);
  // Puts the report in place; false (reported) when it could not be written.
  bool Close();

  // The line of one report, without its line feed.
  static std::string CsvLine(const FileReport& report);
  static std::string JsonLine(const FileReport& report);

 private:
  std::mutex mutex_;
  std::FILE* file_ = nullptr;
  std::string path_, partPath_;
  bool json_ = false;
  bool failed_ = false;
};

}  // namespace renvola::cli
