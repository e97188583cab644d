// Date and time codes: Western and era dates, the fields one by one, English
// month and weekday names, 12- and 24-hour clocks. The separators and names
// are the Japanese ones whatever the process locale, so that a drawing shows
// the same date on every machine.
#include <array>
#include <string_view>

#include "support/era.h"
#include "support/numbers.h"
#include "text/macro_codes.h"

namespace renvola {

namespace {

// What the letters after the prefix ask for. Several spellings share one value, and the prefix is
// kept apart because it only picks the date and the padding.
enum class Field {
  WesternDate,     // j
  EraDate,         // J
  Year2,           // y
  EraYear,         // Y
  EraYearGan,      // E, G and their combinations: year 1 as 元
  EraName,         // GＧ
  EraNameYear,     // GＧＥ
  EraNameYearNen,  // GＧＥＥ
  Month,           // m
  Day,             // d
  Weekday,         // w, W
  WeekdayEnglish,  // wa
  MonthEnglish,    // ma
  AmPm,            // n
  AmPmKanji,       // N
  Hour12,          // h
  Hour24,          // H
  Minute,          // M
  Second,          // S
  DrawTime,        // T
};

// One spelling of a code without its prefix, and the field it stands for.
struct FieldCode {
  std::u16string_view letters;
  Field field;
};

// Letters are compared whole, so row order does not matter and "w" cannot catch "wa". Full-width Ｇ
// and Ｅ differ from ASCII G and E: only the spellings with full-width letters after the first G
// give the era's name, the mixed ones just the year. A new row needs the array size raised too.
constexpr std::array<FieldCode, 32> kFieldCodes = {{
    {u"j", Field::WesternDate},
    {u"J", Field::EraDate},
    {u"y", Field::Year2},
    {u"Y", Field::EraYear},
    {u"E", Field::EraYearGan},
    {u"G", Field::EraYearGan},
    {u"GＧ", Field::EraName},
    {u"GＧＥ", Field::EraNameYear},
    {u"GＧＥＥ", Field::EraNameYearNen},
    {u"GＧE", Field::EraYearGan},
    {u"GGＥ", Field::EraYearGan},
    {u"GGE", Field::EraYearGan},
    {u"GＧＥE", Field::EraYearGan},
    {u"GＧEＥ", Field::EraYearGan},
    {u"GＧEE", Field::EraYearGan},
    {u"GGＥＥ", Field::EraYearGan},
    {u"GGＥE", Field::EraYearGan},
    {u"GGEＥ", Field::EraYearGan},
    {u"GGEE", Field::EraYearGan},
    {u"m", Field::Month},
    {u"d", Field::Day},
    {u"w", Field::Weekday},
    {u"W", Field::Weekday},
    {u"wa", Field::WeekdayEnglish},
    {u"ma", Field::MonthEnglish},
    {u"n", Field::AmPm},
    {u"N", Field::AmPmKanji},
    {u"h", Field::Hour12},
    {u"H", Field::Hour24},
    {u"M", Field::Minute},
    {u"S", Field::Second},
    {u"T", Field::DrawTime},
}};

// Indexed by DayOfWeek without a range check, so both weekday tables must keep Sunday at 0 and
// Saturday at 6.
constexpr std::array<std::u16string_view, 7> kWeekdays = {u"日", u"月", u"火", u"水", u"木", u"金", u"土"};
constexpr std::array<std::u16string_view, 7> kWeekdaysEnglish = {u"SUN", u"MON", u"TUE", u"WED",
                                                                 u"THU", u"FRI", u"SAT"};
constexpr std::array<std::u16string_view, 12> kMonthsEnglish = {u"JAN", u"FEB", u"MAR", u"APR", u"MAY", u"JUN",
                                                                u"JUL", u"AUG", u"SEP", u"OCT", u"NOV", u"DEC"};

// The two prefix sets do not overlap, so a prefix that passes either test settles which date is
// read.
bool IsCurrentDatePrefix(char16_t p) { return p == u'$' || p == u'&' || p == u'%'; }
bool IsFileDatePrefix(char16_t p) { return p == u'_' || p == u'='; }

// At least minDigits digits, with leading zeros.
std::u16string Digits(int value, int minDigits) {
  // The sign is taken off before padding so that the zeros land behind it: -5 with two digits
  // becomes "-05".
  std::u16string s = IntToText(value < 0 ? -value : value);
  if (static_cast<int>(s.size()) < minDigits) s.insert(0, static_cast<std::size_t>(minDigits) - s.size(), u'0');
  return value < 0 ? u"-" + s : s;
}

// A one-character number padded as the prefix says.
std::u16string Padded(std::u16string number, char16_t prefix) {
  // Goes by the length of the text, not its value: "7" becomes " 7" or "07", while "12" stays as
  // it is.
  if (number.size() != 1) return number;
  switch (prefix) {
    case u'&':
    case u'_':
      return u" " + number;
    case u'%':
    case u'=':
      return u"0" + number;
    default:
      return number;
  }
}

// An era year: as other numbers, except that "$" puts its space after it.
std::u16string PaddedEraYear(const std::u16string& year, char16_t prefix) {
  // Year "5" gives "5 " for "$", " 5" for "&" and "05" for "%".
  if (prefix == u'$' && year.size() == 1) return year + u" ";
  return Padded(year, prefix);
}

// The first year of an era is 元, never padded.
std::u16string EraYearGan(const std::u16string& year, char16_t prefix) {
  return year == u"1" ? u"元" : PaddedEraYear(year, prefix);
}

// Pads whatever the prefix, for the date forms whose layout is fixed.
std::u16string SpaceBefore(int value) {
  std::u16string s = IntToText(value);
  if (s.size() == 1) s.insert(0, 1, u' ');
  return s;
}

// Turns a field into text. The era is worked out up front because several cases share it; the
// padding is left to the helpers, so a case that ignores the prefix reads the same under "$", "&"
// and "%".
std::u16string FieldValue(Field field, char16_t prefix, const LocalDateTime& t, const std::u16string& drawTime) {
  const EraInfo era = JapaneseEraOf({t.year, t.month, t.day});
  switch (field) {
    case Field::WesternDate:
      return SpacedDate(t);
    case Field::EraDate:
      // The year stands unpadded here, while month and day get their space under every prefix, as
      // in "5年 4月 1日".
      return era.eraName + (era.eraYear == u"1" ? u"元" : era.eraYear) + u"年" + SpaceBefore(t.month) + u"月" +
             SpaceBefore(t.day) + u"日";
    case Field::Year2: {
      // The second remainder keeps a negative year within 0 to 99: -1 gives 99.
      std::u16string yy = Digits(((t.year % 100) + 100) % 100, 2);
      // Without a zero-padding prefix the leading zero goes first, so that Padded sees one
      // character: 2005 gives "5" for "$" and " 5" for "&", but "05" for "%". For 2000 a single
      // "0" is left.
      if (prefix != u'%' && prefix != u'=' && yy[0] == u'0') yy.erase(0, 1);
      return Padded(yy, prefix);
    }
    case Field::EraYear:
      return PaddedEraYear(era.eraYear, prefix);
    case Field::EraYearGan:
      return EraYearGan(era.eraYear, prefix);
    case Field::EraName:
      return era.eraName;
    case Field::EraNameYear:
      return era.eraName + EraYearGan(era.eraYear, prefix);
    case Field::EraNameYearNen:
      return era.eraName + EraYearGan(era.eraYear, prefix) + u"年";
    case Field::Month:
      return Padded(IntToText(t.month), prefix);
    case Field::Day:
      return Padded(IntToText(t.day), prefix);
    case Field::Weekday:
      return std::u16string(kWeekdays[static_cast<std::size_t>(DayOfWeek(t))]);
    case Field::WeekdayEnglish:
      return std::u16string(kWeekdaysEnglish[static_cast<std::size_t>(DayOfWeek(t))]);
    case Field::MonthEnglish:
      // A month outside 1 to 12 gives an empty text instead of reading past the table.
      return t.month >= 1 && t.month <= 12 ? std::u16string(kMonthsEnglish[static_cast<std::size_t>(t.month - 1)])
                                           : std::u16string();
    case Field::AmPm:
      return t.hour < 12 ? u"AM" : u"PM";
    case Field::AmPmKanji:
      return t.hour < 12 ? u"前" : u"後";
    case Field::Hour12:
      // Midnight and noon both come out as 0, and 13 as 1.
      return Padded(IntToText(t.hour % 12), prefix);
    case Field::Hour24:
      return Padded(IntToText(t.hour), prefix);
    case Field::Minute:
      return Padded(IntToText(t.minute), prefix);
    case Field::Second:
      return Padded(IntToText(t.second), prefix);
    case Field::DrawTime:
      // Handed through as given: neither the date nor the prefix changes it.
      return drawTime;
  }
  return {};
}

}  // namespace

std::u16string SpacedDate(const LocalDateTime& t) {
  // Both date forms ignore the code's prefix, so FileCodeValue can share them: 7 March 2024 is
  // "2024/ 3/ 7" here.
  return Digits(t.year, 4) + u"/" + SpaceBefore(t.month) + u"/" + SpaceBefore(t.day);
}

std::u16string ZeroPaddedDate(const LocalDateTime& t) {
  return Digits(t.year, 4) + u"/" + Digits(t.month, 2) + u"/" + Digits(t.day, 2);
}

std::u16string TwoDigitTime(const LocalDateTime& t) {
  return Digits(t.hour, 2) + u":" + Digits(t.minute, 2) + u":" + Digits(t.second, 2);
}

// Splits a code into prefix and letters, picks the date by the prefix and looks the letters up.
// Nothing is returned for unknown letters, so "%mm" or "$F" remains free for the other code
// families.
std::optional<std::u16string> DateCodeValue(const std::u16string& code, const MacroDates& dates,
                                            const std::u16string& drawTime) {
  // A prefix alone is no code; at least one letter must follow.
  if (code.size() < 2) return std::nullopt;
  const char16_t prefix = code[0];
  if (!IsCurrentDatePrefix(prefix) && !IsFileDatePrefix(prefix)) return std::nullopt;
  // A view into code, valid only while code lives, which covers the lookup below.
  const std::u16string_view letters = std::u16string_view(code).substr(1);
  const LocalDateTime& t = IsFileDatePrefix(prefix) ? dates.fileDate : dates.now;
  for (const FieldCode& fc : kFieldCodes)
    if (fc.letters == letters) return FieldValue(fc.field, prefix, t, drawTime);
  return std::nullopt;
}

}  // namespace renvola
