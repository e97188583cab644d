/*
 * Reads FILE, changes the names in memory and writes the document to OUT. The tests that can
 * refuse come before the first SetName, and those on the paths come before the read, so a refusal
 * leaves OUT untouched.
 */
#include "cli/rename_command.h"

#include "app/core/layer_names.h"
#include "app/core/save_file.h"
#include "cli/cli_status.h"
#include "cli/move_command.h"
#include "cli/open_document.h"
#include "cli/plan_text.h"
#include "support/file_helpers.h"

namespace renvola::cli {

int RunRename(const CliArgs& args) {
  if (!FormatOfExtension(ExtractExtLower(args.file))) {
    ReportFile(args.file, "unknown extension; expected .jww, .jws, .jwc or .jwk");
    return kExitRefused;
  }
  if (!TargetAccepted(args.file, args.out, args.force)) return kExitRefused;
  // Bound images are kept because the document is written out again with them.
  OpenedDocument opened = OpenDocument(args.file, true);
  if (!opened.doc) return opened.failure;
  Document& doc = *opened.doc;
  if (!HeaderReadOrReported(args.file, doc, args.out)) return kExitRefused;
  // Every name is checked before any is given: a refused one writes nothing.
  bool refused = false;
  for (const NameArg& n : args.renames) {
    const NameCheck check = CheckName(doc, n.slot, n.name);
    if (check.ok()) continue;
    ReportFile(args.file, (n.slot.IsGroup() ? "--group " : "--layer ") + n.text + ": the name " +
                              NameProblemText(check, doc.format(), n.slot) + "; nothing written");
    // The loop goes on, so one run reports each refused name.
    refused = true;
  }
  if (refused) return kExitRefused;
  for (const NameArg& n : args.renames) SetName(doc, n.slot, n.name);
  if (!WriteReplacing(doc, args.out)) {
    ReportFile(args.out, "could not be written; no file was left behind");
    return kExitWriteFailed;
  }
  // A damaged file is still written with its new names; this status comes last so that a failed
  // write is reported first.
  if (!opened.complete) {
    ReportFile(args.file, "read only in part: the file is damaged or cut short; " + args.out +
                              " holds what was read, with the new names");
    return kExitPartial;
  }
  return kExitOk;
}

}  // namespace renvola::cli
