// "DXF出力(&D)..." through the window: the proposed name, the checks Save As
// makes on an existing target, the "_" backup and the status texts.
#include <fstream>

#include "gui_fixture.h"

namespace renvola_gui_test {
namespace {

namespace fs = std::filesystem;

const QString kNotExported = QStringLiteral("DXF出力は行いませんでした。");
const QString kExported = QStringLiteral("DXF出力を行いました。｜DXF形式ファイル");

// Returns at most n bytes from the start of the file. The string is cut to what was really read,
// so "old" read with n = 100 gives three characters, and a file that cannot be opened gives an
// empty string.
std::string Head(const std::string& path, std::size_t n) {
  std::ifstream in(path, std::ios::binary);
  std::string s(n, '\0');
  in.read(s.data(), static_cast<std::streamsize>(n));
  s.resize(static_cast<std::size_t>(in.gcount()));
  return s;
}

class DxfExportTest : public WindowTest {
 protected:
  // Opens a copy in the test folder, so the proposed folder, the DXF and its pictures stay out of
  // the samples.
  renvola::MainWindow& StartWithPlan() {
    renvola::MainWindow& form = StartWindow();
    form.OpenFile(Q(CopySample("plan.jww", "plan.jww")));
    return form;
  }
  // The answer has to be set before the call, because the prompt is answered from it while the
  // export runs.
  void Export(renvola::MainWindow& form, const std::string& target) {
    prompts_.saveAnswer = Q(target);
    form.ExportDxfWithDialog();
  }
};

TEST_F(DxfExportTest, NothingOpenAsksToOpenAFile) {
  renvola::MainWindow& form = StartWindow();
  form.ExportDxfWithDialog();
  EXPECT_EQ(form.StatusText(), QStringLiteral("ファイルを開いて下さい。"));
  EXPECT_TRUE(prompts_.shown.empty());
}

TEST_F(DxfExportTest, DialogProposesTheDrawingsNameAsDxfBesideIt) {
  renvola::MainWindow& form = StartWithPlan();
  // No save answer is set, so the dialog returns an empty name. The request is recorded before
  // that answer is given and can still be inspected.
  form.ExportDxfWithDialog();
  ASSERT_EQ(prompts_.shown.size(), 1u);
  // Refers into the list of shown prompts, so it holds only until another prompt is added.
  const renvola::FileDialogRequest& r = prompts_.shown[0].request;
  EXPECT_EQ(r.folder, Q(dir_.path()));
  EXPECT_EQ(r.fileName, QStringLiteral("plan.dxf"));
  EXPECT_EQ(r.filters, QStringList{QStringLiteral("DXF File(*.dxf) (*.dxf)")});
  EXPECT_EQ(r.defaultSuffix, QStringLiteral("dxf"));
}

TEST_F(DxfExportTest, WritesTheDxfWithThePicturesBesideIt) {
  renvola::MainWindow& form = StartWithPlan();
  Export(form, dir_.file("plan.dxf"));
  EXPECT_EQ(form.StatusText(), kExported);
  // Twelve bytes cover the text exactly: 2 for "0\n", 8 for "SECTION\n" and 2 for "2\n".
  EXPECT_EQ(Head(dir_.file("plan.dxf"), 12), "0\nSECTION\n2\n");
  EXPECT_TRUE(fs::is_regular_file(dir_.file("plan_logo.png")));  // the sample's bound picture
  EXPECT_TRUE(prompts_.Texts("yesno").empty());
}

struct RefusalCase {
  const char* name;
  bool inProgramFolder;
  const char* file;
  const char16_t* message;
};

// The base is already a gtest fixture, so just the parameter interface is mixed in. This keeps
// StartWithPlan and Export usable in the parameterized test.
class DxfExportRefusal : public DxfExportTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(DxfExportRefusal, IsShownAndWritesNothing) {
  const RefusalCase& c = GetParam();
  renvola::MainWindow& form = StartWithPlan();
  // The file name is appended without a separator, so both folder strings must end in a slash.
  const std::string target = (c.inProgramFolder ? Paths().AppFolder : dir_.path()) + c.file;
  Export(form, target);
  EXPECT_EQ(prompts_.Texts("message"), std::vector<QString>{QString::fromUtf16(c.message)});
  EXPECT_EQ(form.StatusText(), kNotExported);
  EXPECT_FALSE(fs::exists(target));
}

// The lambda makes each case's name part of the test name, so names must be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Targets, DxfExportRefusal,
                         ::testing::Values(RefusalCase{"ProgramFolder", true, "plan.dxf",
                                                       u"本ソフトウェアのあるフォルダは指定出来ません。"},
                                           RefusalCase{"OtherExtension", false, "plan.txt",
                                                       u"拡張子が.dxf以外のファイルには出力出来ません。"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DxfExportTest, ExistingFileNoKeepsItYesKeepsItAsUnderscoreBackup) {
  renvola::MainWindow& form = StartWithPlan();
  // The temporary stream is closed at the end of this statement, so "old" is on disk before the
  // export looks at the target.
  std::ofstream(dir_.file("x.DXF"), std::ios::binary) << "old";
  prompts_.yesNoAnswers = {false};
  Export(form, dir_.file("x.DXF"));
  EXPECT_EQ(form.StatusText(), kNotExported);
  EXPECT_EQ(Head(dir_.file("x.DXF"), 100), "old");

  prompts_.yesNoAnswers = {true};
  Export(form, dir_.file("x.DXF"));
  // The record was not cleared in between: one question from the refused export and one from this
  // one.
  EXPECT_EQ(prompts_.Texts("yesno").size(), 2u);
  EXPECT_EQ(form.StatusText(), kExported);
  // The target was spelled x.DXF, yet the backup is expected with the extension in lower case and
  // the underscore after it.
  EXPECT_EQ(Head(dir_.file("x.dxf_"), 100), "old");
  EXPECT_EQ(Head(dir_.file("x.DXF"), 12), "0\nSECTION\n2\n");
}

}  // namespace
}  // namespace renvola_gui_test
