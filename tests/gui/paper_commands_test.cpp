// Printing and PDF export from the File menu: the print dialog preset with
// the drawing's paper, a printer printing into a PDF file as the user's
// printer, the export's save dialog with the Save As rules for an existing
// file, and the drawing and the view untouched. The pages are read back with
// poppler's pdfinfo and pdftotext.
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <cstdlib>
#include <fstream>
#include <optional>

#include "app/core/ui_texts.h"
#include "gui_fixture.h"
#include "render/view_values.h"

namespace renvola_gui_test {
namespace {

namespace fs = std::filesystem;

// Runs the print and PDF export commands with scripted dialogs and reads the written pages back
// through external tools. StartWithPlan opens a copy of the sample and notes the global view;
// ExpectUntouched compares file, session and view with that state, so it belongs after the command
// in a test that began with StartWithPlan. Answers such as PrintInto's must be set before the
// command runs. ToolOut starts pdfinfo and pdftotext, which must be installed where QProcess can
// find them.
QString Text(const char16_t* text) { return QString::fromUtf16(text); }

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Waits at most 30 seconds. A tool that is missing, hangs or fails is recorded as a test failure,
// but the function still returns whatever was printed, so callers must cope with empty text.
QString ToolOut(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  EXPECT_TRUE(p.waitForFinished(30000)) << program.toStdString();
  EXPECT_EQ(p.exitCode(), 0) << program.toStdString();
  return QString::fromUtf8(p.readAllStandardOutput());
}

// pdfinfo's page size in millimetres.
QSizeF PageSizeMm(const std::string& pdf) {
  const QString info = ToolOut(QStringLiteral("pdfinfo"), {Q(pdf)});
  for (const QString& line : info.split(u'\n')) {
    if (!line.startsWith(QStringLiteral("Page size:"))) continue;
    // After simplified() the line splits at single blanks into "Page", "size:", width, "x",
    // height, which puts the numbers at 2 and 4. They are points, 72 to the inch: 1190.55 * 25.4 /
    // 72 is about 420 mm.
    const QStringList words = line.simplified().split(u' ');
    return QSizeF(words[2].toDouble(), words[4].toDouble()) * (25.4 / 72);
  }
  ADD_FAILURE() << "no page size in " << info.toStdString();
  return {};
}

// Extracted text may be broken by blanks and line ends that follow the layout, so both are
// removed. Phrases looked up in the result must contain none themselves. The final "-" sends the
// text to standard output, where ToolOut reads it.
QString PageText(const std::string& pdf) {
  return ToolOut(QStringLiteral("pdftotext"),
                 {QStringLiteral("-enc"), QStringLiteral("UTF-8"), Q(pdf), QStringLiteral("-")})
      .remove(u' ')
      .remove(u'\n');
}

class PaperCommandsTest : public WindowTest {
 protected:
  renvola::MainWindow& StartWithPlan() {
    renvola::MainWindow& form = StartWindow();
    // The window works on a copy, so a command that wrote to the drawing would show as a
    // difference from the sample.
    plan_ = CopySample("plan.jww", "plan.jww");
    form.OpenFile(Q(plan_));
    // Taken after opening, so that the comparison covers the command alone and not the opening.
    before_ = renvola::View;
    return form;
  }
  // The printer the user picks: a PDF file, on the paper given or the one preset.
  void PrintInto(const std::string& pdf, std::optional<QPageSize::PageSizeId> paper = std::nullopt) {
    // The answer runs later, inside PrintWithDialog, so path and paper are captured by value;
    // references to the parameters would be dangling by then.
    prompts_.printAnswer = [pdf, paper](QPrinter& printer) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(Q(pdf));
      // With no paper given, the page size preset by the window stays on the printer.
      if (paper) printer.setPageSize(QPageSize(*paper));
      return true;
    };
  }
  // The drawing, its view and its state as they were before the command.
  void ExpectUntouched(renvola::MainWindow& form) {
    EXPECT_EQ(Bytes(plan_), Bytes(Sample("plan.jww")));
    EXPECT_FALSE(form.session().HasUnsavedMoves());
    EXPECT_FALSE(form.windowTitle().endsWith(QStringLiteral(" *")));
    // Compared exactly: the view has to come back with the same values, not merely close ones.
    EXPECT_EQ(renvola::View.ViewMinX, before_.ViewMinX);
    EXPECT_EQ(renvola::View.ViewMaxY, before_.ViewMaxY);
    EXPECT_EQ(renvola::View.ViewScale, before_.ViewScale);
    EXPECT_EQ(renvola::View.MaxTextPixels, before_.MaxTextPixels);
  }

  std::string plan_;
  renvola::ViewValues before_;
};

TEST_F(PaperCommandsTest, NothingOpenAsksToOpenAFile) {
  renvola::MainWindow& form = StartWindow();
  form.PrintWithDialog();
  EXPECT_EQ(form.StatusText(), Text(renvola::ui_text::kOpenFirst));
  form.ExportPdfWithDialog();
  EXPECT_EQ(form.StatusText(), Text(renvola::ui_text::kOpenFirst));
  // Neither command may reach its dialog without a document.
  EXPECT_TRUE(prompts_.shown.empty());
}

TEST_F(PaperCommandsTest, PrintDialogPresetWithTheDrawingsPaperThenPrintsAtTrueScale) {
  renvola::MainWindow& form = StartWithPlan();
  const std::string pdf = dir_.file("printed.pdf");
  PrintInto(pdf);
  form.PrintWithDialog();
  ASSERT_EQ(prompts_.Texts("print").size(), 1u);
  // The preset is checked apart from the output, since the page size below could also come from a
  // later step.
  EXPECT_EQ(prompts_.presetPage.pageSize().id(), QPageSize::A3);
  EXPECT_EQ(prompts_.presetPage.orientation(), QPageLayout::Landscape);
  EXPECT_EQ(form.StatusText(), Text(renvola::ui_text::kPrinted));
  const QSizeF page = PageSizeMm(pdf);
  // A3 lying on its side is 420 by 297 mm; half a millimetre allows for rounding in points.
  EXPECT_NEAR(page.width(), 420, 0.5);
  EXPECT_NEAR(page.height(), 297, 0.5);
  EXPECT_TRUE(PageText(pdf).contains(QStringLiteral("リビング・ダイニング")));
  ExpectUntouched(form);
}

TEST_F(PaperCommandsTest, AnotherPaperChosenInTheDialogTakesTheDrawingScaledToFit) {
  renvola::MainWindow& form = StartWithPlan();
  const std::string pdf = dir_.file("a4.pdf");
  // Only the size is changed, so the preset landscape stays and the A4 page comes out 297 wide and
  // 210 high, about 0.71 of the drawing's paper.
  PrintInto(pdf, QPageSize::A4);
  form.PrintWithDialog();
  EXPECT_EQ(form.StatusText(), Text(renvola::ui_text::kPrinted));
  const QSizeF page = PageSizeMm(pdf);
  EXPECT_NEAR(page.width(), 297, 0.5);
  EXPECT_NEAR(page.height(), 210, 0.5);
  EXPECT_TRUE(PageText(pdf).contains(QStringLiteral("サンプル住宅計画図")));
  ExpectUntouched(form);
}

TEST_F(PaperCommandsTest, CancelledPrintDialogPrintsNothing) {
  renvola::MainWindow& form = StartWithPlan();
  // No printer answer is set, which stands for a cancelled dialog; the status line must stay empty
  // rather than report a result.
  form.PrintWithDialog();
  EXPECT_EQ(prompts_.Texts("print").size(), 1u);
  EXPECT_TRUE(form.StatusText().isEmpty());
  ExpectUntouched(form);
}

TEST_F(PaperCommandsTest, ExportProposesAPdfBesideTheDrawingAndWritesIt) {
  renvola::MainWindow& form = StartWithPlan();
  prompts_.saveAnswer = Q(dir_.file("plan.pdf"));
  form.ExportPdfWithDialog();
  // One prompt only: no plan.pdf exists yet, so no question about overwriting may follow the save
  // dialog.
  ASSERT_EQ(prompts_.shown.size(), 1u);
  const renvola::FileDialogRequest& r = prompts_.shown[0].request;
  EXPECT_EQ(r.folder, Q(dir_.path()));
  EXPECT_EQ(r.fileName, QStringLiteral("plan.pdf"));
  EXPECT_EQ(r.filters, QStringList{QStringLiteral("PDF File(*.pdf) (*.pdf)")});
  EXPECT_EQ(r.defaultSuffix, QStringLiteral("pdf"));
  EXPECT_EQ(form.StatusText(), Text(renvola::ui_text::kPdfWritten));
  EXPECT_NEAR(PageSizeMm(dir_.file("plan.pdf")).width(), 420, 0.5);
  EXPECT_TRUE(PageText(dir_.file("plan.pdf")).contains(QStringLiteral("1階平面図")));
  ExpectUntouched(form);
}

// A page of many entity visits is written in parts on several threads
// (here a small one, with the bound lowered): the same page, the view kept.
TEST_F(PaperCommandsTest, ExportInPartsWritesThePageToo) {
  renvola::MainWindow& form = StartWithPlan();
  prompts_.saveAnswer = Q(dir_.file("plan.pdf"));
  // A bound of 0 lets even this small page be written in parts. It is removed right after the
  // export, because the environment is shared by every later test in the process.
  setenv("RENVOLA_PDF_PARTS_FROM", "0", 1);
  form.ExportPdfWithDialog();
  unsetenv("RENVOLA_PDF_PARTS_FROM");
  EXPECT_EQ(form.StatusText(), Text(renvola::ui_text::kPdfWritten));
  // Shows that the page really was put together from embedded forms; the other checks would also
  // pass for a page written in one piece.
  EXPECT_NE(Bytes(dir_.file("plan.pdf")).find("/Subtype /Form"), std::string::npos);
  EXPECT_NEAR(PageSizeMm(dir_.file("plan.pdf")).width(), 420, 0.5);
  EXPECT_TRUE(PageText(dir_.file("plan.pdf")).contains(QStringLiteral("1階平面図")));
  ExpectUntouched(form);
}

struct ExistingCase {
  const char* name;
  bool yes;
  const char16_t* status;
  // Whether the old bytes must be gone afterwards.
  bool replaced;
};

class ExportOverExistingTest : public PaperCommandsTest, public ::testing::WithParamInterface<ExistingCase> {};

TEST_P(ExportOverExistingTest, AsksFirstAndReplacesOnlyOnYes) {
  renvola::MainWindow& form = StartWithPlan();
  const std::string pdf = dir_.file("old.PDF");
  // The temporary stream closes at the end of this statement, so the bytes are on disk before the
  // export looks at the file. The upper-case extension must be accepted as PDF as well.
  std::ofstream(pdf, std::ios::binary) << "old";
  prompts_.saveAnswer = Q(pdf);
  prompts_.yesNoAnswers = {GetParam().yes};
  form.ExportPdfWithDialog();
  EXPECT_EQ(prompts_.Texts("yesno"), std::vector<QString>{Text(renvola::ui_text::kOverwrite)});
  EXPECT_EQ(form.StatusText(), Text(GetParam().status));
  // With no, the content is still "old", so both sides are false; with yes, the PDF's bytes make
  // both true.
  EXPECT_EQ(Bytes(pdf) != "old", GetParam().replaced);
  // No file with the underscore added to its name may be left behind, whichever answer was given.
  EXPECT_FALSE(fs::exists(dir_.file("old.PDF_")));
}

INSTANTIATE_TEST_SUITE_P(Answers, ExportOverExistingTest,
                         ::testing::Values(ExistingCase{"No", false, renvola::ui_text::kPdfNotWritten, false},
                                           ExistingCase{"Yes", true, renvola::ui_text::kPdfWritten, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PaperCommandsTest, ExportUnderAnotherExtensionIsRefused) {
  renvola::MainWindow& form = StartWithPlan();
  // The chosen name is the open drawing itself, so ExpectUntouched also shows that the refusal
  // came before anything was written.
  prompts_.saveAnswer = Q(plan_);
  form.ExportPdfWithDialog();
  EXPECT_EQ(prompts_.Texts("message"), std::vector<QString>{Text(renvola::ui_text::kOtherExtension)});
  EXPECT_EQ(form.StatusText(), Text(renvola::ui_text::kPdfNotWritten));
  ExpectUntouched(form);
}

// What stands under the name cannot be replaced by a file: the export fails
// and leaves it as it was.
TEST_F(PaperCommandsTest, FailedExportLeavesTheOldOneAlone) {
  renvola::MainWindow& form = StartWithPlan();
  const std::string target = dir_.file("taken.pdf");
  // A directory with a file in it cannot be replaced by renaming a file onto it, which makes the
  // export fail even for root.
  fs::create_directory(target);
  std::ofstream(target + "/inside", std::ios::binary) << "kept";
  prompts_.saveAnswer = Q(target);
  // Builds a new iterator on each call, because a directory_iterator can be walked only once.
  const auto entries = [this] { return std::distance(fs::directory_iterator(dir_.dir()), fs::directory_iterator()); };
  // Counted after the directory is in place, so any difference later comes from the export.
  const auto before = entries();
  form.ExportPdfWithDialog();
  EXPECT_EQ(form.StatusText(), Text(renvola::ui_text::kPdfFailed));
  EXPECT_EQ(Bytes(target + "/inside"), "kept");
  EXPECT_EQ(entries(), before);  // no half-written file beside it
  ExpectUntouched(form);
}

}  // namespace
}  // namespace renvola_gui_test
