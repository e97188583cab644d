// A long drawing stays responsive: Esc stops it and says so, the part drawn
// so far stays on screen, and the next redraw starts afresh; closing the
// window stops it and closes the window after it; a resize stops it too, and
// the drawing is made again at the new size. A large file shows a progress
// bar while it is read.
#include <QKeyEvent>
#include <QProgressBar>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <filesystem>
#include <ostream>

#include "app/all_view.h"
#include "app/layer_group_page.h"
#include "app/quit_on_signal.h"
#include "drawing_kit.h"
#include "gui_fixture.h"
#include "render/view_values.h"

namespace renvola_gui_test {
namespace {

// Lines spread over a 400 mm square, 10^5 unless told.
std::string WriteManyLines(const std::string& path, int lines = 100000) {
  renvola::JwwDocument d;
  renvola::kit::NewJwwTables(d, 700);
  auto a = renvola::DrawingArrays(d);
  for (int i = 0; i < lines; ++i) {
    const double x = (i * 37) % 400, y = (i * 91) % 400;
    renvola::kit::AddLine(a, renvola::kit::Attr(i % 16, 0), x, y, x + 10, y + 7);
  }
  EXPECT_TRUE(d.WriteFile(path, 700));
  return path;
}

TEST_F(WindowTest, EscDuringADrawingStopsItWithTheStatusText) {
  renvola::MainWindow& form = StartWindow();
  const std::string many = WriteManyLines(dir_.file("many.jww"));
  // Pressed as the drawing starts: the first look at the queue finds it.
  QCoreApplication::postEvent(&form, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
  form.OpenFile(Q(many));
  EXPECT_TRUE(renvola::View.DrawInterrupted);
  EXPECT_EQ(form.StatusText(), QStringLiteral("[ESC]描画中断しました"));
  EXPECT_FALSE(form.allView().picture().isNull());
  EXPECT_TRUE(form.allView().HasLastPicture());

  // Input during the pass went nowhere; the next redraw runs to the end.
  form.allView().RedrawAll();
  EXPECT_FALSE(renvola::View.DrawInterrupted);
  EXPECT_TRUE(form.StatusText().isEmpty());
}

// How a close is asked for: by the window system (the window button), by
// Ctrl+Q, by SIGTERM; and what runs meanwhile: a redraw after a wheel step,
// the thumbnails, the reading of a large file.
enum class Asked { kWindowButton, kCtrlQ, kSigterm };
enum class Running { kRedraw, kThumbnails, kReading };

struct CloseCase {
  const char* name;
  Asked asked;
  Running running;
};
void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }

class CloseDuringWorkTest : public WindowTest, public ::testing::WithParamInterface<CloseCase> {};

void AskToClose(renvola::MainWindow& form, Asked asked) {
  switch (asked) {
    case Asked::kWindowButton: {
      QCloseEvent close;
      QCoreApplication::sendEvent(form.windowHandle(), &close);
      break;
    }
    case Asked::kCtrlQ:
      QTest::keyClick(&form, Qt::Key_Q, Qt::ControlModifier);
      break;
    case Asked::kSigterm:
      std::raise(SIGTERM);
      break;
  }
}

TEST_P(CloseDuringWorkTest, StopsTheWorkAndClosesTheWindow) {
  const CloseCase& c = GetParam();
  renvola::MainWindow& form = StartWindow();
  renvola::QuitOnSignals(form);
  const std::string many = WriteManyLines(dir_.file("many.jww"), c.running == Running::kReading ? 450000 : 100000);
  if (c.running != Running::kReading) form.OpenFile(Q(many));
  // Asked at the first look at the queue the work takes.
  QTimer::singleShot(0, &form, [&] { AskToClose(form, c.asked); });
  switch (c.running) {
    case Running::kRedraw:
      SendWheel(&form.allView(), form.allView().rect().center(), -240);  // two steps, two redraws
      EXPECT_TRUE(renvola::View.DrawInterrupted);
      break;
    case Running::kThumbnails:
      form.tabs().setCurrentWidget(&form.layerGroupPage());
      break;
    case Running::kReading:
      form.OpenFile(Q(many));
      // The reading stopped; what it read is dropped, unannounced.
      EXPECT_FALSE(form.session().IsOpen());
      EXPECT_TRUE(prompts_.Texts("message").empty());
      break;
  }
  // No handler ran in the middle of the work; the window closes right after it.
  EXPECT_TRUE(form.isVisible());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !form.isVisible(); }, 5000));
  EXPECT_FALSE(form.session().IsOpen());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CloseDuringWorkTest,
    ::testing::Values(CloseCase{"WindowButtonDuringARedraw", Asked::kWindowButton, Running::kRedraw},
                      CloseCase{"CtrlQDuringARedraw", Asked::kCtrlQ, Running::kRedraw},
                      CloseCase{"SigtermDuringARedraw", Asked::kSigterm, Running::kRedraw},
                      CloseCase{"WindowButtonDuringTheThumbnails", Asked::kWindowButton, Running::kThumbnails},
                      CloseCase{"CtrlQDuringAReading", Asked::kCtrlQ, Running::kReading},
                      CloseCase{"WindowButtonDuringAReading", Asked::kWindowButton, Running::kReading}),
    [](const auto& info) { return std::string(info.param.name); });

// With unsaved moves the question comes first, and No keeps the window.
TEST_F(WindowTest, CloseDuringADrawingWithUnsavedMovesAsksFirst) {
  renvola::MainWindow& form = StartWindow();
  form.OpenFile(Q(WriteManyLines(dir_.file("many.jww"))));
  form.session().MoveLayers(renvola::LayerMove::Group(1, 2));
  prompts_.yesNoAnswers = {false};
  QTimer::singleShot(0, &form, [&] { AskToClose(form, Asked::kWindowButton); });
  form.allView().RedrawAll();
  EXPECT_TRUE(renvola::View.DrawInterrupted);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !prompts_.Texts("yesno").empty(); }, 5000));
  QTest::qWait(50);
  EXPECT_TRUE(form.isVisible());
  EXPECT_TRUE(form.session().HasUnsavedMoves());
  // Passes after the refused close run to their end again.
  form.allView().RedrawAll();
  EXPECT_FALSE(renvola::View.DrawInterrupted);
}

TEST_F(WindowTest, ALargeFileShowsAProgressBarWhileRead) {
  renvola::MainWindow& form = StartWindow();
  const std::string large = WriteManyLines(dir_.file("large.jww"), 450000);
  ASSERT_GT(std::filesystem::file_size(large), 20'000'000u);
  // Looked at by the first repaint of the read.
  bool barShown = false;
  QTimer::singleShot(0, &form, [&] {
    const auto* bar = form.findChild<QProgressBar*>(QStringLiteral("ReadingProgress"));
    barShown = bar != nullptr && bar->isVisible();
  });
  form.OpenFile(Q(large));
  EXPECT_TRUE(barShown);
  EXPECT_EQ(form.findChild<QProgressBar*>(QStringLiteral("ReadingProgress")), nullptr);
  EXPECT_TRUE(form.session().IsOpen());

  // A small file shows none.
  barShown = true;
  QTimer::singleShot(0, &form, [&] { barShown = form.findChild<QProgressBar*>() != nullptr; });
  form.OpenFile(Q(WriteManyLines(dir_.file("small.jww"), 1000)));
  QCoreApplication::processEvents();
  EXPECT_FALSE(barShown);
}

TEST_F(WindowTest, ResizeDuringADrawingRestartsItAtTheNewSize) {
  renvola::MainWindow& form = StartWindow();
  const std::string many = WriteManyLines(dir_.file("many.jww"));
  form.OpenFile(Q(many));
  const QSize before = DeviceSize(form.allView());
  // Made by the first look at the queue during the drawing.
  QString statusDuringResize;
  QTimer::singleShot(0, &form, [&] {
    form.resize(form.width() + 120, form.height() + 80);
    statusDuringResize = form.StatusText();
  });
  form.allView().RedrawAll();
  EXPECT_TRUE(renvola::View.DrawInterrupted) << "the drawing at the old size stopped";
  EXPECT_EQ(form.StatusText(), QStringLiteral("描画中です")) << "a drawing follows: no [ESC] text";
  EXPECT_EQ(statusDuringResize, QStringLiteral("描画中です"));

  ASSERT_TRUE(QTest::qWaitFor([&] { return form.StatusText().isEmpty(); }, 20000));
  EXPECT_FALSE(renvola::View.DrawInterrupted);
  EXPECT_NE(form.allView().picture().size(), before);
  EXPECT_EQ(form.allView().picture().size(), DeviceSize(form.allView()));
}

}  // namespace
}  // namespace renvola_gui_test
