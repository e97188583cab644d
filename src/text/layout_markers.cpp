#include "text/layout_markers.h"

#include "support/half_width.h"
#include "support/sjis.h"
#include "text/text_chars.h"

namespace renvola {

namespace {

constexpr char16_t kEndDot = u'\uFF65';     // "･"
constexpr char16_t kLengthDot = u'\u30FB';  // "・"

struct Markers {
  bool endDot = false;
  int dots = 0;    // k: the final run of "・"
  int shrink = 0;  // N of a final "^N"
};

Markers ScanMarkers(const std::u16string& s) {
  Markers m;
  bool expectDigit = false;
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t n = CharUnits(s, i);
    const char16_t c = s[i];
    i += n;
    if (n == 1 && c == kLengthDot) {
      ++m.dots;
      expectDigit = false;
    } else if (n == 1 && c == u'^') {
      m.shrink = 0;
      expectDigit = true;
    } else if (n == 1 && expectDigit && c >= u'1' && c <= u'9') {
      m.shrink = c - u'0';
      expectDigit = false;
    } else {
      m.dots = m.shrink = 0;
      expectDigit = false;
    }
  }
  m.endDot = !s.empty() && s.back() == kEndDot;
  return m;
}

std::u16string DropLast(const std::u16string& s, std::size_t n) { return s.substr(0, s.size() > n ? s.size() - n : 0); }

}  // namespace

MarkedLayout ApplyLayoutMarkers(const std::u16string& s, double w, double sp) {
  MarkedLayout out{s, w, sp};
  // A final "･" ends the other markers' runs; a run of "・" and a "^N" can
  // both close a text ("・^2") and then apply in turn.
  const Markers m = ScanMarkers(s);
  // The gaps between the characters as given: sp after a full-width
  // character, sp/2 after a half-width one.
  const double gaps = TextUnits(s, 0, sp);
  if (m.endDot) {
    out.text = DropLast(out.text, 1);
    const int units = HalfWidthUnits(out.text);
    if (units > 0) out.sp = 2 * (w / 2 + gaps) / units;
  }
  if (m.dots > 0) {
    out.text = DropLast(out.text, static_cast<std::size_t>(m.dots));
    const int units = HalfWidthUnits(out.text);
    if (units > 0) out.sp = 2 * (m.dots * w + gaps) / units;
  }
  if (m.shrink > 0) {
    out.text = DropLast(out.text, 2);
    const double bytes = static_cast<double>(AnsiByteLength(out.text));
    if (bytes - m.shrink > 1) {
      const double f = (bytes - m.shrink) / bytes;
      out.w *= f;
      out.sp *= f;
    }
  }
  return out;
}

}  // namespace renvola
