// A long drawing stays responsive: Esc stops it and says so, the part drawn
// so far stays on screen, and the next redraw starts afresh.
#include <QKeyEvent>

#include "app/all_view.h"
#include "drawing_kit.h"
#include "gui_fixture.h"
#include "render/view_values.h"

namespace renvola_gui_test {
namespace {

// 10^5 lines spread over a 400 mm square.
std::string WriteManyLines(const std::string& path) {
  renvola::JwwDocument d;
  renvola::kit::NewJwwTables(d, 700);
  auto a = renvola::DrawingArrays(d);
  for (int i = 0; i < 100000; ++i) {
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

TEST_F(WindowTest, CloseDuringADrawingIsSwallowed) {
  renvola::MainWindow& form = StartWindow();
  const std::string many = WriteManyLines(dir_.file("many.jww"));
  form.OpenFile(Q(many));
  QCoreApplication::postEvent(&form, new QCloseEvent);
  form.allView().RedrawAll();
  EXPECT_TRUE(form.isVisible());
  EXPECT_TRUE(form.session().IsOpen());
}

}  // namespace
}  // namespace renvola_gui_test
