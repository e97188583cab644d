// Texts on an SVG page as runs of characters. The drawing writes a text cell
// by cell, and an SVG generator keeps each write as a text element of its
// own, which a browser finds only one character at a time. Here a character
// joins the run before it when it has the same font and colour and its cell
// stands further along the same base line (a blank that the drawing skips
// is put back where a gap holds one); the run is written as one text
// element, and once the page is complete each run's element gets the
// places of its characters (an x list), so that every character stands
// where the picture has it, with the text's own spacing.
#pragma once

#include <QByteArray>
#include <QPainter>
#include <string>
#include <vector>

#include "render/canvas.h"

namespace renvola {

class SvgTextRuns {
 public:
  // The text with its cell's top-left corner at (x, y) in canvas pixels.
  void Add(QPainter& painter, int x, int y, const std::u16string& text, const LogicalFont& font, WinColor color);
  // Writes the run being gathered; before anything else is drawn, so that
  // the page keeps the order of the drawing.
  void Flush(QPainter& painter);

  // Gives the text elements of the finished page, which holds only the
  // texts written here, the places of their characters; false when the
  // page does not hold them as written.
  bool PlaceCharacters(QByteArray& svg) const;

 private:
  void Append(const std::u16string& text, double along);

  bool gathering_ = false;
  int x_ = 0, y_ = 0;  // the run's first cell
  LogicalFont font_;
  WinColor color_ = 0;
  std::u16string text_;
  std::vector<double> places_;  // of each character of text_, along the run from its first cell
  double dirX_ = 1, dirY_ = 0;  // along the run, on the canvas
  double stretch_ = 1;          // canvas pixels of one pixel of the text element
  std::u16string lastChar_;
  double lastAdvance_ = 0;  // of the last character, in its font
  double blankAdvance_ = 0;
  double unitGap_ = -1;  // the gap a half-width character leaves beyond its advance; -1 not known yet
  std::vector<std::vector<double>> runPlaces_;  // of each character of every run written, in its element's frame
};

}  // namespace renvola
