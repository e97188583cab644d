// The settings file: the places of the three document windows and the three
// display settings, sixteen lines of text ended by CR LF. Lines 1 to 15 are
// decimal integers; line 16 names the open document in hexadecimal and is
// written for the record but never read back, so nothing reopens at start-up.
// The settings the sixteen lines lack follow them as "Name=value" lines:
// programs that read the sixteen lines stop before them, and a file without
// them gives their defaults.
#pragma once

#include <string>
#include <vector>

#include "app/core/layer_move.h"

namespace renvola {

// A window's outer rectangle on the screen, in pixels.
struct WindowPlace {
  int left = 0, top = 0, width = 0, height = 0;
};

struct Settings {
  WindowPlace main{50, 50, 480, 480};  // the main window
  WindowPlace layerA, layerB;          // the two layer windows, as designed until a file places them
  int BKCol = 0;                       // background as read: 0 white, any other number dark
  int LGray = 0;                       // 1: empty thumbnails on gray
  int DispF = 0;                       // 1: detailed display mode
  // After line 16:
  MoveOptions groupMove;      // "MoveWithScale=", "MoveWithLayerNames=": the choices of the last group move
  bool reverseWheel = false;  // "ReverseWheel=": the wheel zooms in when turned up
  bool fromFile = false;      // a settings file was read
};

// The settings of the text of a settings file, CR LF or LF line ends. The
// window places start from those passed in; a missing line, an empty one or
// one that is not entirely an integer gives 0. BKCol is kept as read (2 draws
// gray); LGray and DispF become 1 for any number but 0. Of the "Name=value"
// lines after line 16 a known name with a number but 0 gives 1, with 0 gives
// 0; other lines are passed over, and a name not there keeps the default.
Settings ParseSettings(const std::string& text, const Settings& designed);

// Reads the file; a missing or unreadable file gives the designed settings.
Settings LoadSettings(const std::string& path, const Settings& designed);

// The sixteen lines of the file, each ended by CR LF; line 16 holds the open
// document's path as hexadecimal UTF-8, empty while none is open. Then one
// "Name=value" line for each setting after line 16.
std::string FormatSettings(const Settings& s, const std::u16string& curFileName);

// A window place from the file is used only when it is at least 100 × 100
// pixels and meets one of the screens; otherwise the window keeps its default.
struct ScreenRect {
  int left = 0, top = 0, width = 0, height = 0;
};
bool UsablePlace(const WindowPlace& place, const std::vector<ScreenRect>& screens);

}  // namespace renvola
