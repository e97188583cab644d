// Saving a user's file safely: recognising two names of one file, and writing
// beside the target so that a failed write changes nothing.
#pragma once

#include <string>

#include "app/core/document.h"

namespace renvola {

// Two names of one file: the same absolute path ignoring letter case, as Save
// As compares them, or two existing paths to the same file.
bool SameFile(const std::string& a, const std::string& b);

// Writes the document beside the target under a temporary name and renames it
// into place only after a complete write, so that a failed write leaves no
// file behind and an existing target untouched.
bool WriteReplacing(Document& doc, const std::string& out);

}  // namespace renvola
