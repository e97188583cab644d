// A local calendar date and time of day, as the clock and the file system give
// it, for the date codes of text macros.
#pragma once

namespace renvola {

struct LocalDateTime {
  int year = 0;
  int month = 0;  // 1..12
  int day = 0;    // 1..31
  int hour = 0;   // 0..23
  int minute = 0;
  int second = 0;
};

// The current local time of the process.
LocalDateTime CurrentLocalDateTime();

// 0 for Sunday to 6 for Saturday (proleptic Gregorian calendar); 0 for a date
// that does not exist.
int DayOfWeek(const LocalDateTime& t);

}  // namespace renvola
