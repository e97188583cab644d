#include "text/inline_escapes.h"

#include <cmath>
#include <numbers>
#include <string_view>

#include "render/color.h"
#include "render/surface.h"
#include "support/half_width.h"
#include "support/sjis.h"
#include "text/text_chars.h"

namespace renvola {

namespace {

// What the next flush does besides drawing: back to the text's own colour, or
// a change of face.
enum class PendingAction { None, EntryColor, GothicFace, EntryFace };

// The one-character modes 1 to 8, by their escape letters.
constexpr std::u16string_view kModeLetters = u"udonbBcw";
constexpr int kModeWide = 8;  // ^w: two half-width characters as one small piece

constexpr int kBold = 1, kItalic = 2, kUnderline = 4, kStrikeOut = 8;

// Kind of the last placed character: none yet, half-width or full-width. Its
// half cell and half gap are how far back the previous character's centre lies.
enum LastKind { kNone = 0, kHalf = 1, kFull = 2 };

class EscapeWalker {
 public:
  EscapeWalker(EscapedTextOutput& out, const TextPlacement& at)
      : out_(out),
        at_(at),
        dirX_(std::cos(at.ang)),
        dirY_(std::sin(at.ang)),
        upX_(std::cos(at.ang + std::numbers::pi / 2)),
        upY_(std::sin(at.ang + std::numbers::pi / 2)),
        styleSet_(at.Ftyp),
        runStyle_(at.Ftyp),
        face_(at.face),
        px_(at.x),
        py_(at.y) {}

  int Walk(const std::u16string& s) {
    std::size_t i = 0;
    while (i < s.size()) {
      const std::size_t n = CharUnits(s, i);
      const std::u16string c = s.substr(i, n);
      i += n;
      if (c == u"^") {
        if (i >= s.size()) {
          run_ += u'^';
          break;
        }
        const std::u16string d = s.substr(i, CharUnits(s, i));
        i += d.size();
        if (!Escape(s, d, i)) break;
        continue;
      }
      if (mode_ == 0)
        run_ += c;
      else
        PlaceAlone(s, c, i);
      last_ = IsHalfWidth(c) ? kHalf : kFull;
    }
    DrawRun();
    return drawn_ > 0 ? 0 : 1;
  }

 private:
  // One escape "^" d, with i past d; may consume one character more. False
  // when the text ends inside the escape.
  bool Escape(const std::u16string& s, const std::u16string& d, std::size_t& i) {
    if (!enabled_) {
      if (d == u"^") {
        Flush(false);
        enabled_ = true;
      } else {
        AppendLiteral(u"^" + d);
      }
      return true;
    }
    const char16_t e = d.size() == 1 ? d[0] : 0;
    switch (e) {
      case u'!':
        styleSet_ |= kBold;
        break;
      case u'/':
        styleSet_ |= kItalic;
        break;
      case u'_':
        styleSet_ |= kUnderline;
        break;
      case u'-':
        styleSet_ |= kStrikeOut;
        break;
      case u'#':
        styleSet_ = at_.Ftyp;
        break;
      case u'&':
        action_ = PendingAction::EntryFace;
        break;
      case u'%':
        styleSet_ = at_.Ftyp;
        action_ = PendingAction::EntryColor;
        break;
      case u'*':
        enabled_ = false;
        break;
      case u'$': {
        if (i >= s.size()) {
          run_ += u"^$";
          return false;
        }
        const std::u16string pen = s.substr(i, CharUnits(s, i));
        i += pen.size();
        if (pen.size() != 1 || pen[0] < u'1' || pen[0] > u'9') {
          run_ += u"^$" + pen;
          return true;
        }
        pendingPen_ = pen[0] - u'0';
        break;
      }
      case u'\\':
        if (i < s.size()) {
          if (s[i] == u'"') action_ = PendingAction::GothicFace;
          i += CharUnits(s, i);
        }
        break;
      default: {
        const std::size_t mode = e != 0 ? kModeLetters.find(e) : std::u16string_view::npos;
        if (mode == std::u16string_view::npos || i >= s.size() || s[i] == u'^') {
          AppendLiteral(u"^" + d);
          return true;
        }
        mode_ = static_cast<int>(mode) + 1;
        break;
      }
    }
    Flush(true);
    return true;
  }

  // An escape that stands for itself: its characters join the run as one
  // half-width character would.
  void AppendLiteral(const std::u16string& text) {
    run_ += text;
    last_ = kHalf;
  }

  void DrawRun() {
    if (run_.empty()) return;
    if (out_.Piece({px_, py_, at_.h, at_.w, at_.sp, runStyle_, face_, run_, 0})) ++drawn_;
  }

  // Draws the run, moves the pen past it on its Shift-JIS cells, and lets the
  // style, colour and face chosen since take effect.
  void Flush(bool carryOutAction) {
    DrawRun();
    Advance(static_cast<double>(AnsiByteLength(run_)) * (at_.w + at_.sp) / 2);
    run_.clear();
    runStyle_ = styleSet_;
    if (pendingPen_ > 0) {
      out_.PenColor(pendingPen_);
      pendingPen_ = 0;
    }
    if (!carryOutAction) return;
    switch (action_) {
      case PendingAction::EntryColor:
        out_.EntryColor();
        break;
      case PendingAction::GothicFace:
        face_ = u"ＭＳ ゴシック";
        break;
      case PendingAction::EntryFace:
        face_ = at_.face;
        break;
      case PendingAction::None:
        break;
    }
    action_ = PendingAction::None;
  }

  void Advance(double d) {
    px_ += d * dirX_;
    py_ += d * dirY_;
  }

  // A character in a one-character mode, placed relative to the pen or to the
  // previous character; with i past c (^w may take the next character too).
  void PlaceAlone(const std::u16string& s, const std::u16string& c, std::size_t& i) {
    const int mode = mode_;
    mode_ = 0;
    const bool half = IsHalfWidth(c);
    const double w = at_.w, sp = at_.sp, H = std::abs(at_.h);
    // Distance from the pen back to the previous character's centre, plus t.
    const double L = last_;
    auto back = [&](double t) { return L * sp / 2 + L * w / 4 + t; };
    std::u16string piece = c;
    double along = 0, up = 0;
    double cellH = at_.h, cellW = w, gap = sp;
    bool advances = false;
    switch (mode) {
      case 1:  // superscript
        up = H / 2;
        [[fallthrough]];
      case 2:  // subscript
        cellH = at_.h / 2;
        cellW = half ? w : w / 2;
        advances = true;
        break;
      case 3:  // small, over the previous character
        along = -back(half ? w / 8 : w / 4);
        up = H * 0.25;
        cellW = w / 2;
        cellH = at_.h / 2;
        break;
      case 4:
        along = -back(half ? w / 4 : w / 2);
        break;
      case 5:
        along = -back(half ? w / 8 : w / 4);
        break;
      case 6:
        along = -back(half ? 0.15 * w : 0.3 * w);
        break;
      case 7:  // half height, centred on the line
        up = H / 4;
        cellH = at_.h / 2;
        cellW = half ? w : w / 2;
        advances = true;
        break;
      case kModeWide: {
        if (!half) {
          run_ += u"^w" + c;
          return;
        }
        int m = 1;
        if (i < s.size() && CharUnits(s, i) == 1 && IsHalfWidth(s[i])) {
          piece += s[i];
          ++i;
          m = 2;
        }
        along = -back(w * m / 8);
        up = H * 0.25;
        cellW = w / 2;
        cellH = at_.h / 2;
        gap = 0;
        break;
      }
      default:
        break;
    }
    const double x = px_ + along * dirX_ + up * upX_, y = py_ + along * dirY_ + up * upY_;
    if (out_.Piece({x, y, cellH, cellW, gap, runStyle_, face_, piece, mode})) ++drawn_;
    if (advances) Advance((w + sp) / 2);
  }

  EscapedTextOutput& out_;
  const TextPlacement& at_;
  const double dirX_, dirY_, upX_, upY_;
  int styleSet_;
  int runStyle_;
  std::u16string face_;
  int pendingPen_ = 0;
  PendingAction action_ = PendingAction::None;
  int last_ = kNone;
  bool enabled_ = true;
  double px_, py_;
  std::u16string run_;
  int drawn_ = 0;
  int mode_ = 0;
};

// The pieces drawn on the surface, in the canvas pen's colour as the walk
// changes it.
class SurfaceOutput final : public EscapedTextOutput {
 public:
  SurfaceOutput(DrawingSurface& g, double ang) : g_(g), ang_(ang), entryColor_(g.canvas.Pen().color) {}

  bool Piece(const EscapedPiece& p) override {
    return g_.DrawTextRun(p.x, p.y, ang_, p.h, p.w, p.sp, p.style, p.face, p.text) == 0;
  }
  void PenColor(int pen) override { g_.canvas.SetPenColor(ARGBToColorRef(g_.attributes.PenColor(pen))); }
  void EntryColor() override {
    g_.canvas.SetPenColor(entryColor_);
    g_.canvas.SetBrushColor(entryColor_);
  }

 private:
  DrawingSurface& g_;
  const double ang_;
  const WinColor entryColor_;
};

}  // namespace

int WalkEscapedText(EscapedTextOutput& out, const TextPlacement& at, const std::u16string& s) {
  return EscapeWalker(out, at).Walk(s);
}

int DrawEscapedText(DrawingSurface& g, const TextPlacement& at, const std::u16string& s) {
  SurfaceOutput out(g, at.ang);
  return WalkEscapedText(out, at, s);
}

}  // namespace renvola
