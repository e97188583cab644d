// The clock the date macros of texts read. The process's local time unless a
// test installs a fixed one.
#pragma once

#include <functional>

#include "support/local_date_time.h"

namespace renvola {

using MacroClock = std::function<LocalDateTime()>;

// An empty clock restores the process's local time.
void SetMacroClock(MacroClock clock);

LocalDateTime MacroNow();

}  // namespace renvola
