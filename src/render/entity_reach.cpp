#include "render/entity_reach.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <span>

#include "render/geometry.h"
#include "render/jww_entity_draw.h"
#include "render/view_values.h"
#include "support/half_width.h"
#include "support/macro_code_form.h"

namespace renvola {

namespace {

// Logical pixels around a placed block for what is sized in them: the dot of
// a point at least 2 across, the 3-pixel circle of a temporary point.
constexpr double kPixelMargin = 4;
constexpr std::size_t kMeasuredValueLength = 40;

// The box a definition's contents can reach, grown point by point.
class ReachBuilder {
 public:
  // inBlock: the contents of a block definition, whose dimensions write their measured values.
  ReachBuilder(const DisplayAttributes& att, bool inBlock) : att_(att), inBlock_(inBlock) {}

  void Add(double x, double y) {
    if (!std::isfinite(x) || !std::isfinite(y)) {
      r_.bounded = false;
      return;
    }
    if (r_.empty) {
      r_.minx = r_.maxx = x;
      r_.miny = r_.maxy = y;
      r_.empty = false;
      return;
    }
    r_.minx = std::min(r_.minx, x);
    r_.maxx = std::max(r_.maxx, x);
    r_.miny = std::min(r_.miny, y);
    r_.maxy = std::max(r_.maxy, y);
  }

  void Line(const JwwLine& e) {
    Add(e.start_x, e.start_y);
    Add(e.end_x, e.end_y);
  }

  // Around the centre; a placement maps the ellipse into the placed box of this one.
  void Ellipse(double cx, double cy, double r, double h) {
    const double reach = std::fabs(r) * std::max(1.0, std::fabs(h));
    Add(cx - reach, cy - reach);
    Add(cx + reach, cy + reach);
  }

  void Point(const JwwPoint& e) {
    Add(e.start_x, e.start_y);
    const double ba = e.att.nPenStyle == 100 ? e.dBairitsu : 1.0;
    Margin(r_.fixedMargin, MarkerReach(att_, e.att.nPenColor, e.att.nPenWidth, ba));
  }

  // The cells of a text written in its place; a placement moves its points
  // and stretches its run and cells by at most its own stretch.
  void Text(const JwwText& e) {
    if (IsImageText(e.str)) {
      r_.bounded = false;  // a picture whose height may follow its file
      return;
    }
    const TextSpan span = TextSpanOf(e.start_x, e.start_y, e.end_x, e.end_y, e.str, e.dSizeX, e.dSizeY, e.dKankaku);
    for (const auto& p : span.ends) Add(p[0], p[1]);
    Margin(r_.placedMargin, span.margin);
  }

  // A measured value written again in a placed block, centred on the
  // dimension line between the text's points in sizes rounded up: a number
  // of a few dozen characters at most, anywhere around them.
  void MeasuredValue(const JwwText& e) {
    Add(e.start_x, e.start_y);
    Add(e.end_x, e.end_y);
    Margin(r_.placedMargin, TextReach(std::u16string(kMeasuredValueLength, u'0'), e.dSizeX, e.dSizeY, e.dKankaku));
  }

  void Dimension(const JwwDimension& e) {
    Line(e.Sen);
    // The extension lines and end markers are drawn only when stored with it.
    if (e.bSxfMode != 0) {
      for (const JwwLine* l : {&e.Ho1, &e.Ho2}) Line(*l);
      for (const JwwPoint* p : {&e.Te1, &e.Te2}) Point(*p);
    }
    Text(e.Moji);
    if (inBlock_) MeasuredValue(e.Moji);
    Add((e.Sen.start_x + e.Sen.end_x) / 2, (e.Sen.start_y + e.Sen.end_y) / 2);
  }

  void Solid(const JwwSolid& e) {
    if (e.att.nPenStyle <= 100) {
      Add(e.start_x, e.start_y);
      Add(e.end_x, e.end_y);
      Add(e.DPoint2_x, e.DPoint2_y);
      Add(e.DPoint3_x, e.DPoint3_y);
      return;
    }
    // An arc-shaped solid: centre, radius, flattening, tilt, start, sweep, and
    // the inner radius of a ring; a filled arc may reach the meeting point of
    // its end tangents.
    const double cx = e.start_x, cy = e.start_y, r = e.end_x, h = e.end_y;
    Ellipse(cx, cy, r, h);
    const double zf = e.DPoint3_y;
    if (e.att.nPenStyle == 105) Ellipse(cx, cy, zf, h);
    if (e.att.nPenStyle == 106) Ellipse(cx, cy, zf, (h * r - r) / zf + 1);
    const WorldPoint t = ArcEndTangentPoint(cx, cy, r, h, e.DPoint2_y, e.DPoint3_x, e.DPoint2_x);
    Add(t.X, t.Y);
  }

  const DefinitionReach& Result() const { return r_; }

 private:
  void Margin(double& margin, double v) {
    if (!std::isfinite(v))
      r_.bounded = false;
    else
      margin = std::max(margin, v);
  }

  const DisplayAttributes& att_;
  const bool inBlock_;
  DefinitionReach r_;
};

}  // namespace

bool BoxOffWindow(double minx, double miny, double maxx, double maxy, const ClipWindow& w) {
  return maxx < w.minx + 1e-12 || minx > w.maxx - 1e-12 || maxy < w.miny + 1e-12 || miny > w.maxy - 1e-12;
}

double MarkerReach(const DisplayAttributes& att, int col, int wd, double ba) {
  const double w = wd != 0 ? wd * 0.01 : att.PenWidth(col);
  if (!(ba > 1e-8) || !std::isfinite(ba)) ba = 1;
  return 7.5 * ba + w / 2 + att.PenPointRadius(col) + ba * att.PenWidth(col);
}

double TextReach(const std::u16string& s, double w, double h, double sp) {
  if (MayBeTextMacro(s)) return std::numeric_limits<double>::infinity();
  const double cell = std::fabs(w) + std::fabs(sp);
  return (static_cast<double>(s.size()) + 2) * cell + 2 * (std::fabs(h) + std::fabs(w));
}

TextSpan TextSpanOf(double x1, double y1, double x2, double y2, const std::u16string& s, double w, double h,
                    double sp) {
  TextSpan span{{{x1, y1}, {x2, y2}, {x1, y1}, {x2, y2}, {x1, y1}, {x2, y2}}, TextReach(s, w, h, sp)};
  if (!std::isfinite(span.margin) || s.find_first_of(u"^\uFF65\u30FB") != std::u16string::npos) return span;
  // Each unit of the text advances the run by at most a cell and a gap (half
  // of them for a half-width character), forwards, or either way when the
  // width or the spacing is negative; a cell lies across the base line
  // within its height, or beside it turned upright in vertical writing, and
  // within its own size of where it advances to.
  const double a = std::max(std::fabs(w), std::fabs(h)) + std::fabs(sp);
  double run = 0;
  for (const char16_t c : s) run += IsHalfWidth(c) ? a / 2 : a;
  const double back = w < 0 || sp < 0 ? run : 0;
  // Points that coincide (within 1e-14 on both axes) run along the x axis.
  const double dx = x2 - x1, dy = y2 - y1, length = std::hypot(dx, dy);
  const bool apart = std::fabs(dx) >= 1e-14 || std::fabs(dy) >= 1e-14;
  const double ux = apart ? dx / length : 1, uy = apart ? dy / length : 0;
  const double along[] = {-back, back, run, -run};
  for (int k = 0; k < 4; ++k) {
    span.ends[k + 2][0] = span.ends[k % 2][0] + along[k] * ux;
    span.ends[k + 2][1] = span.ends[k % 2][1] + along[k] * uy;
  }
  span.margin = 1.5 * (std::fabs(w) + std::fabs(h)) + std::fabs(sp);
  return span;
}

bool TextOffView(double x1, double y1, double x2, double y2, const std::u16string& s, double w, double h, double sp) {
  const TextSpan span = TextSpanOf(x1, y1, x2, y2, s, w, h, sp);
  if (!std::isfinite(span.margin)) return false;
  double minx = span.ends[0][0], maxx = minx, miny = span.ends[0][1], maxy = miny;
  for (const auto& p : span.ends) {
    minx = std::min(minx, p[0]);
    maxx = std::max(maxx, p[0]);
    miny = std::min(miny, p[1]);
    maxy = std::max(maxy, p[1]);
  }
  const double m = span.margin;
  return BoxOffWindow(minx - m, miny - m, maxx + m, maxy + m, View.Window());
}

DefinitionReach ReachOf(const JwwBlockDef& def, const DisplayAttributes& att) {
  ReachBuilder b(att, true);
  const auto held = [](const auto& v, std::int32_t n) {
    return std::span(v.data(),
                     static_cast<std::size_t>(std::clamp<std::int32_t>(n, 0, static_cast<std::int32_t>(v.size()))));
  };
  for (const JwwLine& e : held(def.mLine, def.mLineN)) b.Line(e);
  for (const JwwArc& e : held(def.mEnko, def.mEnkoN)) b.Ellipse(e.start_x, e.start_y, e.dHankei, e.dHenpeiRitsu);
  for (const JwwPoint& e : held(def.mTen, def.mTenN)) b.Point(e);
  for (const JwwText& e : held(def.mMoji, def.mMojiN)) b.Text(e);
  for (const JwwSolid& e : held(def.mSolid, def.mSolidN)) b.Solid(e);
  for (const JwwDimension& e : held(def.mSunpo, def.mSunpoN)) b.Dimension(e);
  return b.Result();
}

bool SolidOffView(const JwwSolid& e, const DisplayAttributes& att) {
  ReachBuilder b(att, false);
  b.Solid(e);
  const DefinitionReach& r = b.Result();
  return r.bounded && !r.empty && BoxOffWindow(r.minx, r.miny, r.maxx, r.maxy, View.Window());
}

Reach PlacedReach(const DefinitionReach& reach, const BlockTransform& bt) {
  if (!reach.bounded) return Reach{Reach::kAnywhere, {}};
  if (reach.empty) return Reach{Reach::kNothing, {}};
  WorldBox box;
  bool first = true;
  for (const double x : {reach.minx, reach.maxx}) {
    for (const double y : {reach.miny, reach.maxy}) {
      const WorldPoint p = TransformPoint(x, y, bt);
      box.minx = first ? p.X : std::min(box.minx, p.X);
      box.maxx = first ? p.X : std::max(box.maxx, p.X);
      box.miny = first ? p.Y : std::min(box.miny, p.Y);
      box.maxy = first ? p.Y : std::max(box.maxy, p.Y);
      first = false;
    }
  }
  // The largest stretch of the placement is at most the size of its matrix.
  const double stretch =
      std::sqrt(bt.m11 * bt.m11 + bt.m12 * bt.m12 + bt.m21 * bt.m21 + bt.m22 * bt.m22) / std::fabs(bt.divisor);
  const double margin = stretch * reach.placedMargin + reach.fixedMargin;
  if (!std::isfinite(box.minx + box.miny + box.maxx + box.maxy + margin)) return Reach{Reach::kAnywhere, {}};
  return {Reach::kBox, {box.minx - margin, box.miny - margin, box.maxx + margin, box.maxy + margin}};
}

bool PlacedOffView(const DefinitionReach& reach, const BlockTransform& bt, double pixelRatio) {
  const Reach r = PlacedReach(reach, bt);
  if (r.kind != Reach::kBox) return r.kind == Reach::kNothing;
  const double margin = kPixelMargin * pixelRatio / View.ViewScale;
  if (!std::isfinite(margin)) return false;
  return BoxOffWindow(r.box.minx - margin, r.box.miny - margin, r.box.maxx + margin, r.box.maxy + margin,
                      View.Window());
}

Reach ReachOfEntity(const ConstEntityArrays& a, const JwwOrderEntry& e, const DisplayAttributes& att) {
  if (!a.valid(e)) return Reach{Reach::kNothing, {}};
  const auto i = static_cast<std::size_t>(e.index);
  ReachBuilder b(att, false);
  switch (e.kind) {
    case kJwwLine:
      b.Line(a.line[i]);
      break;
    case kJwwArc: {
      const JwwArc& arc = a.enko[i];
      b.Ellipse(arc.start_x, arc.start_y, arc.dHankei, arc.dHenpeiRitsu);
      break;
    }
    case kJwwPoint:
      b.Point(a.ten[i]);
      break;
    case kJwwText:
      // A picture's height may follow its file.
      if (BeginsImageMark(a.moji[i].str)) return Reach{Reach::kAnywhere, {}};
      b.Text(a.moji[i]);
      break;
    case kJwwDimension:
      b.Dimension(a.sunpo[i]);
      break;
    case kJwwSolid:
      b.Solid(a.solid[i]);
      break;
    default:
      return Reach{Reach::kNothing, {}};  // block inserts are drawn through the block tree
  }
  const DefinitionReach& r = b.Result();
  if (!r.bounded) return Reach{Reach::kAnywhere, {}};
  if (r.empty) return Reach{Reach::kNothing, {}};
  const double margin = r.placedMargin + r.fixedMargin;
  return {Reach::kBox, {r.minx - margin, r.miny - margin, r.maxx + margin, r.maxy + margin}};
}

}  // namespace renvola
