// Comma-separated values as spreadsheets write and read them: fields in
// double quotes may hold commas, line breaks and doubled quotes; lines end in
// LF or CR LF; a UTF-8 byte order mark before the first line is skipped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace renvola {

struct CsvRow {
  int line = 0;  // the line the row starts on, from 1
  std::vector<std::string> fields;
};

struct CsvTable {
  std::vector<CsvRow> rows;
  // Empty when the text was read to its end; else what is wrong, and
  // errorLine where (a quoted field left open).
  std::string error;
  int errorLine = 0;
};

// The rows of the text in order; rows of nothing but empty fields are left out.
CsvTable ParseCsv(std::string_view text);

// The field as one CSV field: in double quotes (inner quotes doubled) when it
// holds a comma, a quote, a line break or leading or trailing spaces.
std::string CsvField(std::string_view text);

}  // namespace renvola
