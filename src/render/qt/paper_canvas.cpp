#include "render/qt/paper_canvas.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>
#include <QtMath>
#include <cmath>
#include <optional>
#include <vector>

#include "render/paper_layout.h"
#include "render/qt/arc_fit.h"
#include "render/qt/painter_ops.h"
#include "render/qt/qt_canvas.h"
#include "render/qt/qt_picture.h"

namespace renvola {

namespace {

QPointF ToQPoint(CanvasPoint p) { return QPointF(p.x, p.y); }

// The path's points on whole canvas pixels.
void OntoPixels(QPainterPath& path) {
  for (int i = 0; i < path.elementCount(); ++i) {
    const QPainterPath::Element e = path.elementAt(i);
    path.setElementPositionAt(i, std::round(e.x), std::round(e.y));
  }
}

QPainterPath ArcPath(const CanvasArc& arc) {
  // The unit circle's arc from 0 to the sweep; Qt's angles turn the other way on screen.
  const QRectF unit(-1, -1, 2, 2);
  QPainterPath path;
  path.arcMoveTo(unit, 0);
  path.arcTo(unit, 0, -qRadiansToDegrees(arc.sweep));
  return QTransform(arc.ux, arc.uy, arc.vx, arc.vy, arc.cx, arc.cy).map(path);
}

// The outline of the pieces in turn, closed; a piece without a sweep is its centre.
QPainterPath OutlinePath(std::span<const CanvasArc> outline) {
  QPainterPath path;
  for (const CanvasArc& piece : outline) {
    if (piece.sweep == 0) {
      const QPointF at(piece.cx, piece.cy);
      path.elementCount() == 0 ? path.moveTo(at) : path.lineTo(at);
    } else if (path.elementCount() == 0) {
      path = ArcPath(piece);
    } else {
      path.connectPath(ArcPath(piece));
    }
  }
  path.closeSubpath();
  OntoPixels(path);
  return path;
}

// A filled ellipse or round part of one, as whole pixels for the fit; none
// for a polygon with fewer points or a point beyond the pixel range.
std::optional<FittedArc> FilledArc(std::span<const CanvasPointF> points) {
  if (points.size() < kMinArcPoints) return std::nullopt;
  std::vector<CanvasPoint> whole;
  whole.reserve(points.size());
  for (const CanvasPointF& p : points) {
    if (!(std::abs(p.x) < 1e9f && std::abs(p.y) < 1e9f)) return std::nullopt;
    whole.push_back({static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))});
  }
  return FitEllipticArc(whole);
}

// The polygon as a rectangle with sides along the axes: four corners, the
// first given again at the end or not; none for any other shape.
std::optional<QRectF> AlignedRectangle(const QPolygonF& poly) {
  const qsizetype n = poly.size() == 5 && poly.front() == poly.back() ? 4 : poly.size();
  if (n != 4) return std::nullopt;
  const bool alongX = poly[0].y() == poly[1].y() && poly[1].x() == poly[2].x() && poly[2].y() == poly[3].y() &&
                      poly[3].x() == poly[0].x();
  const bool alongY = poly[0].x() == poly[1].x() && poly[1].y() == poly[2].y() && poly[2].x() == poly[3].x() &&
                      poly[3].y() == poly[0].y();
  if (!alongX && !alongY) return std::nullopt;
  return QRectF(poly[0], poly[2]).normalized();
}

}  // namespace

PaperCanvas::PaperCanvas(QPainter& painter, SvgTextRuns* textRuns)
    : painter_(painter),
      textRuns_(textRuns),
      pdfRuns_(!textRuns && painter.paintEngine() != nullptr && painter.paintEngine()->type() == QPaintEngine::Pdf) {
  QtCanvas::InstallFaceSubstitutions();
  const QPaintDevice* device = painter_.device();
  const double mmPerInch = 25.4;
  painter_.resetTransform();
  painter_.scale(device->logicalDpiX() / mmPerInch / kPaperPixelsPerMm,
                 device->logicalDpiY() / mmPerInch / kPaperPixelsPerMm);
  painter_.setRenderHint(QPainter::Antialiasing, true);
}

PaperCanvas::~PaperCanvas() { FlushTexts(); }

void PaperCanvas::FlushTexts() {
  if (textRuns_) textRuns_->Flush(painter_);
  pdfTexts_.Flush(painter_);
}

QPainter& PaperCanvas::PenPainter() {
  FlushTexts();
  const CanvasPen& pen = Pen();
  const double width = pen.width > 1 ? pen.width : kPaperHairline;
  painter_.setPen(QPen(ToQColor(pen.color), width, ToQtPenStyle(pen.style), Qt::RoundCap, Qt::RoundJoin));
  painter_.setBrush(Qt::NoBrush);
  return painter_;
}

void PaperCanvas::DrawLine(CanvasPoint from, CanvasPoint to) {
  if (Pen().style == PenStyle::None || (from.x == to.x && from.y == to.y)) return;
  PenPainter().drawLine(ToQPoint(from), ToQPoint(to));
}

void PaperCanvas::Polyline(std::span<const CanvasPoint> points) {
  if (points.size() < 2 || Pen().style == PenStyle::None) return;
  if (const std::optional<FittedArc> arc = FitEllipticArc(points)) {
    Arc(*arc);
    return;
  }
  QPolygonF poly;
  poly.reserve(static_cast<qsizetype>(points.size()));
  for (const CanvasPoint& p : points) poly << ToQPoint(p);
  PenPainter().drawPolyline(poly);
}

bool PaperCanvas::Arc(const CanvasArc& arc) {
  if (Pen().style == PenStyle::None) return true;
  QPainterPath path = ArcPath(arc);
  OntoPixels(path);
  PenPainter().drawPath(path);
  return true;
}

bool PaperCanvas::FillArcs(std::span<const CanvasArc> outline, std::uint32_t argb) {
  FlushTexts();
  if (!outline.empty()) FillPainter(argb).drawPath(OutlinePath(outline));
  return true;
}

QPainter& PaperCanvas::FillPainter(std::uint32_t argb) {
  painter_.setPen(Qt::NoPen);
  // A brush equal to the last one states no fill colour again on a PDF page.
  const QColor color = QColor::fromRgba(argb);
  const QBrush& brush = painter_.brush();
  if (brush.style() != Qt::SolidPattern || brush.color() != color) painter_.setBrush(color);
  return painter_;
}

void PaperCanvas::Rectangle(int l, int t, int r, int b) {
  FlushTexts();
  const QRectF rect = QRectF(QPointF(l, t), QPointF(r, b)).normalized();
  if (Pen().style == PenStyle::None) {
    if (Brush().style != BrushStyle::Hollow) painter_.fillRect(rect, ToQBrush(Brush()));
    return;
  }
  QPainter& p = PenPainter();
  p.setBrush(ToQBrush(Brush()));
  p.drawRect(rect);
}

void PaperCanvas::FillRect(int l, int t, int r, int b) {
  FlushTexts();
  if (Brush().style == BrushStyle::Hollow) return;
  painter_.fillRect(QRectF(QPointF(l, t), QPointF(r, b)).normalized(), ToQBrush(Brush()));
}

void PaperCanvas::FillPolygon(std::span<const CanvasPointF> points, std::uint32_t argb) {
  FlushTexts();
  if (points.size() < 3) return;
  QPolygonF poly;
  poly.reserve(static_cast<qsizetype>(points.size()));
  for (const CanvasPointF& p : points) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
    poly << QPointF(p.x, p.y);
  }
  if (const std::optional<FittedArc> arc = FilledArc(points)) {
    FillArcs({&*arc, 1}, argb);
    return;
  }
  QPainter& painter = FillPainter(argb);
  // A rectangle with its sides along the sheet's is written as one.
  if (const std::optional<QRectF> box = AlignedRectangle(poly)) {
    painter.drawRect(*box);
    return;
  }
  painter.drawPolygon(poly, Qt::OddEvenFill);
}

void PaperCanvas::TextOut(int x, int y, const std::u16string& text, WinColor color) {
  if (text.empty()) return;
  if (textRuns_) return textRuns_->Add(painter_, x, y, text, Font(), color);
  // Without a brush the page states no fill colour around every character.
  painter_.setBrush(Qt::NoBrush);
  if (pdfRuns_) return pdfTexts_.Add(painter_, x, y, text, Font(), color);
  PaintText(painter_, x, y, text, Font(), color, TextGlyphs::kDirect);
}

std::unique_ptr<CanvasPicture> PaperCanvas::LoadPicture(const std::u16string& path) {
  return LoadQtPicture(ToQString(path));
}

void PaperCanvas::DrawPicture(const CanvasPicture& picture, const CanvasRectF& target, const PictureRect& source,
                              float angleDeg, CanvasPointF pivot) {
  FlushTexts();
  PaintPicture(painter_, picture, target, source, angleDeg, pivot);
}

}  // namespace renvola
