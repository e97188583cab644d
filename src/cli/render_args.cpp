#include "cli/render_args.h"

#include <charconv>
#include <optional>
#include <string_view>

namespace renvola::cli {

namespace {

std::optional<int> HexDigit(const std::string& text) {
  if (text.size() != 1) return std::nullopt;
  const char c = text[0];
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return std::nullopt;
}

std::optional<int> Side(std::string_view text) {
  int v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size() || v < 1 || v > kMaxRenderSide) return std::nullopt;
  return v;
}

// "WxH" with both sides 1 to kMaxRenderSide.
bool ParseSize(const std::string& text, RenderOptions& options) {
  const std::size_t x = text.find('x');
  if (x == std::string::npos) return false;
  const std::optional<int> w = Side(std::string_view(text).substr(0, x));
  const std::optional<int> h = Side(std::string_view(text).substr(x + 1));
  if (!w || !h) return false;
  options.width = *w;
  options.height = *h;
  return true;
}

bool EndsWithPng(const std::string& path) {
  if (path.size() < 4) return false;
  std::string ext = path.substr(path.size() - 4);
  for (char& c : ext) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return ext == ".png";
}

}  // namespace

std::string ParseRenderArgs(const std::vector<std::string>& args, std::string& file, std::string& out,
                            RenderOptions& options) {
  std::vector<std::string> positional;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--thumbnails") {
      options.thumbnails = true;
    } else if (arg == "--black") {
      options.black = true;
    } else if (arg == "--detail") {
      options.detail = true;
    } else if (arg == "--size" || arg == "--group" || arg == "--layer") {
      if (i + 1 >= args.size()) return arg + " needs a value; see renvola-cli --help";
      const std::string& value = args[++i];
      if (arg == "--size") {
        if (!ParseSize(value, options)) {
          return "--size " + value + ": expected WIDTHxHEIGHT, each 1 to " + std::to_string(kMaxRenderSide) +
                 ", e.g. 1280x960";
        }
        continue;
      }
      const std::optional<int> digit = HexDigit(value);
      if (!digit) return arg + " " + value + ": expected one hexadecimal digit 0 to F";
      (arg == "--group" ? options.group : options.layer) = *digit;
    } else if (arg.size() > 1 && arg[0] == '-') {
      return "unknown option " + arg + "; see renvola-cli --help";
    } else {
      positional.push_back(arg);
    }
  }
  if (positional.size() != 2) return "render needs FILE and OUT.png; see renvola-cli --help";
  if (options.layer >= 0 && options.group < 0) return "--layer needs --group";
  if (options.thumbnails && options.group >= 0) return "--thumbnails draws every group; it takes no --group";
  file = positional[0];
  out = positional[1];
  if (!EndsWithPng(out)) return "render writes a PNG picture: OUT must end with .png, not " + out;
  return {};
}

}  // namespace renvola::cli
