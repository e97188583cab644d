/*
 * Turns the text of a rules file into checked LayerRule values, or into the first error found with
 * its line, column and value. ParseRules tests the encoding and the quoting, then gives the first
 * row to RuleReader::Header and the later ones to RuleReader::Rule. Header has to run first,
 * because it records where each column stands and how wide the table is, and Rule reads its fields
 * through that. Both write into the one RulesFile that ParseRules returns, so a failure needs only
 * a false result to stop the loop. RulesErrorText words the stored error afterwards.
 */
#include "app/core/layer_rules.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <map>

#include "support/csv.h"
#include "support/file_io.h"
#include "support/sjis.h"

namespace renvola {

namespace {

// The order must stay that of kColumnNames: Header stores a column's position under its index in
// the names, and Rule looks it up by enumerator.
enum Column { kKind, kGroup, kLayer, kName, kAnyWidth, kToGroup, kToLayer, kNewName, kWithScale, kWithLayerNames };
constexpr std::array<const char*, 10> kColumnNames = {"kind",       "group",           "layer",    "name",
                                                      "any_width",  "to_group",        "to_layer", "new_name",
                                                      "with_scale", "with_layer_names"};

// Strips spaces and tabs only, and gives "" for a blank field. For " a b " the first kept index is
// 1 and the last 3, so 3 characters from index 1 remain: "a b".
std::string Trimmed(std::string_view s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return "";
  return std::string(s.substr(first, s.find_last_not_of(" \t") - first + 1));
}

// Works byte by byte. The lambda takes unsigned char because std::tolower is undefined for
// negative values, which the bytes of Japanese text would be where char is signed.
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

// A U+FFFD in the decoded text is taken as the mark of bytes that could not be decoded, unless the
// input itself spells that character (EF BF BD), when finding it proves nothing.
bool IsUtf8(std::string_view text) {
  const std::u16string decoded = Utf8ToStr(std::string(text));
  return decoded.find(u'\uFFFD') == std::u16string::npos || text.find("\xEF\xBF\xBD") != std::string_view::npos;
}

// One line's fields by column; a column the header lacks reads as empty.
struct Fields {
  // Both members are references, so a Fields must not outlive the reader and the row it was made
  // from.
  const std::array<int, kColumnNames.size()>& at;  // field index of each column, -1 when absent
  const std::vector<std::string>& fields;
  std::string operator[](Column c) const {
    // A row may be shorter than the header; a column past its end reads as empty, like one the
    // header lacks.
    const int i = at[c];
    return i >= 0 && static_cast<std::size_t>(i) < fields.size() ? fields[static_cast<std::size_t>(i)] : "";
  }
};

class RuleReader {
 public:
  explicit RuleReader(RulesFile& file) : file_(file) {}

  // Maps each known column name to its field index. Unknown and repeated names are refused, so a
  // misspelt column cannot be silently ignored.
  bool Header(const CsvRow& row) {
    at_.fill(-1);
    for (std::size_t i = 0; i < row.fields.size(); ++i) {
      const std::string name = Lower(Trimmed(row.fields[i]));
      if (name.empty()) continue;  // a spreadsheet's empty trailing columns
      const auto c = std::find(kColumnNames.begin(), kColumnNames.end(), name);
      if (c == kColumnNames.end()) return Fail(RulesError::kUnknownColumn, row.line, row.fields[i]);
      int& index = at_[static_cast<std::size_t>(c - kColumnNames.begin())];
      if (index >= 0) return Fail(RulesError::kRepeatedColumn, row.line, row.fields[i]);
      index = static_cast<int>(i);
      // One past the last named column, with blank ones in between counted: "kind,,name,," gives
      // 3.
      width_ = std::max(width_, i + 1);
    }
    if (at_[kKind] < 0) return Fail(RulesError::kNoKindColumn, row.line, "kind");
    return true;
  }

  bool Rule(const CsvRow& row) {
    // Fields past the named columns are accepted while blank, as trailing commas leave them; a
    // value there would belong to no column.
    for (std::size_t i = width_; i < row.fields.size(); ++i) {
      if (!Trimmed(row.fields[i]).empty()) return Fail(RulesError::kExtraFields, row.line, "", row.fields[i]);
    }
    // Set before the fields are read, because Number and YesNo report their errors with it.
    line_ = row.line;
    const Fields f{at_, row.fields};
    LayerRule r;
    r.line = row.line;
    const std::string kind = Lower(Trimmed(f[kKind]));
    if (kind == "group" || kind == "グループ") {
      r.isLayerRule = false;
    } else if (kind == "layer" || kind == "レイヤ" || kind == "レイヤー") {
      r.isLayerRule = true;
    } else {
      return Fail(RulesError::kBadKind, line_, kColumnNames[kKind], f[kKind]);
    }
    bool anyWidth = false;
    // Number and YesNo have already stored the error when they return false, and the || chain
    // stops at the first failure, so a later field cannot overwrite it.
    if (!Number(f, kGroup, r.group) || !Number(f, kLayer, r.layer) || !Number(f, kToGroup, r.toGroup) ||
        !Number(f, kToLayer, r.toLayer) || !YesNo(f, kAnyWidth, anyWidth) ||
        !YesNo(f, kWithScale, r.options.withScale) || !YesNo(f, kWithLayerNames, r.options.withLayerNames))
      return false;
    // Unlike the other fields, name and new_name are not trimmed, so spaces around them are part
    // of the name.
    const std::string name = f[kName];
    r.name = NamePattern(Utf8ToStr(name), anyWidth);
    if (const std::string newName = f[kNewName]; !newName.empty()) r.newName = Utf8ToStr(newName);

    // These test whether a number was given, not its value: group 0 is a proper condition.
    if (!r.group && !r.layer && r.name.empty()) return Fail(RulesError::kNothingToMatch, line_, "");
    if (!r.isLayerRule && (r.layer || r.toLayer))
      return Fail(RulesError::kLayerOnGroupRule, line_, kColumnNames[r.layer ? kLayer : kToLayer]);
    // The column reported is the one left empty: to_group 3 without to_layer reports to_layer.
    if (r.isLayerRule && r.toGroup.has_value() != r.toLayer.has_value())
      return Fail(RulesError::kTargetIncomplete, line_, kColumnNames[r.toGroup ? kToLayer : kToGroup]);
    if (r.isLayerRule && (r.options.withScale || r.options.withLayerNames))
      return Fail(RulesError::kOptionOnLayerRule, line_,
                  kColumnNames[r.options.withScale ? kWithScale : kWithLayerNames]);
    // Testing toGroup covers layer rules too, since the check above lets their two targets through
    // only together. A group rule with just with_scale set also ends here.
    if (!r.toGroup && !r.newName) return Fail(RulesError::kNoEffect, line_, "");
    file_.rules.push_back(std::move(r));
    return true;
  }

 private:
  // Leaves out unset for a blank field, which means any group or layer in a condition and no move
  // in a target. A single hexadecimal digit is required, so "b" gives 11, "10" is refused, and
  // std::stoi can neither throw nor leave the range 0 to 15.
  bool Number(const Fields& f, Column c, std::optional<int>& out) {
    const std::string v = Trimmed(f[c]);
    if (v.empty()) return true;
    if (v.size() == 1 && std::isxdigit(static_cast<unsigned char>(v[0]))) {
      out = std::stoi(v, nullptr, 16);
      return true;
    }
    return Fail(RulesError::kBadNumber, line_, kColumnNames[c], f[c]);
  }

  // A blank field counts as no, so an option column can be left out of the header altogether.
  bool YesNo(const Fields& f, Column c, bool& out) {
    const std::string v = Lower(Trimmed(f[c]));
    static const std::map<std::string, bool> kWords = {
        {"", false},   {"no", false}, {"n", false},   {"false", false}, {"0", false},  {"いいえ", false},
        {"yes", true}, {"y", true},   {"true", true}, {"1", true},      {"はい", true}};
    const auto w = kWords.find(v);
    if (w == kWords.end()) return Fail(RulesError::kBadYesNo, line_, kColumnNames[c], f[c]);
    out = w->second;
    return true;
  }

  // Records the error and drops the rules read so far, so a refused file does not hand over a part
  // of its rules. It returns false so that callers can return its result directly.
  bool Fail(RulesError error, int line, std::string column, std::string value = "") {
    file_.error = error;
    file_.errorLine = line;
    file_.column = std::move(column);
    file_.value = std::move(value);
    file_.rules.clear();
    return false;
  }

  // The result being built, owned by the caller, which must keep it alive as long as the reader.
  RulesFile& file_;
  std::array<int, kColumnNames.size()> at_{};
  std::size_t width_ = 0;
  int line_ = 0;
};

}  // namespace

// The encoding is checked first, as the column names and words are compared as UTF-8 bytes. A file
// with a header and no further rows is accepted and gives no rules.
RulesFile ParseRules(std::string_view csvUtf8) {
  RulesFile file;
  if (!IsUtf8(csvUtf8)) {
    file.error = RulesError::kNotUtf8;
    return file;
  }
  const CsvTable table = ParseCsv(csvUtf8);
  if (!table.error.empty()) {
    file.error = RulesError::kUnclosedQuote;
    file.errorLine = table.errorLine;
    return file;
  }
  if (table.rows.empty()) {
    file.error = RulesError::kNoHeader;
    return file;
  }
  RuleReader reader(file);
  if (!reader.Header(table.rows.front())) return file;
  for (std::size_t i = 1; i < table.rows.size(); ++i) {
    if (!reader.Rule(table.rows[i])) return file;
  }
  return file;
}

RulesFile ReadRulesFile(const std::string& path) {
  std::vector<std::uint8_t> bytes;
  if (!ReadFileBytes(path, bytes)) {
    RulesFile file;
    file.error = RulesError::kUnreadable;
    return file;
  }
  // The view only borrows the bytes; they stay alive until ParseRules has returned.
  return ParseRules(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::string RulesErrorText(const RulesFile& file) {
  // Errors of the whole file keep errorLine at 0 and so get no line prefix.
  const std::string where = file.errorLine > 0 ? "line " + std::to_string(file.errorLine) + ": " : "";
  const std::string column = file.column.empty() ? "" : file.column + " ";
  const std::string value = "\"" + file.value + "\"";
  switch (file.error) {
    case RulesError::kNone:
      return "";
    case RulesError::kUnreadable:
      return "cannot be read";
    case RulesError::kNotUtf8:
      return "is not UTF-8 text; save it as \"CSV UTF-8\"";
    case RulesError::kUnclosedQuote:
      return where + "a quoted field is not closed";
    case RulesError::kNoHeader:
      return "is empty; the first line names the columns (kind, group, layer, name, ...)";
    case RulesError::kUnknownColumn:
      return where + "unknown column \"" + file.column +
             "\"; the columns are kind, group, layer, name, any_width, to_group, to_layer, new_name, with_scale, "
             "with_layer_names";
    case RulesError::kRepeatedColumn:
      return where + "the column \"" + file.column + "\" is named twice";
    case RulesError::kNoKindColumn:
      return where + "the header has no column \"kind\"";
    case RulesError::kExtraFields:
      return where + "a value " + value + " beyond the columns of the header";
    case RulesError::kBadKind:
      return where + column + value + ": expected group or layer";
    case RulesError::kBadNumber:
      return where + column + value + ": expected one hexadecimal digit 0 to F";
    case RulesError::kBadYesNo:
      return where + column + value + ": expected yes or no";
    case RulesError::kNothingToMatch:
      return where + "the rule names no group, layer or name to match";
    case RulesError::kLayerOnGroupRule:
      return where + column + "is for layer rules; a group rule moves whole groups";
    case RulesError::kTargetIncomplete:
      return where + "a layer rule needs both to_group and to_layer, or neither";
    case RulesError::kOptionOnLayerRule:
      return where + column + "is for group rules";
    case RulesError::kNoEffect:
      return where + "the rule has neither a target (to_group) nor a new_name";
  }
  // Each enumerator returns above, so this is reached only by a value outside the enumeration.
  // With no default label, a compiler can warn when a new error lacks its text.
  return "";
}

}  // namespace renvola
