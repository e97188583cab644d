// The "ALL" page's gestures, wheel, menu redraws and resizes through real events.
#include "app/all_view.h"

#include <QAction>
#include <QApplication>
#include <QLocale>
#include <QTabWidget>
#include <QTest>
#include <cmath>

#include "app/core/document_draw.h"
#include "app/core/view_window.h"
#include "gui_fixture.h"
#include "render/qt/parallel_drawing.h"
#include "render/view_values.h"

namespace renvola_gui_test {
namespace {

using renvola::View;

// Drives the page through mouse, wheel and key events and reads the outcome from the shared View,
// which the page changes. Event positions are logical pixels while View counts device pixels, so
// the helpers convert between them.
class AllViewTest : public WindowTest {
 protected:
  // Starts a new window and loads the sample into it. The returned page belongs to that window, so
  // the reference is good only as long as the window is.
  renvola::AllView& Open(const char* sample = "plan.jww") {
    renvola::MainWindow& form = StartWindow();
    form.OpenFile(Q(Sample(sample)));
    return form.allView();
  }
  // Left pressed at a, right pressed too, moved to b, and both released there.
  void TwoButtonDrag(QWidget* w, QPoint a, QPoint b) {
    SendMouse(w, QEvent::MouseButtonPress, a, Qt::LeftButton, Qt::LeftButton);
    // The last argument is the set of buttons held once the event has happened, as Qt reports it:
    // a press includes its own button, a release no longer does.
    SendMouse(w, QEvent::MouseButtonPress, a, Qt::RightButton, Qt::LeftButton | Qt::RightButton);
    SendMouse(w, QEvent::MouseMove, b, Qt::NoButton, Qt::LeftButton | Qt::RightButton);
    SendMouse(w, QEvent::MouseButtonRelease, b, Qt::RightButton, Qt::LeftButton);
    SendMouse(w, QEvent::MouseButtonRelease, b, Qt::LeftButton, Qt::NoButton);
  }
  // The world point under a logical pixel of the page.
  QPointF WorldAt(QPoint p) const {
    // At a ratio of 2, logical pixel 60 is device pixel 120, and View must be asked about the
    // latter.
    const double r = Ratio(form_->allView());
    return {renvola::PixelToWorldX(View, p.x() * r), renvola::PixelToWorldY(View, p.y() * r)};
  }
  static QPointF Centre() { return {(View.ViewMinX + View.ViewMaxX) / 2, (View.ViewMinY + View.ViewMaxY) / 2}; }
};

// Both buttons pressed and released on one spot are a drag of no length, which pans. The point
// lies off the middle, so a page that did nothing would fail.
TEST_F(AllViewTest, TwoButtonClickPansTheClickedPointToTheCentre) {
  renvola::AllView& view = Open();
  const QPoint click(view.width() / 4, view.height() / 3);
  // Read before the gesture, because WorldAt goes through View and would give another point once
  // the view has moved.
  const QPointF target = WorldAt(click);
  const double scale = View.ViewScale;
  TwoButtonDrag(&view, click, click);
  EXPECT_NEAR(Centre().x(), target.x(), 1e-6);
  EXPECT_NEAR(Centre().y(), target.y(), 1e-6);
  EXPECT_DOUBLE_EQ(View.ViewScale, scale);
}

// The right button goes down first here, the reverse of TwoButtonDrag, so the gesture has to start
// whichever button leads. The middle of the dragged rectangle must become the centre of the view.
TEST_F(AllViewTest, RightDownDragZoomsIntoTheRectangleWithItsHint) {
  renvola::AllView& view = Open();
  const QPoint a(40, 40), b(140, 100);
  const QPointF middle = (WorldAt(a) + WorldAt(b)) / 2;
  SendMouse(&view, QEvent::MouseButtonPress, a, Qt::RightButton, Qt::RightButton);
  SendMouse(&view, QEvent::MouseButtonPress, a, Qt::LeftButton, Qt::LeftButton | Qt::RightButton);
  // A copy, not a reference: QImage shares its pixels until one side is painted on, so this one
  // keeps the state without the band.
  const QImage before = view.picture();
  SendMouse(&view, QEvent::MouseMove, b, Qt::NoButton, Qt::LeftButton | Qt::RightButton);
  EXPECT_EQ(form_->StatusText(), QStringLiteral("[画面拡大]"));
  EXPECT_NE(view.picture(), before);  // the band is drawn on the picture
  // The first release already ends the gesture and zooms, though the right button is still held.
  SendMouse(&view, QEvent::MouseButtonRelease, b, Qt::LeftButton, Qt::RightButton);
  EXPECT_GT(view.zoom().factor, 1.0);
  EXPECT_NEAR(Centre().x(), middle.x(), 1e-6);
  EXPECT_NEAR(Centre().y(), middle.y(), 1e-6);
  // A later release of the other button starts nothing.
  const double factor = view.zoom().factor;
  SendMouse(&view, QEvent::MouseButtonRelease, b, Qt::RightButton, Qt::NoButton);
  EXPECT_EQ(view.zoom().factor, factor);
}

// The direction from the start point picks the action named in the status bar: right and up, left
// and down, or no distance at all. Each move has to take the previous band off the picture before
// drawing the next, or its pixels would be left behind.
TEST_F(AllViewTest, BandDrawnTwiceRestoresThePicture) {
  renvola::AllView& view = Open();
  const QImage before = view.picture();
  SendMouse(&view, QEvent::MouseButtonPress, {30, 30}, Qt::LeftButton, Qt::LeftButton);
  SendMouse(&view, QEvent::MouseButtonPress, {30, 30}, Qt::RightButton, Qt::LeftButton | Qt::RightButton);
  SendMouse(&view, QEvent::MouseMove, {90, 20}, Qt::NoButton, Qt::LeftButton | Qt::RightButton);
  EXPECT_EQ(form_->StatusText(), QStringLiteral("[全体表示]"));
  SendMouse(&view, QEvent::MouseMove, {10, 90}, Qt::NoButton, Qt::LeftButton | Qt::RightButton);
  EXPECT_EQ(form_->StatusText(), QStringLiteral("[用紙範囲表示]"));
  SendMouse(&view, QEvent::MouseMove, {30, 30}, Qt::NoButton, Qt::LeftButton | Qt::RightButton);
  EXPECT_EQ(form_->StatusText(), QStringLiteral("[画面移動]"));
  // Back at the start, only the band of no size is on the picture; the earlier ones are gone.
  const QImage& now = view.picture();
  const double r = Ratio(view);
  for (int y = 0; y < now.height(); ++y)
    for (int x = 0; x < now.width(); ++x)
      if (now.pixel(x, y) != before.pixel(x, y)) {
        // The band of no size may touch pixels up to two logical ones from the start. At a ratio
        // of 2 that allows device pixels 56 to 64 on both axes.
        EXPECT_TRUE(std::abs(x - 30 * r) <= 2 * r && std::abs(y - 30 * r) <= 2 * r) << x << "," << y;
      }
}

// A second button is what starts a gesture, so neither the zoom nor the status text may change
// here.
TEST_F(AllViewTest, OneButtonDragDoesNothing) {
  renvola::AllView& view = Open();
  const renvola::ZoomState z = view.zoom();
  SendMouse(&view, QEvent::MouseButtonPress, {20, 20}, Qt::LeftButton, Qt::LeftButton);
  SendMouse(&view, QEvent::MouseMove, {120, 120}, Qt::NoButton, Qt::LeftButton);
  SendMouse(&view, QEvent::MouseButtonRelease, {120, 120}, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(view.zoom().factor, z.factor);
  EXPECT_EQ(view.zoom().px, z.px);
  EXPECT_TRUE(form_->StatusText().isEmpty());
}

TEST_F(AllViewTest, LeftDownDragShowsTheA3PaperOfTheDrawing) {
  renvola::AllView& view = Open();
  TwoButtonDrag(&view, {150, 40}, {40, 150});
  EXPECT_NEAR(Centre().x(), 0, 1e-6);
  EXPECT_NEAR(Centre().y(), 0, 1e-6);
  const QSize device = DeviceSize(view);
  // A3 is 420 x 297 mm, taken with 5% to spare as 441 x 311.85. The smaller quotient makes both
  // sides fit: a page of 882 x 700 device pixels gives 2 and about 2.24, so the scale is 2.
  EXPECT_NEAR(View.ViewScale, std::min(device.width() / (420 * 1.05), device.height() / (297 * 1.05)), 1e-9);
}

TEST_F(AllViewTest, WheelZoomsAboutTheCursorOneStepPerNotch) {
  renvola::AllView& view = Open();
  const QPoint cursor(view.width() / 3, view.height() / 4);
  // The world point under the cursor before zooming; it must still be there after each step, which
  // is what zooming about the cursor means.
  const QPointF under = WorldAt(cursor);
  const double scale = View.ViewScale;
  SendWheel(&view, cursor, -120);  // down: in
  EXPECT_DOUBLE_EQ(view.zoom().factor, 2.0);
  EXPECT_DOUBLE_EQ(View.ViewScale, scale * 2);
  EXPECT_NEAR(WorldAt(cursor).x(), under.x(), 1e-6);
  EXPECT_NEAR(WorldAt(cursor).y(), under.y(), 1e-6);
  SendWheel(&view, cursor, 60);  // half a notch: nothing yet
  EXPECT_DOUBLE_EQ(view.zoom().factor, 2.0);
  // The 60 left over from before and these 180 make 240, two notches, so the factor goes from 2 to
  // 0.5. Were the half notch forgotten, only one whole notch would count and the factor would be
  // 1.
  SendWheel(&view, cursor, 60 + 120);  // up twice: out by 4
  EXPECT_DOUBLE_EQ(view.zoom().factor, 0.5);
  EXPECT_NEAR(WorldAt(cursor).x(), under.x(), 1e-6);
}

TEST_F(AllViewTest, BackgroundAndDetailedModeFromTheMenuRedraw) {
  renvola::AllView& view = Open();
  // The cache key changes whenever an image is painted on or replaced, so it reveals a redraw even
  // where the pixels come out the same.
  const qint64 first = view.picture().cacheKey();
  form_->UseBlackBackground();
  // The mask drops the alpha byte, which pixel() returns as 0xFF for an opaque picture.
  EXPECT_EQ(view.picture().pixel(3, 3) & 0xFFFFFF, 0u);
  EXPECT_EQ(form_->settings().BKCol, 1);
  form_->UseWhiteBackground();
  EXPECT_EQ(view.picture().pixel(3, 3) & 0xFFFFFF, 0xFFFFFFu);
  const qint64 white = view.picture().cacheKey();
  EXPECT_NE(white, first);
  form_->ToggleDetailedDisplay();
  EXPECT_TRUE(form_->session().displayAttributes.DetailedMode());
  EXPECT_NE(view.picture().cacheKey(), white);
}

// The page is hidden behind another tab while the colour changes; its picture must be redrawn all
// the same, without bringing its tab to the front.
TEST_F(AllViewTest, BackgroundFromTheGroupsPageRedrawsAndReturnsThere) {
  renvola::AllView& view = Open();
  form_->tabs().setCurrentIndex(1);
  form_->UseBlackBackground();
  EXPECT_EQ(form_->tabs().currentIndex(), 1);
  EXPECT_EQ(view.picture().pixel(3, 3) & 0xFFFFFF, 0u);
}

// Until the resizes settle the last picture stays at the top-left and the
// window keeps its left and bottom edges; then the view is drawn fitted to
// the new size, with the zoom and centre kept.
TEST_F(AllViewTest, ResizeShowsTheLastPictureThenRedrawsFittedOnceSettled) {
  renvola::AllView& view = Open();
  const QImage drawn = view.picture();
  const double left = View.ViewMinX, bottom = View.ViewMinY;
  const renvola::ZoomState zoom = view.zoom();
  // The window only grows, so the old picture fits whole into the new one. No events are processed
  // between here and the wait below, so the checks see the page before its delayed redraw.
  form_->resize(form_->width() + 100, form_->height() + 60);
  ASSERT_EQ(view.picture().size(), DeviceSize(view));
  EXPECT_EQ(view.picture().copy(0, 0, drawn.width(), drawn.height()), drawn);
  EXPECT_EQ(View.ViewMinX, left);
  EXPECT_EQ(View.ViewMinY, bottom);
  EXPECT_EQ(View.ViewWidth, DeviceSize(view).width());

  // Runs the event loop until the delayed redraw is done; a timeout ends the test here, as the
  // checks below would compare an unsettled picture.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !view.ResizePending(); }));
  const QImage settled = view.picture();
  EXPECT_EQ(settled.size(), DeviceSize(view));
  EXPECT_EQ(view.zoom().factor, zoom.factor);
  EXPECT_EQ(view.zoom().px, zoom.px);
  view.RedrawAll();
  EXPECT_EQ(view.picture(), settled) << "the settled picture is the fitted view of the new size";
  EXPECT_TRUE(form_->StatusText().isEmpty());
}

TEST_F(AllViewTest, HiddenPageFollowsTheWindowSizeAndIsRedrawnWhenShown) {
  renvola::AllView& view = Open();
  form_->tabs().setCurrentIndex(1);
  form_->resize(form_->width() + 80, form_->height() + 40);
  EXPECT_EQ(view.size(), form_->tabs().currentWidget()->size());
  EXPECT_EQ(View.ViewWidth, DeviceSize(view).width());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !view.ResizePending(); }));
  // Taken after the resizes have settled, so that the new key below can only come from showing the
  // page and not from a redraw still waiting.
  const QImage kept = view.picture();
  form_->tabs().setCurrentIndex(0);
  EXPECT_EQ(view.picture().size(), DeviceSize(view));
  EXPECT_NE(view.picture().cacheKey(), kept.cacheKey()) << "drawn again when shown";
  const QImage shown = view.picture();
  view.RedrawAll();
  EXPECT_EQ(view.picture(), shown) << "the fitted view of the new size";
}

TEST_F(AllViewTest, PageWithoutAreaFitsAndDrawsNothing) {
  renvola::AllView& view = Open();
  view.resize(0, 0);
  // Read after the resize to nothing: neither the redraw nor the wheel may then change the scale.
  // A fit that divided by the empty size would leave infinities or NaN in View.
  const double scale = View.ViewScale;
  view.RedrawAll();
  SendWheel(&view, {0, 0}, -120);
  EXPECT_EQ(View.ViewScale, scale);
  EXPECT_TRUE(std::isfinite(View.ViewMinX));
}

TEST_F(AllViewTest, DocumentOpenedWithoutAreaIsDrawnOnceThePageHasOne) {
  renvola::MainWindow& form = StartWindow();
  renvola::AllView& view = form.allView();
  view.resize(0, 0);
  // With no area there is nothing to draw on, so the picture stays null, but the document is
  // loaded and waits for the page to get a size.
  form.OpenFile(Q(Sample("site.jwc")));
  EXPECT_TRUE(view.picture().isNull());
  view.resize(200, 150);
  // The drawing follows once the resizes settle.
  EXPECT_TRUE(QTest::qWaitFor([&] { return (view.picture().pixel(0, 0) & 0xFFFFFF) == 0x0000FFu; }));
  EXPECT_EQ(view.picture().size(), DeviceSize(view));
}

TEST_F(AllViewTest, GesturesDoNothingWithoutADocument) {
  StartWindow();
  renvola::AllView& view = form_->allView();
  TwoButtonDrag(&view, {10, 10}, {100, 100});
  // With a document this notch would double the factor, so the 1.0 below shows that it was
  // ignored.
  SendWheel(&view, {10, 10}, -120);
  EXPECT_TRUE(view.picture().isNull());
  EXPECT_EQ(view.zoom().factor, 1.0);
}

// The middle button drags the drawing: the last picture follows at once, the
// drawing is made once, at the release, with the dragged point under the cursor.
TEST_F(AllViewTest, MiddleButtonDragPansAndShowsTheLastPictureMovedMeanwhile) {
  renvola::AllView& view = Open();
  const QPoint a(60, 50), b(110, 80);
  const QPointF grabbed = WorldAt(a);
  const double scale = View.ViewScale, minX = View.ViewMinX;
  const QImage before = view.picture();
  SendMouse(&view, QEvent::MouseButtonPress, a, Qt::MiddleButton, Qt::MiddleButton);
  SendMouse(&view, QEvent::MouseMove, b, Qt::NoButton, Qt::MiddleButton);
  EXPECT_EQ(View.ViewMinX, minX) << "nothing drawn while the button is held";
  // grab() paints the widget and so catches the shifted picture the user sees, while View still
  // describes the last one drawn.
  const QImage shown = view.grab().toImage();
  EXPECT_EQ(shown.pixel(b * Ratio(view) + QPoint(1, 1)), before.pixel(a * Ratio(view) + QPoint(1, 1)));
  SendMouse(&view, QEvent::MouseButtonRelease, b, Qt::MiddleButton, Qt::NoButton);
  // The pan is one of whole device pixels: within half of one of the drag.
  const double halfPixel = 0.5 / scale + 1e-9;
  EXPECT_NEAR(WorldAt(b).x(), grabbed.x(), halfPixel);
  EXPECT_NEAR(WorldAt(b).y(), grabbed.y(), halfPixel);
  EXPECT_DOUBLE_EQ(View.ViewScale, scale);
  EXPECT_TRUE(form_->StatusText().isEmpty());
}

TEST_F(AllViewTest, ArrowKeysPanByATenthAndHomeShowsEverything) {
  renvola::AllView& view = Open();
  // Zoomed in first, so that Home has a factor of 2 to bring back to 1.
  SendWheel(&view, {view.width() / 2, view.height() / 2}, -120);
  // A tenth of the view in whole device pixels.
  const double stepX = std::lround(View.ViewWidth / 10) / View.ViewScale;
  // Rounding comes before the division by the scale: a height of 457 gives 46 pixels, not 45.7.
  // World Y grows upwards, so the Up key raises the centre.
  const double stepY = std::lround(View.ViewHeight / 10) / View.ViewScale;
  const QPointF centre = Centre();
  QTest::keyClick(&view, Qt::Key_Right);
  EXPECT_NEAR(Centre().x(), centre.x() + stepX, 1e-6);
  QTest::keyClick(&view, Qt::Key_Up);
  QTest::keyClick(&view, Qt::Key_Up);
  EXPECT_NEAR(Centre().y(), centre.y() + 2 * stepY, 1e-6);
  QTest::keyClick(&view, Qt::Key_Left);
  QTest::keyClick(&view, Qt::Key_Down);
  QTest::keyClick(&view, Qt::Key_Down);
  EXPECT_NEAR(Centre().x(), centre.x(), 1e-6);
  EXPECT_NEAR(Centre().y(), centre.y(), 1e-6);
  EXPECT_DOUBLE_EQ(view.zoom().factor, 2.0);
  QTest::keyClick(&view, Qt::Key_Home);
  EXPECT_DOUBLE_EQ(view.zoom().factor, 1.0);
  EXPECT_EQ(view.zoom().px, 0);
  EXPECT_EQ(view.zoom().py, 0);
  EXPECT_EQ(view.focusPolicy(), Qt::StrongFocus);
}

// A pan keeps the last picture, moved, and draws only what came into view:
// the page shows what a whole redraw of its view on the same pixel grid
// shows. A move of layers since, or a zoom, draws the whole view again.
TEST_F(AllViewTest, PansDrawOnlyWhatCameIntoViewAndShowTheWholeRedrawsPicture) {
  renvola::AllView& view = Open();
  // Draws the reference for the page's picture. The drawing functions read the shared View, so the
  // view the picture was made with, its pixel grid included, is put there for the time of the
  // drawing.
  const auto wholeRedraw = [&] {
    const renvola::ViewValues shown = View;
    View = view.drawnPicture().view;
    QImage picture(view.picture().size(), QImage::Format_RGB32);
    const double ratio = Ratio(view);
    const renvola::Document& doc = *form_->session().document();
    renvola::DrawPictureInParallel(
        picture, form_->session().displayAttributes,
        [ratio](renvola::DrawingSurface& g) {
          g.pixelRatio = ratio;
          renvola::DrawPictureFrame(g);
        },
        [ratio, &doc](renvola::DrawingSurface& g) {
          g.pixelRatio = ratio;
          renvola::DrawAll(g, doc);
        });
    // Put back before returning, since the next pan starts from View.
    View = shown;
    return picture;
  };
  // A shifted grid marks a picture carried over from an earlier one; after a whole redraw both
  // shifts are zero.
  const auto kept = [&] {
    return view.drawnPicture().view.Grid.shiftX != 0 || view.drawnPicture().view.Grid.shiftY != 0;
  };
  QTest::keyClick(&view, Qt::Key_Right);
  EXPECT_TRUE(kept());
  EXPECT_EQ(view.picture(), wholeRedraw());
  QTest::keyClick(&view, Qt::Key_Down);
  SendMouse(&view, QEvent::MouseButtonPress, {60, 50}, Qt::MiddleButton, Qt::MiddleButton);
  // No move event comes between: the release position alone gives the pan, 13 logical pixels left
  // and 21 down.
  SendMouse(&view, QEvent::MouseButtonRelease, {47, 71}, Qt::MiddleButton, Qt::NoButton);
  EXPECT_TRUE(kept());
  EXPECT_EQ(view.picture(), wholeRedraw());
  EXPECT_TRUE(view.drawnPicture().complete);
  // Layers moved: the next pan draws the whole view afresh.
  form_->session().MoveLayers(renvola::LayerMove::Group(0, 1));
  QTest::keyClick(&view, Qt::Key_Left);
  EXPECT_FALSE(kept());
  // The redraw just before took in the moved layers, so this pan has an up-to-date picture to keep
  // again.
  QTest::keyClick(&view, Qt::Key_Left);
  EXPECT_TRUE(kept());
  // A new scale changes the size of everything drawn, so no pixel of the last picture can be kept.
  SendWheel(&view, {view.width() / 3, view.height() / 2}, -120);
  EXPECT_FALSE(kept());
}

TEST_F(AllViewTest, StatusBarShowsTheCursorInPaperMillimetresAndTheZoom) {
  renvola::AllView& view = Open();
  const QPoint at(view.width() / 2, view.height() / 2);
  SendMouse(&view, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
  const QPointF world = WorldAt(at);
  // The expected text is formatted with the system locale, because the decimal sign depends on it:
  // 1.00 or 1,00.
  const QLocale locale = QLocale::system();
  auto mm = [&](double v) { return locale.toString(v, 'f', 2); };
  EXPECT_EQ(form_->PositionText(),
            QStringLiteral("X %1  Y %2 mm  倍率 %3").arg(mm(world.x()), mm(world.y()), locale.toString(1.0, 'f', 2)));
  SendWheel(&view, at, -120);
  EXPECT_TRUE(form_->PositionText().endsWith(QStringLiteral("倍率 ") + locale.toString(2.0, 'f', 2)))
      << form_->PositionText().toStdString();
  // Once the cursor has left the page there is no position to show, so only the zoom remains.
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(&view, &leave);
  EXPECT_EQ(form_->PositionText(), QStringLiteral("倍率 ") + locale.toString(2.0, 'f', 2));
}

TEST_F(AllViewTest, WheelDirectionSettingTurnsTheWheelRoundAndIsKept) {
  renvola::MainWindow& form = StartWindow();
  form.OpenFile(Q(Sample("plan.jww")));
  renvola::AllView& view = form.allView();
  QAction* reverse = nullptr;
  // The action is found by its menu text, with the & of its shortcut, so a change of wording there
  // must be repeated here.
  for (QAction* a : form.findChildren<QAction*>())
    if (a->text() == QStringLiteral("ホイールの向きを逆にする(&H)")) reverse = a;
  ASSERT_NE(reverse, nullptr);
  EXPECT_FALSE(reverse->isChecked());
  reverse->trigger();
  EXPECT_TRUE(reverse->isChecked());
  SendWheel(&view, {view.width() / 2, view.height() / 2}, 120);  // up: in, now
  EXPECT_DOUBLE_EQ(view.zoom().factor, 2.0);
  // The second window has to read the setting from where the first one stored it. form, view and
  // reverse belong to the closed window and are not used after this.
  ASSERT_TRUE(CloseWindow());
  renvola::MainWindow& next = StartWindow();
  EXPECT_TRUE(next.settings().reverseWheel);
  next.OpenFile(Q(Sample("plan.jww")));
  SendWheel(&next.allView(), {50, 50}, -120);  // down: out
  EXPECT_DOUBLE_EQ(next.allView().zoom().factor, 0.5);
}

}  // namespace
}  // namespace renvola_gui_test
