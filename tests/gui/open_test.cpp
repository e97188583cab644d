// Opening documents: by extension in any letter case, the dialog's request,
// files that cannot be opened, damaged files, the "no document" state and
// unsaved moves.
#include <sys/stat.h>
#include <unistd.h>

#include <QTabWidget>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <thread>

#include "app/all_view.h"
#include "app/core/ui_texts.h"
#include "common/test_names.h"
#include "gui_fixture.h"
#include "jww/document_values.h"
#include "support/file_io.h"

namespace renvola_gui_test {
namespace {

// Drives the main window through opening files and checks the caption, the picture, the status
// text, the questions asked and the session afterwards. Each test starts a window, puts its
// scripted answers into prompts_ before the command that will ask, and then reads back what
// prompts_ recorded. The record grows through a test, so counts cover every dialog since the start
// or the last clear. Damaged and altered files are made from the samples inside dir_, which leaves
// the samples as they are.
const QString kPartial = QString::fromUtf16(renvola::ui_text::kPartialFile);

// The picture of the ALL page: the page's size, the blue frame at its edge
// (a rectangle up to the pixel before its right and bottom corner).
void ExpectDrawnPicture(renvola::MainWindow& form) {
  const QImage& picture = form.allView().picture();
  // A failed ASSERT leaves only this helper, not the calling test. It stops the pixel reads below
  // from running on a null image.
  ASSERT_FALSE(picture.isNull());
  EXPECT_EQ(picture.size(), DeviceSize(form.allView()));
  // The mask drops the alpha byte, so only red, green and blue are compared.
  EXPECT_EQ(picture.pixel(0, 0) & 0xFFFFFF, 0x0000FFu);
  EXPECT_EQ(picture.pixel(picture.width() - 2, picture.height() - 2) & 0xFFFFFF, 0x0000FFu);
  EXPECT_TRUE(form.allView().HasLastPicture());
}

// Pixels inside the frame that are neither background nor frame: the drawing itself.
int InkInside(const QImage& picture) {
  // Counts only inside the frame: at a width of 100 the frame stands in columns 0 and 98, and x
  // runs from 2 to 97. White is the only colour taken as background, so the count means ink only
  // on a white page. A null or tiny picture gives 0.
  int ink = 0;
  for (int y = 2; y < picture.height() - 2; ++y)
    for (int x = 2; x < picture.width() - 2; ++x) ink += (picture.pixel(x, y) & 0xFFFFFF) != 0xFFFFFFu ? 1 : 0;
  return ink;
}

// Leaves the first bytes of a file under a new name. An existing target is overwritten, which lets
// a loop reuse one name. The size should be below the source's, because resize_file would
// otherwise lengthen the copy. Both filesystem calls throw on failure.
std::string CutCopy(const std::string& from, const std::string& to, std::uintmax_t size) {
  std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
  std::filesystem::resize_file(to, size);
  return to;
}

class OpenSampleTest : public WindowTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(OpenSampleTest, ShowsCaptionAndDrawnPicture) {
  renvola::MainWindow& form = StartWindow();
  const QString path = Q(Sample(GetParam()));
  form.OpenFile(path);
  // The comparison is exact, so a trailing " *" for unsaved moves would fail here too.
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Renvola - ") + path);
  ExpectDrawnPicture(form);
  // The frame is left out of the count, so a page with a frame and no drawing gives 0 and fails.
  EXPECT_GT(InkInside(form.allView().picture()), 100);
  EXPECT_TRUE(prompts_.shown.empty());
  EXPECT_TRUE(form.StatusText().isEmpty());
}

// GoogleTest allows only letters, digits and underscores in a test name, so the file name with its
// dot cannot be used directly.
INSTANTIATE_TEST_SUITE_P(Samples, OpenSampleTest, ::testing::Values("plan.jww", "door.jws", "site.jwc", "arrow.jwk"),
                         [](const auto& info) { return testing_support::TestNameOf(info.param); });

TEST_F(WindowTest, OpenDialogOffersSixFiltersWithTheFifthSelectedAndOpensTheChoice) {
  renvola::MainWindow& form = StartWindow();
  prompts_.openAnswer = Q(Sample("site.jwc"));
  form.OpenWithDialog();
  ASSERT_EQ(prompts_.shown.size(), 1u);
  const renvola::FileDialogRequest& r = prompts_.shown[0].request;
  EXPECT_EQ(r.filters.size(), 6);
  // The index counts from 0, so 4 is the fifth filter, the one with all four extensions.
  EXPECT_EQ(r.selectedFilter, 4);
  EXPECT_EQ(r.filters[4], QStringLiteral("All JWW DATA (*.jwc *.jwk *.jww *.jws)"));
  EXPECT_EQ(r.filters[5], QStringLiteral("All Files(*.*) (*)"));
  EXPECT_TRUE(r.fileName.isEmpty());
  EXPECT_TRUE(form.session().IsOpen());

  // The next dialog starts at the open file.
  prompts_.openAnswer.clear();
  // Only the request matters this time. The first dialog is still in the record, so the checks
  // below take the last entry.
  form.OpenWithDialog();
  EXPECT_EQ(prompts_.shown.back().request.fileName, QStringLiteral("site.jwc"));
  // The folder has to end with its separator, since joining it directly to the name must give the
  // full path.
  EXPECT_EQ(prompts_.shown.back().request.folder + QStringLiteral("site.jwc"), Q(Sample("site.jwc")));
}

// The copy keeps its upper-case name on disk, so the caption must show the path as it was given,
// while the format is still found from it.
TEST_F(WindowTest, UpperCaseExtensionOpensLikeLowerCase) {
  renvola::MainWindow& form = StartWindow();
  const std::string upper = CopySample("plan.jww", "PLAN.JWW");
  form.OpenFile(Q(upper));
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Renvola - ") + Q(upper));
  EXPECT_EQ(form.session().document()->format(), renvola::DocFormat::kJww);
  ExpectDrawnPicture(form);
}

// Every file that cannot be opened is answered with why and where, and the
// open document stays; the ALL page is shown.
struct RefusedCase {
  const char* name;
  const char* file;
  std::function<void(const std::string& path)> make;  // nothing: the file is missing
  // Only the first line of the message; the test adds the line break and the path.
  std::u16string why;
};

class RefusedFileTest : public WindowTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedFileTest, ShowsWhyAndKeepsTheDocument) {
  const RefusedCase& c = GetParam();
  // Root reads a file whatever its permission bits say, so the refusal this case expects would not
  // come.
  if (std::string(c.name) == "NoPermission" && geteuid() == 0) GTEST_SKIP() << "running as root";
  renvola::MainWindow& form = StartWindow();
  // A document is opened first so that there is something to keep; its caption is held for
  // comparison after the refusal.
  form.OpenFile(Q(Sample("site.jwc")));
  const QString caption = form.windowTitle();
  // Leaves the ALL page on purpose. Without this the check for index 0 at the end would pass even
  // if the refusal never switched pages.
  form.tabs().setCurrentIndex(1);
  const std::string path = dir_.file(c.file);
  if (c.make) c.make(path);
  form.OpenFile(Q(path));
  // Comparing the whole list also proves that exactly one message was shown.
  EXPECT_EQ(prompts_.Texts("message"), std::vector<QString>{QString::fromStdU16String(c.why + u"\n") + Q(path)});
  EXPECT_EQ(form.windowTitle(), caption);
  EXPECT_EQ(form.session().FileName(), Sample("site.jwc"));
  EXPECT_EQ(form.tabs().currentIndex(), 0);
}

void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  ASSERT_TRUE(renvola::WriteFileBytes(path, bytes));
}

// An ASSERT needs a function returning void, so a failed read is recorded with EXPECT and the
// bytes are returned regardless.
std::vector<std::uint8_t> SampleBytes(const char* name) {
  std::vector<std::uint8_t> bytes;
  EXPECT_TRUE(renvola::ReadFileBytes(Sample(name), bytes));
  return bytes;
}

// Each case is built so that one reason stands out. plan.txt holds good JWW bytes, so only its
// extension is wrong; wrong.jwc has a good extension over bytes of another format; the folder
// carries a .jww name so that its extension is not what refuses it.
INSTANTIATE_TEST_SUITE_P(
    Files, RefusedFileTest,
    ::testing::Values(
        RefusedCase{"Missing", "missing.jww", nullptr, u"ファイルが見つかりません。"},
        RefusedCase{"OtherExtension", "plan.txt", [](const std::string& p) { WriteBytes(p, SampleBytes("plan.jww")); },
                    u"開くことの出来ないファイルです。拡張子が jww、jws、jwc、jwk のいずれでもありません。"},
        RefusedCase{"Folder", "folder.jww", [](const std::string& p) { std::filesystem::create_directory(p); },
                    u"通常のファイルではありません（フォルダ、パイプ又はデバイスです）。"},
        RefusedCase{"NoPermission", "locked.jww",
                    [](const std::string& p) {
                      // The bytes go in first, because the file could not be opened for writing
                      // once its permissions are gone.
                      WriteBytes(p, SampleBytes("plan.jww"));
                      std::filesystem::permissions(p, std::filesystem::perms::none);
                    },
                    u"ファイルを読み込めません。読み込みの権限を確認して下さい。"},
        RefusedCase{"Empty", "empty.jwk", [](const std::string& p) { WriteBytes(p, {}); },
                    u"ファイルが空です（0 バイト）。"},
        RefusedCase{"OtherFormatsBytes", "wrong.jwc",
                    [](const std::string& p) { WriteBytes(p, SampleBytes("plan.jww")); },
                    u"JWC形式のファイルではありません。ファイルの先頭がJWC形式の識別子と一致しません。"},
        RefusedCase{"VersionOutOfRange", "new.jws",
                    [](const std::string& p) {
                      std::vector<std::uint8_t> bytes = SampleBytes("door.jws");
                      // The version is stored low byte first: 0xE8 and 0x03 make 0x03E8, which is
                      // 1000 and above the limit of 700. at() throws if the sample is too short to
                      // hold these bytes.
                      bytes.at(200) = 0xE8, bytes.at(201) = 0x03;  // version 1000
                      WriteBytes(p, bytes);
                    },
                    u"対応していないバージョンのJWS形式ファイルです。バージョン 1000（読み込めるのは 230～700）"}),
    [](const auto& info) { return std::string(info.param.name); });

// A pipe is refused without being opened for reading: opening it would wait
// for a writer that never comes. A watchdog ends the test process when the
// window does not answer in time.
TEST_F(WindowTest, PipeIsRefusedWithoutWaiting) {
  renvola::MainWindow& form = StartWindow();
  const std::string pipe = dir_.file("pipe.jww");
  // Without the pipe the window would answer that the file is missing, and the test would prove
  // nothing about pipes.
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  std::atomic<bool> answered{false};
  std::thread watchdog([&answered] {
    // 300 waits of 100 ms give the window about 30 seconds. The flag is read before each wait, so
    // a quick answer ends the thread within about a tenth of a second.
    for (int tenths = 0; tenths < 300 && !answered; ++tenths)
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (!answered) {
      std::fputs("the window waits on a pipe it was asked to open\n", stderr);
      // The main thread may be blocked inside OpenFile and could not be joined, so the process
      // ends at once without running destructors or exit handlers.
      std::_Exit(1);
    }
  });
  form.OpenFile(Q(pipe));
  // Must be set before the join; otherwise the join would wait out the full time and the watchdog
  // would end the process. The thread holds a reference to the flag, so it has to be joined before
  // the flag goes out of scope.
  answered = true;
  watchdog.join();
  EXPECT_EQ(prompts_.Texts("message"),
            std::vector<QString>{
                QStringLiteral("通常のファイルではありません（フォルダ、パイプ又はデバイスです）。\n") + Q(pipe)});
  EXPECT_FALSE(form.session().IsOpen());
}

TEST_F(WindowTest, OpenDialogTakesTheSamePathForAFileThatCannotBeOpened) {
  renvola::MainWindow& form = StartWindow();
  prompts_.openAnswer = Q(dir_.file("gone.jww"));
  form.OpenWithDialog();
  EXPECT_EQ(prompts_.Texts("message"),
            std::vector<QString>{QStringLiteral("ファイルが見つかりません。\n") + prompts_.openAnswer});
}

TEST_F(WindowTest, TruncatedFileShowsThePartialMessageAndCanBeSaved) {
  renvola::MainWindow& form = StartWindow();
  // Two thirds of the file reach past the header, so a drawing exists to show: a file of 90000
  // bytes would keep 60000.
  const std::string cut =
      CutCopy(Sample("plan.jww"), dir_.file("cut.jww"), std::filesystem::file_size(Sample("plan.jww")) * 2 / 3);
  form.OpenFile(Q(cut));
  // The rules' message, and on a line of its own where the file broke.
  const std::vector<QString> messages = prompts_.Texts("message");
  ASSERT_EQ(messages.size(), 1u);
  const QStringList lines = messages[0].split(u'\n');
  // Stops here on any other count, since lines[1] is read below.
  ASSERT_EQ(lines.size(), 2);
  EXPECT_EQ(lines[0], kPartial);
  EXPECT_TRUE(lines[1].contains(QStringLiteral(" バイト目（"))) << lines[1].toStdString();
  EXPECT_TRUE(lines[1].endsWith(QStringLiteral("）で読み込みが止まりました。"))) << lines[1].toStdString();
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Renvola - ") + Q(cut));
  ExpectDrawnPicture(form);
  // A partly read drawing counts as an open document, so it can be saved under a new name.
  prompts_.saveAnswer = Q(dir_.file("rescued.jww"));
  form.SaveAsWithDialog();
  EXPECT_EQ(form.StatusText(), QStringLiteral("保存を行いました。｜JWW形式ファイル"));
  EXPECT_TRUE(std::filesystem::exists(dir_.file("rescued.jww")));
}

// A file that passes the format's check but whose header cannot be read is
// read beside the open drawing and dropped: the drawing, its moves and its
// undo steps stay, and the message says why the new file did not open.
TEST_F(WindowTest, FileCutInsideItsHeaderKeepsTheOpenDrawingAndItsMoves) {
  renvola::MainWindow& form = StartWindow();
  form.OpenFile(Q(Sample("plan.jww")));
  // Made directly on the session, without the mouse, to give the window one unsaved move and one
  // undo step to lose.
  form.session().MoveLayers(renvola::LayerMove::Group(2, 5));
  const QString caption = form.windowTitle();
  for (const std::size_t cut : {std::size_t{12}, std::size_t{5000}}) {
    // Empties the record so that the counts of one question and one message hold for each round.
    prompts_.shown.clear();
    const std::string stub = CutCopy(Sample("plan.jww"), dir_.file("stub.jww"), cut);
    form.OpenFile(Q(stub));
    // The question came first, preferring to keep the moves; the user chose to discard them all the same.
    ASSERT_EQ(prompts_.Texts("yesno").size(), 1u) << cut;
    EXPECT_EQ(prompts_.shown.front().preferred, renvola::Prompts::Preferred::kNo);
    const std::vector<QString> messages = prompts_.Texts("message");
    ASSERT_EQ(messages.size(), 1u) << cut;
    EXPECT_TRUE(
        messages[0].startsWith(QStringLiteral("ファイルのヘッダーが欠損しているため、開く事が出来ませんでした。")));
    // Only the start and the end are fixed, because a detail about the break may stand between
    // them.
    EXPECT_TRUE(messages[0].endsWith(QStringLiteral("\n") + Q(stub))) << messages[0].toStdString();
    EXPECT_EQ(form.session().FileName(), Sample("plan.jww"));
    EXPECT_EQ(form.windowTitle(), caption);
    EXPECT_TRUE(form.session().HasUnsavedMoves());
    EXPECT_TRUE(form.session().CanUndo());
    EXPECT_FALSE(form.allView().picture().isNull());
  }
  // The record now holds only the last round, so this detail is checked for the cut at 5000 bytes.
  EXPECT_TRUE(prompts_.Texts("message")[0].contains(QStringLiteral("（ヘッダー：")));
  prompts_.saveAnswer.clear();
  form.SaveAsWithDialog();
  EXPECT_EQ(prompts_.shown.back().kind, "save");
  // Comes last because undoing changes the drawing; a value means the step survived both failed
  // opens.
  EXPECT_TRUE(form.session().Undo().has_value());
}

TEST_F(WindowTest, UnsavedMovesAskBeforeAnotherFileReplacesThem) {
  renvola::MainWindow& form = StartWindow();
  form.OpenFile(Q(Sample("plan.jww")));
  form.session().MoveLayers(renvola::LayerMove::Group(2, 5));
  // Answers no, so the open is given up and the drawing stays with its move.
  prompts_.yesNoAnswers = {false};
  form.OpenFile(Q(Sample("site.jwc")));
  EXPECT_EQ(prompts_.Texts("yesno"),
            std::vector<QString>{QStringLiteral("移動した内容は保存されていません。破棄してよろしいですか？")});
  EXPECT_EQ(form.session().FileName(), Sample("plan.jww"));
  EXPECT_TRUE(form.session().HasUnsavedMoves());

  // A file that would not replace the document asks nothing.
  form.OpenFile(Q(dir_.file("nothing.jwc")));
  // Still one, counted from the start of the test: the missing file was turned down before the
  // question.
  EXPECT_EQ(prompts_.Texts("yesno").size(), 1u);

  prompts_.yesNoAnswers = {true};
  form.OpenFile(Q(Sample("site.jwc")));
  EXPECT_EQ(form.session().FileName(), Sample("site.jwc"));
  EXPECT_FALSE(form.session().HasUnsavedMoves());
}

TEST_F(WindowTest, UnsavedMovesAskBeforeClosingAndNoKeepsTheWindow) {
  renvola::MainWindow& form = StartWindow();
  form.OpenFile(Q(Sample("site.jwc")));
  form.session().MoveLayers(renvola::LayerMove::Group(1, 3));
  // Taken in order: the first close is refused and the second goes through, which makes two
  // questions.
  prompts_.yesNoAnswers = {false, true};
  EXPECT_FALSE(CloseWindow());
  EXPECT_TRUE(form.session().IsOpen());
  EXPECT_TRUE(CloseWindow());
  EXPECT_EQ(prompts_.Texts("yesno").size(), 2u);
}

TEST_F(WindowTest, SavedMovesCloseWithoutAQuestion) {
  renvola::MainWindow& form = StartWindow();
  form.OpenFile(Q(Sample("site.jwc")));
  form.session().MoveLayers(renvola::LayerMove::Group(1, 3));
  // Saving clears the unsaved state, so the close below has nothing to ask about.
  prompts_.saveAnswer = Q(dir_.file("moved.jwc"));
  form.SaveAsWithDialog();
  EXPECT_TRUE(CloseWindow());
  EXPECT_TRUE(prompts_.Texts("yesno").empty());
}

TEST_F(WindowTest, DrawingsOwnBlackBackgroundSwitchesTheSettingAndItsCheck) {
  renvola::MainWindow& form = StartWindow();
  renvola::JwwDocument dark;
  ASSERT_TRUE(dark.ReadFile(Sample("plan.jww")));
  dark.penTable[0].aPenColor = 0x000000;  // the drawing's background pen, nearly black
  // Written with the version number the sample was read with, so the pen colour is the intended
  // difference.
  ASSERT_TRUE(dark.WriteFile(dir_.file("dark.jww"), dark.fileHeader.jwVer));
  form.OpenFile(Q(dir_.file("dark.jww")));
  EXPECT_EQ(form.settings().BKCol, 1);
  // A point just inside the frame, where the background itself is expected to show.
  EXPECT_EQ(form.allView().picture().pixel(5, 5) & 0xFFFFFF, 0u);
}

}  // namespace
}  // namespace renvola_gui_test
