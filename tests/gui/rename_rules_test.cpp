// "名前の変更" and "ルールを適用..." on the offscreen platform: F2 from the
// page and from a layer window, a refused name, the plan table with its
// conflicts, one undo step each, and the caption's " *".
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <fstream>

#include "app/core/rules_texts.h"
#include "app/core/ui_texts.h"
#include "layer_flow_fixture.h"

namespace renvola_gui_test {
namespace {

// Drives renaming and rule files through the main window with scripted prompts. A test puts its
// answer in prompts_ first, because the action runs the prompt to its end before it returns. It
// then sends a key, a menu choice or a direct call, and compares what the prompt was shown with
// the document, the thumbnail labels, the status text and the undo state. Unsaved reads the
// caption's " *", which shows whether an edit, its undo or a refusal left changes.
bool Unsaved(const renvola::MainWindow& form) { return form.windowTitle().endsWith(QStringLiteral(" *")); }

class RenameRulesTest : public LayerFlowTest {};

TEST_F(RenameRulesTest, F2RenamesAGroupAsOneUndoStep) {
  renvola::MainWindow& form = OpenOnGroups("plan.jww");
  // The answer edits the request in place, and true stands for OK. Layer -1 means the group
  // itself.
  prompts_.renameAnswer = [](renvola::RenameRequest& r) {
    r.group = 2;
    r.layer = -1;
    r.name = QStringLiteral("S-BMK-SRVR");
    return true;
  };
  QTest::keyClick(&form, Qt::Key_F2);
  ASSERT_EQ(prompts_.renameShown.size(), 1u);
  const renvola::RenameRequest& shown = prompts_.renameShown.front();
  // The request covers the whole document: 16 groups and 16 x 16 = 256 layers, whichever one is
  // offered first.
  EXPECT_EQ(shown.groupCaptions.size(), 16);
  EXPECT_EQ(shown.layerCaptions.size(), 256);
  EXPECT_EQ(shown.groupNames[2], QStringLiteral("詳細図"));
  EXPECT_EQ(form.session().document()->GroupName(2), u"S-BMK-SRVR");
  EXPECT_TRUE(groups().label(2).text().endsWith(QStringLiteral("S-BMK-SRVR")));
  EXPECT_EQ(form.StatusText(), QString::fromUtf16(renvola::ui_text::kRenamed));
  EXPECT_TRUE(Unsaved(form));
  form.UndoMove();
  EXPECT_EQ(form.session().document()->GroupName(2), u"詳細図");
  EXPECT_TRUE(groups().label(2).text().endsWith(QStringLiteral("詳細図")));
  // A single undo restores the name, the label and the caption, so the document at its opened
  // state counts as unchanged.
  EXPECT_FALSE(Unsaved(form));
  form.RedoMove();
  EXPECT_EQ(form.session().document()->GroupName(2), u"S-BMK-SRVR");
}

TEST_F(RenameRulesTest, F2InALayerWindowOffersItsGroupAndRenamesALayer) {
  renvola::MainWindow& form = OpenOnGroups("site.jwc");
  DoubleClick(groups(), 1);
  renvola::LayerWindow& a = page().layerWindowA();
  a.activateWindow();
  QApplication::setActiveWindow(&a);
  // r.group is left alone, so LayerName(1, 0) changes only if the layer window offered its own
  // group, 1.
  prompts_.renameAnswer = [](renvola::RenameRequest& r) {
    r.layer = 0;
    r.name = QStringLiteral("壁芯");
    return true;
  };
  QTest::keyClick(&a, Qt::Key_F2);
  ASSERT_EQ(prompts_.renameShown.size(), 1u);
  EXPECT_EQ(prompts_.renameShown.front().group, 1);
  EXPECT_EQ(form.session().document()->LayerName(1, 0), u"壁芯");
  EXPECT_TRUE(a.panel().label(0).text().endsWith(QStringLiteral("壁芯")));
}

// The thumbnail's menu offers 名前の変更 for its own group or layer, and F2
// takes the thumbnail with the focus.
TEST_F(RenameRulesTest, TheThumbnailMenuAndTheFocusedThumbnailChooseWhatIsRenamed) {
  renvola::MainWindow& form = OpenOnGroups("plan.jww");
  // Only the name is filled in; group and layer stay as the thumbnail chose them.
  prompts_.renameAnswer = [](renvola::RenameRequest& r) {
    r.name = QStringLiteral("新");
    return true;
  };
  // Has to be called before the click: the open menu runs its own event loop inside the mouse
  // event, and the zero timer fires there. Closing the menu ends that loop and lets the click
  // return, since trigger() alone leaves the popup open.
  const auto chooseRename = [] {
    QTimer::singleShot(0, [] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      ASSERT_NE(menu, nullptr);
      QAction* rename = menu->findChild<QAction*>(QStringLiteral("Rename"));
      ASSERT_NE(rename, nullptr);
      rename->trigger();
      menu->close();
    });
  };
  chooseRename();
  renvola::ThumbImage& group3 = groups().image(3);
  SendMouse(&group3, QEvent::MouseButtonPress, group3.rect().center(), Qt::RightButton, Qt::RightButton);
  SendMouse(&group3, QEvent::MouseButtonRelease, group3.rect().center(), Qt::RightButton, Qt::NoButton);
  ASSERT_EQ(prompts_.renameShown.size(), 1u);
  EXPECT_EQ(prompts_.renameShown.back().group, 3);
  EXPECT_EQ(prompts_.renameShown.back().layer, -1);
  EXPECT_EQ(form.session().document()->GroupName(3), u"新");

  DoubleClick(groups(), 2);
  renvola::LayerWindow& a = page().layerWindowA();
  chooseRename();
  renvola::ThumbImage& layer1 = a.panel().image(1);
  SendMouse(&layer1, QEvent::MouseButtonPress, layer1.rect().center(), Qt::RightButton, Qt::RightButton);
  SendMouse(&layer1, QEvent::MouseButtonRelease, layer1.rect().center(), Qt::RightButton, Qt::NoButton);
  ASSERT_EQ(prompts_.renameShown.size(), 2u);
  EXPECT_EQ(prompts_.renameShown.back().group, 2);
  EXPECT_EQ(prompts_.renameShown.back().layer, 1);
  EXPECT_EQ(form.session().document()->LayerName(2, 1), u"新");

  a.close();
  form.activateWindow();
  // Keyboard focus belongs to the active window, so the main window is made active before cell 5
  // takes the focus.
  QApplication::setActiveWindow(&form);
  groups().image(5).setFocus();
  QTest::keyClick(&groups().image(5), Qt::Key_F2);
  ASSERT_EQ(prompts_.renameShown.size(), 3u);
  EXPECT_EQ(prompts_.renameShown.back().group, 5);
  EXPECT_EQ(prompts_.renameShown.back().layer, -1);
}

TEST_F(RenameRulesTest, ANameTheFormatCannotHoldIsRefusedAndNothingChanges) {
  renvola::MainWindow& form = OpenOnGroups("site.jwc");
  prompts_.renameAnswer = [](renvola::RenameRequest& r) {
    r.group = 1;
    r.layer = 0;
    r.name = QStringLiteral("壁壁壁壁壁");  // 10 bytes; a JWC layer name holds 8
    return true;
  };
  form.RenameWithDialog();
  const std::vector<QString> messages = prompts_.Texts("message");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages.front().contains(QStringLiteral("8 バイトまで"))) << messages.front().toStdString();
  EXPECT_EQ(form.session().document()->LayerName(1, 0), u"壁");
  EXPECT_FALSE(Unsaved(form));
  // The refusal leaves no undo step behind, not even an empty one.
  EXPECT_FALSE(form.undoAction().isEnabled());
}

TEST_F(RenameRulesTest, SymbolsHaveNoNamesToChange) {
  renvola::MainWindow& form = OpenOnGroups("door.jws");
  // This answer would accept, so the empty renameShown proves that the refusal comes before the
  // dialog.
  prompts_.renameAnswer = [](renvola::RenameRequest&) { return true; };
  form.RenameWithDialog();
  EXPECT_TRUE(prompts_.renameShown.empty());
  ASSERT_EQ(prompts_.Texts("message").size(), 1u);
  EXPECT_TRUE(prompts_.Texts("message").front().contains(QStringLiteral("JWS形式")));
}

TEST_F(RenameRulesTest, RulesShowThePlanAndApplyAsOneUndoStep) {
  renvola::MainWindow& form = OpenOnGroups("plan.jww");
  const std::string rules = dir_.file("rules.csv");
  // Targets are hexadecimal digits, so "F,3" is group 15, layer 3. An empty target only renames,
  // as in the 注記 row, and an empty new_name only moves.
  std::ofstream(rules) << "kind,group,layer,name,to_group,to_layer,new_name,with_scale\n"
                          "group,,,詳細図,7,,,yes\n"
                          "layer,,,寸法,F,3,S-DIM,\n"
                          "layer,,,注記,,,NOTE,\n"
                          "group,0,,,1,,,\n"
                          "layer,,,*,F,0,,\n";
  prompts_.openAnswer = Q(rules);
  prompts_.planAnswer = false;
  form.ApplyRulesWithDialog();
  ASSERT_EQ(prompts_.planShown.size(), 1u);
  const renvola::PlanTable& table = prompts_.planShown.front();
  ASSERT_EQ(table.rows.size(), 5u);
  EXPECT_EQ(table.rows[0][1], QStringLiteral("グループ 2 「詳細図」"));
  EXPECT_EQ(table.rows[0][2], QStringLiteral("グループ 7"));
  EXPECT_EQ(table.rows[0][3], QStringLiteral("15"));
  EXPECT_FALSE(table.marked[0]);
  EXPECT_EQ(table.rows[1][4], QStringLiteral("S-DIM"));
  EXPECT_TRUE(table.marked[2]);  // 注記 is on two layers
  EXPECT_TRUE(table.rows[2][5].contains(QStringLiteral("複数に一致")));
  EXPECT_TRUE(table.marked[3]);  // onto 配置図, with elements and another scale
  EXPECT_TRUE(table.rows[3][5].contains(QStringLiteral("移動先に 23 要素があります")));
  // A pattern that matches every layer names the first three.
  EXPECT_EQ(table.rows[4][1], QStringLiteral("レイヤ 0-0、レイヤ 0-1、レイヤ 0-2 ほか 253"));
  // A marked row warns without blocking the plan: rows 2 and 3 are marked, and the rest can still
  // be applied.
  EXPECT_TRUE(table.canApply);
  EXPECT_FALSE(Unsaved(form)) << "declined: nothing changed";
  EXPECT_EQ(form.StatusText(), QString::fromUtf16(renvola::ui_text::kRulesNotApplied));

  prompts_.planAnswer = true;
  form.ApplyRulesWithDialog();
  const renvola::Document& doc = *form.session().document();
  EXPECT_EQ(doc.GroupName(7), u"詳細図");
  // with_scale is "yes" in the first row, so group 7 takes over the 1/20 of group 2.
  EXPECT_EQ(doc.GroupScale(7), 20.0);
  EXPECT_EQ(doc.LayerName(15, 3), u"S-DIM");
  // Rules run in file order: group 0 had 71 elements, 寸法 took 5 to F-3, and the other 66 joined
  // the 23 in group 1, which makes 89. The "*" row took nothing out of group 1, or this sum would
  // be smaller.
  EXPECT_EQ(doc.Counts().sums.Sum(1, -1).elements, 71u - 5u + 23u);  // 寸法 left group 0 first
  EXPECT_TRUE(groups().label(7).text().endsWith(QStringLiteral("詳細図")));
  EXPECT_TRUE(Unsaved(form));
  EXPECT_EQ(form.StatusText(), QStringLiteral("ルールを適用しました（移動 3、名前の変更 1）。"));

  form.UndoMove();  // the whole plan at once
  EXPECT_EQ(form.session().document()->GroupName(2), u"詳細図");
  EXPECT_EQ(form.session().document()->LayerName(0, 3), u"寸法");
  // One undo empties the history, so the plan was one step and the declined run before it added
  // none.
  EXPECT_FALSE(form.undoAction().isEnabled());
  EXPECT_FALSE(Unsaved(form));
  EXPECT_TRUE(groups().label(2).text().endsWith(QStringLiteral("詳細図")));
}

TEST_F(RenameRulesTest, ABrokenRulesFileIsAnsweredAndNothingIsShown) {
  renvola::MainWindow& form = OpenOnGroups("plan.jww");
  const std::string rules = dir_.file("rules.csv");
  std::ofstream(rules) << "kind,group,to_group\ngroup,0,G\n";
  prompts_.openAnswer = Q(rules);
  form.ApplyRulesWithDialog();
  EXPECT_TRUE(prompts_.planShown.empty());
  ASSERT_EQ(prompts_.Texts("message").size(), 1u);
  EXPECT_TRUE(prompts_.Texts("message").front().startsWith(QStringLiteral("ルールファイルを使えません。\n2 行目：")));
}

}  // namespace
}  // namespace renvola_gui_test
