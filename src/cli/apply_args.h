// The command lines of `renvola-cli apply` and `renvola-cli rename`:
//   apply RULES FILE OUT [--dry-run] [--strict] [--report R.csv|R.jsonl] [--force]
//   apply RULES --out-dir DIR [FILE...] [--files-from LIST] [same options]
//   rename FILE OUT (--group G=NAME | --layer GL=NAME)... [--force]
#pragma once

#include <string>
#include <vector>

#include "app/core/layer_names.h"

namespace renvola::cli {

struct CliArgs;

struct ApplyOptions {
  std::string rules;      // the rules file
  std::string filesFrom;  // a list of inputs, one a line; "-" for stdin; empty for none
  std::string report;     // the report file (.csv or .jsonl); empty for none
  bool dryRun = false;    // plan only, write nothing
  bool strict = false;    // refuse a file whose plan has a conflict
};

// One --group or --layer of rename.
struct NameArg {
  NameSlot slot;
  std::u16string name;
  std::string text;  // as given, for messages
};

// args[0] is "apply" or "rename".
CliArgs ParseApplyCommand(const std::vector<std::string>& args);
CliArgs ParseRenameCommand(const std::vector<std::string>& args);

}  // namespace renvola::cli
