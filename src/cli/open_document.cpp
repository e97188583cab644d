/*
 * Turns a path into a Document in two stages, a check that can refuse the file and then the read
 * itself. Callers must test doc first: failure keeps kExitRefused even after a successful open.
 */
#include "cli/open_document.h"

#include <vector>

#include "app/core/open_check.h"
#include "cli/cli_status.h"
#include "cli/refusal_text.h"

namespace renvola::cli {

OpenedDocument OpenDocument(const std::string& file, bool keepBoundImages) {
  OpenedDocument opened;
  opened.failure = kExitRefused;
  const OpenCheck check = CheckOpen(file);
  if (!check.Accepted()) {
    ReportFile(file, RefusalText(check));
    return opened;
  }
  auto doc = std::make_unique<Document>(*check.format);
  if (keepBoundImages && !doc->KeepBoundImages()) {
    ReportFile(file, "cannot create a temporary folder for its bound images; nothing written");
    opened.failure = kExitWriteFailed;
    return opened;
  }
  opened.complete = doc->ReadFile(file);
  // A read that stopped early still hands over its document; complete tells the two apart.
  opened.doc = std::move(doc);
  return opened;
}

void KeepUntilExit(std::unique_ptr<Document> doc) {
  // The vector is never deleted, so no destructor at exit frees it or loses the pointers.
  static std::vector<Document*>* const kept = new std::vector<Document*>;
  kept->push_back(doc.release());
}

bool HeaderReadOrReported(const std::string& file, const Document& doc, const std::string& out) {
  if (doc.HeaderRead()) return true;
  ReportFile(file, "damaged in its header (reading stopped at byte " + std::to_string(doc.ReadStopped().offset) +
                       "): there is nothing to write; " + out + " was not written");
  return false;
}

}  // namespace renvola::cli
