#include "render/qt/svg_text_runs.h"

#include <QFontMetricsF>
#include <QtMath>
#include <cmath>
#include <optional>

#include "render/qt/painter_ops.h"
#include "render/qt/qt_text_fonts.h"
#include "support/half_width.h"

namespace renvola {

namespace {

constexpr double kTolerance = 1.5;  // canvas pixels
constexpr int kMaxBlanks = 8;
// A character of vertical writing at most this many advances below the one
// before belongs to its column.
constexpr double kMaxColumnStep = 1.6;

// The same font, but for the width of a half-width and a full-width
// character's cell, which the drawing rounds each on its own (a pixel apart
// at most): a run takes its first character's.
bool SameFont(const LogicalFont& a, const LogicalFont& b) {
  return a.height == b.height && std::abs(a.width - b.width) <= 1 && a.escapement == b.escapement &&
         a.weight == b.weight && a.italic == b.italic && a.underline == b.underline && a.strikeOut == b.strikeOut &&
         a.charSet == b.charSet && a.faceName == b.faceName;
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

// The number an attribute (name given as ' name="') of a start tag holds.
std::optional<double> AttributeValue(const QByteArray& tag, const QByteArray& name) {
  const qsizetype at = tag.indexOf(name);
  if (at < 0) return std::nullopt;
  const qsizetype value = at + name.size(), end = tag.indexOf('"', value);
  bool read = false;
  const double v = end < 0 ? 0 : tag.mid(value, end - value).toDouble(&read);
  return read ? std::optional<double>(v) : std::nullopt;
}

QByteArray WithoutAttribute(const QByteArray& tag, const QByteArray& name) {
  const qsizetype at = tag.indexOf(name);
  if (at < 0) return tag;
  const qsizetype end = tag.indexOf('"', at + name.size());
  return end < 0 ? tag : tag.left(at) + tag.mid(end + 1);
}

// Half-width cells of a character: 1 or 2.
int Units(const std::u16string& c) { return IsHalfWidth(c) ? 1 : 2; }

}  // namespace

void SvgTextRuns::Append(const std::u16string& text, double along, double down) {
  text_ += text;
  places_.push_back({along, down});
  if (text.size() == 2) places_.push_back({along, down});  // a surrogate pair: one character, two units
  lastChar_ = text;
}

bool SvgTextRuns::JoinsAlong(const std::u16string& text, double along, double down, double advance) {
  const Place last = places_.back();
  if (writing_ == Writing::kDown || std::abs(down - last.down) > kTolerance || along <= last.along + kTolerance)
    return false;
  const int lastUnits = Units(lastChar_);
  const double gap = along - last.along - lastAdvance_;
  if (unitGap_ < 0) unitGap_ = std::max(0.0, gap / lastUnits);
  // The drawing leaves a blank out: a gap wider than the run's own holds as
  // many blanks as fit.
  const double blankPitch = blankAdvance_ + unitGap_;
  const double extra = gap - unitGap_ * lastUnits;
  const int blanks = blankPitch > 0 ? static_cast<int>(std::lround(extra / blankPitch)) : 0;
  if (blanks > kMaxBlanks) return false;
  for (int k = 1; k <= blanks; ++k)
    Append(u" ", last.along + lastAdvance_ + unitGap_ * lastUnits + (k - 1) * blankPitch, last.down);
  Append(text, along, down);
  writing_ = Writing::kAlong;
  lastAdvance_ = advance;
  return true;
}

bool SvgTextRuns::JoinsDown(const std::u16string& text, double along, double down, double advance) {
  // Vertical writing: upright characters one below the other, a cell and
  // its spacing apart; a step of several cells holds the full-width blanks
  // the drawing leaves out.
  const Place last = places_.back();
  if (writing_ == Writing::kAlong || std::abs(along - last.along) > kTolerance) return false;
  const double step = down - last.down;
  if (step <= kTolerance) return false;
  int blanks = 0;
  if (columnStep_ < 0) {
    if (step > kMaxColumnStep * std::max(lastAdvance_, advance)) return false;
    columnStep_ = step;
  } else {
    blanks = static_cast<int>(std::lround(step / columnStep_)) - 1;
    if (blanks < 0 || blanks > kMaxBlanks || std::abs(step - (blanks + 1) * columnStep_) > kTolerance * (blanks + 1))
      return false;
  }
  for (int k = 1; k <= blanks; ++k) Append(u"\u3000", along, last.down + k * columnStep_);
  Append(text, along, down);
  writing_ = Writing::kDown;
  lastAdvance_ = advance;
  return true;
}

void SvgTextRuns::Add(QPainter& painter, int x, int y, const std::u16string& text, const LogicalFont& font,
                      WinColor color) {
  const TextCellFont made = TextCellFontFor(font);
  const QFontMetricsF metrics(made.font->font);
  const double advance = metrics.horizontalAdvance(ToQString(text)) * made.stretchX;
  if (gathering_ && color == color_ && SameFont(font, font_) && text.size() <= 2) {
    // The cell's corner in the run's frame: along its glyphs' base line, and
    // down across it.
    const double dx = x - x_, dy = y - y_;
    const double along = dx * dirX_ + dy * dirY_, down = dy * dirX_ - dx * dirY_;
    if (JoinsAlong(text, along, down, advance) || JoinsDown(text, along, down, advance)) return;
  }
  Flush(painter);
  gathering_ = true;
  x_ = x, y_ = y;
  font_ = font;
  color_ = color;
  text_.clear();
  places_.clear();
  writing_ = Writing::kUnknown;
  const double turn = qDegreesToRadians(made.turnDegrees);
  dirX_ = std::cos(turn), dirY_ = std::sin(turn);
  stretchX_ = made.stretchX > 0 ? made.stretchX : 1;
  stretchY_ = made.stretchY > 0 ? made.stretchY : 1;
  blankAdvance_ = metrics.horizontalAdvance(QStringLiteral(" ")) * made.stretchX;
  unitGap_ = -1;
  columnStep_ = -1;
  lastAdvance_ = advance;
  Append(text, 0, 0);
}

void SvgTextRuns::Flush(QPainter& painter) {
  if (!gathering_) return;
  gathering_ = false;
  painter.setBrush(Qt::NoBrush);
  PaintText(painter, x_, y_, text_, font_, color_, TextGlyphs::kLaidOut);
  // One place a character, in the text element's frame.
  Run run{writing_ == Writing::kDown, {}};
  for (std::size_t i = 0; i < places_.size(); ++i) {
    if (i + 1 < places_.size() && SurrogateKind(text_, static_cast<std::ptrdiff_t>(i)) == 1) continue;
    run.places.push_back({places_[i].along / stretchX_, places_[i].down / stretchY_});
  }
  runs_.push_back(std::move(run));
}

bool SvgTextRuns::PlaceCharacters(QByteArray& svg) const {
  // The layout writes a run as one text element for each script it holds
  // (kanji, kana, Latin ...), each <text ... x="..." y="baseline" ...>
  // characters</text> in the run's own frame, one after the other. The
  // characters go into the first element, each in a span at its place
  // (readers that take only the first of a list of places still take a
  // span's), so that the run is one text; an element in another font (a
  // face that stands in for a missing glyph) stays an element of its own.
  static const QByteArray kOpen = "<text ", kClose = "</text>";
  QByteArray placed;
  placed.reserve(svg.size() + svg.size() / 4);
  qsizetype from = 0;
  for (const Run& run : runs_) {
    std::size_t next = 0;
    QByteArray openTag;  // of the element being written, without its x
    while (next < run.places.size()) {
      const qsizetype open = svg.indexOf(kOpen, from);
      const qsizetype tagEnd = open < 0 ? -1 : svg.indexOf('>', open);
      const qsizetype close = tagEnd < 0 ? -1 : svg.indexOf(kClose, tagEnd);
      if (close < 0) return false;
      const QByteArray tag = svg.mid(open, tagEnd + 1 - open);
      const std::optional<double> baseline = AttributeValue(tag, " y=\"");
      if (!baseline) return false;
      const QByteArray tagWithoutX = WithoutAttribute(tag, " x=\"");
      if (!openTag.isEmpty() && tagWithoutX == openTag && svg.mid(from, open - from).trimmed().isEmpty()) {
        // The next script of the same run: its characters join the element.
      } else {
        if (!openTag.isEmpty()) placed.append(kClose);
        placed.append(svg.constData() + from, tagEnd + 1 - from);
        openTag = tagWithoutX;
      }
      for (qsizetype i = tagEnd + 1; i < close;) {
        const qsizetype end = CharacterEnd(svg, i, close);
        if (end < 0 || next >= run.places.size()) return false;
        const Place& p = run.places[next++];
        placed.append("<tspan x=\"");
        placed.append(QByteArray::number(p.along, 'g', 8));
        if (run.down) {
          placed.append("\" y=\"");
          placed.append(QByteArray::number(*baseline + p.down, 'g', 8));
        }
        placed.append("\">");
        placed.append(svg.constData() + i, end - i);
        placed.append("</tspan>");
        i = end;
      }
      from = close + kClose.size();
    }
    if (!openTag.isEmpty()) placed.append(kClose);
  }
  if (svg.indexOf(kOpen, from) >= 0) return false;
  placed.append(svg.constData() + from, svg.size() - from);
  svg = std::move(placed);
  return true;
}

}  // namespace renvola
