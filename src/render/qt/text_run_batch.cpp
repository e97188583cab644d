#include "render/qt/text_run_batch.h"

#include <QGlyphRun>
#include <QRawFont>

#include "render/qt/painter_ops.h"
#include "render/qt/qt_text_fonts.h"

namespace renvola {

namespace {

bool SameFont(const LogicalFont& a, const LogicalFont& b) {
  return a.height == b.height && a.width == b.width && a.escapement == b.escapement && a.orientation == b.orientation &&
         a.weight == b.weight && a.italic == b.italic && a.underline == b.underline && a.strikeOut == b.strikeOut &&
         a.charSet == b.charSet && a.faceName == b.faceName;
}

}  // namespace

void TextRunBatch::Add(QPainter& p, int x, int y, const std::u16string& text, const LogicalFont& font, WinColor color) {
  if (!cells_.empty() && (!SameFont(font, font_) || color != color_)) Flush(p);
  if (cells_.empty()) {
    font_ = font;
    color_ = color;
  }
  cells_.push_back({x, y, text});
}

void TextRunBatch::Flush(QPainter& p) {
  if (cells_.empty()) return;
  const TextCellFont made = TextCellFontFor(font_);
  const TextFont& tf = *made.font;
  // The cells' offsets from the first one, taken into the cells' turned and
  // stretched frame.
  QTransform shape;
  made.ShapeCell(shape);
  bool invertible = false;
  const QTransform intoCell = shape.inverted(&invertible);
  const QTransform base = p.transform();
  QList<quint32> glyphs;
  QList<QPointF> positions;
  // The glyphs take their colour from the pen: the painter's pen in that
  // colour, so that a line of the same colour after the text states no pen
  // again.
  QPen pen = p.pen();
  pen.setStyle(Qt::SolidLine);
  pen.setColor(ToQColor(color_));
  const QPointF corner(cells_.front().x, cells_.front().y);
  const auto writeRun = [&] {
    if (glyphs.isEmpty()) return;
    p.setPen(pen);
    QGlyphRun run;
    run.setRawFont(tf.raw);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    if (shape.isIdentity()) {
      // Upright and at the face's own width: a new transform would make the
      // page restate its whole graphics state twice.
      p.drawGlyphRun(corner + QPointF(0, tf.ascent), run);
    } else {
      QTransform first = base;
      first.translate(corner.x(), corner.y());
      made.ShapeCell(first);
      p.setTransform(first);
      p.drawGlyphRun(QPointF(0, tf.ascent), run);
      p.setTransform(base);
    }
    glyphs.clear();
    positions.clear();
  };
  const bool asRun = invertible && tf.raw.isValid() && !font_.underline && !font_.strikeOut;
  for (const Cell& cell : cells_) {
    const QList<quint32> own = asRun ? tf.raw.glyphIndexesForString(ToQString(cell.text)) : QList<quint32>{};
    if (own.isEmpty() || own.contains(0)) {
      // A character the face lacks (the font's fallback finds another) or a
      // line with the text: the cell alone, as the canvas writes it.
      writeRun();
      PaintText(p, cell.x, cell.y, cell.text, font_, color_, TextGlyphs::kDirect);
      continue;
    }
    const QPointF at = intoCell.map(QPointF(cell.x - cells_.front().x, cell.y - cells_.front().y));
    double advance = 0;
    for (const QPointF& step : tf.raw.advancesForGlyphIndexes(own)) {
      positions.append(at + QPointF(advance, 0));
      advance += step.x();
    }
    glyphs.append(own);
  }
  writeRun();
  cells_.clear();
}

}  // namespace renvola
