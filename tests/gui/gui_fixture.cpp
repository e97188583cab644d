/*
 * Sets up the application and the per-test surroundings that the window tests run in, and builds
 * the synthetic input they send. A gtest environment registered at static initialization creates
 * the QApplication before the first test and destroys it after the last. Each fixture object
 * resets the global view and document values on both ends of its life, so tests do not inherit
 * each other's state. The window is created separately by StartWindow, which lets a test prepare
 * files or settings first. Mouse and wheel events are delivered synchronously, so their direct
 * effects can be checked on the next line.
 */
#include "gui_fixture.h"

#include <QPrinter>
#include <QTest>
#include <QWheelEvent>
#include <cmath>

#include "jwc/jwc_records.h"
#include "jww/document_values.h"
#include "render/qt/qt_canvas.h"
#include "render/view_values.h"

namespace renvola_gui_test {

bool FakePrompts::ChoosePrinter(QWidget*, QPrinter& printer, const QString& file) {
  printFile = file;
  shown.push_back({"print", Icon::kQuestion, {}, {}});
  presetPage = printer.pageLayout();
  return printAnswer && printAnswer(printer);
}

namespace {

// One application for the whole run, on the offscreen platform.
class QtApplicationEnvironment final : public ::testing::Environment {
 public:
  // The platform must be chosen before the QApplication is constructed, and a value already in the
  // environment wins. The argument variables are static because QApplication keeps referring to
  // them for its whole life.
  void SetUp() override {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "gui_tests";
    static char* argv[] = {name, nullptr};
    app_ = std::make_unique<QApplication>(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Renvola"));
    renvola::ResetJwcDefaults();
    renvola::QtCanvas::InstallFaceSubstitutions();
  }
  void TearDown() override { app_.reset(); }

 private:
  std::unique_ptr<QApplication> app_;
};

// gtest takes ownership of the environment, so nothing here deletes it.
[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

}  // namespace

std::string Sample(const char* name) { return std::string(RENVOLA_SOURCE_DIR) + "/samples/" + name; }

QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }

double Ratio(const QWidget& w) { return w.devicePixelRatioF(); }

QSize DeviceSize(const QWidget& w) {
  // Rounds to the nearest pixel instead of truncating: a width of 101 at ratio 1.5 is 151.5 and
  // becomes 152.
  return {static_cast<int>(std::lround(w.width() * Ratio(w))), static_cast<int>(std::lround(w.height() * Ratio(w)))};
}

WindowTest::WindowTest() {
  renvola::ResetViewValues();
  renvola::ResetDocValues();
  std::filesystem::create_directories(dir_.dir() / "app");
  std::filesystem::create_directories(dir_.dir() / "work");
}

// The window goes first, so it is not alive while the global values are reset.
WindowTest::~WindowTest() {
  form_.reset();
  renvola::ResetViewValues();
  renvola::ResetDocValues();
}

// The constructor creates the app and work folders but not config, so a test that wants a settings
// file there must make that folder itself.
renvola::ProgramPaths WindowTest::Paths() const {
  return {dir_.file("app") + "/", dir_.file("work") + "/", dir_.file("config") + "/renvola.dat",
          dir_.file("config") + "/recent-files.txt", dir_.file("config") + "/window-states.txt"};
}

// A second call builds the new window before the old one is destroyed, and references from the
// earlier call are then invalid. Waiting for exposure lets tests rely on a window that is really
// on screen.
renvola::MainWindow& WindowTest::StartWindow() {
  form_ = std::make_unique<renvola::MainWindow>(Paths(), prompts_);
  form_->show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
  return *form_;
}

bool WindowTest::CloseWindow() { return form_->close(); }

std::string WindowTest::CopySample(const char* sample, const std::string& name) {
  const std::string path = dir_.file(name);
  std::filesystem::copy_file(Sample(sample), path, std::filesystem::copy_options::overwrite_existing);
  return path;
}

void SendMouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons held) {
  QMouseEvent event(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), button, held, Qt::NoModifier);
  QApplication::sendEvent(w, &event);
}

// Qt counts 120 units of angle delta per notch of an ordinary wheel, so -240 is two notches.
void SendWheel(QWidget* w, QPoint pos, int angleDeltaY) {
  QWheelEvent event(QPointF(pos), w->mapToGlobal(QPointF(pos)), QPoint(), QPoint(0, angleDeltaY), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(w, &event);
}

}  // namespace renvola_gui_test
