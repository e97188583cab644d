// Where the three windows go at start-up. The settings file keeps each
// window's outer rectangle (frame included); a window program can place a
// frame but sizes only the inside, so restoring needs the frame's margins,
// which a window manager tells only once the window is on screen. They and
// the main window's maximised state are kept in a small file beside the
// settings file, so that N starts give N times the same frame.
#pragma once

#include <string>
#include <vector>

#include "app/core/settings_file.h"

namespace renvola {

// The frame a window manager draws around a window's inside, in pixels.
struct FrameMargins {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const FrameMargins&) const = default;
};

// What the settings file lacks about the windows.
struct WindowStates {
  bool mainMaximized = false;
  FrameMargins mainFrame, layerAFrame, layerBFrame;  // as last seen; none without a window manager
  bool operator==(const WindowStates&) const = default;
};

// One "key numbers..." line per value; unknown keys and damaged lines are
// skipped, a missing value keeps its default.
WindowStates ParseWindowStates(const std::string& text);
std::string FormatWindowStates(const WindowStates& states);
// Reads the file; a missing one gives the defaults.
WindowStates LoadWindowStates(const std::string& path);

// The inside of an outer rectangle with these margins, and back. An inside
// is never made smaller than 1 × 1.
WindowPlace InsideOf(const WindowPlace& outer, const FrameMargins& margins);
WindowPlace OuterOf(const WindowPlace& inside, const FrameMargins& margins);

// A place from the file is used only when it is at least 100 × 100 pixels;
// a smaller one (a damaged or empty line) gives the first-start place.
bool LargeEnough(const WindowPlace& place);

// A place whose top strip (where the title bar is) shows on a screen stays
// as it is, unless it is larger than that screen: it is then shrunk to fit
// and moved onto it. Any other comes onto the screen nearest to it, shrunk
// to fit that screen if it is larger.
WindowPlace OntoNearestScreen(const WindowPlace& place, const std::vector<ScreenRect>& screens);

// The places of a first start on a screen's available area: the main window
// two thirds of it, centred; the layer windows in their designed sizes at
// its right, one below the other, all on the screen.
struct StartPlaces {
  WindowPlace main, layerA, layerB;
};
StartPlaces FirstStartPlaces(const ScreenRect& available, const WindowPlace& layerA, const WindowPlace& layerB);

}  // namespace renvola
