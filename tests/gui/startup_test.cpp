// Start-up and shut-down of the main window: its places, menus, pages and the
// settings file written at the end and read at the next start.
#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>
#include <fstream>

#include "app/all_view.h"
#include "gui_fixture.h"

namespace renvola_gui_test {
namespace {

// Starts the main window, and in one test closes and starts it again, with the settings file as
// the link between runs. The file is read at start and written at shut-down, so a test either
// writes it by hand before StartWindow or reads it after CloseWindow. The checks then look at the
// frame, the menu ticks and the session's display attributes. MenuAction searches all actions
// below the window for an exact text, "&" included, and returns null when none matches.
QAction* MenuAction(QWidget& form, const QString& text) {
  for (QAction* a : form.findChildren<QAction*>())
    if (a->text() == text) return a;
  return nullptr;
}

TEST_F(WindowTest, StartsWithoutSettingsAt50x50WhiteAndOptionsOff) {
  renvola::MainWindow& form = StartWindow();
  EXPECT_EQ(form.frameGeometry(), QRect(50, 50, 480, 480));
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Renvola Ver.1.10"));
  EXPECT_TRUE(MenuAction(form, QStringLiteral("白色(&W)"))->isChecked());
  EXPECT_FALSE(MenuAction(form, QStringLiteral("黒色(&B)"))->isChecked());
  EXPECT_FALSE(MenuAction(form, QStringLiteral("レイヤ内要素数が0の場合、背景色をグレーにする(&G)"))->isChecked());
  EXPECT_FALSE(MenuAction(form, QStringLiteral("詳細表示モード"))->isChecked());
  EXPECT_EQ(form.session().displayAttributes.BackgroundColor(), 0xFFFFFFFFu);
  EXPECT_FALSE(form.session().displayAttributes.DetailedMode());
  EXPECT_EQ(form.tabs().tabPosition(), QTabWidget::South);
  EXPECT_EQ(form.tabs().tabText(0), QStringLiteral("ALL"));
  EXPECT_EQ(form.tabs().tabText(1), QStringLiteral("LayerGroup"));
  EXPECT_EQ(form.tabs().currentIndex(), 0);
  EXPECT_TRUE(form.StatusText().isEmpty());
}

TEST_F(WindowTest, MenusCarryTheirTextsInOrder) {
  renvola::MainWindow& form = StartWindow();
  QStringList top;
  for (QAction* a : form.menuBar()->actions()) top << a->text();
  EXPECT_EQ(top, QStringList({QStringLiteral("ファイル(&F)"), QStringLiteral("編集(&E)"), QStringLiteral("設定(&S)")}));
  QStringList file;
  // Separators become "-", so one comparison covers the order and the grouping.
  for (QAction* a : form.menuBar()->actions().first()->menu()->actions()) file << (a->isSeparator() ? "-" : a->text());
  EXPECT_EQ(file, QStringList({QStringLiteral("開く(&O)..."), QStringLiteral("最近使ったファイル(&R)"),
                               QStringLiteral("名前を付けて保存(&A)..."), QStringLiteral("-"),
                               QStringLiteral("印刷(&P)..."), QStringLiteral("PDF出力(&E)..."),
                               QStringLiteral("DXF出力(&D)..."), QStringLiteral("-"), QStringLiteral("閉じる(&X)")}));
  // The desktop's standard keys, shown in the menu: Ctrl+O, Ctrl+Shift+S, Ctrl+P, Ctrl+Q, Ctrl+Z, Ctrl+Y
  // (and Ctrl+Shift+Z, not shown).
  const std::pair<const char*, const char*> keys[] = {
      {"開く(&O)...", "Ctrl+O"},  {"名前を付けて保存(&A)...", "Ctrl+Shift+S"},
      {"印刷(&P)...", "Ctrl+P"},  {"閉じる(&X)", "Ctrl+Q"},
      {"元に戻す(&U)", "Ctrl+Z"}, {"やり直し(&R)", "Ctrl+Y"}};
  for (const auto& [text, key] : keys) {
    // shortcut() gives only the first key of an action, so a second one such as Ctrl+Shift+Z does
    // not show up here.
    EXPECT_EQ(MenuAction(form, QString::fromUtf8(text))->shortcut(), QKeySequence(QString::fromLatin1(key))) << key;
  }
  EXPECT_NE(MenuAction(form, QStringLiteral("背景色(&B)")), nullptr);
}

TEST_F(WindowTest, SettingsWrittenAtShutDownAreReadAtTheNextStart) {
  renvola::MainWindow& form = StartWindow();
  form.setGeometry(120, 80, 640, 500);
  form.OpenFile(Q(Sample("plan.jww")));
  MenuAction(form, QStringLiteral("黒色(&B)"))->trigger();
  MenuAction(form, QStringLiteral("詳細表示モード"))->trigger();
  MenuAction(form, QStringLiteral("レイヤ内要素数が0の場合、背景色をグレーにする(&G)"))->trigger();
  // setGeometry places the area inside the frame, but the file stores the outer frame. It is
  // copied now, while the window still exists.
  const QRect outer = form.frameGeometry();
  ASSERT_TRUE(CloseWindow());

  std::ifstream in(Paths().SettingsFileName, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The file opens with x, y, width and height, one to a line with CRLF; the default place would
  // read 50, 50, 480, 480.
  EXPECT_TRUE(text.starts_with(QStringLiteral("%1\r\n%2\r\n%3\r\n%4\r\n")
                                   .arg(outer.x())
                                   .arg(outer.y())
                                   .arg(outer.width())
                                   .arg(outer.height())
                                   .toStdString()))
      << text;
  // The path is stored as upper-case hex of its bytes: "/a" would be 2F61.
  const std::string hexPath = QByteArray::fromStdString(Sample("plan.jww")).toHex().toUpper().toStdString();
  // The three options switched on above are the three 1s just before the path, and the named
  // MoveWithScale entry follows it.
  EXPECT_NE(text.find("\r\n1\r\n1\r\n1\r\n" + hexPath + "\r\nMoveWithScale="), std::string::npos) << text;
  // The work folder was empty at the end and is gone.
  EXPECT_FALSE(std::filesystem::exists(Paths().WorkFolder));

  renvola::MainWindow& next = StartWindow();
  EXPECT_EQ(next.frameGeometry(), outer);
  EXPECT_TRUE(MenuAction(next, QStringLiteral("黒色(&B)"))->isChecked());
  EXPECT_TRUE(MenuAction(next, QStringLiteral("詳細表示モード"))->isChecked());
  EXPECT_EQ(next.session().displayAttributes.BackgroundColor(), 0xFF000000u);
  EXPECT_TRUE(next.session().displayAttributes.DetailedMode());
  // Line 16 is not read: nothing reopens.
  EXPECT_FALSE(next.session().IsOpen());
}

TEST_F(WindowTest, PlaceOffEveryScreenFallsBackToTheDefault) {
  // An output stream creates no folders, so config has to exist before the file is written.
  std::filesystem::create_directories(dir_.dir() / "config");
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // StartWindow reads it. It stops after the four place lines, which is accepted.
  std::ofstream(Paths().SettingsFileName, std::ios::binary) << "-30000\r\n-30000\r\n640\r\n480\r\n";
  renvola::MainWindow& form = StartWindow();
  // The stored size goes with the stored position: 640 x 480 is dropped too, although it would fit
  // a screen.
  EXPECT_EQ(form.frameGeometry(), QRect(50, 50, 480, 480));
}

TEST_F(WindowTest, BackgroundTwoFromTheFileChecksBlack) {
  std::filesystem::create_directories(dir_.dir() / "config");
  // The last three of the 15 lines are 2. BKCol keeps the 2, while LGray comes out as 1.
  std::ofstream(Paths().SettingsFileName, std::ios::binary)
      << "60\r\n60\r\n500\r\n400\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n2\r\n2\r\n2\r\n";
  renvola::MainWindow& form = StartWindow();
  EXPECT_EQ(form.frameGeometry(), QRect(60, 60, 500, 400));
  EXPECT_EQ(form.settings().BKCol, 2);
  EXPECT_EQ(form.settings().LGray, 1);
  EXPECT_TRUE(MenuAction(form, QStringLiteral("黒色(&B)"))->isChecked());
  EXPECT_FALSE(MenuAction(form, QStringLiteral("白色(&W)"))->isChecked());
  // The tick and the colour differ here: 2 ticks black, yet the background is an opaque mid grey,
  // not the 0xFF000000 that choosing black gives.
  EXPECT_EQ(form.session().displayAttributes.BackgroundColor(), 0xFF808080u);
}

}  // namespace
}  // namespace renvola_gui_test
