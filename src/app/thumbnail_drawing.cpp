#include "app/thumbnail_drawing.h"

#include <QLocale>
#include <cmath>
#include <optional>
#include <vector>

#include "app/core/document_draw.h"
#include "app/core/move_targets.h"
#include "app/core/thumbnail_captions.h"
#include "app/drawing_pass.h"
#include "app/thumbnail_panel.h"
#include "render/qt/parallel_drawing.h"
#include "render/surface.h"
#include "render/view_values.h"

namespace renvola {

namespace {

constexpr int kGrayBackground = 2;

}  // namespace

NumberSeparators LocaleSeparators() {
  const QLocale locale = QLocale::system();
  return {locale.groupSeparator().toStdU16String(), locale.decimalPoint().toStdU16String()};
}

QString GroupLabelText(const Document& doc, int group) {
  return QString::fromStdU16String(
      GroupCaption(doc.format(), group, doc.GroupScale(group).value_or(1.0), doc.GroupName(group), LocaleSeparators()));
}

QString LayerLabelText(const Document& doc, int group, int layer) {
  return QString::fromStdU16String(LayerCaption(doc.format(), layer, doc.LayerName(group, layer)));
}

std::uint64_t ElementTotal(const DocumentCounts& counts, int group, int layer) {
  const LayerSums sums = counts.sums.Sum(group, layer);
  const std::uint64_t total = sums.elements + sums.blockElements;
  return total < sums.elements ? UINT64_MAX : total;
}

bool DrawThumbnails(ThumbnailPanel& panel, DocumentSession& session, const ThumbnailLook& look, int group,
                    const std::vector<int>& cells, bool atLeastFourPixels) {
  const Document* doc = session.document();
  if (doc == nullptr || DrawingPass::Running()) return false;
  bool complete = true;
  const ViewValues saved = View;
  // A layer window keeps the background it was opened with; the main window's stays as it is.
  const int savedBackground = session.displayAttributes.BackgroundNumber();
  session.displayAttributes.SetBackgroundNumber(look.bkCol);
  for (const int cell : cells) panel.label(cell).clear();

  const LayerGrid grid = panel.Grid();
  // Every cell shows the part of the drawing the "ALL" page shows at the same
  // zoom, shrunk, drawn in the device pixels of the panel's screen.
  const double ratio = panel.devicePixelRatioF();
  const int pictureWidth = static_cast<int>(std::lround(grid.pictureWidth() * ratio));
  const int pictureHeight = static_cast<int>(std::lround(grid.pictureHeight() * ratio));
  ZoomState zoom = look.zoom;
  View.ViewWidth = pictureWidth;
  View.ViewHeight = pictureHeight;
  FitWindow(View, zoom, View.ViewWidth, View.ViewHeight);
  // The counts give the gray backgrounds and the thumbnails' names for screen readers.
  const DocumentCounts counts = doc->Counts();
  // The window stays painted while a large drawing's thumbnails are drawn, and Esc stops them.
  const DrawingPass pass(&panel);

  // The cells are placed and captioned first; their pictures are drawn on
  // every core, each with the display attributes of its cell (an empty one
  // on gray), walking only its group's entries, and shown as they come in.
  const std::optional<GroupEntries> entries = cells.size() > 1 ? GroupEntriesOf(*doc) : std::nullopt;
  std::vector<DisplayAttributes> looks(cells.size(), session.displayAttributes);
  std::vector<QImage> pictures(cells.size());
  std::vector<PictureJob> jobs;
  for (std::size_t k = 0; k < cells.size(); ++k) {
    const int cell = cells[k];
    const int cellGroup = group < 0 ? cell : group, cellLayer = group < 0 ? -1 : cell;
    panel.PlaceCell(grid, cell, atLeastFourPixels);
    const QString caption = group < 0 ? GroupLabelText(*doc, cell) : LayerLabelText(*doc, group, cell);
    panel.label(cell).setText(caption);
    panel.image(cell).setAccessibleName(QString::fromStdU16String(ThumbnailAccessibleName(
        group < 0 ? ThumbnailKind::kGroup : ThumbnailKind::kLayer, cell, caption.toStdU16String(),
        ElementTotal(counts, cellGroup, cellLayer), LocaleSeparators())));
    if (look.gray == 1)
      looks[k].SetBackgroundNumber(ElementTotal(counts, cellGroup, cellLayer) == 0 ? kGrayBackground : look.bkCol);
    pictures[k] = QImage(pictureWidth, pictureHeight, QImage::Format_RGB32);
    jobs.push_back({&pictures[k], &looks[k], [&, ratio, cellGroup, cellLayer](DrawingSurface& g) {
                      g.pixelRatio = ratio;
                      DrawThumbnailPicture(g, *doc, cellGroup, cellLayer, entries ? &*entries : nullptr);
                    }});
  }
  complete = DrawPicturesInParallel(jobs, [&](std::size_t k) {
    pictures[k].setDevicePixelRatio(ratio);
    panel.image(cells[k]).SetPicture(pictures[k]);
  });
  session.displayAttributes.SetBackgroundNumber(savedBackground);
  View = saved;
  return complete;
}

void DrawAllThumbnails(ThumbnailPanel& panel, DocumentSession& session, const ThumbnailLook& look, int group,
                       bool atLeastFourPixels) {
  std::vector<int> cells(kGridCells);
  for (int cell = 0; cell < kGridCells; ++cell) cells[static_cast<std::size_t>(cell)] = cell;
  panel.SetDrawnSize(QSize());
  if (DrawThumbnails(panel, session, look, group, cells, atLeastFourPixels)) panel.SetDrawnSize(panel.size());
}

}  // namespace renvola
