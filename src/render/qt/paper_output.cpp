#include "render/qt/paper_output.h"

#include <QBuffer>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <cmath>

#include "render/qt/painter_ops.h"
#include "render/qt/paper_canvas.h"
#include "render/qt/svg_text_runs.h"
#include "render/view_values.h"

namespace renvola {

namespace {

// Files are written at one device pixel a canvas pixel: 2540 dots an inch
// are a hundredth of a millimetre.
constexpr int kFileDpi = 2540;
static_assert(kFileDpi == static_cast<int>(kPaperPixelsPerMm * 25.4));

// Restores the view values of the run when the sheet is done.
class KeepView {
 public:
  KeepView() : saved_(View) {}
  ~KeepView() { View = saved_; }
  KeepView(const KeepView&) = delete;
  KeepView& operator=(const KeepView&) = delete;

 private:
  ViewValues saved_;
};

QSize PagePixels(const PaperLayout& layout) {
  return QSize(static_cast<int>(std::lround(layout.pageWidth * kPaperPixelsPerMm)),
               static_cast<int>(std::lround(layout.pageHeight * kPaperPixelsPerMm)));
}

bool PaintSheet(QPainter& painter, const PaperLayout& layout, const DisplayAttributes& att, const PaperDrawing& draw,
                SvgTextRuns* textRuns) {
  const KeepView keep;
  SetPaperView(View, layout);
  View.DrawInterrupted = false;
  PaperCanvas canvas(painter, textRuns);
  DrawingSurface g(canvas, att);
  // Arcs keep all their chords, so that the page writes them as curves.
  g.arcChords = ArcChords::kAll72;
  draw(g);
  return !View.DrawInterrupted;
}

PaperWrite Paint(QPaintDevice& device, const PaperLayout& layout, const DisplayAttributes& att,
                 const PaperDrawing& draw, SvgTextRuns* textRuns = nullptr) {
  QPainter painter;
  if (!painter.begin(&device)) return PaperWrite::kFailed;
  const bool complete = PaintSheet(painter, layout, att, draw, textRuns);
  if (!painter.end()) return PaperWrite::kFailed;
  return complete ? PaperWrite::kWritten : PaperWrite::kStopped;
}

PaperWrite PaintPdf(QSaveFile& file, const QString& title, const PaperLayout& layout, const DisplayAttributes& att,
                    const PaperDrawing& draw) {
  QPdfWriter pdf(&file);
  pdf.setTitle(title);
  pdf.setCreator(QStringLiteral("Renvola"));
  pdf.setResolution(kFileDpi);
  const QPageSize size(QSizeF(layout.pageWidth, layout.pageHeight), QPageSize::Millimeter, QString(),
                       QPageSize::ExactMatch);
  if (!pdf.setPageLayout(QPageLayout(size, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter)))
    return PaperWrite::kFailed;
  return Paint(pdf, layout, att, draw);
}

PaperWrite PaintSvg(QSaveFile& file, const QString& title, const PaperLayout& layout, const DisplayAttributes& att,
                    const PaperDrawing& draw) {
  // The page is made in memory: its texts get the places of their
  // characters once it is complete.
  QBuffer page;
  page.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&page);
  svg.setTitle(title);
  svg.setResolution(kFileDpi);
  svg.setSize(PagePixels(layout));
  svg.setViewBox(QRect(QPoint(0, 0), PagePixels(layout)));
  // Texts as text elements of their characters, which a browser can select
  // and find.
  SvgTextRuns textRuns;
  const PaperWrite painted = Paint(svg, layout, att, draw, &textRuns);
  if (painted != PaperWrite::kWritten) return painted;
  QByteArray bytes = page.buffer();
  // Should the page not hold its texts as they were written, it keeps the
  // places the browser's own layout gives them.
  if (!textRuns.PlaceCharacters(bytes)) bytes = page.buffer();
  return file.write(bytes) == bytes.size() ? PaperWrite::kWritten : PaperWrite::kFailed;
}

}  // namespace

bool PaintPaper(QPainter& painter, const PaperLayout& layout, const DisplayAttributes& att, const PaperDrawing& draw) {
  return PaintSheet(painter, layout, att, draw, nullptr);
}

PaperWrite WritePaperFile(const std::string& path, PaperFormat format, const std::u16string& title,
                          const PaperLayout& layout, const DisplayAttributes& att, const PaperDrawing& draw) {
  QSaveFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::WriteOnly)) return PaperWrite::kFailed;
  const QString name = ToQString(title);
  const PaperWrite painted =
      format == PaperFormat::kPdf ? PaintPdf(file, name, layout, att, draw) : PaintSvg(file, name, layout, att, draw);
  if (painted != PaperWrite::kWritten) {
    file.cancelWriting();
    return painted;
  }
  return file.commit() ? PaperWrite::kWritten : PaperWrite::kFailed;
}

}  // namespace renvola
