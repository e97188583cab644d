#include "cli/move_many_command.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "app/core/save_file.h"
#include "cli/cli_status.h"
#include "cli/move_command.h"
#include "support/file_helpers.h"
#include "support/sjis.h"
#include "support/text_ops.h"

namespace renvola::cli {

namespace {

namespace fs = std::filesystem;

struct MoveJob {
  std::string file, out;
  bool run = true;      // false when refused before any work
  std::string refusal;  // why
  int status = kExitOk;
};

// The folder an input lies in, without a trailing separator.
std::string FolderOf(const std::string& file) {
  const fs::path folder = fs::path(file).parent_path();
  return folder.empty() ? "." : folder.string();
}

std::string WithoutTrailingSeparators(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// DIR may not be the folder of an input: the results would replace or crowd
// the drawings they come from. A missing DIR is made.
int PrepareOutDir(const CliArgs& args) {
  const std::string dir = WithoutTrailingSeparators(args.outDir);
  for (const std::string& file : args.files) {
    if (SameFile(FolderOf(file), dir)) {
      ReportFile(args.outDir, "is the folder of " + file + "; choose another folder for the results");
      return kExitRefused;
    }
  }
  std::error_code ec;
  if (fs::exists(dir, ec) && !fs::is_directory(dir, ec)) {
    ReportFile(args.outDir, "is not a folder");
    return kExitRefused;
  }
  if (!args.apply.dryRun && !MakeFolder(dir)) {
    ReportFile(args.outDir, "cannot be created");
    return kExitWriteFailed;
  }
  return kExitOk;
}

// One job per input, its result under the input's name in DIR. Of inputs with
// the same name (letter case ignored, as the program compares names) only the
// first is written: the others would overwrite its result.
std::vector<MoveJob> PlanJobs(const CliArgs& args, const std::string& outExtension) {
  std::vector<MoveJob> jobs;
  std::map<std::u16string, std::string> firstOfName;
  for (const std::string& file : args.files) {
    std::string name = fs::path(file).filename().string();
    if (!outExtension.empty()) name = ChangeExt(name, outExtension);
    MoveJob job;
    job.file = file;
    job.out = (fs::path(args.outDir) / name).string();
    const auto [first, added] = firstOfName.emplace(UpperText(Utf8ToStr(name)), file);
    if (!added) {
      job.refusal = "has the same name as " + first->second + " (letter case ignored); not written";
      ReportFile(file, job.refusal);
      job.run = false;
      job.status = kExitRefused;
    }
    jobs.push_back(std::move(job));
  }
  return jobs;
}

int RunJob(const MoveJob& job, const FileWork& work) {
  try {
    return work(job.file, job.out);
  } catch (const std::exception& e) {  // one file's failure never stops the others
    ReportFile(job.file, std::string("could not be processed: ") + e.what());
    return kExitWriteFailed;
  }
}

// Works through the jobs on as many threads as the machine has cores.
void RunJobs(std::vector<MoveJob>& jobs, const FileWork& fileWork) {
  const bool progress = StderrIsTerminal();
  const std::string total = std::to_string(jobs.size());
  std::atomic<std::size_t> next{0}, finished{0};
  const auto work = [&] {
    for (std::size_t i = next++; i < jobs.size(); i = next++) {
      if (jobs[i].run) jobs[i].status = RunJob(jobs[i], fileWork);
      const std::size_t n = ++finished;
      if (progress) ShowProgress("renvola-cli: " + std::to_string(n) + " of " + total + " files");
    }
  };
  const std::size_t workers =
      std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, std::max<std::size_t>(jobs.size(), 1));
  {
    std::vector<std::jthread> pool;
    for (std::size_t w = 0; w < workers; ++w) pool.emplace_back(work);
  }
  EndProgress();
}

}  // namespace

int RunMoveMany(const CliArgs& args) {
  return RunOnManyFiles(args, "", [&args](const std::string& file, const std::string& out) {
    // Over many files the notes would bury what went wrong; the moves are the same.
    return MoveFile(file, out, args.moves, args.moveOptions, args.force, false);
  });
}

int RunOnManyFiles(const CliArgs& args, const std::string& outExtension, const FileWork& work,
                   const FileRefused& refused) {
  if (const int status = PrepareOutDir(args); status != kExitOk) return status;
  std::vector<MoveJob> jobs = PlanJobs(args, outExtension);
  if (refused) {
    for (const MoveJob& job : jobs) {
      if (!job.run) refused(job.file, job.refusal);
    }
  }
  RunJobs(jobs, work);

  int done = 0, partial = 0, failed = 0, worst = kExitOk;
  for (const MoveJob& job : jobs) {
    (job.status == kExitOk ? done : job.status == kExitPartial ? partial : failed)++;
    worst = std::max(worst, job.status);
  }
  // A dry run has done nothing: its files are planned.
  std::printf("%zu files: %d %s, %d partial, %d failed\n", jobs.size(), done, args.apply.dryRun ? "planned" : "done",
              partial, failed);
  return worst;
}

}  // namespace renvola::cli
