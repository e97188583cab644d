/*
 * Turns the arguments of the apply and rename commands into a CliArgs, starting at index 1.
 * Options fill their fields as they are met and the remaining arguments are collected in order, so
 * options may stand before, between or after the file names. Number and combination of the names
 * are checked after the loop, when the options are known. The first error ends the parsing and
 * comes back as text in the error field; no file is opened here.
 */
#include "cli/apply_args.h"

#include <optional>
#include <utility>

#include "cli/cli_args.h"
#include "support/file_helpers.h"
#include "support/sjis.h"

namespace renvola::cli {

namespace {

// Starts from a fresh CliArgs, so nothing parsed before the error reaches the caller.
CliArgs Invalid(std::string error) {
  CliArgs a;
  a.error = std::move(error);
  return a;
}

// "G=NAME" for a group, "GL=NAME" for a layer; the name may be empty.
std::optional<NameArg> ParseNameArg(const std::string& text, bool layer) {
  const std::size_t width = layer ? 2 : 1;
  // The length is checked before the characters are indexed. The shortest valid text ends at the
  // equals sign: "2=" for a group or "25=" for a layer, both with an empty name.
  if (text.size() < width + 1 || text[width] != '=') return std::nullopt;
  const std::optional<int> g = HexDigit(text[0]);
  // For a group the layer is -1, a filled optional, so the check below fails only on a bad digit.
  const std::optional<int> l = layer ? HexDigit(text[1]) : std::optional<int>(-1);
  if (!g || !l) return std::nullopt;
  return NameArg{NameSlot{*g, *l}, Utf8ToStr(text.substr(width + 1)), text};
}

// The value after an option, or an error.
bool TakeValue(const std::vector<std::string>& args, std::size_t& i, std::string& value, std::string& error,
               const std::string& what) {
  // An empty value counts as missing. One that begins with a dash is accepted, which "--files-from
  // -" relies on.
  if (i + 1 >= args.size() || args[i + 1].empty()) {
    error = args[i] + " needs " + what;
    return false;
  }
  // Advances the caller's index too, so its loop does not read the value again as an argument.
  value = args[++i];
  return true;
}

}  // namespace

CliArgs ParseApplyCommand(const std::vector<std::string>& args) {
  CliArgs a;
  std::vector<std::string> positional;
  std::string error;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--force") {
      a.force = true;
    } else if (arg == "--dry-run") {
      a.apply.dryRun = true;
    } else if (arg == "--strict") {
      a.apply.strict = true;
    } else if (arg == "--out-dir") {
      if (!TakeValue(args, i, a.outDir, error, "a folder")) return Invalid(error);
    } else if (arg == "--files-from") {
      if (!TakeValue(args, i, a.apply.filesFrom, error, "a file listing the inputs, or - for standard input"))
        return Invalid(error);
    } else if (arg == "--report") {
      if (!TakeValue(args, i, a.apply.report, error, "a file ending in .csv or .jsonl")) return Invalid(error);
      const std::string ext = ExtractExtLower(a.apply.report);
      if (ext != ".csv" && ext != ".jsonl")
        return Invalid("--report " + a.apply.report + ": must end in .csv or .jsonl");
    } else if (arg.size() > 1 && arg[0] == '-') {
      // A lone "-" is too short for this branch and is collected as a name.
      return Invalid("unknown option " + arg + "; see renvola-cli --help");
    } else {
      positional.push_back(arg);
    }
  }
  if (positional.empty()) return Invalid("apply needs a RULES file; see renvola-cli --help");
  a.apply.rules = positional.front();
  // RULES comes first in both forms. Once it is removed, the rest are the inputs with --out-dir,
  // or exactly FILE and OUT without it, hence the 2 in the check further down.
  positional.erase(positional.begin());
  if (!a.outDir.empty()) {
    // FILEs and --files-from may be given together; only having neither is an error.
    if (positional.empty() && a.apply.filesFrom.empty())
      return Invalid("apply --out-dir needs FILEs or --files-from LIST; see renvola-cli --help");
    a.command = CliArgs::Command::kApplyMany;
    a.files = std::move(positional);
    return a;
  }
  if (!a.apply.filesFrom.empty()) return Invalid("--files-from goes with --out-dir DIR; see renvola-cli --help");
  if (positional.size() != 2) return Invalid("apply needs RULES, FILE and OUT, or --out-dir; see renvola-cli --help");
  a.command = CliArgs::Command::kApply;
  a.file = positional[0];
  a.out = positional[1];
  return a;
}

CliArgs ParseRenameCommand(const std::vector<std::string>& args) {
  CliArgs a;
  std::vector<std::string> positional;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--force") {
      a.force = true;
    } else if (arg == "--group" || arg == "--layer") {
      const bool layer = arg == "--layer";
      // Only a missing value is caught here. An empty one is refused by ParseNameArg as too short,
      // and the message then shows the expected form.
      if (i + 1 >= args.size()) return Invalid(arg + " needs a value such as " + (layer ? "25=寸法" : "2=詳細図"));
      const std::string& value = args[++i];
      std::optional<NameArg> name = ParseNameArg(value, layer);
      if (!name) {
        return Invalid(arg + " " + value + ": expected " +
                       (layer ? "two hexadecimal digits (group, layer), = and the name, e.g. 25=寸法"
                              : "one hexadecimal digit, = and the name, e.g. 2=詳細図"));
      }
      // Repeated options are all kept in the order given, even two for the same group or layer.
      a.renames.push_back(std::move(*name));
    } else if (arg.size() > 1 && arg[0] == '-') {
      return Invalid("unknown option " + arg + "; see renvola-cli --help");
    } else {
      positional.push_back(arg);
    }
  }
  if (positional.size() != 2) return Invalid("rename needs FILE and OUT; see renvola-cli --help");
  if (a.renames.empty()) return Invalid("rename needs at least one --group or --layer; see renvola-cli --help");
  a.command = CliArgs::Command::kRename;
  a.file = positional[0];
  a.out = positional[1];
  return a;
}

}  // namespace renvola::cli
