/*
 * Breaks the clock's time into local calendar fields and finds weekdays through std::chrono.
 */
#include "support/local_date_time.h"

#include <chrono>
#include <ctime>

namespace renvola {

LocalDateTime CurrentLocalDateTime() {
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  if (!localtime_r(&now, &tm)) return {};
  // tm counts years from 1900 and months from 0, hence the offsets.
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

int DayOfWeek(const LocalDateTime& t) {
  if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31) return 0;
  const std::chrono::year_month_day ymd{std::chrono::year{t.year}, std::chrono::month{static_cast<unsigned>(t.month)},
                                        std::chrono::day{static_cast<unsigned>(t.day)}};
  // Catches days such as 30 February, which sys_days would carry over into March.
  if (!ymd.ok()) return 0;
  return static_cast<int>(std::chrono::weekday{std::chrono::sys_days{ymd}}.c_encoding());
}

}  // namespace renvola
