// The rules file of `renvola-cli apply` and the window's "ルールを適用...":
// CSV in UTF-8 with a header line that names the columns, one rule a line,
// applied in order. Columns (any order, letter case ignored):
//   kind              group or layer (グループ, レイヤ): what the rule matches and moves
//   group, layer      the source's numbers as hexadecimal digits; empty for any
//   name              the source's name: exact, or with * and ?; empty for any
//   any_width         yes: full-width and half-width forms match alike
//   to_group, to_layer  the target (to_layer for layer rules); empty: no move
//   new_name          the name after the rule; empty: the name moves as it is
//   with_scale, with_layer_names  yes: a group move carries the source
//                     group's scale, its layer names
// Only kind is needed in the header; a column left out is empty on every line.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/layer_move.h"
#include "app/core/name_pattern.h"

namespace renvola {

struct LayerRule {
  int line = 0;  // the line of the rules file, from 1
  bool isLayerRule = false;
  std::optional<int> group, layer;  // the source's numbers; none: any
  NamePattern name;                 // empty: any name
  std::optional<int> toGroup, toLayer;
  std::optional<std::u16string> newName;
  MoveOptions options;  // with_scale, with_layer_names

  bool IsMove() const { return toGroup.has_value(); }
};

enum class RulesError {
  kNone,
  kUnreadable,         // the file cannot be read
  kNotUtf8,            // bytes that are not UTF-8 (a spreadsheet's Shift-JIS CSV)
  kUnclosedQuote,      // a quoted field is not closed
  kNoHeader,           // no line at all
  kUnknownColumn,      // a header name none of the columns has
  kRepeatedColumn,     // a column named twice
  kNoKindColumn,       // the header lacks "kind"
  kExtraFields,        // more fields than the header names
  kBadKind,            // kind is neither group nor layer
  kBadNumber,          // not one hexadecimal digit
  kBadYesNo,           // neither yes nor no
  kNothingToMatch,     // no group, layer or name
  kLayerOnGroupRule,   // layer or to_layer given on a group rule
  kTargetIncomplete,   // a layer rule with only one of to_group and to_layer
  kOptionOnLayerRule,  // with_scale or with_layer_names on a layer rule
  kNoEffect,           // neither a target nor a new name
};

struct RulesFile {
  std::vector<LayerRule> rules;
  RulesError error = RulesError::kNone;
  int errorLine = 0;   // where, from 1 (0 for the whole file)
  std::string column;  // the column concerned, as the header spells it
  std::string value;   // the value refused (UTF-8)
  bool ok() const { return error == RulesError::kNone; }
};

// The rules of a CSV text; the first error found stops the reading.
RulesFile ParseRules(std::string_view csvUtf8);
RulesFile ReadRulesFile(const std::string& path);

// "line 4: to_group \"G\": expected one hexadecimal digit 0 to F" and alike.
std::string RulesErrorText(const RulesFile& file);

}  // namespace renvola
