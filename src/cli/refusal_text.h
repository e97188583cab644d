// renvola-cli's English words for a file that cannot be opened and for the
// place a damaged file broke.
#pragma once

#include <string>

#include "app/core/open_check.h"
#include "support/read_stop.h"

namespace renvola::cli {

// "no such file", "not a JWW drawing: wrong signature" and alike.
std::string RefusalText(const OpenCheck& check);

// The part of the file where the read stopped: "header", "entities",
// "block definitions", "bound images", "lines" ...
std::string SectionText(FileSection section);
// What was being read there: "layer group 9", "record 12 (line)",
// "definition 3, record 5 (arc)", "image 2"; empty when nothing more is known.
std::string StopDetailText(const ReadStop& stop);

}  // namespace renvola::cli
