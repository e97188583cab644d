// Files dropped onto the main window: opened as the open command opens them,
// the question about unsaved moves first, refused files answered alike.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include "app/core/layer_move.h"
#include "gui_fixture.h"

namespace renvola_gui_test {
namespace {

// Drags the URLs over the window and drops them; true when the window took the drag.
bool DropOnto(renvola::MainWindow& form, const QList<QUrl>& urls) {
  // Both events hold a plain pointer to this object, so it must outlive the two sendEvent calls.
  // They deliver synchronously, which makes a local sufficient.
  QMimeData data;
  data.setUrls(urls);
  QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&form, &enter);
  // A refused enter ends the gesture here, so the window gets no drop event for it. The result
  // therefore tells whether the drag was accepted, not whether the file then opened.
  if (!enter.isAccepted()) return false;
  QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&form, &drop);
  return true;
}

QUrl FileUrl(const std::string& path) { return QUrl::fromLocalFile(Q(path)); }

TEST_F(WindowTest, DroppedDrawingOpensAfterTheQuestionAboutUnsavedMoves) {
  renvola::MainWindow& form = StartWindow();
  ASSERT_TRUE(DropOnto(form, {FileUrl(Sample("plan.jww"))}));
  EXPECT_EQ(form.session().FileName(), Sample("plan.jww"));
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Renvola - ") + Q(Sample("plan.jww")));

  // Gives the session a change that has not been saved, which is what makes the next drop ask.
  form.session().MoveLayers(renvola::LayerMove::Group(2, 5));
  prompts_.yesNoAnswers = {false};
  // The drag is taken even though the answer will be No: the question belongs to the drop, after
  // acceptance.
  ASSERT_TRUE(DropOnto(form, {FileUrl(Sample("site.jwc"))}));
  // The prompts are counted since the window started, so a single question also shows that the
  // first drop, made without unsaved moves, asked nothing.
  EXPECT_EQ(prompts_.Texts("yesno").size(), 1u);
  EXPECT_EQ(form.session().FileName(), Sample("plan.jww"));

  prompts_.yesNoAnswers = {true};
  ASSERT_TRUE(DropOnto(form, {FileUrl(Sample("site.jwc"))}));
  EXPECT_EQ(form.session().FileName(), Sample("site.jwc"));
}

TEST_F(WindowTest, DroppedFileThatCannotOpenIsAnsweredAsTheOpenCommandAnswersIt) {
  renvola::MainWindow& form = StartWindow();
  form.OpenFile(Q(Sample("door.jws")));
  const std::string text = dir_.file("notes.txt");
  ASSERT_TRUE(DropOnto(form, {FileUrl(text)}));
  // A copy of the texts, so clearing the record below does not empty it and the second attempt is
  // counted on its own.
  const std::vector<QString> dropped = prompts_.Texts("message");
  prompts_.shown.clear();
  form.OpenFile(Q(text));
  EXPECT_EQ(dropped, prompts_.Texts("message"));
  // Two empty lists would also be equal, so the comparison proves something only together with
  // this count.
  ASSERT_EQ(dropped.size(), 1u);
  EXPECT_EQ(form.session().FileName(), Sample("door.jws"));
}

TEST_F(WindowTest, DragsOfSeveralFilesOrOfWebPagesAreNotTaken) {
  renvola::MainWindow& form = StartWindow();
  EXPECT_FALSE(DropOnto(form, {FileUrl(Sample("plan.jww")), FileUrl(Sample("site.jwc"))}));
  // The path ends in .jww like a drawing, so the name alone must not be enough for the window to
  // take it.
  EXPECT_FALSE(DropOnto(form, {QUrl(QStringLiteral("https://example.org/plan.jww"))}));
  EXPECT_FALSE(DropOnto(form, {}));
  EXPECT_TRUE(form.session().FileName().empty());
  EXPECT_TRUE(prompts_.shown.empty());
}

}  // namespace
}  // namespace renvola_gui_test
