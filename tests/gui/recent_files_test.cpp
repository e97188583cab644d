// "最近使ったファイル(&R)": the files opened and saved, kept across runs in a
// file of their own, a missing one said so and dropped, and the folder the
// open dialog starts in.
#include "app/core/recent_files.h"

#include <QAction>
#include <QMenu>
#include <filesystem>

#include "gui_fixture.h"

namespace renvola_gui_test {
namespace {

QStringList Entries(renvola::MainWindow& form) {
  QStringList texts;
  for (QAction* a : form.recentMenu().actions()) texts << a->text();
  return texts;
}

TEST_F(WindowTest, RecentFilesFollowOpenAndSaveAndOutliveTheWindow) {
  renvola::MainWindow& form = StartWindow();
  EXPECT_FALSE(form.recentMenu().isEnabled());
  const std::string plan = CopySample("plan.jww", "plan.jww");
  const std::string site = CopySample("site.jwc", "site & co.jwc");
  form.OpenFile(Q(plan));
  form.OpenFile(Q(site));
  const std::string saved = dir_.file("copy.jwc");
  prompts_.saveAnswer = Q(saved);
  form.SaveAsWithDialog();
  EXPECT_EQ(Entries(form),
            (QStringList{QStringLiteral("&1 ") + Q(saved), QStringLiteral("&2 ") + Q(dir_.file("site && co.jwc")),
                         QStringLiteral("&3 ") + Q(plan)}));

  ASSERT_TRUE(CloseWindow());
  renvola::MainWindow& again = StartWindow();
  ASSERT_EQ(again.recentMenu().actions().size(), 3);
  // With nothing open, the open dialog starts where the last file was.
  prompts_.openAnswer.clear();
  again.OpenWithDialog();
  EXPECT_EQ(prompts_.shown.back().request.folder, Q(dir_.path()));
  again.recentMenu().actions()[2]->trigger();
  EXPECT_EQ(again.session().FileName(), plan);
  EXPECT_EQ(again.recentFiles().paths().front(), plan);
}

TEST_F(WindowTest, MissingRecentFileIsSaidSoAndLeavesTheList) {
  renvola::MainWindow& form = StartWindow();
  const std::string door = CopySample("door.jws", "door.jws");
  const std::string arrow = CopySample("arrow.jwk", "arrow.jwk");
  form.OpenFile(Q(door));
  form.OpenFile(Q(arrow));
  std::filesystem::remove(door);
  form.recentMenu().actions()[1]->trigger();
  ASSERT_EQ(prompts_.Texts("message").size(), 1u);
  EXPECT_TRUE(prompts_.Texts("message")[0].startsWith(QStringLiteral("ファイルが見つかりません。")));
  EXPECT_EQ(form.session().FileName(), arrow) << "the open document stays";
  EXPECT_EQ(form.recentFiles().paths(), std::vector<std::string>{arrow});
  EXPECT_EQ(renvola::RecentFiles::Load(Paths().RecentFilesName).paths(), std::vector<std::string>{arrow});
}

}  // namespace
}  // namespace renvola_gui_test
