#include "cli/open_document.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "cli/cli_status.h"
#include "support/file_helpers.h"

namespace renvola::cli {

OpenedDocument OpenDocument(const std::string& file, bool keepBoundImages) {
  OpenedDocument opened;
  opened.failure = kExitRefused;
  const std::optional<DocFormat> format = FormatOfExtension(ExtractExtLower(file));
  if (!format) {
    ReportFile(file, "unknown extension; expected .jww, .jws, .jwc or .jwk");
    return opened;
  }
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    ReportFile(file, std::filesystem::exists(file, ec) ? "not a regular file" : "no such file");
    return opened;
  }
  if (std::FILE* f = std::fopen(file.c_str(), "rb")) {
    std::fclose(f);
  } else {
    ReportFile(file, "cannot be opened for reading");
    return opened;
  }
  auto doc = std::make_unique<Document>(*format);
  if (!doc->AcceptsFile(file)) {
    ReportFile(file, std::string("not a ") + FormatDescription(*format) + ": wrong signature or unsupported version");
    return opened;
  }
  if (keepBoundImages && !doc->KeepBoundImages()) {
    ReportFile(file, "cannot create a temporary folder for its bound images; nothing written");
    opened.failure = kExitWriteFailed;
    return opened;
  }
  opened.complete = doc->ReadFile(file);
  opened.doc = std::move(doc);
  return opened;
}

}  // namespace renvola::cli
