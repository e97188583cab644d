// The "LayerGroup" page and the layer windows on plan.jww: captions, opening
// the layer windows, and every kind of drag with its question and status.
#include <QTabWidget>
#include <QTest>
#include <fstream>

#include "app/all_view.h"
#include "app/core/ui_texts.h"
#include "app/thumbnail_drawing.h"
#include "layer_flow_fixture.h"
#include "render/view_values.h"

namespace renvola_gui_test {
namespace {

const QString kCancelled = QStringLiteral("移動をキャンセルしました。");
const QString kDone = QStringLiteral("レイヤ変換完了しました。");

// The gray background of an empty thumbnail.
constexpr QRgb kGray = 0xFF808080;

// Gray inside the blue frame (a rectangle drawn without its right and bottom edge pixels).
bool AllGrayInside(const QImage& picture) {
  // The bounds skip the frame. In a picture 100 pixels wide the right frame line is at x = 98, so
  // x runs from 1 to 97. A null picture has no pixels to test and counts as gray.
  for (int y = 1; y < picture.height() - 2; ++y)
    for (int x = 1; x < picture.width() - 2; ++x)
      if (picture.pixel(x, y) != kGray) return false;
  return true;
}

// The -1 stands in the place of a layer number and asks for the total over the whole group.
std::uint64_t GroupTotal(renvola::MainWindow& form, int group) {
  return renvola::ElementTotal(form.session().document()->Counts(), group, -1);
}

TEST_F(LayerFlowTest, GroupCaptionsShowNumberScaleAndName) {
  OpenOnGroups("plan.jww");
  EXPECT_EQ(groups().label(0).text(), QStringLiteral("[0] 1/100.000 1階平面図"));
  EXPECT_EQ(groups().label(1).text(), QStringLiteral("[1] 1/200.000 配置図"));
  EXPECT_EQ(groups().label(2).text(), QStringLiteral("[2] 1/20.000 詳細図"));
  EXPECT_EQ(groups().label(3).text(), QStringLiteral("[3] 1/1.000 図枠"));
  // Captions number the groups in hexadecimal, so group 10 has to start with "[A] 1/". The scale
  // itself is left open for these groups.
  for (int g = 4; g < 16; ++g)
    EXPECT_TRUE(groups().label(g).text().startsWith(QStringLiteral("[%1] 1/").arg(g, 0, 16).toUpper())) << g;
}

TEST_F(LayerFlowTest, CellsFillTheQuarterOfThePageBelowTheirCaptions) {
  OpenOnGroups("plan.jww");
  // Sixteen cells in four rows of four, sized by integer division. Cell 6 is in row 6 / 4 = 1 and
  // column 6 % 4 = 2, hence the offsets of 2 * cw and ch below.
  const int cw = groups().width() / 4, ch = groups().height() / 4;
  const renvola::ThumbImage& image = groups().image(6);
  EXPECT_EQ(image.geometry(),
            QRect(2 * cw, ch + renvola::ThumbnailPanel::kLabelHeight, cw, ch - renvola::ThumbnailPanel::kLabelHeight));
  // Geometry is in logical pixels but the picture is in device pixels, so the two differ when the
  // screen ratio is not 1.
  EXPECT_EQ(image.picture().size(), DeviceSize(image));
  EXPECT_EQ(groups().label(6).geometry(), QRect(2 * cw, ch, cw, renvola::ThumbnailPanel::kLabelHeight));
}

// Resizing must not redraw thumbnails at once. The old picture size is checked before the event
// loop runs again, then the test waits until both panels have been redrawn and compares the cells
// of each with their new sizes.
TEST_F(LayerFlowTest, ThumbnailsAndLayerWindowsRefitOnceResizesSettle) {
  renvola::MainWindow& form = OpenOnGroups("plan.jww");
  DoubleClick(groups(), 0);
  renvola::LayerWindow& a = page().layerWindowA();
  const QSize groupPicture = groups().image(0).picture().size();
  const QSize layerPicture = a.panel().image(0).picture().size();
  form.resize(form.width() + 160, form.height() + 120);
  a.resize(a.width() + 80, a.height() + 40);
  EXPECT_EQ(groups().image(0).picture().size(), groupPicture) << "nothing drawn while resizing";
  // Waits for both windows, because the group page and the layer window may finish refitting at
  // different moments.
  ASSERT_TRUE(QTest::qWaitFor([&] {
    return groups().image(0).picture().size() != groupPicture && a.panel().image(0).picture().size() != layerPicture;
  }));
  for (renvola::ThumbnailPanel* panel : {&groups(), &a.panel()})
    for (int cell = 0; cell < 16; ++cell)
      EXPECT_EQ(panel->image(cell).picture().size(), DeviceSize(panel->image(cell)));
}

TEST_F(LayerFlowTest, ThumbnailsFollowTheAllPageZoomAndLeaveItsViewAlone) {
  renvola::MainWindow& form = OpenOnGroups("plan.jww");
  const QImage fullView = groups().image(0).picture();
  form.tabs().setCurrentWidget(&form.allView());
  SendWheel(&form.allView(), form.allView().rect().center(), -120);  // one notch down zooms in
  // A copy of the global values, while "after" below is a reference to the live ones. With a
  // reference here too, the comparison would hold whatever the page did.
  const renvola::ViewValues before = renvola::View;

  // Showing the page draws the thumbnails for the zoomed view. That drawing must leave the global
  // view as it found it, or the other page would continue from wrong values.
  form.tabs().setCurrentWidget(&page());

  EXPECT_NE(groups().image(0).picture(), fullView);
  const renvola::ViewValues& after = renvola::View;
  EXPECT_EQ(std::vector<double>({after.ViewMinX, after.ViewMinY, after.ViewMaxX, after.ViewMaxY, after.ViewScale,
                                 after.ViewWidth, after.ViewHeight, after.ExtMinX, after.ExtMinY, after.ExtMaxX,
                                 after.ExtMaxY}),
            std::vector<double>({before.ViewMinX, before.ViewMinY, before.ViewMaxX, before.ViewMaxY, before.ViewScale,
                                 before.ViewWidth, before.ViewHeight, before.ExtMinX, before.ExtMinY, before.ExtMaxX,
                                 before.ExtMaxY}));
}

// Without a drawing, gestures on the cells must be harmless: no picture, no layer window and no
// question.
TEST_F(LayerFlowTest, NothingOpenDrawsNothingAndOpensNoWindow) {
  renvola::MainWindow& form = StartWindow();
  form.tabs().setCurrentWidget(&form.layerGroupPage());
  DoubleClick(groups(), 0);
  Drag(groups(), 0, CellCentre(groups(), 5));
  EXPECT_TRUE(groups().image(0).picture().isNull());
  EXPECT_FALSE(page().layerWindowA().isVisible());
  EXPECT_TRUE(prompts_.shown.empty());
}

// Window A is filled first, then B. A third group finds both taken and is ignored until one is
// closed, and a group already shown does not take a second window.
TEST_F(LayerFlowTest, DoubleClicksOpenWindowAThenBAndIgnoreAThirdGroup) {
  OpenOnGroups("plan.jww");
  DoubleClick(groups(), 0);
  ASSERT_TRUE(page().layerWindowA().isVisible());
  EXPECT_EQ(page().groupInWindowA, 0);
  EXPECT_EQ(page().layerWindowA().windowTitle(), QStringLiteral("Renvola - LayerGroup:[0] 1/100.000 1階平面図"));
  // The status text of a layer window starts out with the element count of its group.
  EXPECT_EQ(page().layerWindowA().StatusText(), QStringLiteral("レイヤグループ内要素数：71 (28)"));
  EXPECT_EQ(page().layerWindowA().panel().label(0).text().left(5), QStringLiteral("(0)  "));

  DoubleClick(groups(), 1);
  ASSERT_TRUE(page().layerWindowB().isVisible());
  EXPECT_EQ(page().groupInWindowB, 1);
  EXPECT_EQ(page().layerWindowB().windowTitle(), QStringLiteral("Renvola - LayerGroup:[1] 1/200.000 配置図"));

  // Groups 0 and 1 occupy both windows, so this must change neither assignment.
  DoubleClick(groups(), 2);
  DoubleClick(groups(), 0);  // already shown: raised, nothing else
  EXPECT_EQ(page().groupInWindowA, 0);
  EXPECT_EQ(page().groupInWindowB, 1);

  // Closing has to put the group number back to -1. That marks the window as free, and the next
  // double click on group 2 gets A again.
  page().layerWindowA().close();
  EXPECT_EQ(page().groupInWindowA, -1);
  DoubleClick(groups(), 2);
  EXPECT_EQ(page().groupInWindowA, 2);
  EXPECT_TRUE(page().layerWindowA().windowTitle().endsWith(QStringLiteral("詳細図")));
}

TEST_F(LayerFlowTest, GroupMoveAskedAndConfirmedMovesElementsAndNameAndClosesItsWindow) {
  renvola::MainWindow& form = OpenOnGroups("plan.jww");
  // Both totals are taken before the move, so the test can require that group 5 ends with the sum
  // and no element is lost or counted twice.
  const std::uint64_t before2 = GroupTotal(form, 2), before5 = GroupTotal(form, 5);
  const QImage old5 = groups().image(5).picture();
  // Group 2 goes to window A and group 0 to window B. One window shows the group that will be
  // moved, the other a group the move does not touch.
  DoubleClick(groups(), 2);
  DoubleClick(groups(), 0);
  ASSERT_EQ(page().groupInWindowA, 2);

  // No answer is queued, so the question is answered with Yes and the move is carried out.
  Drag(groups(), 2, CellCentre(groups(), 5));

  // 詳細図 at 1:20 onto group 5 at 1:100: the question says what stays behind.
  EXPECT_EQ(prompts_.Texts("yesno"),
            std::vector<QString>{QStringLiteral(
                "レイヤグループ[2]の図形を\r\nレイヤグループ[5]へ移動します。\r\n"
                "縮尺が異なります：[2] 1/20.000、[5] 1/100.000。\r\n"
                "縮尺を移さないと、図形は用紙上の大きさのまま、実寸が5倍になります。\r\n"
                "縮尺も移すと、レイヤグループ[5]の縮尺は1/20.000になります。\r\n"
                "レイヤ名を移さないと、レイヤグループ[2]のレイヤ名（躯体、仕上、注記）は[2]に残ります。\r\n"
                "よろしいですか？")});
  ASSERT_EQ(prompts_.groupMoveChoices.size(), 1u);
  EXPECT_TRUE(prompts_.groupMoveChoices[0].offerScale);
  EXPECT_TRUE(prompts_.groupMoveChoices[0].offerLayerNames);
  EXPECT_FALSE(prompts_.groupMoveChoices[0].options.withScale);  // the defaults move as before
  EXPECT_EQ(form.StatusText(), kDone);
  EXPECT_EQ(GroupTotal(form, 2), 0u);
  EXPECT_EQ(GroupTotal(form, 5), before2 + before5);
  // The name moves along but the scale does not: group 5 stays at 1/100, and group 2 keeps 1/20
  // with an empty name after the space.
  EXPECT_EQ(groups().label(5).text(), QStringLiteral("[5] 1/100.000 詳細図"));
  EXPECT_EQ(groups().label(2).text(), QStringLiteral("[2] 1/20.000 "));
  EXPECT_NE(groups().image(5).picture(), old5);
  // The emptied group's window closes and is free again, which is why the double click on group 5
  // below lands in A while B still shows group 0.
  EXPECT_FALSE(page().layerWindowA().isVisible());
  EXPECT_EQ(page().groupInWindowA, -1);
  EXPECT_TRUE(page().layerWindowB().isVisible());  // shows group 0, not touched
  EXPECT_FALSE(page().dragWindow().isVisible());
  EXPECT_TRUE(form.windowTitle().endsWith(QStringLiteral("plan.jww *")));

  // The target opens again with the moved names.
  DoubleClick(groups(), 5);
  EXPECT_EQ(page().groupInWindowA, 5);
  EXPECT_EQ(page().layerWindowA().panel().label(0).text(), renvola::LayerLabelText(*form.session().document(), 5, 0));
}

TEST_F(LayerFlowTest, GroupMoveAnsweredNoChangesNothing) {
  renvola::MainWindow& form = OpenOnGroups("plan.jww");
  // A refused move must leave no trace: count, picture, unsaved flag and title are each checked,
  // and the status text reports the cancellation.
  prompts_.yesNoAnswers = {false};
  const QImage old2 = groups().image(2).picture();
  Drag(groups(), 2, CellCentre(groups(), 5));
  EXPECT_EQ(prompts_.Texts("yesno").size(), 1u);
  EXPECT_EQ(form.StatusText(), kCancelled);
  EXPECT_EQ(GroupTotal(form, 2), 15u);
  EXPECT_EQ(groups().image(2).picture(), old2);
  EXPECT_FALSE(form.session().HasUnsavedMoves());
  EXPECT_FALSE(form.windowTitle().endsWith(QStringLiteral(" *")));
}

// The four gestures end on the source cell, beyond the panel, and on a valid target with the wrong
// button. An unanswered question would count as Yes, so the unsaved flag would also reveal a move
// made by mistake.
TEST_F(LayerFlowTest, DropsOnTheSameCellOutsideThePanelOrWithTheLeftButtonAskNothing) {
  renvola::MainWindow& form = OpenOnGroups("plan.jww");
  const QPoint outside = groups().mapToGlobal(QPoint(groups().width() + 30, 10));
  Drag(groups(), 2, CellCentre(groups(), 2));
  Drag(groups(), 2, outside);
  Drag(groups(), 2, CellCentre(groups(), 5), Qt::LeftButton);
  Drag(groups(), 2, CellCentre(groups(), 5), Qt::MiddleButton);
  EXPECT_TRUE(prompts_.shown.empty());
  EXPECT_TRUE(form.StatusText().isEmpty());
  EXPECT_FALSE(form.session().HasUnsavedMoves());
}

// Plays the gesture event by event instead of through Drag, so the drag window and the highlight
// can be checked between the press, the moves and the release.
TEST_F(LayerFlowTest, DragWindowCarriesASmallPictureBesideTheCursorAndTheTargetIsHighlighted) {
  OpenOnGroups("plan.jww");
  renvola::ThumbImage& image = groups().image(1);
  const QPoint grab(10, 20);
  SendMouse(&image, QEvent::MouseButtonPress, grab, Qt::RightButton, Qt::RightButton);
  renvola::DragWindow& drag = page().dragWindow();
  EXPECT_FALSE(drag.isVisible()) << "a press alone is no drag yet";

  // Events go to the thumbnail where the button was pressed, so the middle of cell 5 is expressed
  // in the coordinates of cell 1.
  const QPoint onCell5 = image.mapFromGlobal(CellCentre(groups(), 5));
  // A single jump to another cell is far enough to turn the press into a drag.
  SendMouse(&image, QEvent::MouseMove, onCell5, Qt::NoButton, Qt::RightButton);
  ASSERT_TRUE(drag.isVisible());
  EXPECT_EQ(drag.StatusText(), QStringLiteral("[1] 1/200.000 配置図"));
  EXPECT_LE(drag.width(), renvola::DragWindow::kPictureWidth);
  EXPECT_LE(drag.height(), renvola::DragWindow::kPictureHeight + renvola::DragWindow::kStatusHeight);
  EXPECT_LT(drag.windowOpacity(), 1.0);
  // The small window is shifted by the same amount in x and y, so its corner never covers the
  // point under the cursor.
  const QPoint offset(renvola::DragWindow::kCursorOffset, renvola::DragWindow::kCursorOffset);
  EXPECT_EQ(drag.pos(), CellCentre(groups(), 5) + offset) << "beside the cursor, not over the target";
  EXPECT_EQ(groups().dropHighlight(), 5);

  // The cell it came from and a point outside every cell are no targets.
  SendMouse(&image, QEvent::MouseMove, grab, Qt::NoButton, Qt::RightButton);
  // The highlight must be cleared on the way back, not just moved; the drag itself goes on.
  EXPECT_EQ(groups().dropHighlight(), std::nullopt);
  const QPoint outside = image.mapFromGlobal(groups().mapToGlobal(QPoint(groups().width() + 30, 10)));
  SendMouse(&image, QEvent::MouseMove, outside, Qt::NoButton, Qt::RightButton);
  EXPECT_EQ(groups().dropHighlight(), std::nullopt);
  EXPECT_EQ(drag.pos(), image.mapToGlobal(outside) + offset);

  // Returns to a valid target before the release, because a drop outside would end without the
  // question expected below.
  SendMouse(&image, QEvent::MouseMove, onCell5, Qt::NoButton, Qt::RightButton);
  prompts_.yesNoAnswers = {false};
  SendMouse(&image, QEvent::MouseButtonRelease, onCell5, Qt::RightButton, Qt::NoButton);
  // The window and the highlight disappear with the release whatever the answer is; here it is No.
  EXPECT_FALSE(drag.isVisible());
  EXPECT_EQ(groups().dropHighlight(), std::nullopt);
  EXPECT_EQ(prompts_.Texts("yesno").size(), 1u);
}

TEST_F(LayerFlowTest, GrayOptionShowsTheMovedAwayGroupOnGray) {
  renvola::MainWindow& form = OpenOnGroups("plan.jww");
  // The option starts switched off, so the empty group 7 is not gray yet. After the toggle it is,
  // while group 2, which has elements, is not.
  EXPECT_FALSE(AllGrayInside(groups().image(7).picture()));
  form.ToggleGrayEmptyThumbnails();
  EXPECT_TRUE(AllGrayInside(groups().image(7).picture()));
  EXPECT_FALSE(AllGrayInside(groups().image(2).picture()));
  // Moves the elements into the empty group, so the two cells must swap: 2 turns gray and 7 loses
  // its gray. This shows that emptiness is judged again after a move.
  Drag(groups(), 2, CellCentre(groups(), 7));
  EXPECT_TRUE(AllGrayInside(groups().image(2).picture()));
  EXPECT_FALSE(AllGrayInside(groups().image(7).picture()));
  // The main window's background stays white.
  EXPECT_EQ(form.session().displayAttributes.BackgroundColor(), 0xFFFFFFFFu);
}

TEST_F(LayerFlowTest, BlackBackgroundRedrawsTheShownPage) {
  renvola::MainWindow& form = OpenOnGroups("plan.jww");
  form.UseBlackBackground();
  EXPECT_EQ(form.tabs().currentWidget(), &page());
  // The pixel at (5, 5) lies inside the frame, so it shows the background: opaque black as ARGB.
  EXPECT_EQ(groups().image(9).picture().pixel(5, 5), 0xFF000000u);
}

TEST_F(LayerFlowTest, LayerMoveInsideWindowAAsksInFourLinesAndRedrawsTheTwoLayers) {
  renvola::MainWindow& form = OpenOnGroups("plan.jww");
  DoubleClick(groups(), 0);
  renvola::LayerWindow& a = page().layerWindowA();
  // Kept to show that the target layer's picture is really drawn again, not only that the counts
  // change.
  const QImage old5 = a.panel().image(5).picture();
  Drag(a.panel(), 2, CellCentre(a.panel(), 5));
  EXPECT_EQ(prompts_.Texts("yesno"),
            std::vector<QString>{QStringLiteral(
                "－　レイヤグループ[0]　－\r\nレイヤ[2]の図形を\r\nレイヤ[5]へ移動します。\r\nよろしいですか？")});
  EXPECT_EQ(a.StatusText(), kDone);
  const renvola::DocumentCounts counts = form.session().document()->Counts();
  EXPECT_EQ(renvola::ElementTotal(counts, 0, 2), 0u);
  EXPECT_EQ(renvola::ElementTotal(counts, 0, 5), 45u);
  EXPECT_NE(a.panel().image(5).picture(), old5);
  // A move inside a layer window reports there; the main window's status stays empty.
  EXPECT_TRUE(form.StatusText().isEmpty());

  prompts_.yesNoAnswers = {false};
  Drag(a.panel(), 5, CellCentre(a.panel(), 2));
  EXPECT_EQ(a.StatusText(), kCancelled);
  // A drop on its own cell asks nothing but still clears the earlier text, so the cancellation
  // message does not linger. The question count below stays at two.
  Drag(a.panel(), 5, CellCentre(a.panel(), 5));
  EXPECT_TRUE(a.StatusText().isEmpty());
  EXPECT_EQ(prompts_.Texts("yesno").size(), 2u);
}

TEST_F(LayerFlowTest, LayerMoveFromWindowAToWindowBNamesBothPairsAndShowsBothCounts) {
  renvola::MainWindow& form = OpenOnGroups("plan.jww");
  // The order decides the windows: group 1 goes to A and group 2 to B, which the question text
  // below depends on.
  DoubleClick(groups(), 1);
  DoubleClick(groups(), 2);
  renvola::LayerWindow& a = page().layerWindowA();
  renvola::LayerWindow& b = page().layerWindowB();
  // The drop target is found by screen position, so the windows must not overlap at the cell aimed
  // for.
  b.move(a.x() + a.width() + 10, a.y());  // side by side
  const QImage oldGroup2 = groups().image(2).picture();

  // The whole gesture is sent to a thumbnail of window A although it ends over window B.
  Drag(a.panel(), 2, CellCentre(b.panel(), 5));

  EXPECT_EQ(prompts_.Texts("yesno"),
            std::vector<QString>{
                QStringLiteral("レイヤ[1]－[2]の図形を\r\nレイヤ[2]－[5]へ移動します。\r\nよろしいですか？")});
  const renvola::DocumentCounts counts = form.session().document()->Counts();
  EXPECT_EQ(renvola::ElementTotal(counts, 1, 2), 0u);
  EXPECT_EQ(renvola::ElementTotal(counts, 2, 5), 43u);
  EXPECT_TRUE(a.StatusText().startsWith(QStringLiteral("レイヤグループ内要素数：")));
  EXPECT_EQ(b.StatusText(), QStringLiteral("レイヤグループ内要素数：20 (38)"));
  // The group page shows the change too: group 2 gained elements through a layer window, so its
  // thumbnail there must be redrawn.
  EXPECT_NE(groups().image(2).picture(), oldGroup2);
  EXPECT_TRUE(a.isVisible());
  EXPECT_TRUE(b.isVisible());

  // With window B closed, a drop where it was does nothing.
  b.close();
  // The hidden panel can still be mapped to the screen, so this aims at the place where window B
  // was. The question count stays at one.
  Drag(a.panel(), 3, b.panel().mapToGlobal(QPoint(40, 40)));
  EXPECT_EQ(prompts_.Texts("yesno").size(), 1u);
}

TEST_F(LayerFlowTest, LayerWindowPlacesComeFromTheSettingsFileAndGoBackToIt) {
  const std::string settings = Paths().SettingsFileName;
  // The fixture does not create this folder, and opening the file for writing would fail without
  // it.
  std::filesystem::create_directories(std::filesystem::path(settings).parent_path());
  // One number per line. The third row of the list in the string is window B; window A is the
  // second four of the first row: x, y, width, height. The file must exist before the window
  // starts.
  std::ofstream(settings, std::ios::binary) << "50\r\n50\r\n480\r\n480\r\n300\r\n200\r\n500\r\n400\r\n"
                                               "320\r\n240\r\n510\r\n410\r\n0\r\n0\r\n0\r\n\r\n";
  OpenOnGroups("plan.jww");
  DoubleClick(groups(), 0);
  DoubleClick(groups(), 1);
  // The places are outer places, frame included.
  EXPECT_EQ(page().layerWindowA().frameGeometry(), QRect(300, 200, 500, 400));
  EXPECT_EQ(page().layerWindowB().frameGeometry(), QRect(320, 240, 510, 410));
  // Qt's move sets the outer position, frame included, as the file does. So 300, 200 becomes 310,
  // 220 and the size of 500 by 400 stays.
  page().layerWindowA().move(310, 220);
  // The file is read after the close, with both layer windows still open, so their places must
  // have been written by then.
  ASSERT_TRUE(CloseWindow());

  std::ifstream in(settings, std::ios::binary);
  std::vector<std::string> lines;
  // getline removes the "\n" but leaves the "\r" of each line end, so the expected strings below
  // carry it.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  ASSERT_GE(lines.size(), 12u);
  // Elements 4 to 11 are the two places of four numbers each; the end iterator at 12 is not
  // included.
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 4, lines.begin() + 12),
            std::vector<std::string>({"310\r", "220\r", "500\r", "400\r", "320\r", "240\r", "510\r", "410\r"}));
}

// The layer windows belong to the drawing they were opened from. Opening another file must hide
// them and free their group numbers, or they would show groups of a document that is gone.
TEST_F(LayerFlowTest, OpeningAnotherFileClosesTheLayerWindows) {
  renvola::MainWindow& form = OpenOnGroups("plan.jww");
  DoubleClick(groups(), 0);
  form.OpenFile(Q(CopySample("site.jwc", "site.jwc")));
  EXPECT_FALSE(page().layerWindowA().isVisible());
  EXPECT_EQ(page().groupInWindowA, -1);
}

}  // namespace
}  // namespace renvola_gui_test
