// Exit statuses of renvola-cli and its one-line messages on stderr.
#pragma once

#include <string>

namespace renvola::cli {

enum ExitStatus : int {
  kExitOk = 0,
  kExitPartial = 1,      // the file was read only in part
  kExitRefused = 2,      // usage error, unknown extension, rejected file or refused target
  kExitWriteFailed = 3,  // the output could not be written; no file is left behind
};

// "renvola-cli: FILE: message" on stderr.
void ReportFile(const std::string& file, const std::string& message);
// "renvola-cli: message" on stderr, for errors that concern no file.
void Report(const std::string& message);

// A progress line at the foot of stderr, for a terminal: each call replaces
// the line; a message reported meanwhile clears it and it is drawn again below
// the message. Callable from several threads.
void ShowProgress(const std::string& line);
// Removes the progress line.
void EndProgress();
// True when stderr is a terminal.
bool StderrIsTerminal();

}  // namespace renvola::cli
