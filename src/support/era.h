// The Japanese era calendar for date macros in texts.
#pragma once

#include <string>

namespace renvola {

struct PlainDate {
  int year = 0;
  int month = 0;
  int day = 0;
};

struct EraInfo {
  std::u16string westernYear;  // the year, "2019"
  std::u16string eraName;      // "令和"; empty before 1868-10-23
  std::u16string eraYear;      // "1" for the first year (callers show it as 元 where wanted); empty with eraName
};

EraInfo JapaneseEraOf(const PlainDate& date);

}  // namespace renvola
