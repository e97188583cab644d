// The File menu's printing and PDF export of the open document, on the sheet
// that renvola-cli's PDF page uses: a drawing's paper at true scale, a symbol
// fitted to A4. Both draw on white paper through the same vector canvas, and
// neither changes the document or the view. Esc stops them as it stops a
// drawing: a stopped print is aborted and a stopped export writes nothing.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace renvola {

class DocumentSession;
class Prompts;

struct PaperCommandContext {
  QWidget* parent;
  Prompts& prompts;
  DocumentSession& session;
  std::function<void(const QString&)> status;  // shows a text in the status bar at once
};

// "印刷(&P)...": the print dialog preset with the drawing's paper and
// orientation, then the sheet the user chose: the paper at true scale when
// it is the drawing's, else scaled to fit it.
void PrintDocument(const PaperCommandContext& c);

// "PDF出力(&E)...": a save dialog for a .pdf file beside the drawing; an
// existing file is replaced only after the question, and only once the new
// one is complete.
void ExportPdf(const PaperCommandContext& c);

}  // namespace renvola
