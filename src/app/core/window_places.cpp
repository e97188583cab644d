/*
 * Restores window positions and keeps them reachable on the screens present. LoadWindowStates
 * reads the small state file through ParseWindowStates, and FormatWindowStates produces the same
 * line format. InsideOf and OuterOf convert between a frame and its inside with the margins kept
 * there. OntoNearestScreen and FirstStartPlaces both rely on Fit, which shortens a window and
 * moves it within a screen's range. The functions hold no state between calls.
 */
#include "app/core/window_places.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <limits>
#include <sstream>

namespace renvola {

namespace {

// How much of the top strip must be on a screen for the window to be reachable there.
constexpr int kTitleStrip = 24;
// A narrower window must show its whole width instead.
constexpr int kReachableWidth = 64;

// A range along one axis, with the end excluded. It is 64 bits wide so that start plus length
// cannot overflow int.
struct Span {
  long long from, to;
};

// The length both ranges share; 0 when they are apart or merely touch.
long long Overlap(Span a, Span b) { return std::max(0LL, std::min(a.to, b.to) - std::max(a.from, b.from)); }

// The distance between the two ranges, 0 when they meet.
long long Gap(Span a, Span b) { return std::max({0LL, a.from - b.to, b.from - a.to}); }

Span Across(const WindowPlace& p) { return {p.left, static_cast<long long>(p.left) + p.width}; }
Span Down(const WindowPlace& p) { return {p.top, static_cast<long long>(p.top) + p.height}; }
Span Across(const ScreenRect& r) { return {r.left, static_cast<long long>(r.left) + r.width}; }
Span Down(const ScreenRect& r) { return {r.top, static_cast<long long>(r.top) + r.height}; }

// The strip must show in its full height but only partly in its width. A window at top -10 on a
// screen starting at 0 shows 14 of its 24 rows and fails.
bool TitleShows(const WindowPlace& place, const ScreenRect& screen) {
  const Span strip{place.top, static_cast<long long>(place.top) + std::min(place.height, kTitleStrip)};
  return Overlap(Across(place), Across(screen)) >= std::min(place.width, kReachableWidth) &&
         Overlap(strip, Down(screen)) >= std::min(place.height, kTitleStrip);
}

// The length placed inside the screen's range: no longer than the range, and moved in from its ends.
void Fit(int& start, int& length, int screenStart, int screenLength) {
  // The length is cut first: std::clamp needs an upper bound not below the lower one. On a screen
  // from 0 to 1920, start 1800 with length 400 becomes 1520.
  length = std::min(length, screenLength);
  start = std::clamp(start, screenStart, screenStart + screenLength - length);
}

// Stops at the first number that cannot be read; those before it are already in out.
bool ReadNumbers(std::istringstream& line, int* out, int n) {
  for (int i = 0; i < n; ++i)
    if (!(line >> out[i])) return false;
  return true;
}

void ReadMargins(std::istringstream& line, FrameMargins& margins) {
  // Read into a temporary, so a line with fewer than four numbers leaves the margins untouched.
  std::array<int, 4> v{};
  if (ReadNumbers(line, v.data(), 4)) margins = {v[0], v[1], v[2], v[3]};
}

// The order left, top, right, bottom must match the one ReadMargins expects.
std::string MarginsLine(const char* key, const FrameMargins& m) {
  return std::string(key) + " " + std::to_string(m.left) + " " + std::to_string(m.top) + " " + std::to_string(m.right) +
         " " + std::to_string(m.bottom) + "\n";
}

}  // namespace

// Each line is parsed on its own, so a damaged one does not spoil the next; when a key occurs
// twice, the later valid line wins.
WindowStates ParseWindowStates(const std::string& text) {
  WindowStates states;
  std::istringstream lines(text);
  std::string lineText;
  while (std::getline(lines, lineText)) {
    std::istringstream line(lineText);
    std::string key;
    line >> key;
    int flag = 0;
    if (key == "main-maximized" && ReadNumbers(line, &flag, 1)) states.mainMaximized = flag != 0;
    if (key == "main-frame") ReadMargins(line, states.mainFrame);
    if (key == "layer-a-frame") ReadMargins(line, states.layerAFrame);
    if (key == "layer-b-frame") ReadMargins(line, states.layerBFrame);
  }
  return states;
}

// Writes all the keys, defaults included, so parsing the text gives equal states again.
std::string FormatWindowStates(const WindowStates& states) {
  return std::string("main-maximized ") + (states.mainMaximized ? "1" : "0") + "\n" +
         MarginsLine("main-frame", states.mainFrame) + MarginsLine("layer-a-frame", states.layerAFrame) +
         MarginsLine("layer-b-frame", states.layerBFrame);
}

WindowStates LoadWindowStates(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return {};
  // A few short lines; what lies beyond 4 KiB is no file of ours.
  std::string text(4096, '\0');
  // Cuts the buffer to the bytes read. If nothing could be read the text is empty and parses to
  // the defaults.
  text.resize(std::fread(text.data(), 1, text.size(), f));
  std::fclose(f);
  return ParseWindowStates(text);
}

// A width of 800 with 8 on each side gives 784. OuterOf undoes this exactly unless the limit of 1
// took effect.
WindowPlace InsideOf(const WindowPlace& outer, const FrameMargins& m) {
  return {outer.left + m.left, outer.top + m.top, std::max(1, outer.width - m.left - m.right),
          std::max(1, outer.height - m.top - m.bottom)};
}

WindowPlace OuterOf(const WindowPlace& inside, const FrameMargins& m) {
  return {inside.left - m.left, inside.top - m.top, inside.width + m.left + m.right, inside.height + m.top + m.bottom};
}

bool LargeEnough(const WindowPlace& place) { return place.width >= 100 && place.height >= 100; }

WindowPlace OntoNearestScreen(const WindowPlace& place, const std::vector<ScreenRect>& screens) {
  // With no screen to compare against the place is kept; further down nearest is dereferenced and
  // needs at least one.
  if (screens.empty()) return place;
  const ScreenRect* nearest = nullptr;
  long long nearestDistance = std::numeric_limits<long long>::max();
  for (const ScreenRect& screen : screens) {
    // A screen that shows the title strip ends the search, whatever the distance to the others.
    if (TitleShows(place, screen)) {
      // Larger than the screen (stored at another scale factor or on a larger screen): made to fit it.
      if (place.width <= screen.width && place.height <= screen.height) return place;
      nearest = &screen;
      break;
    }
    const long long dx = Gap(Across(place), Across(screen)), dy = Gap(Down(place), Down(screen));
    // The squared distance is enough for comparing. Overlapping screens give 0, and on a tie the
    // earlier screen in the list stays.
    const long long distance = dx * dx + dy * dy;
    if (distance < nearestDistance) {
      nearestDistance = distance;
      nearest = &screen;
    }
  }
  WindowPlace moved = place;
  Fit(moved.left, moved.width, nearest->left, nearest->width);
  Fit(moved.top, moved.height, nearest->top, nearest->height);
  return moved;
}

// Only the sizes of layerA and layerB are used. An area of 1920 × 1080 at the origin gives a main
// window of 1280 × 720 at 320, 180.
StartPlaces FirstStartPlaces(const ScreenRect& available, const WindowPlace& layerA, const WindowPlace& layerB) {
  StartPlaces places;
  const int width = available.width * 2 / 3, height = available.height * 2 / 3;
  places.main = {available.left + (available.width - width) / 2, available.top + (available.height - height) / 2, width,
                 height};
  const int right = available.left + available.width;
  places.layerA = {right - layerA.width, places.main.top, layerA.width, layerA.height};
  places.layerB = {right - layerB.width, places.main.top + layerA.height, layerB.width, layerB.height};
  // Each layer window is fitted separately, so on a low screen the second moves up and may cover
  // part of the first.
  for (WindowPlace* p : {&places.layerA, &places.layerB}) {
    Fit(p->left, p->width, available.left, available.width);
    Fit(p->top, p->height, available.top, available.height);
  }
  return places;
}

}  // namespace renvola
