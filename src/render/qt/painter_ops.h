// What the two Qt canvases, the pixel one and the paper one, share: the
// Windows colours, pens and brushes as Qt's, and writing a text cell and
// drawing a picture with a QPainter.
#pragma once

#include <QBrush>
#include <QColor>
#include <QPainter>
#include <QString>
#include <QTransform>
#include <string>

#include "render/canvas.h"

namespace renvola {

QColor ToQColor(WinColor c);
Qt::PenStyle ToQtPenStyle(PenStyle s);
QBrush ToQBrush(const CanvasBrush& b);
QString ToQString(const std::u16string& s);

// How a text's glyphs reach the painter: laid out as a line of text (the
// pixels the reference pictures were drawn with), or straight from the font
// by their indexes, several times faster, for the vector pages.
enum class TextGlyphs { kLaidOut, kDirect };

struct TextFont;

// The font a logical font is drawn with, and how a text cell's own frame
// (origin at its top-left corner, the baseline at the font's ascent) is
// turned and stretched into the painter's: by the escapement, and to the
// font's average character width. A font taller than a few thousand pixels
// is made at that size and scaled up, so that no font engine sees a huge size.
struct TextCellFont {
  const TextFont* font;
  double turnDegrees;  // clockwise on screen
  double stretchX, stretchY;
  // Turns and stretches t, which already moves the cell's corner into place.
  void ShapeCell(QTransform& t) const {
    t.rotate(turnDegrees);
    t.scale(stretchX, stretchY);
  }
};
TextCellFont TextCellFontFor(const LogicalFont& lf);

// Writes the text in the logical font with its cell's top-left corner at
// (x, y), turned by the escapement about that corner and stretched to the
// font's average character width (TextCellFontFor). The painter's transform
// is taken as the base and restored.
void PaintText(QPainter& p, double x, double y, const std::u16string& text, const LogicalFont& lf, WinColor color,
               TextGlyphs glyphsAs);

// Draws the source part of the picture stretched into the target rectangle,
// the whole turned by angleDeg degrees (clockwise on screen) about the pivot.
void PaintPicture(QPainter& p, const CanvasPicture& picture, const CanvasRectF& target, const PictureRect& source,
                  float angleDeg, CanvasPointF pivot);

}  // namespace renvola
