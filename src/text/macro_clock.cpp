/*
 * Holds one process-wide clock function, which MacroNow calls if it is set and otherwise replaces
 * with the local time.
 */
#include "text/macro_clock.h"

#include <utility>

namespace renvola {

namespace {

MacroClock& InstalledClock() {
  static MacroClock clock;
  return clock;
}

}  // namespace

void SetMacroClock(MacroClock clock) { InstalledClock() = std::move(clock); }

LocalDateTime MacroNow() {
  const MacroClock& clock = InstalledClock();
  return clock ? clock() : CurrentLocalDateTime();
}

}  // namespace renvola
