// Writing the program's own small files (the settings at shut-down, the list
// of recent files): the whole file or, when anything fails, the old one
// unchanged. Nothing is reported.
#pragma once

#include <string>

#include "app/core/settings_file.h"

namespace renvola {

void SaveWholeFile(const std::string& path, const std::string& text);
void SaveSettings(const std::string& path, const Settings& settings, const std::u16string& curFileName);

}  // namespace renvola
