// A request to end the program from outside (SIGTERM at logout, SIGINT from a
// terminal) ends it as closing the main window does, so that the unpacked
// images and the private work folder are removed and the settings written:
// a drawing or reading that runs is stopped, and moves not saved are asked
// about first.
#pragma once

class QWidget;

namespace renvola {

// Installs the handlers; either signal then closes the window.
void QuitOnSignals(QWidget& mainWindow);

}  // namespace renvola
