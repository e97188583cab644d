// The check every command that writes OUT makes before it reads anything.
#pragma once

#include <string>

namespace renvola::cli {

// False, with the reason reported, when OUT is a folder, or exists and may
// not be replaced (no --force).
bool OutputTargetFree(const std::string& out, bool force);

}  // namespace renvola::cli
