/*
 * Turns the settings text into a Settings value and back. Reading takes the first fifteen lines by
 * position and those after the sixteenth by name, starting from the designed settings, so a flag
 * the file lacks keeps its default. Reading and writing share one flag table, so a row added there
 * takes part in both. UsablePlace then judges a window place against the screens.
 */
#include "app/core/settings_file.h"

#include <array>
#include <cstdio>
#include <utility>

#include "support/numbers.h"
#include "support/sjis.h"
#include "support/text_ops.h"

namespace renvola {

namespace {

// Index 15, the path line, falls between the two counts: the fixed values are indexes 0 to 14 and
// the named flags begin at index 16.
constexpr int kReadLines = 15;
constexpr int kFixedLines = 16;

// The settings after the fixed lines, each a flag kept as 0 or 1.
struct NamedFlag {
  const char* name;
  int (*get)(const Settings&);
  void (*set)(Settings&, int);
};

constexpr NamedFlag kNamedFlags[] = {
    {"MoveWithScale", [](const Settings& s) { return s.groupMove.withScale ? 1 : 0; },
     [](Settings& s, int v) { s.groupMove.withScale = v != 0; }},
    {"MoveWithLayerNames", [](const Settings& s) { return s.groupMove.withLayerNames ? 1 : 0; },
     [](Settings& s, int v) { s.groupMove.withLayerNames = v != 0; }},
    {"ReverseWheel", [](const Settings& s) { return s.reverseWheel ? 1 : 0; },
     [](Settings& s, int v) { s.reverseWheel = v != 0; }},
};

// Every line of the text from line `first` (0-based) on; a CR before the LF
// belongs to the line end.
std::vector<std::string> LinesFrom(const std::string& text, int first) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Stopping at the end of the text means a final line end adds no empty line: "a\r\nb\r\n" gives
  // "a" and "b". Empty lines in between are kept, because the fixed values are found by position.
  for (int n = 0; start < text.size(); ++n) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    if (n >= first) {
      std::string line = text.substr(start, end - start);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(std::move(line));
    }
    start = end + 1;
  }
  return lines;
}

void ParseNamedFlags(const std::string& text, Settings& s) {
  for (const std::string& line : LinesFrom(text, kFixedLines)) {
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    for (const NamedFlag& flag : kNamedFlags) {
      // The whole text before the "=" must match, letter case included. When a name occurs twice,
      // the later line wins.
      if (line.compare(0, equals, flag.name) == 0) flag.set(s, StrToIntZero(Utf8ToStr(line.substr(equals + 1))));
    }
  }
}

std::string Line(int value) { return StrToUtf8Bytes(IntToText(value)) + "\r\n"; }

std::string Lines(const WindowPlace& p) { return Line(p.left) + Line(p.top) + Line(p.width) + Line(p.height); }

}  // namespace

Settings ParseSettings(const std::string& text, const Settings& designed) {
  std::vector<std::string> lines = LinesFrom(text, 0);
  // Padding a short file with empty lines keeps the fifteen reads below in range.
  if (lines.size() < kReadLines) lines.resize(kReadLines);
  std::array<int, kReadLines> n{};
  for (int i = 0; i < kReadLines; ++i) n[i] = StrToIntZero(Utf8ToStr(lines[i]));
  Settings s = designed;
  // Missing lines overwrite the designed places too, with zeros; a width or height of 0 then fails
  // UsablePlace.
  s.main = {n[0], n[1], n[2], n[3]};
  s.layerA = {n[4], n[5], n[6], n[7]};
  s.layerB = {n[8], n[9], n[10], n[11]};
  s.BKCol = n[12];
  s.LGray = n[13] != 0 ? 1 : 0;
  s.DispF = n[14] != 0 ? 1 : 0;
  ParseNamedFlags(text, s);
  s.fromFile = true;
  return s;
}

Settings LoadSettings(const std::string& path, const Settings& designed) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return designed;
  // Fifteen short lines are all that is read; 64 KiB hold them many
  // times over, so a huge or endless file costs nothing.
  std::string text(65536, '\0');
  text.resize(std::fread(text.data(), 1, text.size(), f));
  std::fclose(f);
  return ParseSettings(text, designed);
}

std::string FormatSettings(const Settings& s, const std::u16string& curFileName) {
  std::string text = Lines(s.main) + Lines(s.layerA) + Lines(s.layerB) + Line(s.BKCol) + Line(s.LGray) + Line(s.DispF) +
                     StrToUtf8Bytes(TextToHex(curFileName)) + "\r\n";
  for (const NamedFlag& flag : kNamedFlags) text += std::string(flag.name) + "=" + std::to_string(flag.get(s)) + "\r\n";
  return text;
}

bool UsablePlace(const WindowPlace& place, const std::vector<ScreenRect>& screens) {
  if (place.width < 100 || place.height < 100) return false;
  // Widened before adding, since left + width can exceed the range of int.
  const long long right = static_cast<long long>(place.left) + place.width;
  const long long bottom = static_cast<long long>(place.top) + place.height;
  for (const ScreenRect& r : screens) {
    const long long screenRight = static_cast<long long>(r.left) + r.width;
    const long long screenBottom = static_cast<long long>(r.top) + r.height;
    // The comparisons are strict, so touching an edge is not enough: on a screen from 0 to 1920, a
    // left of 1919 still overlaps and 1920 does not.
    if (place.left < screenRight && r.left < right && place.top < screenBottom && r.top < bottom) return true;
  }
  return false;
}

}  // namespace renvola
