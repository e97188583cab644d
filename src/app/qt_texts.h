// Qt's own texts (message-box buttons, file and print dialogs) in Japanese
// like the rest of the program, whatever the locale: Qt's qtbase_ja, then
// our own translation of what it lacks, built into the program; numbers and
// dates that Qt's dialogs write take the Japanese forms.
#pragma once

namespace renvola {

// Installs both translations for the application's lifetime.
void InstallJapaneseQtTexts();

}  // namespace renvola
