/*
 * Collects one line per input in a temporary file and renames it to the report's name at the end.
 * The order is Open, then Add from any thread, then Close; file_ is non-null just between Open and
 * Close, and the other methods go by that. A failed write in Add is only remembered in failed_,
 * and Close turns it into an error.
 */
#include "cli/apply_report.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "cli/cli_status.h"
#include "cli/json_writer.h"
#include "support/csv.h"
#include "support/file_helpers.h"
#include "support/sjis.h"

namespace renvola::cli {

// The dry run changes only the word for success: a file read in part is "partial" either way.
std::string OutcomeOf(int status, bool dryRun) {
  switch (status) {
    case kExitOk:
      return dryRun ? "planned" : "done";
    case kExitPartial:
      return "partial";
    case kExitRefused:
      return "refused";
    default:
      return "failed";
  }
}

// Still open here means Close was not reached, for instance after an exception; the unfinished
// file is dropped and an earlier report stays.
ApplyReport::~ApplyReport() {
  if (file_ == nullptr) return;
  std::fclose(file_);
  DeleteFileSafe(partPath_);
}

bool ApplyReport::Open(const std::string& path) {
  std::error_code ec;
  // Caught now, as the rename would fail only after the whole run.
  if (std::filesystem::is_directory(path, ec)) {
    ReportFile(path, "is a folder");
    return false;
  }
  path_ = path;
  json_ = ExtractExtLower(path) == ".jsonl";
  // Beside the report, so that the rename stays on one file system.
  partPath_ = path + ".part-XXXXXX";
  // Replaces the X's in place, so partPath_ then holds the real name.
  const int fd = mkstemp(partPath_.data());
  if (fd < 0 || (file_ = fdopen(fd, "w")) == nullptr) {
    if (fd >= 0) close(fd);
    ReportFile(path, "cannot be written");
    return false;
  }
  // mkstemp makes the file for its owner only; a report is read like any file the user writes.
  const mode_t mask = umask(0);
  // The mask can be read only by setting it, so it is put back at once; 022 gives mode 0644.
  umask(mask);
  fchmod(fd, 0666 & ~mask);
  if (!json_) std::fputs("file,outcome,moves,elements_moved,renames,warnings\n", file_);
  return true;
}

void ApplyReport::Add(const FileReport& report) {
  const std::string line = (json_ ? JsonLine(report) : CsvLine(report)) + "\n";
  const std::lock_guard<std::mutex> lock(mutex_);
  if (file_ == nullptr) return;
  if (std::fputs(line.c_str(), file_) < 0) failed_ = true;
}

bool ApplyReport::Close() {
  if (file_ == nullptr) return false;
  // fclose comes first so that it runs even after a failed write; it also flushes, which may be
  // where a full disk shows.
  const bool written = std::fclose(file_) == 0 && !failed_;
  file_ = nullptr;
  std::error_code ec;
  if (written) std::filesystem::rename(partPath_, path_, ec);
  if (!written || ec) {
    DeleteFileSafe(partPath_);
    ReportFile(path_, "could not be written");
    return false;
  }
  return true;
}

std::string ApplyReport::CsvLine(const FileReport& r) {
  std::string warnings;
  for (const std::string& w : r.warnings) warnings += (warnings.empty() ? "" : " | ") + w;
  return CsvField(r.file) + "," + r.outcome + "," + std::to_string(r.moves) + "," + std::to_string(r.elementsMoved) +
         "," + std::to_string(r.renames) + "," + CsvField(warnings);
}

std::string ApplyReport::JsonLine(const FileReport& r) {
  JsonWriter j;
  j.BeginObject();
  j.Key("file").String(Utf8ToStr(r.file));
  j.Key("outcome").String(Utf8ToStr(r.outcome));
  j.Key("moves").Int(r.moves);
  j.Key("elements_moved").Count(r.elementsMoved);
  j.Key("renames").Int(r.renames);
  j.Key("warnings").BeginArray();
  for (const std::string& w : r.warnings) j.String(Utf8ToStr(w));
  j.EndArray();
  j.EndObject();
  return j.str();
}

}  // namespace renvola::cli
