// Moves without a drag: the thumbnail's menu "移動先" by a right click and by
// the keyboard alone (Tab into the grid, arrows, the Menu key, Enter), the
// options of a group move remembered in the settings, and the names a screen
// reader reads for the thumbnails.
#include <QApplication>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <functional>
#include <iterator>

#include "app/thumbnail_drawing.h"
#include "layer_flow_fixture.h"

namespace renvola_gui_test {
namespace {

std::uint64_t GroupTotal(renvola::MainWindow& form, int group) {
  return renvola::ElementTotal(form.session().document()->Counts(), group, -1);
}

QStringList ActionTexts(const QMenu& menu) {
  QStringList texts;
  for (const QAction* a : menu.actions()) texts << (a->isSeparator() ? QStringLiteral("--") + a->text() : a->text());
  return texts;
}

// Runs `act` on the menu once it is open (the menu's own loop is running then).
void WhenMenuOpens(std::function<void(QMenu&)> act) {
  QTimer::singleShot(0, [act] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "no menu opened";
    act(*menu);
    // A menu left open by a failed step is closed, so the test ends.
    if (QWidget* still = QApplication::activePopupWidget()) still->close();
  });
}

void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* target = QApplication::activePopupWidget();
  if (target == nullptr) target = QApplication::focusWidget();
  ASSERT_NE(target, nullptr);
  QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
}

void RightClick(renvola::ThumbnailPanel& panel, int cell) {
  renvola::ThumbImage& image = panel.image(cell);
  SendMouse(&image, QEvent::MouseButtonPress, image.rect().center(), Qt::RightButton, Qt::RightButton);
  SendMouse(&image, QEvent::MouseButtonRelease, image.rect().center(), Qt::RightButton, Qt::NoButton);
}

TEST_F(LayerFlowTest, RightClickMenuOffersTheOtherGroupsMarksTheEmptyAndMovesAfterTheQuestion) {
  renvola::MainWindow& form = OpenOnGroups("plan.jww");
  const std::uint64_t before2 = GroupTotal(form, 2);
  QStringList targets;
  WhenMenuOpens([&](QMenu& menu) {
    EXPECT_EQ(ActionTexts(menu),
              (QStringList{QStringLiteral("移動先"), QStringLiteral("--"), QStringLiteral("名前の変更(&N)...\tF2")}));
    QMenu* sub = menu.findChild<QMenu*>(QStringLiteral("MoveTargets"));
    ASSERT_NE(sub, nullptr);
    targets = ActionTexts(*sub);
    sub->actions()[6]->trigger();  // group 7
    menu.close();
  });
  RightClick(groups(), 2);

  ASSERT_EQ(targets.size(), 15);
  EXPECT_EQ(targets[0], QStringLiteral("[0] 1/100.000 1階平面図"));
  EXPECT_EQ(targets[2], QStringLiteral("[3] 1/1.000 図枠"));
  EXPECT_EQ(targets[6], QStringLiteral("[7] 1/100.000 （空）"));
  EXPECT_FALSE(targets.contains(QStringLiteral("[2] 1/20.000 詳細図")));
  ASSERT_EQ(prompts_.Texts("yesno").size(), 1u);
  EXPECT_TRUE(prompts_.Texts("yesno")[0].startsWith(
      QStringLiteral("レイヤグループ[2]の図形を\r\nレイヤグループ[7]へ移動します。\r\n縮尺が異なります")));
  EXPECT_EQ(GroupTotal(form, 7), before2);
  EXPECT_EQ(groups().label(7).text(), QStringLiteral("[7] 1/100.000 詳細図"));  // no options: the scale stays
}

// Tab into the grid, the arrows to group 2, the Menu key, "移動先", down to
// group 7, Enter, and Yes with both options ticked; undo takes it all back.
TEST_F(LayerFlowTest, KeyboardAloneMovesAGroupWithItsScaleAndLayerNames) {
  renvola::MainWindow& form = OpenOnGroups("plan.jww");
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  form.tabs().tabBar()->setFocus();
  Key(Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), &groups().image(0)) << "Tab enters the grid at its first cell";
  Key(Qt::Key_Right);
  Key(Qt::Key_Down);
  Key(Qt::Key_Up);
  Key(Qt::Key_Right);
  ASSERT_EQ(QApplication::focusWidget(), &groups().image(2));
  EXPECT_EQ(groups().currentCell(), 2);

  prompts_.groupMoveAnswer = renvola::MoveOptions{.withScale = true, .withLayerNames = true};
  const QString layer0 = renvola::LayerLabelText(*form.session().document(), 2, 0);
  WhenMenuOpens([](QMenu&) {
    Key(Qt::Key_Down);   // "移動先"
    Key(Qt::Key_Right);  // its targets, the first one active
    for (int i = 0; i < 6; ++i) Key(Qt::Key_Down);
    Key(Qt::Key_Return);
  });
  Key(Qt::Key_Menu);

  ASSERT_EQ(prompts_.Texts("yesno").size(), 1u);
  EXPECT_EQ(groups().label(7).text(), QStringLiteral("[7] 1/20.000 詳細図"));
  EXPECT_EQ(renvola::LayerLabelText(*form.session().document(), 7, 0), QStringLiteral("(0)  躯体"));
  EXPECT_EQ(renvola::LayerLabelText(*form.session().document(), 2, 0), QStringLiteral("(0)  "));
  EXPECT_TRUE(form.settings().groupMove.withScale);
  EXPECT_TRUE(form.settings().groupMove.withLayerNames);

  form.UndoMove();
  EXPECT_EQ(groups().label(7).text(), QStringLiteral("[7] 1/100.000 "));
  EXPECT_EQ(groups().label(2).text(), QStringLiteral("[2] 1/20.000 詳細図"));
  EXPECT_EQ(renvola::LayerLabelText(*form.session().document(), 2, 0), layer0);

  // Enter opens the focused group's layer window.
  QTest::keyClick(&groups().image(2), Qt::Key_Return);
  EXPECT_EQ(page().groupInWindowA, 2);
}

TEST_F(LayerFlowTest, ShiftF10OpensTheMenuAndEscapeChoosesNothing) {
  OpenOnGroups("plan.jww");
  groups().FocusCell(5);
  bool opened = false;
  WhenMenuOpens([&](QMenu& menu) {
    opened = true;
    menu.close();
  });
  QTest::keyClick(&groups().image(5), Qt::Key_F10, Qt::ShiftModifier);
  EXPECT_TRUE(opened);
  EXPECT_TRUE(prompts_.shown.empty());
}

// The choice of the last group move is where the next question starts, also
// after a restart.
TEST_F(LayerFlowTest, GroupMoveOptionsAreRememberedInTheSettings) {
  OpenOnGroups("plan.jww");
  prompts_.groupMoveAnswer = renvola::MoveOptions{.withScale = true, .withLayerNames = false};
  Drag(groups(), 2, CellCentre(groups(), 7));
  ASSERT_TRUE(CloseWindow());
  std::ifstream in(Paths().SettingsFileName, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("\r\nMoveWithScale=1\r\nMoveWithLayerNames=0\r\n"), std::string::npos) << text;

  prompts_.groupMoveAnswer.reset();
  prompts_.groupMoveChoices.clear();
  OpenOnGroups("plan.jww");
  Drag(groups(), 0, CellCentre(groups(), 9));
  ASSERT_EQ(prompts_.groupMoveChoices.size(), 1u);
  EXPECT_TRUE(prompts_.groupMoveChoices[0].options.withScale);
  EXPECT_FALSE(prompts_.groupMoveChoices[0].options.withLayerNames);
  EXPECT_EQ(groups().label(9).text(), QStringLiteral("[9] 1/100.000 1階平面図"));
}

// A symbol of the older generation keeps neither scales nor names: the plain question.
TEST_F(LayerFlowTest, JwkGroupMoveOffersNoOptions) {
  OpenOnGroups("arrow.jwk");
  Drag(groups(), 0, CellCentre(groups(), 9));
  EXPECT_TRUE(prompts_.groupMoveChoices.empty());
  EXPECT_EQ(prompts_.Texts("yesno"),
            std::vector<QString>{
                QStringLiteral("レイヤグループ[0]の図形を\r\nレイヤグループ[9]へ移動します。\r\nよろしいですか？")});
}

TEST_F(LayerFlowTest, LayerMenuOffersThisGroupAndTheOtherWindowsGroup) {
  renvola::MainWindow& form = OpenOnGroups("plan.jww");
  DoubleClick(groups(), 1);
  DoubleClick(groups(), 2);
  renvola::LayerWindow& a = page().layerWindowA();
  QStringList texts;
  WhenMenuOpens([&](QMenu& menu) {
    QMenu* sub = menu.findChild<QMenu*>(QStringLiteral("MoveTargets"));
    ASSERT_NE(sub, nullptr);
    texts = ActionTexts(*sub);
    // The other window's layer 5: after this group's 15 and the section.
    sub->actions()[15 + 1 + 5]->trigger();
    menu.close();
  });
  RightClick(a.panel(), 2);
  ASSERT_EQ(texts.size(), 15 + 1 + 16);
  EXPECT_FALSE(texts.mid(0, 15).contains(renvola::LayerLabelText(*form.session().document(), 1, 2)));
  EXPECT_EQ(texts[15], QStringLiteral("--[2] 1/20.000 詳細図"));
  EXPECT_EQ(prompts_.Texts("yesno"),
            std::vector<QString>{
                QStringLiteral("レイヤ[1]－[2]の図形を\r\nレイヤ[2]－[5]へ移動します。\r\nよろしいですか？")});
  EXPECT_EQ(renvola::ElementTotal(form.session().document()->Counts(), 1, 2), 0u);
}

TEST_F(LayerFlowTest, ThumbnailsHaveNamesForScreenReaders) {
  OpenOnGroups("plan.jww");
  EXPECT_EQ(groups().image(2).accessibleName(), QStringLiteral("グループ 2 1/20.000 詳細図 15 要素"));
  EXPECT_EQ(groups().image(10).accessibleName(), QStringLiteral("グループ A 1/100.000 0 要素"));
  DoubleClick(groups(), 2);
  EXPECT_TRUE(page().layerWindowA().panel().image(0).accessibleName().startsWith(QStringLiteral("レイヤ 0 躯体 ")));
}

}  // namespace
}  // namespace renvola_gui_test
