#include "render/qt/svg_text_runs.h"

#include <QFontMetricsF>
#include <QtMath>
#include <cmath>

#include "render/qt/painter_ops.h"
#include "render/qt/qt_text_fonts.h"
#include "support/half_width.h"

namespace renvola {

namespace {

constexpr double kTolerance = 1.5;  // canvas pixels
constexpr int kMaxBlanks = 8;

bool SameFont(const LogicalFont& a, const LogicalFont& b) {
  return a.height == b.height && a.width == b.width && a.escapement == b.escapement && a.weight == b.weight &&
         a.italic == b.italic && a.underline == b.underline && a.strikeOut == b.strikeOut && a.charSet == b.charSet &&
         a.faceName == b.faceName;
}

// Where the character of an element's escaped UTF-8 content that starts at
// i ends: after an entity ("&amp;") or the bytes of one character; -1 when
// the content ends inside it.
qsizetype CharacterEnd(const QByteArray& svg, qsizetype i, qsizetype to) {
  if (svg[i] == '&') {
    const qsizetype end = svg.indexOf(';', i);
    return end < 0 || end >= to ? -1 : end + 1;
  }
  qsizetype end = i + 1;
  while (end < to && (static_cast<unsigned char>(svg[end]) & 0xC0) == 0x80) ++end;
  return end;
}

// Half-width cells of a character: 1 or 2.
int Units(const std::u16string& c) { return IsHalfWidth(c) ? 1 : 2; }

}  // namespace

void SvgTextRuns::Append(const std::u16string& text, double along) {
  text_ += text;
  places_.push_back(along);
  if (text.size() == 2) places_.push_back(along);  // a surrogate pair: one character, two units
}

void SvgTextRuns::Add(QPainter& painter, int x, int y, const std::u16string& text, const LogicalFont& font,
                      WinColor color) {
  const TextCellFont made = TextCellFontFor(font);
  const QFontMetricsF metrics(made.font->font);
  const double advance = metrics.horizontalAdvance(ToQString(text)) * made.stretchX;
  if (gathering_ && color == color_ && SameFont(font, font_)) {
    const double dx = x - x_, dy = y - y_;
    const double along = dx * dirX_ + dy * dirY_, across = std::abs(dy * dirX_ - dx * dirY_);
    const double last = places_.back();
    const double gap = along - last - lastAdvance_;
    if (across <= kTolerance && along > last + kTolerance && text.size() <= 2) {
      const int lastUnits = Units(lastChar_);
      if (unitGap_ < 0) unitGap_ = std::max(0.0, gap / lastUnits);
      // The drawing leaves a blank out: a gap wider than the run's own holds
      // as many blanks as fit.
      const double blankPitch = blankAdvance_ + unitGap_;
      const double extra = gap - unitGap_ * lastUnits;
      const int blanks = blankPitch > 0 ? static_cast<int>(std::lround(extra / blankPitch)) : 0;
      if (blanks <= kMaxBlanks) {
        for (int k = 1; k <= blanks; ++k)
          Append(u" ", last + lastAdvance_ + unitGap_ * lastUnits + (k - 1) * blankPitch);
        Append(text, along);
        lastChar_ = text;
        lastAdvance_ = advance;
        return;
      }
    }
  }
  Flush(painter);
  gathering_ = true;
  x_ = x, y_ = y;
  font_ = font;
  color_ = color;
  text_.clear();
  places_.clear();
  const double turn = qDegreesToRadians(made.turnDegrees);
  dirX_ = std::cos(turn), dirY_ = std::sin(turn);
  stretch_ = made.stretchX > 0 ? made.stretchX : 1;
  blankAdvance_ = metrics.horizontalAdvance(QStringLiteral(" ")) * made.stretchX;
  unitGap_ = -1;
  lastChar_ = text;
  lastAdvance_ = advance;
  Append(text, 0);
}

void SvgTextRuns::Flush(QPainter& painter) {
  if (!gathering_) return;
  gathering_ = false;
  painter.setBrush(Qt::NoBrush);
  PaintText(painter, x_, y_, text_, font_, color_, TextGlyphs::kLaidOut);
  // One place a character, in the text element's frame.
  std::vector<double> places;
  for (std::size_t i = 0; i < places_.size(); ++i) {
    if (i + 1 < places_.size() && SurrogateKind(text_, static_cast<std::ptrdiff_t>(i)) == 1) continue;
    places.push_back(places_[i] / stretch_);
  }
  runPlaces_.push_back(std::move(places));
}

bool SvgTextRuns::PlaceCharacters(QByteArray& svg) const {
  // The layout may write a run as several text elements, one for each
  // script it holds, each <text ...>characters</text> in the run's own frame.
  static const QByteArray kOpen = "<text ", kClose = "</text>";
  QByteArray placed;
  placed.reserve(svg.size() + svg.size() / 4);
  qsizetype from = 0;
  for (const std::vector<double>& places : runPlaces_) {
    std::size_t next = 0;
    while (next < places.size()) {
      const qsizetype open = svg.indexOf(kOpen, from);
      const qsizetype tagEnd = open < 0 ? -1 : svg.indexOf('>', open);
      const qsizetype close = tagEnd < 0 ? -1 : svg.indexOf(kClose, tagEnd);
      if (close < 0) return false;
      placed.append(svg.constData() + from, tagEnd + 1 - from);
      // Each character in a span of its own at its place: readers that take
      // only the first of a list of places still take a span's.
      for (qsizetype i = tagEnd + 1; i < close;) {
        const qsizetype end = CharacterEnd(svg, i, close);
        if (end < 0 || next >= places.size()) return false;
        placed.append("<tspan x=\"");
        placed.append(QByteArray::number(places[next++], 'g', 8));
        placed.append("\">");
        placed.append(svg.constData() + i, end - i);
        placed.append("</tspan>");
        i = end;
      }
      from = close;
    }
  }
  if (svg.indexOf(kOpen, from) >= 0) return false;
  placed.append(svg.constData() + from, svg.size() - from);
  svg = std::move(placed);
  return true;
}

}  // namespace renvola
