/*
 * Draws points, lines, ellipses and filled shapes given in world millimetres onto a pixel canvas.
 * Curves and boxes first become points in WorldPts; GLPolyline and GLSolid test these against the
 * view window, convert them through GLTransPt into ScreenPts and pass them to GPolyline or GSolid.
 * The shapes share these buffers, so each clears them before filling them. Pen and fill colour are
 * kept state, to be set before drawing, and fills are dropped after G_End until the next G_Start.
 */
#include "render/graph1.h"

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <utility>

#include "render/clip.h"
#include "render/color.h"
#include "render/view_values.h"

namespace renvola {

namespace {

// One predicate serves every TGraph1. Being a local static, it is built on first use, whatever the
// order in which other statics start.
std::function<bool()>& StopPredicate() {
  static std::function<bool()> stop;
  return stop;
}

// Pixel coordinates are rounded to the nearest integer, halves to even. Values
// far beyond any target (or not numbers at all) are held at a bound the canvas
// can still step through without overflow.
int ToPixel(double v) {
  constexpr double kLimit = 1 << 29;
  // The comparisons are negated so that a value that is not a number fails the first one and lands
  // on the lower bound instead of reaching the integer cast.
  if (!(v > -kLimit)) return -static_cast<int>(kLimit);
  if (!(v < kLimit)) return static_cast<int>(kLimit);
  return static_cast<int>(std::nearbyint(v));
}

PenStyle PenStyleOf(int typ) {
  switch (typ) {
    case 1: return PenStyle::Dash;
    case 2: return PenStyle::Dot;
    case 3: return PenStyle::DashDot;
    case 4: return PenStyle::DashDotDot;
    case 5: return PenStyle::None;
    default: return PenStyle::Solid;
  }
}

// Type 0 falls to Hollow, which GPenSet relies on to leave outlined shapes unfilled.
BrushStyle BrushStyleOf(int typ) {
  switch (typ) {
    case 1: return BrushStyle::Solid;
    case 2: return BrushStyle::Horizontal;
    case 3: return BrushStyle::Vertical;
    case 4: return BrushStyle::ForwardDiagonal;
    case 5: return BrushStyle::BackwardDiagonal;
    case 6: return BrushStyle::Cross;
    case 7: return BrushStyle::DiagonalCross;
    default: return BrushStyle::Hollow;
  }
}

// 72 of these steps make a full turn, so 73 points end where they began.
constexpr double kFiveDegrees = 2 * std::numbers::pi / 72;

}  // namespace

// Replaces the predicate for all graphs at once; an empty function means never stop.
void SetStopPredicate(std::function<bool()> stop) { StopPredicate() = std::move(stop); }

TGraph1::TGraph1(Canvas& canvas, const TgraAttribute& att) : C(canvas), Att(att) {}

TGraph1::~TGraph1() { G_End(); }

// WorldPtsN, not the vector's size, tells how many points are valid. Slots left from an earlier
// shape are overwritten, so the vector grows only when a shape needs more points than it holds.
void TGraph1::WorldPtsAdd(double x, double y) {
  if (WorldPtsN < static_cast<int>(WorldPts.size()))
    WorldPts[WorldPtsN] = {x, y};
  else
    WorldPts.push_back({x, y});
  ++WorldPtsN;
}

void TGraph1::ScreenPtsAdd(double x, double y) {
  const CanvasPointF p{static_cast<float>(x), static_cast<float>(y)};
  if (ScreenPtsN < static_cast<int>(ScreenPts.size()))
    ScreenPts[ScreenPtsN] = p;
  else
    ScreenPts.push_back(p);
  ++ScreenPtsN;
}

void TGraph1::G_Start() {
  C.SetPen({0, 1, PenStyle::Solid});
  gpb = 0xFF000000;
  fillOpen_ = true;
}

void TGraph1::G_End() {
  fillOpen_ = false;
  fillPts_.clear();
}

bool TGraph1::G_StopCheck() const {
  const auto& stop = StopPredicate();
  return stop && stop();
}

// Leaves the brush hollow but the pen in the clearing colour, so a pen has to be set before the
// next drawing.
void TGraph1::GCls(WinColor col) {
  C.SetPen({col, 1, PenStyle::Solid});
  C.SetBrush({col, BrushStyle::Solid});
  C.SetMode(RasterMode::Copy);
  C.FillRect(0, 0, ToPixel(View.ViewWidth), ToPixel(View.ViewHeight));
  C.SetBrushStyle(BrushStyle::Hollow);
}

// GBrushSet also moves gpb to the pen's colour, so polygon fills follow the pen although the brush
// itself is hollow.
void TGraph1::GPenSet(WinColor col, int typ, int wid) {
  C.SetBrushStyle(BrushStyle::Hollow);
  C.SetPen({col, wid, PenStyleOf(typ)});
  GBrushSet(col, 0);
}

void TGraph1::GBrushSet(WinColor col, int typ) {
  C.SetBrush({col, BrushStyleOf(typ)});
  gpb = ColorRefToARGB(col);
}

// Later choices override earlier ones: the layer state picks pen, gray or background colour, the
// single-colour switch replaces that, and a nonzero dcol replaces both. The width is unaffected by
// any of them.
void TGraph1::GLPenSet(int lay, int col, int /*typ*/, double wid, std::uint32_t dcol) {
  std::uint32_t color;
  switch (Att.GetAttrLayerState(lay)) {
    case 2: color = Att.GetGrayColor(); break;
    case 3: color = Att.GetBackColor(); break;
    default: color = Att.GetAttrColcol(col); break;
  }
  if (Att.GetAll1ColorState()) color = Att.GetAll1Color();
  int width = 1;
  if (Att.GetDisplayMode()) {
    // Width on paper becomes pixels, held to 1..400: at 10 pixels per millimetre 0.3 gives 3 and
    // 0.05 gives 1. The negated test also turns a width that is not a number into 1.
    double w = wid * View.ViewScale;
    if (!(w > 1)) w = 1;
    if (w > 400) w = 400;
    width = static_cast<int>(std::nearbyint(w));
  }
  GPenSet(ARGBToColorRef(color), 0, width);
  if (dcol != 0) {
    // Only the colours change here, so the width and style set by GPenSet stay. Fills take dcol
    // directly, without the conversion used for pen and brush.
    C.SetPenColor(ARGBToColorRef(dcol));
    C.SetBrushColor(ARGBToColorRef(dcol));
    gpb = dcol;
  }
}

void TGraph1::GTen(double x, double y) {
  const int px = ToPixel(x), py = ToPixel(y);
  C.MoveTo(px, py);
  C.LineTo(px + 1, py);
}

void TGraph1::GLine(double x1, double y1, double x2, double y2) {
  C.MoveTo(ToPixel(x1), ToPixel(y1));
  C.LineTo(ToPixel(x2), ToPixel(y2));
}

// A side of at most 2 pixels counts as flat: a box 40 by 2 becomes a level line at its first y,
// and one flat both ways a single dot.
void TGraph1::GBox(double x1, double y1, double x2, double y2) {
  const int l = ToPixel(x1), t = ToPixel(y1), r = ToPixel(x2), b = ToPixel(y2);
  const bool wide = std::abs(l - r) > 2, high = std::abs(t - b) > 2;
  if (wide && high) {
    C.Rectangle(l, t, r, b);
  } else if (wide) {
    C.MoveTo(l, t);
    C.LineTo(r, t);
  } else if (high) {
    C.MoveTo(l, t);
    C.LineTo(l, b);
  } else {
    GTen(l, t);
  }
}

void TGraph1::GPolyline() {
  if (ScreenPtsN < 2) return;
  polyPts_.resize(ScreenPtsN);
  for (int i = 0; i < ScreenPtsN; ++i) polyPts_[i] = {ToPixel(ScreenPts[i].x), ToPixel(ScreenPts[i].y)};
  C.Polyline(polyPts_);
}

// Needs three points and an open fill, otherwise it draws nothing. The outline is closed here when
// its ends lie more than 0.01 pixel apart; `first` refers to ScreenPts, so growing fillPts_ cannot
// invalidate it.
void TGraph1::GSolid() {
  if (ScreenPtsN < 3 || !fillOpen_) return;
  const CanvasPointF& first = ScreenPts[0];
  const CanvasPointF& last = ScreenPts[ScreenPtsN - 1];
  fillPts_.assign(ScreenPts.begin(), ScreenPts.begin() + ScreenPtsN);
  if (std::fabs(first.x - last.x) > 0.01f || std::fabs(first.y - last.y) > 0.01f) fillPts_.push_back(first);
  C.FillPolygon(fillPts_, gpb);
  fillPts_.clear();
}

// World y runs upwards and pixel y downwards, hence the subtraction from the height: with ViewMinY
// 0, scale 2 and height 100, y = 10 lands on 80.
void TGraph1::GLTransPt(double x1, double y1, double& x2, double& y2) const {
  x2 = (x1 - View.ViewMinX) * View.ViewScale;
  y2 = View.ViewHeight - (y1 - View.ViewMinY) * View.ViewScale;
}

int TGraph1::GLTen(double x, double y) {
  if (ClipPoint(x, y, View.Window())) return 1;
  double px, py;
  GLTransPt(x, y, px, py);
  GTen(px, py);
  return 0;
}

// ClipLine shortens the by-value coordinates in place, so the size test sees only the visible
// part. The result is 0 for a drawn line, 1 for one outside the window and 2 for one reduced to a
// dot; GLPolyline and GLSolid add 3 for too few points.
int TGraph1::GLLine(double x1, double y1, double x2, double y2) {
  if (ClipLine(x1, y1, x2, y2, View.Window()) == 2) return 1;
  double px1, py1, px2, py2;
  GLTransPt(x1, y1, px1, py1);
  GLTransPt(x2, y2, px2, py2);
  if (std::fabs(px2 - px1) + std::fabs(py2 - py1) > 2) {
    GLine(px1, py1, px2, py2);
    return 0;
  }
  GTen(px1, py1);
  return 2;
}

// (x1, y1) is the pivot and stays put while the other three corners turn about it; repeating it at
// the end closes the outline.
int TGraph1::GLBoxA(double x1, double y1, double x2, double y2, double a) {
  WorldPtsClear();
  WorldPtsAdd(x1, y1);
  WorldPtsAdd(RotPoint(x2, y1, x1, y1, a));
  WorldPtsAdd(RotPoint(x2, y2, x1, y1, a));
  WorldPtsAdd(RotPoint(x1, y2, x1, y1, a));
  WorldPtsAdd(x1, y1);
  const int code = GLPolyline();
  WorldPtsClear();
  return code;
}

// Points are computed in the ellipse's own coordinates and placed by bt one by one, so the
// placement acts on the finished shape and not on its radius or angles.
void TGraph1::AddEllipsePoints(double cx, double cy, double r, double h, double a, double start, double step,
                               int count, const BlockTransform* bt) {
  for (int k = 0; k < count; ++k) {
    const TDPoint p = EllipsePoint(cx, cy, r, h, a, start + k * step);
    WorldPtsAdd(bt ? BlockTransPt(p.X, p.Y, *bt) : p);
  }
}

// 72 steps need 73 points to include both ends: a 90° arc advances 1.25° at a time. A negative da
// simply runs the other way.
int TGraph1::EllipseArc(double cx, double cy, double r, double h, double a, double sa, double da,
                        const BlockTransform* bt) {
  WorldPtsClear();
  AddEllipsePoints(cx, cy, r, h, a, sa, da / 72, 73, bt);
  const int code = GLPolyline();
  WorldPtsClear();
  return code;
}

int TGraph1::GLEllipse(double cx, double cy, double r, double h, double a) {
  return EllipseArc(cx, cy, r, h, a, 0, 2 * std::numbers::pi, nullptr);
}

int TGraph1::GLEllipseArc(double cx, double cy, double r, double h, double a, double sa, double da) {
  return EllipseArc(cx, cy, r, h, a, sa, da, nullptr);
}

int TGraph1::GLEllipseBL(double cx, double cy, double r, double h, double a, const BlockTransform& bt) {
  return EllipseArc(cx, cy, r, h, a, 0, 2 * std::numbers::pi, &bt);
}

int TGraph1::GLEllipseArcBL(double cx, double cy, double r, double h, double a, double sa, double da,
                            const BlockTransform& bt) {
  return EllipseArc(cx, cy, r, h, a, sa, da, &bt);
}

double TGraph1::PixelLength(double x1, double y1, double x2, double y2) const {
  double px1, py1, px2, py2;
  GLTransPt(x1, y1, px1, py1);
  GLTransPt(x2, y2, px2, py2);
  return Dist2P(px1, py1, px2, py2);
}

// Sums only the parts inside the window. −1 means that no segment is visible, which callers must
// keep apart from 0, a visible shape without length on screen.
double TGraph1::VisiblePixelLength(int n) const {
  const ClipWindow w = View.Window();
  double sum = 0;
  bool visible = false;
  for (int i = 1; i < n; ++i) {
    double x1 = WorldPts[i - 1].X, y1 = WorldPts[i - 1].Y, x2 = WorldPts[i].X, y2 = WorldPts[i].Y;
    if (ClipLine(x1, y1, x2, y2, w) == 2) continue;
    visible = true;
    sum += PixelLength(x1, y1, x2, y2);
  }
  return visible ? sum : -1;
}

void TGraph1::FlushScreenPolyline() {
  if (ScreenPtsN >= 2) GPolyline();
  ScreenPtsClear();
}

int TGraph1::GLPolyline() {
  const int n = WorldPtsN;
  if (n < 2) return 3;
  const ClipWindow w = View.Window();
  int common = 15;
  // Each outcode bit stands for one window edge, so a bit left after the AND means every point
  // lies beyond that same edge. Shapes that pass may still miss the window, which the length test
  // finds.
  for (int i = 0; i < n; ++i) common &= ClipOutcode(WorldPts[i].X, WorldPts[i].Y, w);
  if (common) return 1;
  const double length = VisiblePixelLength(n);
  if (length < 0) return 1;
  if (length > 2) {
    ScreenPtsClear();
    for (int i = 1; i < n; ++i) {
      double x1 = WorldPts[i - 1].X, y1 = WorldPts[i - 1].Y, x2 = WorldPts[i].X, y2 = WorldPts[i].Y;
      const int code = ClipLine(x1, y1, x2, y2, w);
      if (code != 2) {
        double px, py;
        // Only a new run needs its start point; later segments begin where the previous one ended.
        if (ScreenPtsN == 0) {
          GLTransPt(x1, y1, px, py);
          ScreenPtsAdd(px, py);
        }
        GLTransPt(x2, y2, px, py);
        ScreenPtsAdd(px, py);
      }
      // A cut segment ends the run. Otherwise a line that leaves the window and comes back
      // elsewhere would have its exit and entry joined by a false stroke.
      if (code != 0) FlushScreenPolyline();
    }
    FlushScreenPolyline();
    return 0;
  }
  // At most 2 pixels large: one pixel at the last point, when it lies in the window.
  GLTen(WorldPts[n - 1].X, WorldPts[n - 1].Y);
  return 2;
}

int TGraph1::GLSolid() {
  if (WorldPtsN < 3) return 3;
  // Copied rather than referenced, because adding the closing corner may move the vector's
  // storage.
  const TDPoint first = WorldPts[0];
  const TDPoint& lastGiven = WorldPts[WorldPtsN - 1];
  if (!SamePoint(lastGiven.X, lastGiven.Y, first.X, first.Y)) WorldPtsAdd(first);
  const int n = WorldPtsN;
  const ClipWindow w = View.Window();
  int common = 15;
  for (int i = 0; i < n; ++i) common &= ClipOutcode(WorldPts[i].X, WorldPts[i].Y, w);
  if (common) return 1;
  const double length = VisiblePixelLength(n);
  if (length < 0) {
    // No edge crosses the window, yet the corners do not all lie beyond one
    // edge: the window lies wholly inside the solid (zoomed into a filled
    // area) or wholly outside it.
    if (!PointInPolygon(WorldPts.data(), n, (w.minx + w.maxx) / 2, (w.miny + w.maxy) / 2)) return 1;
    // With no edge crossing the window, its centre answers for all of it, so the fill is the whole
    // view.
    ScreenPtsClear();
    ScreenPtsAdd(0, 0);
    ScreenPtsAdd(View.ViewWidth, 0);
    ScreenPtsAdd(View.ViewWidth, View.ViewHeight);
    ScreenPtsAdd(0, View.ViewHeight);
    GSolid();
    ScreenPtsClear();
    return 0;
  }
  if (length > 2) {
    // The fill takes every corner as it is, inside the window or not: the
    // canvas cuts the polygon, so the visible part keeps its true edges.
    ScreenPtsClear();
    for (int i = 0; i < n; ++i) {
      double px, py;
      GLTransPt(WorldPts[i].X, WorldPts[i].Y, px, py);
      ScreenPtsAdd(px, py);
    }
    GSolid();
    ScreenPtsClear();
    return 0;
  }
  // At most 2 pixels large: one pixel at the last point, when it lies in the window.
  GLTen(WorldPts[n - 1].X, WorldPts[n - 1].Y);
  return 2;
}

// Up to a radius of 2 pixels the circle is one dot at its centre, and the result is 2 even when
// that centre lies outside the window.
int TGraph1::GLSolidCircle(double cx, double cy, double r) {
  if (r * View.ViewScale > 2) {
    WorldPtsClear();
    AddEllipsePoints(cx, cy, r, 1, 0, 0, kFiveDegrees, 73, nullptr);
    const int code = GLSolid();
    WorldPtsClear();
    return code;
  }
  if (ClipOutcode(cx, cy, View.Window()) == 0) {
    double px, py;
    GLTransPt(cx, cy, px, py);
    GTen(px, py);
  }
  return 2;
}

// Builds the outline in WorldPts according to sty: 101 is a filled arc shape, 111 an open curve
// and 105 and 106 are rings. The meaning of zf depends on it: for 101 and 111 the value 100 asks
// for the full ellipse, while the rings take zf as their inner radius.
int TGraph1::SolidArc(int sty, double cx, double cy, double r, double h, double a, double sa, double da, double zf,
                      const BlockTransform* bt) {
  const bool whole = std::fabs(zf - 100) <= 1e-14;
  WorldPtsClear();
  int code;
  if (sty == 101) {
    if (whole) {
      AddEllipsePoints(cx, cy, r, h, a, 0, kFiveDegrees, 73, bt);
    } else {
      AddEllipsePoints(cx, cy, r, h, a, sa, da / 72, 73, bt);
      // For 101, zf chooses how the arc is closed: 0 goes through the centre as a sector, 5 adds
      // no point so that GLSolid closes along the chord, and other values go through the meeting
      // point of the end tangents.
      if (std::fabs(zf) <= 1e-14) {
        WorldPtsAdd(bt ? BlockTransPt(cx, cy, *bt) : TDPoint{cx, cy});
      } else if (std::fabs(zf - 5) > 1e-14) {
        // A half circle has parallel end tangents and gets the centre back, which lies on its
        // chord, so the result is a plain half disc.
        const TDPoint t = ArcEndTangentPoint(cx, cy, r, h, sa, da, a);
        WorldPtsAdd(bt ? BlockTransPt(t.X, t.Y, *bt) : t);
      }
    }
    code = GLSolid();
  } else if (sty == 111) {
    if (whole)
      AddEllipsePoints(cx, cy, r, h, a, 0, kFiveDegrees, 73, bt);
    else
      AddEllipsePoints(cx, cy, r, h, a, sa, da / 72, 73, bt);
    code = GLPolyline();
  } else if (sty == 105 || sty == 106) {
    // The inner edge runs back from the end of the outer one; for 106 its
    // flattening keeps the ring as wide across as along.
    const double innerH = sty == 105 ? h : (h * r - r) / zf + 1;
    AddEllipsePoints(cx, cy, r, h, a, sa, da / 72, 73, bt);
    // Going backwards keeps the outline from crossing itself; GLSolid then joins the last inner
    // point to the first outer one. For 106 with r = 10, h = 0.5 and zf = 8, innerH is 0.375: the
    // half heights are 5 and 3, a ring 2 wide just as along the axis.
    AddEllipsePoints(cx, cy, zf, innerH, a, sa + da, -da / 72, 73, bt);
    code = GLSolid();
  } else {
    // An unknown style draws nothing and answers like a shape with too few points.
    code = 3;
  }
  WorldPtsClear();
  return code;
}

int TGraph1::GLSolidArc(int sty, double cx, double cy, double r, double h, double a, double sa, double da,
                        double zf) {
  return SolidArc(sty, cx, cy, r, h, a, sa, da, zf, nullptr);
}

int TGraph1::GLSolidArcBL(int sty, double cx, double cy, double r, double h, double a, double sa, double da,
                          double zf, const BlockTransform& bt) {
  return SolidArc(sty, cx, cy, r, h, a, sa, da, zf, &bt);
}

}  // namespace renvola
