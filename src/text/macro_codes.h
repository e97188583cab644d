// The three families of text macro codes. Each answers the value of a whole
// text that is one of its codes, or nothing when the text is none of them. A
// code is a prefix character followed by field letters; for dates the prefix
// chooses the date and the padding of one-character numbers:
//   "$" now, as it is (an era year gets a space after it)
//   "&" now, a space before       "_" the file's date, a space before
//   "%" now, a "0" before         "=" the file's date, a "0" before
#pragma once

#include <optional>
#include <string>

#include "jww/document_values.h"
#include "support/local_date_time.h"

namespace renvola {

struct MacroDates {
  LocalDateTime now;
  LocalDateTime fileDate;
};

// Date and time fields of either date, and the drawing time ("T").
std::optional<std::u16string> DateCodeValue(const std::u16string& code, const MacroDates& dates,
                                            const std::u16string& drawTime);

// The document's path, name, folders and file date.
std::optional<std::u16string> FileCodeValue(const std::u16string& code, const std::u16string& fileName,
                                            const LocalDateTime& fileDate);

// The memo lines and the layer group's scale (against the print scale too).
std::optional<std::u16string> MemoOrScaleCodeValue(const std::u16string& code, const DocumentValues& doc);

// Shared date forms: "yyyy/ m/ d" (each one-digit month and day with a space
// before) and "yyyy/mm/dd"; times "hh:nn:ss".
std::u16string SpacedDate(const LocalDateTime& t);
std::u16string ZeroPaddedDate(const LocalDateTime& t);
std::u16string TwoDigitTime(const LocalDateTime& t);

}  // namespace renvola
