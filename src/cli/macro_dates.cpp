/*
 * Sets the file date and, when SOURCE_DATE_EPOCH holds a usable number, the macro clock as well.
 * Both are global, so this must run before the texts are drawn.
 */
#include "cli/macro_dates.h"

#include <charconv>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string_view>

#include "app/core/document_session.h"
#include "jww/document_values.h"
#include "text/macro_clock.h"

namespace renvola::cli {

namespace {

LocalDateTime DateTimeOf(const std::tm& t) {
  // std::tm counts years from 1900 and months from 0: 124 and 0 become 2024 and 1.
  return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}

std::optional<LocalDateTime> SourceDateEpoch() {
  const char* text = std::getenv("SOURCE_DATE_EPOCH");
  if (text == nullptr) return std::nullopt;
  const std::string_view s(text);
  long long seconds = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), seconds);
  // The whole text must be a number: "", "12x" and "-5" all count as not set, and the file's own
  // date is used.
  if (ec != std::errc() || end != s.data() + s.size() || seconds < 0) return std::nullopt;
  const std::time_t t = static_cast<std::time_t>(seconds);
  std::tm utc{};
  if (gmtime_r(&t, &utc) == nullptr) return std::nullopt;
  return DateTimeOf(utc);
}

}  // namespace

void SetMacroDates(const std::string& file) {
  if (const std::optional<LocalDateTime> fixed = SourceDateEpoch()) {
    DocValues.CurFileDate = *fixed;
    // The clock keeps its own copy of the moment, since fixed ends with this block.
    SetMacroClock([moment = *fixed] { return moment; });
    return;
  }
  DocValues.CurFileDate = FileDateOf(file);
}

}  // namespace renvola::cli
