#include "render/surface.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <utility>

#include "render/clip.h"
#include "render/color.h"
#include "render/view_values.h"

namespace renvola {

namespace {

std::function<bool()>& StopPredicate() {
  static std::function<bool()> stop;
  return stop;
}

// Pixel coordinates are rounded to the nearest integer, halves to even. Values
// far beyond any target (or not numbers at all) are held at a bound the canvas
// can still step through without overflow.
int ToPixel(double v) {
  constexpr double kLimit = 1 << 29;
  if (!(v > -kLimit)) return -static_cast<int>(kLimit);
  if (!(v < kLimit)) return static_cast<int>(kLimit);
  return static_cast<int>(std::nearbyint(v));
}

// On a pixel grid (render/view_grid.h) a coordinate is rounded where the
// grid's first view rounds it, halves to even there: a view moved by an odd
// number of pixels would round a half the other way.
int PixelX(double x) { return ToPixel(x + View.Grid.shiftX) - static_cast<int>(View.Grid.shiftX); }
int PixelY(double y) { return ToPixel(y + View.Grid.shiftY) - static_cast<int>(View.Grid.shiftY); }

PenStyle PenStyleOf(int typ) {
  switch (typ) {
    case 1:
      return PenStyle::Dash;
    case 2:
      return PenStyle::Dot;
    case 3:
      return PenStyle::DashDot;
    case 4:
      return PenStyle::DashDotDot;
    case 5:
      return PenStyle::None;
    default:
      return PenStyle::Solid;
  }
}

BrushStyle BrushStyleOf(int typ) {
  switch (typ) {
    case 1:
      return BrushStyle::Solid;
    case 2:
      return BrushStyle::Horizontal;
    case 3:
      return BrushStyle::Vertical;
    case 4:
      return BrushStyle::ForwardDiagonal;
    case 5:
      return BrushStyle::BackwardDiagonal;
    case 6:
      return BrushStyle::Cross;
    case 7:
      return BrushStyle::DiagonalCross;
    default:
      return BrushStyle::Hollow;
  }
}

constexpr double kTwoPi = 2 * std::numbers::pi;
// The drawing rules flatten an arc into 72 chords (73 points).
constexpr int kArcChords = 72;
// How far a chord of an arc flattened by its size may stray from the curve, in pixels.
constexpr double kMaxSagitta = 0.25;

}  // namespace

void SetStopPredicate(std::function<bool()> stop) { StopPredicate() = std::move(stop); }

bool StopPredicateSays() {
  const auto& stop = StopPredicate();
  return stop && stop();
}

DrawingSurface::DrawingSurface(Canvas& canvas, const DisplayAttributes& att) : canvas(canvas), attributes(att) {}

DrawingSurface::~DrawingSurface() { End(); }

void DrawingSurface::AddWorldPoint(double x, double y) {
  if (worldPointsN < static_cast<int>(worldPoints.size()))
    worldPoints[worldPointsN] = {x, y};
  else
    worldPoints.push_back({x, y});
  ++worldPointsN;
}

void DrawingSurface::AddPixelPoint(double x, double y) {
  // On a pixel grid the points keep 1/256 of a pixel, which a float holds
  // exactly: a view moved by whole pixels hands the canvas the same points,
  // moved, where a float's own rounding would change with the distance from
  // the picture's corner.
  if (View.Grid.set) {
    x = std::nearbyint(x * 256) / 256;
    y = std::nearbyint(y * 256) / 256;
  }
  const CanvasPointF p{static_cast<float>(x), static_cast<float>(y)};
  if (pixelPointsN < static_cast<int>(pixelPoints.size()))
    pixelPoints[pixelPointsN] = p;
  else
    pixelPoints.push_back(p);
  ++pixelPointsN;
}

void DrawingSurface::Begin() {
  canvas.SetPen({0, 1, PenStyle::Solid});
  fillColor = 0xFF000000;
  fillOpen_ = true;
}

void DrawingSurface::End() {
  fillOpen_ = false;
  fillPts_.clear();
}

bool DrawingSurface::StopRequested() const {
  return stopFlag ? stopFlag->load(std::memory_order_relaxed) : StopPredicateSays();
}

void DrawingSurface::ClearTo(WinColor col) {
  // A paint of a later run of the visits lies over what the first has cleared.
  if (!steps.FromFirst()) return;
  canvas.SetPen({col, 1, PenStyle::Solid});
  canvas.SetBrush({col, BrushStyle::Solid});
  canvas.SetMode(RasterMode::Copy);
  canvas.FillRect(0, 0, ToPixel(View.ViewWidth), ToPixel(View.ViewHeight));
  canvas.SetBrushStyle(BrushStyle::Hollow);
}

double DrawingSurface::LogicalPixels(double pixels) const { return pixels * pixelRatio / View.ViewScale; }

int DrawingSurface::LogicalPenWidth(int pixels) const {
  return std::max(1, static_cast<int>(std::lround(pixels * pixelRatio)));
}

void DrawingSurface::SetPixelPen(WinColor col, int typ, int wid) {
  canvas.SetBrushStyle(BrushStyle::Hollow);
  canvas.SetPen({col, wid, PenStyleOf(typ)});
  SetPixelBrush(col, 0);
}

void DrawingSurface::SetPixelBrush(WinColor col, int typ) {
  canvas.SetBrush({col, BrushStyleOf(typ)});
  fillColor = ColorRefToARGB(col);
}

void DrawingSurface::SetEntityPen(int lay, int col, int /*typ*/, double wid, std::uint32_t overrideColor) {
  std::uint32_t color;
  switch (attributes.LayerState(lay)) {
    case 2:
      color = attributes.GrayColor();
      break;
    case 3:
      color = attributes.BackgroundColor();
      break;
    default:
      color = attributes.PenColor(col);
      break;
  }
  if (attributes.SingleColorMode()) color = attributes.SingleColor();
  int width = 1;
  if (attributes.DetailedMode()) {
    double w = wid * View.ViewScale;
    if (!(w > 1)) w = 1;
    if (w > 400) w = 400;
    width = static_cast<int>(std::nearbyint(w));
  }
  SetPixelPen(ARGBToColorRef(color), 0, width);
  if (overrideColor != 0) {
    canvas.SetPenColor(ARGBToColorRef(overrideColor));
    canvas.SetBrushColor(ARGBToColorRef(overrideColor));
    fillColor = overrideColor;
  }
}

void DrawingSurface::DrawPixelPoint(double x, double y) {
  const int px = PixelX(x), py = PixelY(y);
  canvas.MoveTo(px, py);
  canvas.LineTo(px + 1, py);
}

void DrawingSurface::DrawPixelLine(double x1, double y1, double x2, double y2) {
  canvas.MoveTo(PixelX(x1), PixelY(y1));
  canvas.LineTo(PixelX(x2), PixelY(y2));
}

void DrawingSurface::DrawPixelBox(double x1, double y1, double x2, double y2) {
  const int l = PixelX(x1), t = PixelY(y1), r = PixelX(x2), b = PixelY(y2);
  const bool wide = std::abs(l - r) > 2, high = std::abs(t - b) > 2;
  if (wide && high) {
    canvas.Rectangle(l, t, r, b);
  } else if (wide) {
    canvas.MoveTo(l, t);
    canvas.LineTo(r, t);
  } else if (high) {
    canvas.MoveTo(l, t);
    canvas.LineTo(l, b);
  } else {
    DrawPixelPoint(l, t);
  }
}

void DrawingSurface::DrawPixelPolyline() {
  if (pixelPointsN < 2) return;
  polyPts_.resize(pixelPointsN);
  for (int i = 0; i < pixelPointsN; ++i) polyPts_[i] = {PixelX(pixelPoints[i].x), PixelY(pixelPoints[i].y)};
  canvas.Polyline(polyPts_);
}

void DrawingSurface::FillPixelPolygon() {
  if (pixelPointsN < 3 || !fillOpen_) return;
  const CanvasPointF& first = pixelPoints[0];
  const CanvasPointF& last = pixelPoints[pixelPointsN - 1];
  fillPts_.assign(pixelPoints.begin(), pixelPoints.begin() + pixelPointsN);
  if (std::fabs(first.x - last.x) > 0.01f || std::fabs(first.y - last.y) > 0.01f) fillPts_.push_back(first);
  canvas.FillPolygon(fillPts_, fillColor);
  fillPts_.clear();
}

int DrawingSurface::DrawWorldPoint(double x, double y) {
  if (ClipPoint(x, y, View.Window())) return 1;
  double px, py;
  WorldToPixel(x, y, px, py);
  DrawPixelPoint(px, py);
  return 0;
}

int DrawingSurface::DrawWorldLine(double x1, double y1, double x2, double y2) {
  if (ClipLine(x1, y1, x2, y2, View.Window()) == 2) return 1;
  // A piece of a dashed line far off the view on a pixel grid.
  if (View.Grid.set) {
    const ClipWindow near = View.Reached(canvas.Pen().width + 2);
    if ((ClipOutcode(x1, y1, near) & ClipOutcode(x2, y2, near)) != 0) return 1;
  }
  double px1, py1, px2, py2;
  WorldToPixel(x1, y1, px1, py1);
  WorldToPixel(x2, y2, px2, py2);
  if (std::fabs(px2 - px1) + std::fabs(py2 - py1) > 2) {
    DrawPixelLine(px1, py1, px2, py2);
    return 0;
  }
  DrawPixelPoint(px1, py1);
  return 2;
}

int DrawingSurface::DrawWorldTurnedBox(double x1, double y1, double x2, double y2, double a) {
  ClearWorldPoints();
  AddWorldPoint(x1, y1);
  AddWorldPoint(RotPoint(x2, y1, x1, y1, a));
  AddWorldPoint(RotPoint(x2, y2, x1, y1, a));
  AddWorldPoint(RotPoint(x1, y2, x1, y1, a));
  AddWorldPoint(x1, y1);
  const int code = DrawWorldPolyline();
  ClearWorldPoints();
  return code;
}

void DrawingSurface::AddEllipsePoints(double cx, double cy, double r, double h, double a, double start, double da,
                                      int stride, const BlockTransform* bt) {
  // The points of EllipsePoint, with the tilt's cosine and sine taken once.
  const double step = da / kArcChords;
  const double c = std::cos(a), s = std::sin(a);
  for (int k = 0; k <= kArcChords; k += stride) {
    const double t = start + k * step;
    const double u = r * std::cos(t), v = r * h * std::sin(t);
    const WorldPoint p{cx + c * u - s * v, cy + s * u + c * v};
    AddWorldPoint(bt ? TransformPoint(p.X, p.Y, *bt) : p);
  }
}

int DrawingSurface::ArcStride(double r, double h, double a, double da, const BlockTransform* bt) const {
  if (arcChords == ArcChords::kAll72 || !std::isfinite(da)) return 1;
  // The ellipse is the unit circle under the map A = placement · turn(a) ·
  // (r, r·h); a chord over a step d of the parameter lies within
  // (1 - cos(d / 2)) of the unit circle's arc, and A stretches that by at
  // most its largest singular value.
  const double c = std::cos(a), s = std::sin(a);
  double a11 = c * r, a12 = -s * r * h, a21 = s * r, a22 = c * r * h;
  if (bt) {
    const double b11 = bt->m11 / bt->divisor, b12 = bt->m12 / bt->divisor;
    const double b21 = bt->m21 / bt->divisor, b22 = bt->m22 / bt->divisor;
    const double p11 = b11 * a11 + b12 * a21, p12 = b11 * a12 + b12 * a22;
    const double p21 = b21 * a11 + b22 * a21, p22 = b21 * a12 + b22 * a22;
    a11 = p11, a12 = p12, a21 = p21, a22 = p22;
  }
  const double frob = a11 * a11 + a12 * a12 + a21 * a21 + a22 * a22;
  const double det = a11 * a22 - a12 * a21;
  const double pixels = std::sqrt((frob + std::sqrt(std::max(0.0, frob * frob - 4 * det * det))) / 2) * View.ViewScale;
  if (!std::isfinite(pixels)) return 1;
  // A chord strays at most twice the largest radius from the curve.
  if (pixels <= kMaxSagitta / 2) return kArcChords;
  const double longestStep = 2 * std::acos(1 - kMaxSagitta / pixels);
  const double needed = std::ceil(std::fabs(da) / longestStep);
  // The fewest chords among the divisors of 72 that are enough.
  for (const int chords : {1, 2, 3, 4, 6, 8, 9, 12, 18, 24, 36})
    if (chords >= needed) return kArcChords / chords;
  return 1;
}

std::optional<CanvasArc> DrawingSurface::CurveInView(double cx, double cy, double r, double h, double a, double sa,
                                                     double da, const BlockTransform* bt) const {
  if (arcChords != ArcChords::kAll72 || !(std::fabs(da) <= kTwoPi * (1 + 1e-12))) return std::nullopt;
  // The axes turned to the start angle, p(sa + t) = c + U cos t + V sin t,
  // then placed by the block and mapped into pixels.
  const double c = std::cos(a), s = std::sin(a), cs = std::cos(sa), ss = std::sin(sa);
  const double ax = r * c, ay = r * s, bx = -r * h * s, by = r * h * c;
  WorldPoint centre{cx, cy}, u{ax * cs + bx * ss, ay * cs + by * ss}, v{bx * cs - ax * ss, by * cs - ay * ss};
  if (bt) {
    const WorldPoint o = TransformPoint(cx, cy, *bt), pu = TransformPoint(cx + u.X, cy + u.Y, *bt),
                     pv = TransformPoint(cx + v.X, cy + v.Y, *bt);
    centre = o;
    u = {pu.X - o.X, pu.Y - o.Y};
    v = {pv.X - o.X, pv.Y - o.Y};
  }
  const double scale = View.ViewScale;
  CanvasArc arc{0, 0, u.X * scale, -u.Y * scale, v.X * scale, -v.Y * scale, da};
  WorldToPixel(centre.X, centre.Y, arc.cx, arc.cy);
  // Smaller curves, or curves that only stand in for a straight run, keep
  // their chords, as do those the view cuts.
  const double ul = std::hypot(arc.ux, arc.uy), vl = std::hypot(arc.vx, arc.vy);
  constexpr double kLargestAxis = 1e7;
  if (!(ul >= 2 && vl >= 2 && ul <= kLargestAxis && vl <= kLargestAxis && std::fabs(da) * std::min(ul, vl) >= 2))
    return std::nullopt;
  const double ex = std::hypot(arc.ux, arc.vx), ey = std::hypot(arc.uy, arc.vy);
  if (!(arc.cx - ex >= 0 && arc.cx + ex <= View.ViewWidth && arc.cy - ey >= 0 && arc.cy + ey <= View.ViewHeight))
    return std::nullopt;
  return arc;
}

std::optional<CanvasArc> DrawingSurface::PointInView(const WorldPoint& p) const {
  CanvasArc point;
  WorldToPixel(p.X, p.Y, point.cx, point.cy);
  if (!(point.cx >= 0 && point.cx <= View.ViewWidth && point.cy >= 0 && point.cy <= View.ViewHeight))
    return std::nullopt;
  return point;
}

bool DrawingSurface::ArcAsCurve(double cx, double cy, double r, double h, double a, double sa, double da,
                                const BlockTransform* bt) {
  const std::optional<CanvasArc> arc = CurveInView(cx, cy, r, h, a, sa, da, bt);
  return arc && canvas.Arc(*arc);
}

bool DrawingSurface::FillAsCurves(std::span<const CanvasArc> outline) {
  return fillOpen_ && canvas.FillArcs(outline, fillColor);
}

int DrawingSurface::EllipseArc(double cx, double cy, double r, double h, double a, double sa, double da,
                               const BlockTransform* bt) {
  if (ArcAsCurve(cx, cy, r, h, a, sa, da, bt)) return 0;
  ClearWorldPoints();
  AddEllipsePoints(cx, cy, r, h, a, sa, da, ArcStride(r, h, a, da, bt), bt);
  const int code = DrawWorldPolyline();
  ClearWorldPoints();
  return code;
}

int DrawingSurface::DrawWorldEllipse(double cx, double cy, double r, double h, double a) {
  return EllipseArc(cx, cy, r, h, a, 0, kTwoPi, nullptr);
}

int DrawingSurface::DrawWorldEllipseArc(double cx, double cy, double r, double h, double a, double sa, double da) {
  return EllipseArc(cx, cy, r, h, a, sa, da, nullptr);
}

int DrawingSurface::DrawPlacedEllipse(double cx, double cy, double r, double h, double a, const BlockTransform& bt) {
  return EllipseArc(cx, cy, r, h, a, 0, kTwoPi, &bt);
}

int DrawingSurface::DrawPlacedEllipseArc(double cx, double cy, double r, double h, double a, double sa, double da,
                                         const BlockTransform& bt) {
  return EllipseArc(cx, cy, r, h, a, sa, da, &bt);
}

double DrawingSurface::PixelLength(double x1, double y1, double x2, double y2) const {
  double px1, py1, px2, py2;
  WorldToPixel(x1, y1, px1, py1);
  WorldToPixel(x2, y2, px2, py2);
  return Dist2P(px1, py1, px2, py2);
}

double DrawingSurface::VisiblePixelLength(int n) const {
  const ClipWindow w = View.Window();
  double sum = 0;
  bool visible = false;
  for (int i = 1; i < n; ++i) {
    double x1 = worldPoints[i - 1].X, y1 = worldPoints[i - 1].Y, x2 = worldPoints[i].X, y2 = worldPoints[i].Y;
    if (ClipLine(x1, y1, x2, y2, w) == 2) continue;
    visible = true;
    sum += PixelLength(x1, y1, x2, y2);
    // Past 2 pixels the rest cannot change what is drawn.
    if (sum > 2) return sum;
  }
  return visible ? sum : -1;
}

void DrawingSurface::FlushPixelPolyline() {
  if (pixelPointsN >= 2) DrawPixelPolyline();
  ClearPixelPoints();
}

int DrawingSurface::DrawWorldPolyline() {
  const int n = worldPointsN;
  if (n < 2) return 3;
  const ClipWindow w = View.Window();
  // Wholly beyond one edge of what the pen can reach into the picture (on a grid, the view grown by its width).
  const ClipWindow near = View.Reached(canvas.Pen().width + 2);
  int common = 15;
  for (int i = 0; i < n; ++i) common &= ClipOutcode(worldPoints[i].X, worldPoints[i].Y, near);
  if (common) return 1;
  const double length = VisiblePixelLength(n);
  if (length < 0) return 1;
  if (length > 2) {
    ClearPixelPoints();
    for (int i = 1; i < n; ++i) {
      double x1 = worldPoints[i - 1].X, y1 = worldPoints[i - 1].Y, x2 = worldPoints[i].X, y2 = worldPoints[i].Y;
      int code = ClipLine(x1, y1, x2, y2, w);
      if (code != 2 && View.Grid.set && (ClipOutcode(x1, y1, near) & ClipOutcode(x2, y2, near)) != 0) code = 2;
      if (code != 2) {
        double px, py;
        if (pixelPointsN == 0) {
          WorldToPixel(x1, y1, px, py);
          AddPixelPoint(px, py);
        }
        WorldToPixel(x2, y2, px, py);
        AddPixelPoint(px, py);
      }
      if (code != 0) FlushPixelPolyline();
    }
    FlushPixelPolyline();
    return 0;
  }
  // At most 2 pixels large: one pixel at the last point, when it lies in the window.
  DrawWorldPoint(worldPoints[n - 1].X, worldPoints[n - 1].Y);
  return 2;
}

int DrawingSurface::FillWorldPolygon() {
  if (worldPointsN < 3) return 3;
  const WorldPoint first = worldPoints[0];
  const WorldPoint& lastGiven = worldPoints[worldPointsN - 1];
  if (!SamePoint(lastGiven.X, lastGiven.Y, first.X, first.Y)) AddWorldPoint(first);
  const int n = worldPointsN;
  const ClipWindow w = View.Window();
  const ClipWindow near = View.Reached(2);
  int common = 15;
  for (int i = 0; i < n; ++i) common &= ClipOutcode(worldPoints[i].X, worldPoints[i].Y, near);
  if (common) return 1;
  const double length = VisiblePixelLength(n);
  if (length < 0) {
    // No edge crosses the window, yet the corners do not all lie beyond one
    // edge: the window lies wholly inside the solid (zoomed into a filled
    // area) or wholly outside it.
    if (!PointInPolygon(worldPoints.data(), n, (w.minx + w.maxx) / 2, (w.miny + w.maxy) / 2)) return 1;
    ClearPixelPoints();
    AddPixelPoint(0, 0);
    AddPixelPoint(View.ViewWidth, 0);
    AddPixelPoint(View.ViewWidth, View.ViewHeight);
    AddPixelPoint(0, View.ViewHeight);
    FillPixelPolygon();
    ClearPixelPoints();
    return 0;
  }
  if (length > 2) {
    // The fill takes every corner as it is, inside the window or not: the
    // canvas cuts the polygon, so the visible part keeps its true edges.
    ClearPixelPoints();
    for (int i = 0; i < n; ++i) {
      double px, py;
      WorldToPixel(worldPoints[i].X, worldPoints[i].Y, px, py);
      AddPixelPoint(px, py);
    }
    FillPixelPolygon();
    ClearPixelPoints();
    return 0;
  }
  // At most 2 pixels large: one pixel at the last point, when it lies in the window.
  DrawWorldPoint(worldPoints[n - 1].X, worldPoints[n - 1].Y);
  return 2;
}

int DrawingSurface::FillWorldCircle(double cx, double cy, double r) {
  if (r * View.ViewScale > 2) {
    if (const std::optional<CanvasArc> arc = CurveInView(cx, cy, r, 1, 0, 0, kTwoPi, nullptr);
        arc && FillAsCurves({&*arc, 1}))
      return 0;
    ClearWorldPoints();
    AddEllipsePoints(cx, cy, r, 1, 0, 0, kTwoPi, ArcStride(r, 1, 0, kTwoPi, nullptr), nullptr);
    const int code = FillWorldPolygon();
    ClearWorldPoints();
    return code;
  }
  if (ClipOutcode(cx, cy, View.Window()) == 0) {
    double px, py;
    WorldToPixel(cx, cy, px, py);
    DrawPixelPoint(px, py);
  }
  return 2;
}

bool DrawingSurface::SolidArcAsCurves(int sty, double cx, double cy, double r, double h, double a, double sa, double da,
                                      double zf, bool whole, const BlockTransform* bt) {
  const bool ring = sty == 105 || sty == 106;
  if (arcChords != ArcChords::kAll72 || (sty != 101 && sty != 111 && !ring)) return false;
  if (whole && !ring) sa = 0, da = kTwoPi;
  if (sty == 111) return ArcAsCurve(cx, cy, r, h, a, sa, da, bt);
  const std::optional<CanvasArc> arc = CurveInView(cx, cy, r, h, a, sa, da, bt);
  if (!arc) return false;
  if (sty == 101 && (whole || std::fabs(zf - 5) <= 1e-14)) return FillAsCurves({&*arc, 1});
  // The sector's centre or the corner of the end tangents, or the ring's inner edge back from the outer one's end.
  std::optional<CanvasArc> closing;
  if (sty == 101) {
    const WorldPoint corner = std::fabs(zf) <= 1e-14 ? WorldPoint{cx, cy} : ArcEndTangentPoint(cx, cy, r, h, sa, da, a);
    closing = PointInView(bt ? TransformPoint(corner.X, corner.Y, *bt) : corner);
  } else {
    closing = CurveInView(cx, cy, zf, sty == 105 ? h : (h * r - r) / zf + 1, a, sa + da, -da, bt);
  }
  if (!closing) return false;
  const CanvasArc outline[] = {*arc, *closing};
  return FillAsCurves(outline);
}

int DrawingSurface::SolidArc(int sty, double cx, double cy, double r, double h, double a, double sa, double da,
                             double zf, const BlockTransform* bt) {
  const bool whole = std::fabs(zf - 100) <= 1e-14;
  if (SolidArcAsCurves(sty, cx, cy, r, h, a, sa, da, zf, whole, bt)) return 0;
  ClearWorldPoints();
  int code;
  if (sty == 101) {
    if (whole) {
      AddEllipsePoints(cx, cy, r, h, a, 0, kTwoPi, ArcStride(r, h, a, kTwoPi, bt), bt);
    } else {
      AddEllipsePoints(cx, cy, r, h, a, sa, da, ArcStride(r, h, a, da, bt), bt);
      if (std::fabs(zf) <= 1e-14) {
        AddWorldPoint(bt ? TransformPoint(cx, cy, *bt) : WorldPoint{cx, cy});
      } else if (std::fabs(zf - 5) > 1e-14) {
        const WorldPoint t = ArcEndTangentPoint(cx, cy, r, h, sa, da, a);
        AddWorldPoint(bt ? TransformPoint(t.X, t.Y, *bt) : t);
      }
    }
    code = FillWorldPolygon();
  } else if (sty == 111) {
    if (whole)
      AddEllipsePoints(cx, cy, r, h, a, 0, kTwoPi, ArcStride(r, h, a, kTwoPi, bt), bt);
    else
      AddEllipsePoints(cx, cy, r, h, a, sa, da, ArcStride(r, h, a, da, bt), bt);
    code = DrawWorldPolyline();
  } else if (sty == 105 || sty == 106) {
    // The inner edge runs back from the end of the outer one; for 106 its
    // flattening keeps the ring as wide across as along.
    const double innerH = sty == 105 ? h : (h * r - r) / zf + 1;
    AddEllipsePoints(cx, cy, r, h, a, sa, da, ArcStride(r, h, a, da, bt), bt);
    AddEllipsePoints(cx, cy, zf, innerH, a, sa + da, -da, ArcStride(zf, innerH, a, da, bt), bt);
    code = FillWorldPolygon();
  } else {
    code = 3;
  }
  ClearWorldPoints();
  return code;
}

int DrawingSurface::DrawArcSolid(int sty, double cx, double cy, double r, double h, double a, double sa, double da,
                                 double zf) {
  return SolidArc(sty, cx, cy, r, h, a, sa, da, zf, nullptr);
}

int DrawingSurface::DrawPlacedArcSolid(int sty, double cx, double cy, double r, double h, double a, double sa,
                                       double da, double zf, const BlockTransform& bt) {
  return SolidArc(sty, cx, cy, r, h, a, sa, da, zf, &bt);
}

}  // namespace renvola
