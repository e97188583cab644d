/*
 * Takes a rules file over one drawing or many: the rules are read once, then a plan is made for
 * each drawing and printed or carried out. RunApply settles what concerns the whole run (rules,
 * input list, report) before the first drawing is opened. RulesRun::File then handles one drawing
 * at a time, called directly or through RunOnManyFiles. RulesRun changes none of its own members
 * after construction, so calls running side by side meet only at the report, which has its own
 * lock, and at stdout, which planOutputMutex guards.
 */
#include "cli/apply_command.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>
#include <mutex>
#include <optional>

#include "app/core/layer_rules.h"
#include "app/core/rule_apply.h"
#include "app/core/rule_plan.h"
#include "app/core/save_file.h"
#include "cli/apply_report.h"
#include "cli/cli_status.h"
#include "cli/move_command.h"
#include "cli/move_many_command.h"
#include "cli/open_document.h"
#include "cli/plan_text.h"
#include "support/file_helpers.h"

namespace renvola::cli {

namespace {

std::mutex planOutputMutex;  // the plans of files finished on several threads

// Keeps references to the rules and to args.apply, not copies, so both must outlive it; in
// RunApply they are locals declared before it.
class RulesRun {
 public:
  RulesRun(const std::vector<LayerRule>& rules, const CliArgs& args, ApplyReport* report)
      : rules_(rules), options_(args.apply), force_(args.force), report_(report) {}

  // One input: its report line is always written, whatever happens to it.
  int File(const std::string& file, const std::string& out) {
    FileReport r;
    r.file = file;
    // Stands when Apply throws, so that the report line then says "failed".
    int status = kExitWriteFailed;
    try {
      status = Apply(file, out, r);
    } catch (const std::exception& e) {  // one file's failure never stops the others
      ReportFile(file, std::string("could not be processed: ") + e.what());
      r.warnings.push_back(std::string("could not be processed: ") + e.what());
    }
    r.outcome = OutcomeOf(status, options_.dryRun);
    if (report_ != nullptr) report_->Add(r);
    return status;
  }

  // Gives an input that never reaches File its report line: counts of 0 and the reason as its
  // single warning.
  void Refused(const std::string& file, const std::string& why) {
    if (report_ != nullptr) report_->Add(FileReport{file, OutcomeOf(kExitRefused, false), 0, 0, 0, {why}});
  }

 private:
  // Every early return leaves the counts in r at 0 and adds a warning, so the report line tells
  // why nothing came of the file.
  int Apply(const std::string& file, const std::string& out, FileReport& r) {
    if (!FormatOfExtension(ExtractExtLower(file)))
      return Refuse(file, "unknown extension; expected .jww, .jws, .jwc or .jwk", r);
    if (!TargetAccepted(file, out, force_)) {
      r.warnings.push_back(out + " refused as the target");
      return kExitRefused;
    }
    OpenedDocument opened = OpenDocument(file, !options_.dryRun);
    if (!opened.doc) {
      r.warnings.push_back("not read");
      return opened.failure;
    }
    Document& doc = *opened.doc;
    if (!HeaderReadOrReported(file, doc, out)) {
      r.warnings.push_back("damaged in its header: nothing to write");
      return kExitRefused;
    }
    // Planned in full before ApplyPlan touches the document, so the printed plan, the strict check
    // and the counts all rest on the drawing as it was read.
    const RulePlan plan = PlanRules(rules_, doc);
    if (!opened.complete) r.warnings.push_back("read only in part: the file is damaged or cut short");
    for (std::string& w : PlanWarnings(plan, doc.format())) r.warnings.push_back(std::move(w));
    if (options_.dryRun) PrintPlan(file, plan, doc.format());
    // Comes before the counts are taken over: a file refused here reports 0 moves even if its plan
    // had some.
    if (options_.strict && plan.Troubled()) {
      ReportFile(file,
                 "refused (--strict): a rule has a conflict, is ambiguous or gives a name the format cannot hold; " +
                     std::string(options_.dryRun ? "it would not be written" : "nothing written"));
      return kExitRefused;
    }
    // With a report the warnings go into its line instead; a dry run prints the plan.
    if (report_ == nullptr && !options_.dryRun) {
      for (const std::string& w : r.warnings) ReportFile(file, w);
    }
    r.moves = plan.Moves();
    r.elementsMoved = plan.ElementsMoved();
    r.renames = plan.Renames();
    if (!options_.dryRun) {
      ApplyPlan(doc, plan);
      if (!WriteReplacing(doc, out)) {
        // Nothing reached the target, so a plan of 3 moves is reported as 0.
        r.moves = r.renames = 0;
        r.elementsMoved = 0;
        r.warnings.push_back(out + " could not be written");
        ReportFile(out, "could not be written; no file was left behind");
        return kExitWriteFailed;
      }
    }
    // Tested last, so that a failed write outranks a partial read in the status.
    if (!opened.complete) {
      if (!options_.dryRun)
        ReportFile(file, "read only in part: the file is damaged or cut short; " + out +
                             " holds what was read, with the rules applied");
      return kExitPartial;
    }
    return kExitOk;
  }

  int Refuse(const std::string& file, const std::string& why, FileReport& r) {
    ReportFile(file, why);
    r.warnings.push_back(why);
    return kExitRefused;
  }

  static void PrintPlan(const std::string& file, const RulePlan& plan, DocFormat format) {
    std::string text = file + ": " + std::to_string(plan.Moves()) + " moves, " + std::to_string(plan.ElementsMoved()) +
                       " elements, " + std::to_string(plan.Renames()) + " renames\n";
    for (const RuleStep& step : plan.steps) text += "  " + StepText(step, format) + "\n";
    // The text is complete before the lock is taken, so one file's lines stay together and other
    // threads wait only for the output.
    const std::lock_guard<std::mutex> lock(planOutputMutex);
    std::fputs(text.c_str(), stdout);
    std::fflush(stdout);
  }

  const std::vector<LayerRule>& rules_;
  const ApplyOptions& options_;
  bool force_;
  ApplyReport* report_;
};

// The inputs of --files-from, one a line (a CR before the line feed and empty lines left out).
bool ReadFileList(const std::string& list, std::vector<std::string>& files) {
  std::ifstream file;
  if (list != "-") {
    file.open(list);
    if (!file) {
      ReportFile(list, "cannot be read (--files-from)");
      return false;
    }
  }
  std::istream& in = list == "-" ? std::cin : file;
  for (std::string line; std::getline(in, line);) {
    // A line holding nothing but a CR becomes empty here and is then skipped.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) files.push_back(line);
  }
  return true;
}

}  // namespace

int RunApply(const CliArgs& given) {
  // A copy, because the names from the list are appended to args.files, after those of the command
  // line.
  CliArgs args = given;
  const RulesFile rules = ReadRulesFile(args.apply.rules);
  if (!rules.ok()) {
    ReportFile(args.apply.rules, RulesErrorText(rules));
    return kExitRefused;
  }
  if (!args.apply.filesFrom.empty() && !ReadFileList(args.apply.filesFrom, args.files)) return kExitRefused;
  // Checked only now, since the list may be the sole source of inputs.
  if (args.command == CliArgs::Command::kApplyMany && args.files.empty()) {
    Report("no FILE to apply the rules to");
    return kExitRefused;
  }

  std::optional<ApplyReport> report;
  if (!args.apply.report.empty()) {
    report.emplace();
    // Opened before any drawing is worked on, so a report that cannot be made stops the run with
    // no drawing written.
    if (!report->Open(args.apply.report)) return kExitWriteFailed;
  }
  RulesRun run(rules.rules, args, report ? &*report : nullptr);
  int status = kExitOk;
  if (args.command == CliArgs::Command::kApply) {
    status = run.File(args.file, args.out);
  } else {
    status = RunOnManyFiles(
        args, "", [&run](const std::string& file, const std::string& out) { return run.File(file, out); },
        [&run](const std::string& file, const std::string& why) { run.Refused(file, why); });
  }
  // A lost report raises the exit status, but drawings already written stay.
  if (report && !report->Close()) status = std::max<int>(status, kExitWriteFailed);
  if (args.apply.dryRun) std::puts("dry run: nothing was written");
  return status;
}

}  // namespace renvola::cli
