/*
 * Prints the open document or exports it as PDF. Both commands stop with a status text when no
 * document is open, let ChoosePaper turn the document and its extents into a sheet layout, and
 * draw through the callback from WholeDrawing while a DrawingPass is alive. They differ in where
 * the sheet comes from: export takes ChoosePaper's default, while printing calls it twice, first
 * to preset the dialog and then with the paper the user picked. The extents come from the global
 * View, so they must belong to the session's document.
 */
#include "app/paper_commands.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <algorithm>

#include "app/core/document_session.h"
#include "app/core/paper_choice.h"
#include "app/core/paper_draw.h"
#include "app/core/ui_texts.h"
#include "app/drawing_pass.h"
#include "app/prompts.h"
#include "render/qt/paper_output.h"
#include "render/view_values.h"
#include "support/file_helpers.h"
#include "support/sjis.h"

namespace renvola {

namespace {

QString Text(const char16_t* text) { return QString::fromUtf16(text); }

// The extents found when the document was opened.
ExtentBox OpenExtents() { return {View.ExtMinX, View.ExtMinY, View.ExtMaxX, View.ExtMaxY}; }

// The returned function holds the document by reference, so it must not outlive it; both callers
// use it up within one call.
PaperDrawing WholeDrawing(const Document& doc) {
  return [&doc](DrawingSurface& g) { DrawPaperPicture(g, doc, -1, -1); };
}

// The printer's paper as the drawing's sheet lies, matched to a standard size
// where there is one, so that the printer takes it from the right tray.
QPageLayout PrinterPage(const PaperLayout& sheet) {
  // QPageSize describes a sheet upright, so the sides are sorted first and the orientation carries
  // the turn: a 420 x 297 sheet becomes 297 x 420, Landscape. A square sheet counts as Portrait.
  const double shorter = std::min(sheet.pageWidth, sheet.pageHeight);
  const double longer = std::max(sheet.pageWidth, sheet.pageHeight);
  const QPageSize size(QSizeF(shorter, longer), QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
  const auto orientation = sheet.pageWidth > sheet.pageHeight ? QPageLayout::Landscape : QPageLayout::Portrait;
  return QPageLayout(size, orientation, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

}  // namespace

void PrintDocument(const PaperCommandContext& c) {
  const Document* doc = c.session.document();
  if (doc == nullptr) {
    c.status(Text(ui_text::kOpenFirst));
    return;
  }
  const ExtentBox extents = OpenExtents();
  QPrinter printer(QPrinter::HighResolution);
  printer.setFullPage(true);
  printer.setDocName(QString::fromStdString(ExtractName(c.session.FileName())));
  printer.setPageLayout(PrinterPage(ChoosePaper(*doc, extents, {})));
  const QString printFile = QString::fromStdString(ChangeExt(c.session.FileName(), ".pdf"));
  if (!c.prompts.ChoosePrinter(c.parent, printer, printFile)) return;

  // fullRect already includes the orientation, 297 x 210 for a landscape A4, so the sheet is
  // passed on with turnSheet off.
  const QSizeF chosen = printer.pageLayout().fullRect(QPageLayout::Millimeter).size();
  PaperOptions options;
  options.sheet = PaperSize{chosen.width(), chosen.height()};
  options.turnSheet = false;
  const PaperLayout layout = ChoosePaper(*doc, extents, options);
  c.status(Text(ui_text::kPrinting));
  QPainter painter;
  if (!painter.begin(&printer)) {
    c.status(Text(ui_text::kPrintFailed));
    return;
  }
  bool complete = false;
  {
    const DrawingPass pass(c.parent);
    complete = PaintPaper(painter, layout, PaperAttributes(c.session.displayAttributes), WholeDrawing(*doc));
  }
  // The abort comes before end(), which would otherwise finish the job normally and send the
  // partial page. A stopped print reports as stopped whatever end() returns.
  if (!complete) printer.abort();
  const bool ended = painter.end();
  c.status(Text(!complete ? ui_text::kPrintStopped : ended ? ui_text::kPrinted : ui_text::kPrintFailed));
}

void ExportPdf(const PaperCommandContext& c) {
  const Document* doc = c.session.document();
  if (doc == nullptr) {
    c.status(Text(ui_text::kOpenFirst));
    return;
  }
  const std::string current = c.session.FileName();
  FileDialogRequest request;
  request.folder = QString::fromStdString(ExtractDir(current));
  request.fileName = QString::fromStdString(ChangeExt(ExtractName(current), ".pdf"));
  request.filters = {QStringLiteral("PDF File(*.pdf) (*.pdf)")};
  request.defaultSuffix = QStringLiteral("pdf");
  request.title = QStringLiteral("PDF出力");
  const QString chosen = c.prompts.SaveFileName(c.parent, request);
  if (chosen.isEmpty()) return;
  c.status(QString());
  const std::string target = chosen.toStdString();
  // Another extension could name the drawing itself or another drawing.
  if (ExtractExtLower(target) != ".pdf") {
    c.prompts.Message(c.parent, Prompts::Icon::kQuestion, Text(ui_text::kOtherExtension));
    c.status(Text(ui_text::kPdfNotWritten));
    return;
  }
  if (QFileInfo::exists(chosen) && !c.prompts.AskYesNo(c.parent, Text(ui_text::kOverwrite))) {
    c.status(Text(ui_text::kPdfNotWritten));
    return;
  }
  c.status(QString::fromStdU16String(ui_text::Saving(chosen.toStdU16String())));
  PaperWrite written = PaperWrite::kFailed;
  {
    const DrawingPass pass(c.parent);
    written =
        WritePaperFile(target, PaperFormat::kPdf, Utf8ToStr(ExtractName(current)), ChoosePaper(*doc, OpenExtents(), {}),
                       PaperAttributes(c.session.displayAttributes), WholeDrawing(*doc));
  }
  switch (written) {
    case PaperWrite::kWritten:
      c.status(Text(ui_text::kPdfWritten));
      break;
    case PaperWrite::kStopped:
      c.status(Text(ui_text::kPdfStopped));
      break;
    case PaperWrite::kFailed:
      c.status(Text(ui_text::kPdfFailed));
      break;
  }
}

}  // namespace renvola
