/*
 * Builds the settings of a preview picture from command-line words: defaults go in first, then a
 * single pass lets options overwrite them and collects the remaining words as positional. The
 * first problem ends the parse and its text is returned. By then options may have changed already,
 * whereas file and out are written only after exactly two positional words are counted.
 */
#include "cli/thumbnail_args.h"

#include <charconv>
#include <optional>

namespace renvola::cli {

namespace {

// The end check refuses trailing characters, so "256px" fails although 256 was read; an
// overflowing number fails through ec.
std::optional<int> Number(const std::string& text, int min, int max) {
  int v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size() || v < min || v > max) return std::nullopt;
  return v;
}

}  // namespace

std::string ParseThumbnailArgs(const std::vector<std::string>& args, std::string& file, std::string& out,
                               RenderOptions& options) {
  options = RenderOptions{};
  options.width = options.height = kThumbnailSize;
  options.white = true;
  options.budgetMs = kThumbnailBudgetMs;
  options.needsContent = true;
  std::vector<std::string> positional;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--size" || arg == "--budget") {
      if (i + 1 >= args.size()) return arg + " needs a value; see renvola-cli --help";
      const std::string& value = args[++i];
      const bool size = arg == "--size";
      const std::optional<int> n = size ? Number(value, 1, kMaxRenderSide) : Number(value, 0, 3600000);
      if (!n) {
        return arg + " " + value + ": expected " +
               (size ? "a number of pixels 1 to " + std::to_string(kMaxRenderSide) + ", e.g. 256"
                     : std::string("a number of milliseconds 0 to 3600000, e.g. 2000"));
      }
      (size ? options.width : options.budgetMs) = *n;
      // Keeps the picture square; after --budget the width is unchanged, so this changes nothing.
      options.height = options.width;
    } else if (arg.size() > 1 && arg[0] == '-') {
      return "unknown option " + arg + "; see renvola-cli --help";
    } else {
      // A lone "-" lands here too, since an option needs a second character.
      positional.push_back(arg);
    }
  }
  if (positional.size() != 2) return "thumbnail needs FILE and OUT.png; see renvola-cli --help";
  file = positional[0];
  out = positional[1];
  return {};
}

}  // namespace renvola::cli
