#include "support/era.h"

#include <array>

#include "support/numbers.h"

namespace renvola {
namespace {

struct Era {
  long long firstDay;  // YYYYMMDD of the era's first day
  const char16_t* name;
  int yearOffset;  // era year = western year - offset
};

// Newest first: the first era whose first day is not after the date wins.
constexpr std::array<Era, 5> kEras = {{
    {20190501, u"令和", 2018},
    {19890108, u"平成", 1988},
    {19261225, u"昭和", 1925},
    {19120730, u"大正", 1911},
    {18681023, u"明治", 1867},
}};

}  // namespace

EraInfo JapaneseEraOf(const PlainDate& date) {
  EraInfo info;
  info.westernYear = IntToText(date.year);
  const long long d = date.year * 10000LL + date.month * 100LL + date.day;
  for (const Era& era : kEras) {
    if (d >= era.firstDay) {
      info.eraName = era.name;
      info.eraYear = IntToText(date.year - era.yearOffset);
      break;
    }
  }
  return info;
}

}  // namespace renvola
