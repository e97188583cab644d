/*
 * Turns the words after "render" into options in two passes. The first parses each word by itself,
 * so options and paths may come in any order; the second tests how they combine, which depends on
 * the output that OUT's extension chooses. The first error returns at once, and options may be
 * partly filled by then, so they count only when the returned text is empty.
 */
#include "cli/render_args.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

#include "app/core/paper_choice.h"

namespace renvola::cli {

namespace {

// Takes either letter case: B and b both give 11, while "10" is refused for its length.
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
  // The number must reach the end of the text, so "12px" is refused rather than read as 12. Empty
  // text and a number too large for int come back as an error in ec.
  if (ec != std::errc() || end != text.data() + text.size() || v < 1 || v > kMaxRenderSide) return std::nullopt;
  return v;
}

// "WxH" with both sides 1 to kMaxRenderSide.
bool ParseSize(const std::string& text, RenderOptions& options) {
  // Splits at the first x: in "1x2x3" the height is "2x3", which Side refuses.
  const std::size_t x = text.find('x');
  if (x == std::string::npos) return false;
  const std::optional<int> w = Side(std::string_view(text).substr(0, x));
  const std::optional<int> h = Side(std::string_view(text).substr(x + 1));
  // Both sides are tested before either is stored, so a bad size changes neither.
  if (!w || !h) return false;
  options.width = *w;
  options.height = *h;
  return true;
}

// "X0,Y0,X1,Y1": four finite numbers, a window of some width and height in
// either order of its corners.
std::optional<ExtentBox> ParseView(const std::string& text) {
  double v[4];
  const char* at = text.data();
  const char* end = text.data() + text.size();
  for (int k = 0; k < 4; ++k) {
    const auto [next, ec] = std::from_chars(at, end, v[k]);
    // from_chars also reads "inf" and "nan" as numbers, which no window can use.
    if (ec != std::errc() || !std::isfinite(v[k])) return std::nullopt;
    at = next;
    if (k < 3) {
      if (at == end || *at != ',') return std::nullopt;
      ++at;
    }
  }
  // Text left after the fourth number is refused, and so are corners with the same x or y, which
  // would leave a window without area.
  if (at != end || v[0] == v[2] || v[1] == v[3]) return std::nullopt;
  // Sorts the corners: 10,5,0,0 gives the same box as 0,0,10,5.
  return ExtentBox{std::min(v[0], v[2]), std::min(v[1], v[3]), std::max(v[0], v[2]), std::max(v[1], v[3])};
}

// The output by OUT's extension in any letter case; none for another one.
std::optional<RenderOutput> OutputOf(const std::string& path) {
  const std::size_t dot = path.find_last_of('.');
  // A dot with a slash after it belongs to a folder: "out.pdf/page" has no extension.
  if (dot == std::string::npos || path.find('/', dot) != std::string::npos) return std::nullopt;
  std::string ext = path.substr(dot);
  for (char& c : ext) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  if (ext == ".png") return RenderOutput::kPng;
  if (ext == ".pdf") return RenderOutput::kPdf;
  if (ext == ".svg") return RenderOutput::kSvg;
  return std::nullopt;
}

}  // namespace

std::string ParseRenderArgs(const std::vector<std::string>& args, std::string& file, std::string& out,
                            RenderOptions& options) {
  std::vector<std::string> positional;
  bool sizeGiven = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--thumbnails") {
      options.thumbnails = true;
    } else if (arg == "--black") {
      options.black = true;
    } else if (arg == "--detail") {
      options.detail = true;
    } else if (arg == "--fit") {
      options.fit = true;
    } else if (arg == "--size" || arg == "--group" || arg == "--layer" || arg == "--page" || arg == "--view") {
      if (i + 1 >= args.size()) return arg + " needs a value; see renvola-cli --help";
      // The next word is the value whatever it starts with, so a window such as -5,0,5,10 is not
      // taken for an option.
      const std::string& value = args[++i];
      if (arg == "--view") {
        options.view = ParseView(value);
        if (!options.view)
          return "--view " + value + ": expected X0,Y0,X1,Y1 in millimetres, a window of some width and height";
        continue;
      }
      if (arg == "--page") {
        options.sheet = SheetOfName(value);
        if (!options.sheet) return "--page " + value + ": expected one of " + SheetNames();
        continue;
      }
      if (arg == "--size") {
        // Width and height have defaults, so their values cannot show whether --size was given;
        // the test for pages needs to know.
        sizeGiven = true;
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
      // A lone "-" is too short for an option and counts as a path.
      positional.push_back(arg);
    }
  }
  if (positional.size() != 2) return "render needs FILE and OUT (.png, .pdf or .svg); see renvola-cli --help";
  // -1 means not given, so group 0 and layer 0 count as given.
  if (options.layer >= 0 && options.group < 0) return "--layer needs --group";
  if (options.thumbnails && options.group >= 0) return "--thumbnails draws every group; it takes no --group";
  if (options.thumbnails && options.view) return "--thumbnails draws every group whole; it takes no --view";
  if (options.fit && options.view) return "--fit shows the extents, --view a window of them: give one of the two";
  file = positional[0];
  out = positional[1];
  const std::optional<RenderOutput> output = OutputOf(out);
  if (!output)
    return "render writes a PNG picture or a PDF or SVG page: OUT must end with .png, .pdf or .svg, not " + out;
  options.output = *output;
  // PNG ends in this block; the tests after it concern pages alone. --view is allowed for both.
  if (options.output == RenderOutput::kPng) {
    if (options.fit || options.sheet)
      return "--fit and --page lay out a PDF or SVG page; OUT " + out + " is a PNG picture";
    return {};
  }
  if (sizeGiven) return "--size is a PNG picture's size; a PDF or SVG page is the drawing's paper, or --page";
  if (options.thumbnails) return "--thumbnails draws a PNG picture; OUT " + out + " is a PDF or SVG page";
  // Paper is white, also under a drawing that keeps a black background; --black asks for black.
  options.white = true;
  return {};
}

}  // namespace renvola::cli
