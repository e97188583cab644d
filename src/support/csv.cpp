/*
 * Turns CSV text into rows of fields in one forward pass, and quotes a single field for writing.
 * The row, field and quoted-text loops of the parser share one index and one line counter, which
 * is how a row or an error gets its line. When a quote is left open, the rows finished before it
 * are still returned beside the error.
 */
#include "support/csv.h"

#include <algorithm>

namespace renvola {

namespace {

bool AllEmpty(const std::vector<std::string>& fields) {
  return std::all_of(fields.begin(), fields.end(), [](const std::string& f) { return f.empty(); });
}

}  // namespace

CsvTable ParseCsv(std::string_view text) {
  CsvTable table;
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  int line = 1;
  std::size_t i = 0;
  while (i < text.size()) {
    CsvRow row{line, {}};
    std::string field;
    bool rowEnded = false;
    // A row ends only after a field is pushed, so "a," at the end of the text gives "a" and an
    // empty field, just as "a," with a line feed does.
    while (!rowEnded) {
      if (i < text.size() && text[i] == '"') {
        const int quoteLine = line;
        ++i;
        for (;;) {
          if (i >= text.size()) {
            table.error = "a quoted field is not closed";
            table.errorLine = quoteLine;
            return table;
          }
          const char c = text[i++];
          if (c == '"') {
            if (i < text.size() && text[i] == '"') {
              field.push_back('"');
              ++i;
              continue;
            }
            break;
          }
          if (c == '\n') ++line;
          field.push_back(c);
        }
      }
      // The rest of the field up to a comma or the end of the line (after a
      // closing quote, spreadsheets keep what follows as part of the field).
      while (i < text.size() && text[i] != ',' && text[i] != '\n') field.push_back(text[i++]);
      if (i < text.size() && text[i] == ',') {
        ++i;
      } else {
        if (i < text.size()) ++i, ++line;  // the line feed
        // The carriage return of a CR LF ending was gathered with the field; it is dropped only at
        // the end of a row, so one before a comma stays.
        if (!field.empty() && field.back() == '\r') field.pop_back();
        rowEnded = true;
      }
      row.fields.push_back(std::move(field));
      field.clear();
    }
    if (!AllEmpty(row.fields)) table.rows.push_back(std::move(row));
  }
  return table;
}

std::string CsvField(std::string_view text) {
  const bool quote = text.find_first_of(",\"\r\n") != std::string_view::npos ||
                     (!text.empty() && (text.front() == ' ' || text.back() == ' '));
  if (!quote) return std::string(text);
  std::string out = "\"";
  for (char c : text) {
    if (c == '"') out.push_back('"');
    out.push_back(c);
  }
  out.push_back('"');
  return out;
}

}  // namespace renvola
