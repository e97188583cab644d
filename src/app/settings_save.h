// Writing the settings file at shut-down: the whole file or, when anything
// fails, the old one unchanged. Nothing is reported.
#pragma once

#include <string>

#include "app/core/settings_file.h"

namespace renvola {

void SaveSettings(const std::string& path, const Settings& settings, const std::u16string& curFileName);

}  // namespace renvola
