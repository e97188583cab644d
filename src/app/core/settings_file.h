// The settings file: the places of the three document windows and the three
// display settings, sixteen lines of text ended by CR LF. Lines 1 to 15 are
// decimal integers; line 16 names the open document in hexadecimal and is
// written for the record but never read back, so nothing reopens at start-up.
#pragma once

#include <string>
#include <vector>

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
  bool fromFile = false;               // a settings file was read
};

// The settings of the text of a settings file, CR LF or LF line ends. The
// window places start from those passed in; a missing line, an empty one or
// one that is not entirely an integer gives 0. BKCol is kept as read (2 draws
// gray); LGray and DispF become 1 for any number but 0.
Settings ParseSettings(const std::string& text, const Settings& designed);

// Reads the file; a missing or unreadable file gives the designed settings.
Settings LoadSettings(const std::string& path, const Settings& designed);

// The sixteen lines of the file, each ended by CR LF; line 16 holds the open
// document's path as hexadecimal UTF-8, empty while none is open.
std::string FormatSettings(const Settings& s, const std::u16string& curFileName);

// A screen's rectangle, or the part of it windows may take, in pixels.
struct ScreenRect {
  int left = 0, top = 0, width = 0, height = 0;
};

}  // namespace renvola
