// Save As through the window: every check in its order, the "_" backup, the
// status texts, and files that read back equal.
#include <unistd.h>

#include <fstream>

#include "app/core/ui_texts.h"
#include "common/test_names.h"
#include "gui_fixture.h"

namespace renvola_gui_test {
namespace {

namespace fs = std::filesystem;

// Sends documents through Save As and checks both what the user is told and what is on disk.
// SaveAs scripts the target and runs the dialog; the window then refuses or is told No, with the
// text below in the status bar, reports a failed write with another text, or writes the file.
// Bytes compares the result with a sample or with the old contents. Files that must already exist
// at the target are created before SaveAs is called.
const QString kNotSaved = QStringLiteral("保存は行いませんでした。");

// Reads in binary, so line ends count too. A file that cannot be opened gives an empty string, so
// compare with contents known not to be empty.
std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Works on a copy of plan.jww, so a save aimed at the open file can touch only the test folder.
class SaveAsTest : public WindowTest {
 protected:
  // plan.jww copied into the test folder and opened.
  renvola::MainWindow& StartWithPlan() {
    renvola::MainWindow& form = StartWindow();
    plan_ = CopySample("plan.jww", "plan.jww");
    form.OpenFile(Q(plan_));
    return form;
  }
  // Sets only the file dialog's answer. The overwrite question is answered Yes unless the test
  // fills yesNoAnswers first.
  void SaveAs(renvola::MainWindow& form, const std::string& target) {
    prompts_.saveAnswer = Q(target);
    form.SaveAsWithDialog();
  }
  // Full path of the opened copy; empty until StartWithPlan has run.
  std::string plan_;
};

TEST_F(SaveAsTest, NothingOpenAsksToOpenAFile) {
  renvola::MainWindow& form = StartWindow();
  form.SaveAsWithDialog();
  EXPECT_EQ(form.StatusText(), QStringLiteral("ファイルを開いて下さい。"));
  EXPECT_TRUE(prompts_.shown.empty());
}

TEST_F(SaveAsTest, DialogProposesUnderscoreNameBesideTheFileInItsOwnFormat) {
  renvola::MainWindow& form = StartWithPlan();
  form.SaveAsWithDialog();
  ASSERT_EQ(prompts_.shown.size(), 1u);
  const renvola::FileDialogRequest& r = prompts_.shown[0].request;
  EXPECT_EQ(r.folder, Q(dir_.path()));
  // The "_" keeps the proposal apart from the open file's own name, which is refused as a target.
  EXPECT_EQ(r.fileName, QStringLiteral("_plan.jww"));
  EXPECT_EQ(r.filters, QStringList{QStringLiteral("JWW File(*.jww) (*.jww)")});
  EXPECT_EQ(r.defaultSuffix, QStringLiteral("jww"));
  EXPECT_TRUE(form.StatusText().isEmpty());  // cancelled: nothing shown
}

TEST_F(SaveAsTest, SameNameInOtherLetterCaseIsRefusedWithTheErrorBox) {
  renvola::MainWindow& form = StartWithPlan();
  // Only the letter case differs from plan.jww. Names are compared without case, so this is
  // refused even where the file system would see two files.
  SaveAs(form, dir_.file("PLAN.JWW"));
  ASSERT_EQ(prompts_.Texts("message").size(), 1u);
  EXPECT_EQ(prompts_.shown.back().icon, renvola::Prompts::Icon::kError);
  EXPECT_EQ(prompts_.shown.back().text, QStringLiteral("開いたファイル名と同一名で保存を行う事は出来ません。"));
  EXPECT_EQ(form.StatusText(), kNotSaved);
  EXPECT_EQ(Bytes(plan_), Bytes(Sample("plan.jww")));
}

TEST_F(SaveAsTest, ProgramFolderIsRefusedWhateverTheName) {
  renvola::MainWindow& form = StartWithPlan();
  // AppFolder is joined without a slash, so it has to end in one for the target to lie inside the
  // folder.
  SaveAs(form, Paths().AppFolder + "other.jww");
  EXPECT_EQ(prompts_.Texts("message"),
            std::vector<QString>{QStringLiteral("本ソフトウェアのあるフォルダは指定出来ません。")});
  EXPECT_EQ(form.StatusText(), kNotSaved);
  EXPECT_FALSE(fs::exists(Paths().AppFolder + "other.jww"));
}

TEST_F(SaveAsTest, ExistingFileYesKeepsTheOldOneAsUnderscoreBackup) {
  renvola::MainWindow& form = StartWithPlan();
  // The upper-case extension passes as the same format. The backup's name takes it in lower case,
  // x.jww_, while the new file keeps x.JWW as it was chosen.
  std::ofstream(dir_.file("x.JWW"), std::ios::binary) << "old";
  SaveAs(form, dir_.file("x.JWW"));
  EXPECT_EQ(prompts_.Texts("yesno"),
            std::vector<QString>{QStringLiteral("既に同じ名前のファイルが存在します。上書きしてもよろしいですか？")});
  EXPECT_EQ(form.StatusText(), QStringLiteral("保存を行いました。｜JWW形式ファイル"));
  EXPECT_EQ(Bytes(dir_.file("x.jww_")), "old");
  EXPECT_EQ(Bytes(dir_.file("x.JWW")), Bytes(Sample("plan.jww")));
}

TEST_F(SaveAsTest, ExistingBackupIsNeverReplaced) {
  renvola::MainWindow& form = StartWithPlan();
  std::ofstream(dir_.file("x.jww"), std::ios::binary) << "old";
  std::ofstream(dir_.file("x.jww_"), std::ios::binary) << "older";
  SaveAs(form, dir_.file("x.jww"));
  EXPECT_EQ(form.StatusText(), QStringLiteral("保存を行いました。｜JWW形式ファイル"));
  // With a backup already there, "older" stays and "old" is overwritten without a copy.
  EXPECT_EQ(Bytes(dir_.file("x.jww_")), "older");
  EXPECT_EQ(Bytes(dir_.file("x.jww")), Bytes(Sample("plan.jww")));
}

TEST_F(SaveAsTest, ExistingFileNoLeavesEverythingAsItWas) {
  renvola::MainWindow& form = StartWithPlan();
  std::ofstream(dir_.file("x.jww"), std::ios::binary) << "old";
  prompts_.yesNoAnswers = {false};
  SaveAs(form, dir_.file("x.jww"));
  EXPECT_EQ(form.StatusText(), kNotSaved);
  EXPECT_EQ(Bytes(dir_.file("x.jww")), "old");
  // No backup yet: the old file is renamed only after a Yes.
  EXPECT_FALSE(fs::exists(dir_.file("x.jww_")));
}

// The extension is checked before the question: the user's x.jwc keeps its name.
TEST_F(SaveAsTest, OtherExtensionIsRefusedBeforeAnyRename) {
  renvola::MainWindow& form = StartWithPlan();
  std::ofstream(dir_.file("x.jwc"), std::ios::binary) << "old";
  SaveAs(form, dir_.file("x.jwc"));
  EXPECT_EQ(prompts_.Texts("message"),
            std::vector<QString>{QStringLiteral("拡張子を変更して保存することは出来ません。")});
  // No question was asked, so the extension check comes ahead of the overwrite check.
  EXPECT_TRUE(prompts_.Texts("yesno").empty());
  EXPECT_EQ(form.StatusText(), kNotSaved);
  EXPECT_EQ(Bytes(dir_.file("x.jwc")), "old");
  EXPECT_FALSE(fs::exists(dir_.file("x.jwc_")));
}

TEST_F(SaveAsTest, WriterFailureLeavesNoFile) {
  renvola::MainWindow& form = StartWithPlan();
  SaveAs(form, dir_.file("missing-folder") + "/x.jww");
  EXPECT_EQ(form.StatusText(), QStringLiteral("保存を行う事が出来ませんでした。保存先の空き容量等を確認して下さい。"));
  EXPECT_FALSE(fs::exists(dir_.file("missing-folder")));
}

TEST_F(SaveAsTest, WriterFailureInReadOnlyFolderLeavesTheOldFileAndNoOther) {
  if (geteuid() == 0) GTEST_SKIP() << "the superuser writes into read-only folders";
  renvola::MainWindow& form = StartWithPlan();
  fs::create_directories(dir_.dir() / "locked");
  std::ofstream(dir_.file("locked/x.jww"), std::ios::binary) << "old";
  // Without the write right the folder can be listed and its file read, but no entry can be
  // created, renamed or removed.
  fs::permissions(dir_.dir() / "locked", fs::perms::owner_read | fs::perms::owner_exec);
  SaveAs(form, dir_.file("locked/x.jww"));
  // The rights come back before the checks, so the test folder can be removed whatever they find.
  fs::permissions(dir_.dir() / "locked", fs::perms::owner_all);
  EXPECT_EQ(form.StatusText(), QStringLiteral("保存を行う事が出来ませんでした。保存先の空き容量等を確認して下さい。"));
  EXPECT_EQ(Bytes(dir_.file("locked/x.jww")), "old");
  // Exactly one entry: neither a backup nor a half-written file was left beside x.jww.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_.dir() / "locked"), fs::directory_iterator()), 1);
}

// The pair holds the sample's name and the status text expected after saving it, in UTF-8.
class SaveEachFormatTest : public WindowTest,
                           public ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

// The samples were written by the program's own writers: an unchanged
// document saves to the same bytes, and the document stays open under its name.
TEST_P(SaveEachFormatTest, SavesWithItsStatusAndReadsBackEqual) {
  renvola::MainWindow& form = StartWindow();
  const auto [sample, status] = GetParam();
  form.OpenFile(Q(Sample(sample)));
  const QString caption = form.windowTitle();
  // For plan.jww the target is _plan.jww: another name, so it is not refused, with the extension
  // unchanged.
  const std::string target = dir_.file(std::string("_") + sample);
  prompts_.saveAnswer = Q(target);
  form.SaveAsWithDialog();
  EXPECT_EQ(form.StatusText(), QString::fromUtf8(status));
  EXPECT_EQ(Bytes(target), Bytes(Sample(sample)));
  EXPECT_EQ(form.windowTitle(), caption);
  EXPECT_EQ(form.session().FileName(), Sample(sample));
}

// The last argument builds the case names, since GoogleTest takes only letters, digits and
// underscores there and "plan.jww" has a dot.
INSTANTIATE_TEST_SUITE_P(Formats, SaveEachFormatTest,
                         ::testing::Values(std::pair{"plan.jww", "保存を行いました。｜JWW形式ファイル"},
                                           std::pair{"door.jws", "保存を行いました。｜JWS形式ファイル"},
                                           std::pair{"site.jwc", "保存を行いました。｜JWC形式ファイル"},
                                           std::pair{"arrow.jwk", "保存を行いました。｜JWK形式ファイル"}),
                         [](const auto& info) { return testing_support::TestNameOf(info.param.first); });

}  // namespace
}  // namespace renvola_gui_test
