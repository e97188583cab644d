// Opening FILE as the open command does: CheckOpen (the class by the
// lower-case extension, the format's check of the file), then ReadFile.
#pragma once

#include <memory>
#include <string>

#include "app/core/document.h"

namespace renvola::cli {

struct OpenedDocument {
  std::unique_ptr<Document> doc;  // null when the file was not read (already reported)
  int failure = 0;                // the exit status when doc is null
  bool complete = false;          // what ReadFile returned
};

// keepBoundImages: read bound images so that the document can be written with
// them; without the temporary folder they need nothing could be written, so
// that failure counts as a failed write.
OpenedDocument OpenDocument(const std::string& file, bool keepBoundImages);

// Keeps the document until the process ends, for a command that ends it
// right after its output: the system takes back the memory of the process at
// once, where freeing a big drawing's records and strings one by one costs
// about a tenth of reading it. The document stays reachable from here, so a
// leak checker does not count it as lost.
void KeepUntilExit(std::unique_ptr<Document> doc);

// A document damaged in its header has nothing to write: reported ("OUT was
// not written") and false then.
bool HeaderReadOrReported(const std::string& file, const Document& doc, const std::string& out);

}  // namespace renvola::cli
