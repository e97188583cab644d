#include "render/qt/paper_output.h"

#include <QBuffer>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "jww/document_values.h"
#include "render/qt/painter_ops.h"
#include "render/qt/paper_canvas.h"
#include "render/qt/parallel_drawing.h"
#include "render/qt/pdf_page_join.h"
#include "render/qt/qt_canvas.h"
#include "render/qt/svg_text_runs.h"
#include "render/view_values.h"

namespace renvola {

namespace {

// Files are written at one device pixel a canvas pixel: 2540 dots an inch
// are a hundredth of a millimetre.
constexpr int kFileDpi = 2540;
static_assert(kFileDpi == static_cast<int>(kPaperPixelsPerMm * 25.4));

// A PDF page of more entity visits than this is written in parts on several
// threads and joined (render/qt/pdf_page_join.h): QPdfWriter compresses a
// page's content on one thread, which for a big page takes longer than
// drawing it. RENVOLA_PDF_PARTS_FROM sets another bound (tests write small
// pages in parts with it).
constexpr std::uint64_t kPartsFromVisits = 200000;
// Visits of a part at most: a part being written holds its content
// uncompressed, so that the threads, not the drawing, set how much of it is
// held at once.
constexpr std::uint64_t kPartVisits = 20000;
// Threads that write parts at once.
constexpr unsigned kPartThreads = 8;
// How often the calling thread asks the stop predicate while the parts are written.
constexpr auto kPollInterval = std::chrono::milliseconds(30);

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

// The visits of the drawing that the sheet draws, and the stop flag it asks
// instead of the stop predicate (a part written on a thread of its own).
struct SheetPart {
  DrawSteps steps;
  const std::atomic<bool>* stopFlag = nullptr;
};

bool PaintSheet(QPainter& painter, const PaperLayout& layout, const DisplayAttributes& att, const PaperDrawing& draw,
                SvgTextRuns* textRuns, const SheetPart& part = {}) {
  const KeepView keep;
  SetPaperView(View, layout);
  View.DrawInterrupted = false;
  PaperCanvas canvas(painter, textRuns);
  DrawingSurface g(canvas, att);
  g.steps = part.steps;
  g.stopFlag = part.stopFlag;
  // Arcs keep all their chords, so that the page writes them as curves.
  g.arcChords = ArcChords::kAll72;
  draw(g);
  return !View.DrawInterrupted;
}

PaperWrite Paint(QPaintDevice& device, const PaperLayout& layout, const DisplayAttributes& att,
                 const PaperDrawing& draw, SvgTextRuns* textRuns = nullptr, const SheetPart& part = {}) {
  QPainter painter;
  if (!painter.begin(&device)) return PaperWrite::kFailed;
  const bool complete = PaintSheet(painter, layout, att, draw, textRuns, part);
  if (!painter.end()) return PaperWrite::kFailed;
  return complete ? PaperWrite::kWritten : PaperWrite::kStopped;
}

PaperWrite PaintPdfPage(QIODevice& device, const QString& title, const PaperLayout& layout,
                        const DisplayAttributes& att, const PaperDrawing& draw, const SheetPart& part = {}) {
  QPdfWriter pdf(&device);
  pdf.setTitle(title);
  pdf.setCreator(QStringLiteral("Renvola"));
  pdf.setResolution(kFileDpi);
  const QPageSize size(QSizeF(layout.pageWidth, layout.pageHeight), QPageSize::Millimeter, QString(),
                       QPageSize::ExactMatch);
  if (!pdf.setPageLayout(QPageLayout(size, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter)))
    return PaperWrite::kFailed;
  return Paint(pdf, layout, att, draw, nullptr, part);
}

std::uint64_t PartsFromVisits() {
  const char* bound = std::getenv("RENVOLA_PDF_PARTS_FROM");
  if (bound == nullptr || *bound == '\0') return kPartsFromVisits;
  char* end = nullptr;
  const unsigned long long value = std::strtoull(bound, &end, 10);
  return *end == '\0' ? value : kPartsFromVisits;
}

// The page written in parts of consecutive visits on several threads, each
// a page of its own in memory, joined into `page`. kFailed when a part could
// not be written or the parts could not be joined: the page is then written
// in one pass.
PaperWrite PaintPdfInParts(const QString& title, const PaperLayout& layout, const DisplayAttributes& att,
                           const PaperDrawing& draw, std::uint64_t visits, QByteArray& page) {
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 2u, kPartThreads);
  const std::uint64_t parts = std::max<std::uint64_t>(threads, (visits + kPartVisits - 1) / kPartVisits);
  const std::uint64_t perPart = std::max<std::uint64_t>(1, (visits + parts - 1) / parts);
  std::vector<QByteArray> pages(parts);
  std::vector<PaperWrite> written(parts, PaperWrite::kFailed);
  const ViewValues view = View;
  const DocumentValues values = DocValues;
  // Asked before anything is drawn, so that an Esc pressed just before a
  // short page still counts.
  std::atomic<bool> stop{StopPredicateSays()};
  std::atomic<std::uint64_t> next{0};
  std::mutex mutex;
  std::condition_variable changed;
  unsigned running = 0;
  // Fonts are mapped once, here, before any thread looks a face up.
  QtCanvas::InstallFaceSubstitutions();
  const auto work = [&] {
    View = view;
    DocValues = values;
    for (std::uint64_t k = next++; k < parts && !stop; k = next++) {
      QBuffer buffer(&pages[k]);
      buffer.open(QIODevice::WriteOnly);
      // The last part takes whatever follows, should the count have come out short.
      const DrawSteps steps(k * perPart, k + 1 == parts ? DrawSteps::kAll : (k + 1) * perPart);
      written[k] = PaintPdfPage(buffer, title, layout, att, draw, {steps, &stop});
    }
    std::lock_guard lock(mutex);
    --running;
    changed.notify_one();
  };
  // A thread the system does not give leaves its parts to the others; with
  // none, no part is written and the page is written in one pass.
  std::vector<std::thread> workers;
  for (unsigned t = 0; t < threads; ++t) {
    {
      std::lock_guard lock(mutex);
      ++running;
    }
    try {
      workers.emplace_back(work);
    } catch (const std::system_error&) {
      std::lock_guard lock(mutex);
      --running;
      break;
    }
  }
  {
    std::unique_lock lock(mutex);
    while (!changed.wait_for(lock, kPollInterval, [&] { return running == 0; }))
      if (!stop && StopPredicateSays()) stop = true;
  }
  for (std::thread& worker : workers) worker.join();
  if (stop) return PaperWrite::kStopped;
  if (std::any_of(written.begin(), written.end(), [](PaperWrite w) { return w != PaperWrite::kWritten; }))
    return PaperWrite::kFailed;
  std::optional<QByteArray> joined = JoinPdfPages(pages);
  if (!joined) return PaperWrite::kFailed;
  page = std::move(*joined);
  return PaperWrite::kWritten;
}

PaperWrite PaintPdf(QSaveFile& file, const QString& title, const PaperLayout& layout, const DisplayAttributes& att,
                    const PaperDrawing& draw) {
  std::uint64_t visits = 0;
  {
    const KeepView keep;
    SetPaperView(View, layout);
    visits = CountDrawVisits(att, draw);
  }
  if (visits > PartsFromVisits()) {
    QByteArray page;
    const PaperWrite inParts = PaintPdfInParts(title, layout, att, draw, visits, page);
    if (inParts == PaperWrite::kStopped) return inParts;
    if (inParts == PaperWrite::kWritten)
      return file.write(page) == page.size() ? PaperWrite::kWritten : PaperWrite::kFailed;
  }
  return PaintPdfPage(file, title, layout, att, draw);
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
