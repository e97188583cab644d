/*
 * Draws by two routes into one QImage. One-pixel solid lines and glyph masks are written straight
 * into its pixels, while the other shapes, and text without a mask, go through a QPainter begun on
 * first need and kept open until the canvas goes. Drawing methods take that painter afresh from
 * Painter, GridPainter or PenPainter, which set the raster mode and transform again, so a change
 * made by one call does not leak into the next. The image is held by reference and must outlive
 * the canvas.
 */
#include "render/qt/qt_canvas.h"

#include <QFont>
#include <QPolygonF>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <mutex>
#include <vector>

#include "render/qt/glyph_masks.h"
#include "render/qt/painter_ops.h"
#include "render/qt/qt_picture.h"
#include "render/qt/qt_text_fonts.h"
#include "render/view_values.h"

namespace renvola {

namespace {

// Swaps the red and blue bytes and drops the top one: 0x0000FF, red in a WinColor, becomes
// 0xFF0000.
std::uint32_t ToRgb(WinColor c) { return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF); }

// A wide pen is centred on the pixel centres, as the Windows pen is; without
// the half-pixel shift an odd width leans to one side.
QPointF Centre(CanvasPoint p) { return QPointF(p.x + 0.5, p.y + 0.5); }

}  // namespace

void QtCanvas::InstallFaceSubstitutions() {
  static std::once_flag once;
  std::call_once(once, [] {
    for (const FaceMapping& m : kJapaneseFaces)
      QFont::insertSubstitution(QString::fromUtf8(m.windowsFace), QString::fromLatin1(m.ipaFamily));
  });
}

// The grid shift is copied once, so a later change of View.Grid does not reach this canvas.
QtCanvas::QtCanvas(QImage& image) : image_(image), gridShift_(View.Grid.shiftX, View.Grid.shiftY) {
  InstallFaceSubstitutions();
  switch (image_.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
      break;
    default:
      image_.convertTo(QImage::Format_RGB32);
      break;
  }
  // Taken only after the conversion, which may give the image a new buffer. The stride counts
  // 32-bit pixels, hence bytes per line divided by 4.
  pixels_ = {reinterpret_cast<std::uint32_t*>(image_.bits()), static_cast<int>(image_.bytesPerLine() / 4),
             image_.width(), image_.height()};
}

QtCanvas::~QtCanvas() {
  if (painter_.isActive()) painter_.end();
}

QPainter& QtCanvas::Painter() {
  if (!painter_.isActive()) {
    painter_.begin(&image_);
    painter_.setRenderHint(QPainter::Antialiasing, false);
  }
  // Without a shift no translation is ever set by GridPainter, so there is nothing to undo.
  if (!gridShift_.isNull()) painter_.resetTransform();
  painter_.setCompositionMode(Mode() == RasterMode::Xor ? QPainter::RasterOp_SourceXorDestination
                                                        : QPainter::CompositionMode_SourceOver);
  return painter_;
}

QPainter& QtCanvas::GridPainter() {
  QPainter& p = Painter();
  // With a shift of 100, x = 5 is passed as 105 and the translation brings it back to 5. Callers
  // must add gridShift_ to their points themselves.
  if (!gridShift_.isNull()) p.setTransform(QTransform::fromTranslate(-gridShift_.x(), -gridShift_.y()));
  return p;
}

QPainter& QtCanvas::PenPainter() {
  QPainter& p = GridPainter();
  const CanvasPen& pen = Pen();
  // Width 0 is Qt's cosmetic pen, one pixel wide under any transform; dashed pens of width 1 or
  // less get here.
  p.setPen(
      QPen(ToQColor(pen.color), pen.width > 1 ? pen.width : 0, ToQtPenStyle(pen.style), Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  return p;
}

bool QtCanvas::ThinSolidPen() const { return Pen().width <= 1 && Pen().style == PenStyle::Solid; }

void QtCanvas::ThinLine(CanvasPoint from, CanvasPoint to) {
  DrawThinLine(pixels_, from.x, from.y, to.x, to.y, ToRgb(Pen().color), Mode() == RasterMode::Xor);
}

// Clips each run to the image in 64-bit sums, so a far-off position cannot overflow. The run's end
// is exclusive: at x = -3 a run from 0 to 5 writes columns 0 and 1. The raster mode is not
// consulted.
void QtCanvas::CopyMask(const GlyphMask& mask, int x, int y, WinColor color) {
  const std::uint32_t opaque = 0xFF000000u | ToRgb(color);
  for (const GlyphMask::Run& run : mask.runs) {
    const long long row = static_cast<long long>(y) + run.y;
    if (row < 0 || row >= pixels_.height) continue;
    const long long from = std::max<long long>(0, static_cast<long long>(x) + run.x0);
    const long long to = std::min<long long>(pixels_.width, static_cast<long long>(x) + run.x1);
    std::uint32_t* line = pixels_.bits + row * pixels_.stride;
    for (long long c = from; c < to; ++c) line[c] = opaque;
  }
}

void QtCanvas::DrawLine(CanvasPoint from, CanvasPoint to) {
  if (Pen().style == PenStyle::None || (from.x == to.x && from.y == to.y)) return;
  if (ThinSolidPen())
    ThinLine(from, to);
  else
    PenPainter().drawLine(Centre(from) + gridShift_, Centre(to) + gridShift_);
}

void QtCanvas::Polyline(std::span<const CanvasPoint> points) {
  if (points.size() < 2 || Pen().style == PenStyle::None) return;
  if (ThinSolidPen()) {
    for (std::size_t i = 1; i < points.size(); ++i) ThinLine(points[i - 1], points[i]);
    return;
  }
  QPolygonF poly;
  poly.reserve(static_cast<qsizetype>(points.size()));
  for (const CanvasPoint& p : points) poly << Centre(p) + gridShift_;
  PenPainter().drawPolyline(poly);
}

void QtCanvas::Rectangle(int l, int t, int r, int b) {
  if (l > r) std::swap(l, r);
  if (t > b) std::swap(t, b);
  const CanvasBrush& brush = Brush();
  if (Pen().style == PenStyle::None) {
    // Without a pen the fill is one pixel short on the right and bottom, as in Windows: l = 0, r =
    // 10 fills columns 0 to 8.
    if (brush.style != BrushStyle::Hollow) Painter().fillRect(QRect(l, t, r - l - 1, b - t - 1), ToQBrush(brush));
    return;
  }
  if (ThinSolidPen()) {
    // The inside first, then the outline, so that each pixel is drawn once.
    if (brush.style != BrushStyle::Hollow && r - l > 2 && b - t > 2)
      Painter().fillRect(QRect(l + 1, t + 1, r - l - 2, b - t - 2), ToQBrush(brush));
    // The right and bottom edges are exclusive: for l = 0, r = 10 the outline stands on columns 0
    // and 9, the inside on 1 to 8.
    const CanvasPoint corners[] = {{l, t}, {r - 1, t}, {r - 1, b - 1}, {l, b - 1}, {l, t}};
    for (int i = 1; i < 5; ++i) ThinLine(corners[i - 1], corners[i]);
    return;
  }
  QPainter& p = PenPainter();
  // Has to follow PenPainter, which clears the brush.
  p.setBrush(ToQBrush(brush));
  p.drawRect(QRectF(l + 0.5, t + 0.5, r - l - 1, b - t - 1).translated(gridShift_));
}

void QtCanvas::FillRect(int l, int t, int r, int b) {
  if (l > r) std::swap(l, r);
  if (t > b) std::swap(t, b);
  if (Brush().style == BrushStyle::Hollow) return;
  // A rectangle fill copies the brush whatever the raster mode.
  QPainter& p = Painter();
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  // Covers the full width, columns 0 to 9 for l = 0, r = 10, unlike a Rectangle without a pen.
  p.fillRect(QRect(l, t, r - l, b - t), ToQBrush(Brush()));
}

void QtCanvas::FillPolygon(std::span<const CanvasPointF> points, std::uint32_t argb) {
  if (points.size() < 3) return;
  QPolygonF poly;
  poly.reserve(static_cast<qsizetype>(points.size()));
  for (const CanvasPointF& p : points) {
    // One infinite or NaN coordinate drops the whole polygon.
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
    poly << QPointF(p.x, p.y) + gridShift_;
  }
  QPainter& p = GridPainter();
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor::fromRgba(argb));
  p.drawPolygon(poly, Qt::OddEvenFill);
}

void QtCanvas::TextOut(int x, int y, const std::u16string& text, WinColor color) {
  if (text.empty()) return;
  // A mask takes precedence and lands at the plain (x, y); only text without one needs the shifted
  // origin below.
  if (const GlyphMask* mask = GlyphMaskFor(Font(), text)) {
    CopyMask(*mask, x, y, color);
    return;
  }
  QPainter& p = GridPainter();
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  PaintText(p, x + static_cast<int>(gridShift_.x()), y + static_cast<int>(gridShift_.y()), text, Font(), color,
            TextGlyphs::kLaidOut);
}

std::unique_ptr<CanvasPicture> QtCanvas::LoadPicture(const std::u16string& path) {
  return LoadQtPicture(ToQString(path));
}

void QtCanvas::DrawPicture(const CanvasPicture& picture, const CanvasRectF& target, const PictureRect& source,
                           float angleDeg, CanvasPointF pivot) {
  // Target and pivot move together, so the rotation keeps its centre; the source stays in the
  // picture's own pixels.
  const auto sx = static_cast<float>(gridShift_.x()), sy = static_cast<float>(gridShift_.y());
  PaintPicture(GridPainter(), picture, {target.x + sx, target.y + sy, target.width, target.height}, source, angleDeg,
               {pivot.x + sx, pivot.y + sy});
}

}  // namespace renvola
