#include "render/qt/paper_output.h"

#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <cmath>

#include "render/qt/painter_ops.h"
#include "render/qt/paper_canvas.h"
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

PaperWrite Paint(QPaintDevice& device, const PaperLayout& layout, const DisplayAttributes& att,
                 const PaperDrawing& draw) {
  QPainter painter;
  if (!painter.begin(&device)) return PaperWrite::kFailed;
  const bool complete = PaintPaper(painter, layout, att, draw);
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
  QSvgGenerator svg;
  svg.setOutputDevice(&file);
  svg.setTitle(title);
  svg.setResolution(kFileDpi);
  svg.setSize(PagePixels(layout));
  svg.setViewBox(QRect(QPoint(0, 0), PagePixels(layout)));
  return Paint(svg, layout, att, draw);
}

}  // namespace

bool PaintPaper(QPainter& painter, const PaperLayout& layout, const DisplayAttributes& att, const PaperDrawing& draw) {
  const KeepView keep;
  SetPaperView(View, layout);
  View.DrawInterrupted = false;
  PaperCanvas canvas(painter);
  DrawingSurface g(canvas, att);
  // Arcs keep all their chords, so that the page writes them as curves.
  g.arcChords = ArcChords::kAll72;
  draw(g);
  return !View.DrawInterrupted;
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
