// A request to end the program from outside (SIGTERM at logout, SIGINT from a
// terminal) ends it as closing the main window does, so that the unpacked
// images and the private work folder are removed and the settings written.
#pragma once

namespace renvola {

// Installs the handlers; the event loop then quits on either signal.
void QuitOnSignals();

}  // namespace renvola
