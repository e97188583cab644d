/*
 * Checks the date FileDateOf reads from a file: each case creates a file, stamps it with a local
 * calendar time and compares every field, the seconds rounded down to an even number. Years before
 * 1980 and after 2107 are included to show that the year comes back unclamped.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <ctime>
#include <fstream>
#include <ostream>

#include "app/core/document_session.h"
#include "common/jww_temp_folder.h"

namespace renvola {
namespace {

struct DateCase {
  const char* name;
  int year, month, day, hour, minute, second;
  int wantSecond;
};

void PrintTo(const DateCase& c, std::ostream* os) { *os << c.name; }

class FileDateTest : public ::testing::TestWithParam<DateCase> {};

// The file's time in local time, seconds made even, whatever the year.
TEST_P(FileDateTest, KeepsTheDateWithEvenSeconds) {
  const DateCase& c = GetParam();
  testing_support::JwwTempFolder dir("filedate");
  const std::string path = dir.file("a.jww");
  // The temporary stream closes at the end of this statement, so the write is over before the time
  // is set and cannot replace it.
  std::ofstream(path) << "x";
  std::tm local{};
  local.tm_year = c.year - 1900, local.tm_mon = c.month - 1, local.tm_mday = c.day;
  // With tm_isdst at -1, mktime works out itself whether daylight saving applies on that date, so
  // the hour does not shift in zones that have it.
  local.tm_hour = c.hour, local.tm_min = c.minute, local.tm_sec = c.second, local.tm_isdst = -1;
  const timespec times[2] = {{mktime(&local), 0}, {mktime(&local), 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
  const LocalDateTime t = FileDateOf(path);
  EXPECT_EQ(t.year, c.year);
  EXPECT_EQ(t.month, c.month);
  EXPECT_EQ(t.day, c.day);
  EXPECT_EQ(t.hour, c.hour);
  EXPECT_EQ(t.minute, c.minute);
  EXPECT_EQ(t.second, c.wantSecond);
}

INSTANTIATE_TEST_SUITE_P(Cases, FileDateTest,
                         ::testing::Values(DateCase{"odd_second_made_even", 2024, 3, 5, 14, 7, 33, 32},
                                           DateCase{"even_second_kept", 2024, 3, 5, 14, 7, 58, 58},
                                           DateCase{"before_1980_kept", 1975, 6, 1, 10, 20, 33, 32},
                                           DateCase{"after_2107_kept", 2150, 1, 1, 0, 0, 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace renvola
