// Times drawing against reading: the document read from its file, the index
// of where its entities lie, a full redraw of the ALL page at 1280 × 960 on
// every core as the window and renvola-cli draw it, redraws zoomed in to a
// tenth and a hundredth of that (with the index, and walking every entity),
// the full redraw on one core for comparison, the 16 group
// thumbnails of a LayerGroup page of 620 × 440 (cells of 155 × 110, 13 pixels
// of caption), and the drawing written as the PDF page of renvola-cli render:
// its paper at true scale, and its extents fitted to that paper, every entity on it.
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "app/core/document.h"
#include "app/core/document_draw.h"
#include "app/core/open_check.h"
#include "app/core/paper_choice.h"
#include "app/core/paper_draw.h"
#include "app/core/view_window.h"
#include "bench.h"
#include "bench_timing.h"
#include "render/display_attributes.h"
#include "render/jww_draw.h"
#include "render/qt/paper_output.h"
#include "render/qt/parallel_drawing.h"
#include "render/surface.h"
#include "render/view_values.h"

namespace renvola::bench {

namespace {

constexpr int kPageWidth = 1280, kPageHeight = 960;
constexpr int kCellWidth = 620 / 4, kThumbHeight = 440 / 4 - 13;

// The ALL page redrawn at a zoom of the full view about the extents' centre;
// walkAll walks every entity instead of what the index finds in the view.
void Redraw(const Document& doc, const DisplayAttributes& att, QImage& image, int threads = 0, double zoom = 1,
            bool walkAll = false) {
  ZoomState z{zoom, 0, 0};
  FitWindow(View, z, image.width(), image.height());
  ParallelOptions options;
  options.threads = threads;
  DrawPictureInParallel(
      image, att, DrawPictureFrame,
      [&doc, walkAll](DrawingSurface& g) {
        if (!walkAll) return DrawAll(g, doc);
        if (const auto* jww = std::get_if<JwwDocument>(&doc.data())) DrawAll(g, *jww);
      },
      options);
}

// The thumbnails of the groups, each in a picture of its own, drawn on every
// core, each walking only its own group's entries (found first).
void DrawGroups(const Document& doc, const DisplayAttributes& att, std::vector<QImage>& pictures,
                const std::vector<int>& groups) {
  const std::optional<GroupEntries> entries = GroupEntriesOf(doc);
  std::vector<PictureJob> jobs;
  for (std::size_t k = 0; k < groups.size(); ++k)
    jobs.push_back({&pictures[k], &att, [&doc, &entries, group = groups[k]](DrawingSurface& g) {
                      DrawThumbnailPicture(g, doc, group, -1, entries ? &*entries : nullptr);
                    }});
  DrawPicturesInParallel(jobs);
}

void Thumbnails(const Document& doc, const DisplayAttributes& att, std::vector<QImage>& pictures) {
  ZoomState full;
  FitWindow(View, full, pictures[0].width(), pictures[0].height());
  std::vector<int> groups(16);
  for (int group = 0; group < 16; ++group) groups[static_cast<std::size_t>(group)] = group;
  DrawGroups(doc, att, pictures, groups);
}

// A group move as the LayerGroup page makes it: group 2 onto 5 (back on the
// next run), the counts for the gray option, and the two cells drawn again.
void MoveAndRedraw(Document& doc, const DisplayAttributes& att, std::vector<QImage>& pictures, int run) {
  const int src = run % 2 == 0 ? 2 : 5, dst = run % 2 == 0 ? 5 : 2;
  doc.MoveLayers(LayerMove::Group(src, dst));
  doc.Counts();
  DrawGroups(doc, att, pictures, {src, dst});
}

// The PDF page of renvola-cli render (with --fit when fit), written to a scratch file; its size in bytes.
std::uintmax_t ExportPdf(const Document& doc, const DisplayAttributes& att, const std::string& out, bool fit) {
  PaperOptions options;
  options.fitExtents = fit;
  const PaperLayout layout = ChoosePaper(doc, {View.ExtMinX, View.ExtMinY, View.ExtMaxX, View.ExtMaxY}, options);
  WritePaperFile(out, PaperFormat::kPdf, u"bench", layout, att,
                 [&doc](DrawingSurface& g) { DrawPaperPicture(g, doc, -1, -1); });
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(out, ec);
  return ec ? 0 : size;
}

// Fonts need a GUI application; it shows nothing and keeps its notices to itself.
std::unique_ptr<QGuiApplication> OffscreenApplication() {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  static int argc = 1;
  static char name[] = "renvola-bench";
  static char* argv[] = {name, nullptr};
  return std::make_unique<QGuiApplication>(argc, argv);
}

std::optional<DocFormat> ReadableFormat(const std::string& path) {
  const OpenCheck check = CheckOpen(path);
  if (!check.Accepted()) std::fprintf(stderr, "renvola-bench: %s is no drawing that can be read\n", path.c_str());
  return check.Accepted() ? check.format : std::nullopt;
}

DisplayAttributes ShownAsInTheWindow(Document& doc) {
  DisplayAttributes att;
  att.SetShowAuxiliary(1);
  att.SetShowReferenceMarks(1);
  SetUpDisplay(att, doc);
  doc.Extents();
  return att;
}

}  // namespace

int Zoom(const std::string& path, double zoom, int repeats) {
  const std::optional<DocFormat> format = ReadableFormat(path);
  if (!format) return 2;
  const auto app = OffscreenApplication();
  const auto doc = std::make_unique<Document>(*format);
  const bool complete = doc->ReadFile(path);
  DisplayAttributes att = ShownAsInTheWindow(*doc);
  doc->IndexEntities(att);
  QImage page(kPageWidth, kPageHeight, QImage::Format_RGB32);
  // The zoomed redraws first, so that a profile of the run's middle sees only them.
  const double zoomMs = Median(repeats, [&](int) { Redraw(*doc, att, page, 0, zoom); });
  const double redrawMs = Median(3, [&](int) { Redraw(*doc, att, page); });
  if (!complete) std::fprintf(stderr, "renvola-bench: %s was read only in part\n", path.c_str());
  std::printf("zoom 1/%-4g %10.2f ms  %6.3f x redraw  (median of %d)\n", zoom, zoomMs, zoomMs / redrawMs, repeats);
  std::printf("redraw      %10.2f ms  (1280 x 960, full view, every core, median of 3)\n", redrawMs);
  return complete ? 0 : 1;
}

int Render(const std::string& path, int repeats) {
  const std::optional<DocFormat> format = ReadableFormat(path);
  if (!format) return 2;
  const auto app = OffscreenApplication();
  const auto doc = std::make_unique<Document>(*format);
  bool complete = true;
  const double readMs = Median(repeats, [&](int) { complete = doc->ReadFile(path) && complete; });
  DisplayAttributes att = ShownAsInTheWindow(*doc);

  QImage page(kPageWidth, kPageHeight, QImage::Format_RGB32);
  std::vector<QImage> thumbs(16, QImage(kCellWidth, kThumbHeight, QImage::Format_RGB32));
  for (QImage& t : thumbs) t.detach();
  // The index, built as the window builds it after opening; the full redraw does not need it.
  const double indexMs = Median(repeats, [&](int) { doc->IndexEntities(att); });
  const double indexBytes = doc->Index() ? static_cast<double>(doc->Index()->MemoryBytes()) : 0;
  const double entities = static_cast<double>(doc->Counts().kinds.lines + doc->Counts().kinds.arcs +
                                              doc->Counts().kinds.points + doc->Counts().kinds.temporaryPoints +
                                              doc->Counts().kinds.texts + doc->Counts().kinds.dimensions +
                                              doc->Counts().kinds.solids + doc->Counts().kinds.blockInserts);
  const double redrawMs = Median(repeats, [&](int) { Redraw(*doc, att, page); });
  // Zoomed in to a tenth and a hundredth of the extents' width, with the index and walking every entity.
  double zoomMs[2][2];
  for (int k = 0; k < 2; ++k)
    for (int walk = 0; walk < 2; ++walk)
      zoomMs[k][walk] = Median(repeats, [&](int) { Redraw(*doc, att, page, 0, k == 0 ? 10 : 100, walk == 1); });
  const double oneCoreMs = Median(repeats, [&](int) { Redraw(*doc, att, page, 1); });
  const double thumbsMs = Median(repeats, [&](int) { Thumbnails(*doc, att, thumbs); });
  const double moveMs = Median(repeats, [&](int run) { MoveAndRedraw(*doc, att, thumbs, run); });
  const std::string pdfPath = (std::filesystem::temp_directory_path() / "renvola-bench-page.pdf").string();
  std::uintmax_t pdfBytes = 0, fitBytes = 0;
  const double pdfMs = Median(repeats, [&](int) { pdfBytes = ExportPdf(*doc, att, pdfPath, false); });
  const double fitMs = Median(repeats, [&](int) { fitBytes = ExportPdf(*doc, att, pdfPath, true); });
  std::filesystem::remove(pdfPath);
  std::error_code ec;
  const double fileBytes = static_cast<double>(std::filesystem::file_size(path, ec));
  att.SetDetailedMode(true);
  const double detailMs = Median(repeats, [&](int) { Redraw(*doc, att, page); });

  if (!complete) std::fprintf(stderr, "renvola-bench: %s was read only in part\n", path.c_str());
  std::printf("file        %s\n", path.c_str());
  std::printf("medians of %d runs\n", repeats);
  std::printf("read        %10.2f ms\n", readMs);
  std::printf("redraw      %10.2f ms  %6.2f x read  (1280 x 960, full view, every core)\n", redrawMs,
              redrawMs / readMs);
  std::printf("index       %10.2f ms  %6.2f x read  (built on every core; %.1f MB, %.1f bytes an entity)\n", indexMs,
              indexMs / readMs, indexBytes / 1e6, entities > 0 ? indexBytes / entities : 0.0);
  for (int k = 0; k < 2; ++k)
    std::printf("zoom 1/%-4d %10.2f ms  %6.3f x redraw  (walking every entity: %.2f ms)\n", k == 0 ? 10 : 100,
                zoomMs[k][0], zoomMs[k][0] / redrawMs, zoomMs[k][1]);
  std::printf("one core    %10.2f ms  %6.2f x redraw  (the same redraw on one core)\n", oneCoreMs,
              oneCoreMs / redrawMs);
  std::printf("thumbnails  %10.2f ms  %6.2f x redraw  (16 of 155 x 97)\n", thumbsMs, thumbsMs / redrawMs);
  std::printf("move        %10.2f ms  (group 2 onto 5, the counts and the two cells drawn again)\n", moveMs);
  std::printf("detailed    %10.2f ms  %6.2f x redraw  (redraw in detailed display mode)\n", detailMs,
              detailMs / redrawMs);
  const auto ofFile = [fileBytes](std::uintmax_t bytes) { return fileBytes > 0 ? bytes / fileBytes : 0.0; };
  std::printf("pdf         %10.2f ms  %6.2f x redraw  (the paper at true scale; %.1f MB, %.2f x the file)\n", pdfMs,
              pdfMs / redrawMs, pdfBytes / 1e6, ofFile(pdfBytes));
  std::printf(
      "pdf --fit   %10.2f ms  %6.2f x redraw  (the extents fitted, every entity on the page; %.1f MB, %.2f x the "
      "file)\n",
      fitMs, fitMs / redrawMs, fitBytes / 1e6, ofFile(fitBytes));
  std::printf(
      "read_ms=%.2f redraw_ms=%.2f one_core_ms=%.2f thumbs_ms=%.2f move_ms=%.2f detailed_ms=%.2f pdf_ms=%.2f "
      "pdf_fit_ms=%.2f index_ms=%.2f zoom10_ms=%.2f zoom100_ms=%.2f\n",
      readMs, redrawMs, oneCoreMs, thumbsMs, moveMs, detailMs, pdfMs, fitMs, indexMs, zoomMs[0][0], zoomMs[1][0]);
  return complete ? 0 : 1;
}

}  // namespace renvola::bench
