#include "app/core/settings_file.h"

#include <array>
#include <cstdio>

#include "support/numbers.h"
#include "support/sjis.h"
#include "support/text_ops.h"

namespace renvola {

namespace {

constexpr int kReadLines = 15;

// The first kReadLines lines; a CR before the LF belongs to the line end.
std::array<std::string, kReadLines> FirstLines(const std::string& text) {
  std::array<std::string, kReadLines> lines;
  std::size_t start = 0;
  for (std::string& line : lines) {
    if (start >= text.size()) break;
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    start = end + 1;
  }
  return lines;
}

std::string Line(int value) { return StrToUtf8Bytes(IntToText(value)) + "\r\n"; }

std::string Lines(const WindowPlace& p) { return Line(p.left) + Line(p.top) + Line(p.width) + Line(p.height); }

}  // namespace

Settings ParseSettings(const std::string& text, const Settings& designed) {
  const std::array<std::string, kReadLines> lines = FirstLines(text);
  std::array<int, kReadLines> n{};
  for (int i = 0; i < kReadLines; ++i) n[i] = StrToIntZero(Utf8ToStr(lines[i]));
  Settings s = designed;
  s.main = {n[0], n[1], n[2], n[3]};
  s.layerA = {n[4], n[5], n[6], n[7]};
  s.layerB = {n[8], n[9], n[10], n[11]};
  s.BKCol = n[12];
  s.LGray = n[13] != 0 ? 1 : 0;
  s.DispF = n[14] != 0 ? 1 : 0;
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
  return Lines(s.main) + Lines(s.layerA) + Lines(s.layerB) + Line(s.BKCol) + Line(s.LGray) + Line(s.DispF) +
         StrToUtf8Bytes(TextToHex(curFileName)) + "\r\n";
}

}  // namespace renvola
