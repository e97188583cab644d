#include "render/qt/painter_ops.h"

#include <QGlyphRun>
#include <QTransform>

#include "render/qt/qt_picture.h"
#include "render/qt/qt_text_fonts.h"

namespace renvola {

namespace {

// The tallest font made as such; a taller text cell scales this one.
constexpr int kMaxFontPixels = 4000;

}  // namespace

QColor ToQColor(WinColor c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

Qt::PenStyle ToQtPenStyle(PenStyle s) {
  switch (s) {
    case PenStyle::Dash:
      return Qt::DashLine;
    case PenStyle::Dot:
      return Qt::DotLine;
    case PenStyle::DashDot:
      return Qt::DashDotLine;
    case PenStyle::DashDotDot:
      return Qt::DashDotDotLine;
    case PenStyle::None:
      return Qt::NoPen;
    case PenStyle::Solid:
      break;
  }
  return Qt::SolidLine;
}

QBrush ToQBrush(const CanvasBrush& b) {
  const QColor c = ToQColor(b.color);
  switch (b.style) {
    case BrushStyle::Solid:
      return QBrush(c, Qt::SolidPattern);
    case BrushStyle::Horizontal:
      return QBrush(c, Qt::HorPattern);
    case BrushStyle::Vertical:
      return QBrush(c, Qt::VerPattern);
    case BrushStyle::ForwardDiagonal:
      return QBrush(c, Qt::FDiagPattern);
    case BrushStyle::BackwardDiagonal:
      return QBrush(c, Qt::BDiagPattern);
    case BrushStyle::Cross:
      return QBrush(c, Qt::CrossPattern);
    case BrushStyle::DiagonalCross:
      return QBrush(c, Qt::DiagCrossPattern);
    case BrushStyle::Hollow:
      break;
  }
  return QBrush(Qt::NoBrush);
}

QString ToQString(const std::u16string& s) { return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size())); }

TextCellFont TextCellFontFor(const LogicalFont& lf) {
  LogicalFont made = lf;
  const int height = lf.height < 0 ? -lf.height : lf.height;
  double grow = 1;
  if (height > kMaxFontPixels) {
    made.height = kMaxFontPixels;
    grow = static_cast<double>(height) / kMaxFontPixels;
  }
  const TextFont& tf = TextFontFor(made);
  // The logical width is the average character width, half an em in the
  // Japanese faces: stretch the glyphs to it.
  const double halfEm = tf.font.pixelSize() * grow / 2.0;
  const double stretch = lf.width > 0 && halfEm > 0 ? lf.width / halfEm : 1.0;
  return {&tf, -lf.escapement / 10.0, stretch * grow, grow};
}

void PaintText(QPainter& p, double x, double y, const std::u16string& text, const LogicalFont& lf, WinColor color,
               TextGlyphs glyphsAs) {
  const TextCellFont made = TextCellFontFor(lf);
  const TextFont& tf = *made.font;
  // The painter's state is set field by field rather than saved and
  // restored: texts are drawn one character at a time.
  const QTransform base = p.transform();
  QTransform cell = base;
  cell.translate(x, y);
  made.ShapeCell(cell);
  p.setTransform(cell);
  p.setPen(ToQColor(color));
  const QString qtext = ToQString(text);
  // A text cell holds one character: its glyph can be drawn as it is, without
  // the layout of a text line, unless the face lacks it (then the font's
  // fallback finds another) or a line goes with it.
  const QList<quint32> glyphs =
      glyphsAs == TextGlyphs::kDirect && tf.raw.isValid() ? tf.raw.glyphIndexesForString(qtext) : QList<quint32>{};
  if (!lf.underline && !lf.strikeOut && !glyphs.isEmpty() && !glyphs.contains(0)) {
    QList<QPointF> positions;
    positions.reserve(glyphs.size());
    double x = 0;
    for (const QPointF& advance : tf.raw.advancesForGlyphIndexes(glyphs)) {
      positions.append(QPointF(x, 0));
      x += advance.x();
    }
    QGlyphRun run;
    run.setRawFont(tf.raw);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    p.drawGlyphRun(QPointF(0, tf.ascent), run);
  } else {
    p.setFont(tf.font);
    p.drawText(QPointF(0, tf.ascent), qtext);
  }
  p.setTransform(base);
}

void PaintPicture(QPainter& p, const CanvasPicture& picture, const CanvasRectF& target, const PictureRect& source,
                  float angleDeg, CanvasPointF pivot) {
  const auto* pic = dynamic_cast<const QtPicture*>(&picture);
  if (!pic) return;
  p.save();
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
  if (angleDeg != 0) {
    p.translate(pivot.x, pivot.y);
    p.rotate(angleDeg);
    p.translate(-pivot.x, -pivot.y);
  }
  pic->Draw(p, QRectF(target.x, target.y, target.width, target.height),
            QRect(source.x, source.y, source.width, source.height));
  p.restore();
}

}  // namespace renvola
