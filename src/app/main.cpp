// renvola: the window program. Opens a drawing of any of the four formats,
// shows it whole, and saves it under a new name. `renvola FILE` opens FILE at
// start-up, as a file manager's "open with" passes it.
#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "app/main_window.h"
#include "app/program_paths.h"
#include "app/qt_prompts.h"
#include "app/qt_texts.h"
#include "app/quit_on_signal.h"
#include "jwc/jwc_records.h"
#include "render/qt/qt_canvas.h"

namespace {

void NameProgram() {
  // No display name: Qt would append it to every caption.
  QCoreApplication::setApplicationName(QStringLiteral("Renvola"));
  QCoreApplication::setApplicationVersion(QStringLiteral(RENVOLA_VERSION));
}

// The file to open at start-up, or empty. --help and --version print and end
// the program here, before anything needs a display. The help is the
// program's own: Qt's adds --help-all, the options of Qt itself.
QString FileOfCommandLine(int argc, char** argv) {
  QCoreApplication probe(argc, argv);
  NameProgram();
  renvola::InstallJapaneseQtTexts();
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("JWW・JWS・JWC・JWK の図面を開いて表示し、レイヤを移動して保存します。"));
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("このヘルプを表示する。"));
  parser.addOption(help);
  parser.addVersionOption();
  parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("起動時に開くファイル"),
                               QStringLiteral("[FILE]"));
  parser.process(probe);
  if (parser.isSet(help)) {
    std::fputs(qPrintable(parser.helpText()), stdout);
    std::exit(0);
  }
  const QStringList files = parser.positionalArguments();
  return files.isEmpty() ? QString() : renvola::AbsolutePath(files.first());
}

}  // namespace

int main(int argc, char** argv) {
  const QString file = FileOfCommandLine(argc, argv);
  QApplication app(argc, argv);
  NameProgram();

  renvola::InstallJapaneseQtTexts();

  renvola::ResetJwcDefaults();
  renvola::QtCanvas::InstallFaceSubstitutions();
  renvola::QtPrompts prompts;
  renvola::MainWindow form(renvola::ProgramPathsOfThisRun(), prompts);
  renvola::QuitOnSignals(form);
  form.show();
  // Opened from the event loop, so that the window is on screen while a large file is read.
  if (!file.isEmpty()) QTimer::singleShot(0, &form, [&form, file] { form.OpenFile(file); });
  return QApplication::exec();
}
