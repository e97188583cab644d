// Texts on an SVG page as runs of characters. The drawing writes a text cell
// by cell, and an SVG generator keeps each write as a text element of its
// own, which a browser finds only one character at a time. Here a character
// joins the run before it when it has the same font and colour and its cell
// stands further along the same base line or, in vertical writing, below
// it in the same column (a blank that the drawing skips is put back where a
// gap holds one); the run is written as one text element, and once
// the page is complete each character of it gets a span at its place, so
// that every character stands where the picture has it, with the text's
// own spacing.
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
  // Where a character stands from the run's first cell, in canvas pixels:
  // along its glyphs' base line, and down across it.
  struct Place {
    double along = 0, down = 0;
  };
  // A run written: the places of its characters in its text element's frame.
  struct Run {
    bool down = false;  // vertical writing: the places differ down the column
    std::vector<Place> places;
  };
  enum class Writing { kUnknown, kAlong, kDown };

  void Append(const std::u16string& text, double along, double down);
  // The character joins the run as the next of a line, or of a column.
  bool JoinsAlong(const std::u16string& text, double along, double down, double advance);
  bool JoinsDown(const std::u16string& text, double along, double down, double advance);

  bool gathering_ = false;
  int x_ = 0, y_ = 0;  // the run's first cell
  LogicalFont font_;
  WinColor color_ = 0;
  std::u16string text_;
  std::vector<Place> places_;  // of each UTF-16 unit of text_
  Writing writing_ = Writing::kUnknown;
  double dirX_ = 1, dirY_ = 0;          // the glyphs' base line on the canvas
  double stretchX_ = 1, stretchY_ = 1;  // canvas pixels of one pixel of the text element
  std::u16string lastChar_;
  double lastAdvance_ = 0;  // of the last character, in its font
  double blankAdvance_ = 0;
  double unitGap_ = -1;     // the gap a half-width character leaves beyond its advance; -1 not known yet
  double columnStep_ = -1;  // from one character of a column to the next; -1 not known yet
  std::vector<Run> runs_;
};

}  // namespace renvola
