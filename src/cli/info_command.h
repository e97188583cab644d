// `renvola-cli info FILE`: the document's summary as one JSON object on stdout.
#pragma once

#include <string>

#include "app/core/document.h"

namespace renvola::cli {

int RunInfo(const std::string& file);

// The JSON object of info for a document read with the given ReadFile result.
std::string InfoJson(Document& doc, bool complete);

}  // namespace renvola::cli
