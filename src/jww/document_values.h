// Values that describe the open document to the rest of the program (text
// macros, status texts). Every reader sets them after it has read a header;
// they belong to the program, not to one document.
#pragma once

#include <optional>
#include <string>

#include "support/local_date_time.h"

namespace renvola {

struct DocumentValues {
  std::u16string CurFileName;  // full path of the open document, empty while none is open
  // Last-write time of the open document's file, set by the program after a
  // file is read; unset, the file-date macros show the current time instead.
  std::optional<LocalDateTime> CurFileDate;
  std::u16string CurMemo1;     // memo up to its first line break
  std::u16string CurMemo2;     // memo after its first line break
  std::u16string CurMemo;      // CurMemo1, a full-width space and CurMemo2 (or CurMemo1 alone)
  std::u16string CurDrawTime;  // accumulated drawing time as "hours : minutes"
  double CurPrtScale = 1.0;    // print scale
  double CurGLayScale = 1.0;   // scale of the layer group of the text being drawn (set by entity drawing)
};

// One per thread: the window program reads and draws on one thread, and each
// worker of renvola-cli's many-file move reads its own files.
inline thread_local DocumentValues DocValues;

// Back to the values of a program that has opened nothing (for tests and closing).
inline void ResetDocValues() { DocValues = DocumentValues{}; }

}  // namespace renvola
