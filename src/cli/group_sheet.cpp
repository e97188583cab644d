/*
 * Draws the sixteen group pictures and their captions onto one sheet. The pictures are drawn in
 * parallel into images of their own, and a callback paints each onto the sheet; the captions
 * follow afterwards. The drawing relies on the global View, which is fitted to the size of one
 * thumbnail for the duration and then put back.
 */
#include "cli/group_sheet.h"

#include <QFont>
#include <QPainter>
#include <QString>
#include <vector>

#include "app/core/document_draw.h"
#include "app/core/layer_grid.h"
#include "app/core/thumbnail_captions.h"
#include "app/core/view_window.h"
#include "render/qt/large_image.h"
#include "render/qt/parallel_drawing.h"
#include "render/surface.h"
#include "render/view_values.h"

namespace renvola::cli {

namespace {

QFont CaptionFont() {
  QFont font;
  font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"), QStringLiteral("IPAGothic")});
  // A size in pixels, not points, keeps the text within the caption height of 13 whatever the
  // screen resolution.
  font.setPixelSize(11);
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

}  // namespace

QImage DrawGroupSheet(const Document& doc, const DisplayAttributes& att, int width, int height) {
  const LayerGrid grid(width, height, kCaptionHeight);
  // The sheet grows when four cells need more than the page offers: with cells 17 pixels high, a
  // page of 50 gives a sheet of 68.
  QImage sheet = LargeImage(QSize(std::max(width, 4 * grid.cellWidth()), std::max(height, 4 * grid.cellHeight())),
                            QImage::Format_RGB32);
  sheet.fill(Qt::white);
  QPainter painter(&sheet);
  painter.setFont(CaptionFont());
  painter.setPen(Qt::black);

  // View is shared by the whole program, so the caller's values are kept here and restored before
  // returning.
  const ViewValues saved = View;
  ZoomState fullView;
  FitWindow(View, fullView, grid.pictureWidth(), grid.pictureHeight());
  // The sixteen pictures on every core, each placed as it comes in; each
  // walks only the entries of its own group.
  const std::optional<GroupEntries> entries = GroupEntriesOf(doc);
  std::vector<QImage> thumbs(kGridCells, QImage(grid.pictureWidth(), grid.pictureHeight(), QImage::Format_RGB32));
  std::vector<PictureJob> jobs;
  for (int group = 0; group < kGridCells; ++group) {
    // The vector is filled with copies of one QImage, which share their pixels until detached.
    // Each needs its own buffer before the threads draw into it.
    thumbs[group].detach();
    // The jobs hold pointers into thumbs and references to entries, so both must outlive the
    // drawing and thumbs must not be resized.
    jobs.push_back({&thumbs[group], &att, [&doc, &entries, group](DrawingSurface& g) {
                      DrawThumbnailPicture(g, doc, group, -1, entries ? &*entries : nullptr);
                    }});
  }
  // The index handed back is the job's place in the list, which equals the group because the jobs
  // were added in group order.
  DrawPicturesInParallel(jobs, [&](std::size_t group) {
    const CellRect picture = grid.Picture(static_cast<int>(group));
    painter.drawImage(picture.left, picture.top, thumbs[group]);
  });
  for (int group = 0; group < kGridCells; ++group) {
    // The captions show numbers with the separators of a Japanese desktop,
    // so that a sheet looks the same on every machine.
    const CellRect label = grid.Label(group);
    // A group without a scale is captioned as if its scale were 1.
    const std::u16string caption =
        GroupCaption(doc.format(), group, doc.GroupScale(group).value_or(1.0), doc.GroupName(group), {});
    painter.drawText(QRect(label.left, label.top, label.width, label.height),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, QString::fromStdU16String(caption));
  }
  View = saved;
  return sheet;
}

}  // namespace renvola::cli
