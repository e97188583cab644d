/*
 * Computes which part of the world a panel shows. The state is held twice, as window edges and
 * scale in ViewValues and as factor, px and py in ZoomState. FitWindow derives the first from the
 * second, while SetWindow and WheelZoom change both together. ZoomRect, ZoomOut, FitBox and
 * ShowWorldWindow only work out a scale and centre and leave the storing to SetWindow. PanTo and
 * ResetZoom touch ZoomState alone, so their effect appears with the next FitWindow.
 */
#include "app/core/view_window.h"

#include <algorithm>
#include <cmath>

namespace renvola {

namespace {

double CentreX(const ViewValues& v) { return (v.ExtMaxX + v.ExtMinX) / 2; }
double CentreY(const ViewValues& v) { return (v.ExtMaxY + v.ExtMinY) / 2; }

// Less than one pixel on a side counts as no area; NaN fails the comparisons as well.
bool HasArea(double w, double h) { return w >= 1 && h >= 1 && std::isfinite(w) && std::isfinite(h); }

// A side of a rectangle the view is to show: 0.001 mm at least.
double Side(double length) {
  // The corners may come in either order, so the sign is dropped; the lower limit keeps the
  // callers from dividing by zero.
  const double side = std::abs(length);
  return side <= 0.001 ? 0.001 : side;
}

bool UsableScale(double scale) { return std::isfinite(scale) && scale > 0; }

}  // namespace

double FittedScale(const ViewValues& v, double w, double h) {
  if (!HasArea(w, h)) return 0;
  // A drawing that is a single point or a straight line has a zero side, which must not become a
  // divisor.
  const double dx = std::max(std::abs(v.ExtMaxX - v.ExtMinX), 1e-14);
  const double dy = std::max(std::abs(v.ExtMaxY - v.ExtMinY), 1e-14);
  const double sx = w / dx * 0.9;
  const double sy = h / dy * 0.9;
  // The smaller scale wins so that both sides fit: extents of 200 × 100 in 800 × 600 give 3.6 and
  // 5.4, hence 3.6.
  return sx >= sy ? sy : sx;
}

bool FitWindow(ViewValues& v, ZoomState& z, double w, double h) {
  const double fitted = FittedScale(v, w, h);
  // Checked before the first write, so a refusal leaves v and z as they were.
  if (!UsableScale(fitted)) return false;
  z.factor = std::clamp(z.factor, kMinZoom, kMaxZoom);
  v.ViewWidth = w;
  v.ViewHeight = h;
  v.ViewScale = fitted * z.factor;
  const double halfW = v.ViewWidth / 2 / v.ViewScale;
  const double halfH = v.ViewHeight / 2 / v.ViewScale;
  // Half the panel in world units lies on each side of the shifted centre. With extents 0 to 200,
  // 800 pixels, scale 8 and px = 10, the window runs from 60 to 160.
  v.ViewMinX = CentreX(v) - halfW + z.px;
  v.ViewMinY = CentreY(v) - halfH + z.py;
  v.ViewMaxX = CentreX(v) + halfW + z.px;
  v.ViewMaxY = CentreY(v) + halfH + z.py;
  return true;
}

bool ShowWorldWindow(ViewValues& v, ZoomState& z, const ExtentBox& window, double w, double h) {
  if (!HasArea(w, h)) return false;
  const double scale = std::min(w / Side(window.maxX - window.minX), h / Side(window.maxY - window.minY));
  const double fitted = FittedScale(v, w, h);
  if (!UsableScale(scale) || !UsableScale(fitted)) return false;
  v.ViewWidth = w;
  v.ViewHeight = h;
  // SetWindow divides ViewScale by the factor to get the fitted scale back, so the two must agree
  // for this panel before the call.
  v.ViewScale = fitted * z.factor;
  return SetWindow(v, z, scale, (window.minX + window.maxX) / 2, (window.minY + window.maxY) / 2);
}

bool SetWindow(ViewValues& v, ZoomState& z, double scale, double cx, double cy) {
  if (!HasArea(v.ViewWidth, v.ViewHeight) || !UsableScale(scale) || !UsableScale(v.ViewScale)) return false;
  // The bracket is the fitted scale: ViewScale 8 at factor 2 gives 4, so a new scale of 20 is
  // stored as factor 5. The bounds are not applied here but in FitWindow.
  const double factor = scale / (v.ViewScale / z.factor);
  if (!UsableScale(factor)) return false;
  z.factor = factor;
  v.ViewScale = scale;
  v.ViewMinX = cx - 0.5 * v.ViewWidth / scale;
  v.ViewMinY = cy - 0.5 * v.ViewHeight / scale;
  v.ViewMaxX = v.ViewMinX + v.ViewWidth / scale;
  v.ViewMaxY = v.ViewMinY + v.ViewHeight / scale;
  // The inverse of FitWindow's edge formula, which comes down to cx minus the centre of the
  // extents.
  z.px = v.ViewMinX - CentreX(v) + v.ViewWidth / 2 / scale;
  z.py = v.ViewMinY - CentreY(v) + v.ViewHeight / 2 / scale;
  return true;
}

void ResetZoom(ZoomState& z) { z = ZoomState{}; }

void PanTo(const ViewValues& v, ZoomState& z, double x, double y) {
  // Added to the old offset, because the current window centre already contains px.
  z.px += x - (v.ViewMinX + v.ViewMaxX) / 2;
  z.py += y - (v.ViewMinY + v.ViewMaxY) / 2;
}

bool ZoomRect(ViewValues& v, ZoomState& z, double x1, double y1, double x2, double y2) {
  // The smaller of the two scales keeps the whole rectangle in view when its shape differs from
  // the panel's.
  const double scale = std::min(v.ViewWidth / Side(x2 - x1), v.ViewHeight / Side(y2 - y1));
  return SetWindow(v, z, scale, (x1 + x2) / 2, (y1 + y2) / 2);
}

bool ZoomOut(ViewValues& v, ZoomState& z, double x1, double y1, double x2, double y2) {
  const double w = Side(x2 - x1);
  const double h = Side(y2 - y1);
  const double rw = v.ViewMaxX - v.ViewMinX;
  const double rh = v.ViewMaxY - v.ViewMinY;
  // w and h cancel out, leaving twice the current window: 800 pixels showing 400 mm are scale 2,
  // and 800 / (400 * 2) gives 1.
  const double scale = std::min(v.ViewWidth / (w * (rw / w) * 2), v.ViewHeight / (h * (rh / h) * 2));
  return SetWindow(v, z, scale, (x1 + x2) / 2, (y1 + y2) / 2);
}

bool FitBox(ViewValues& v, ZoomState& z, const ExtentBox& box) {
  // The 5 % is shared by both sides: a box 100 wide is fitted as 105, 2.5 on the left and 2.5 on
  // the right.
  const double w = Side((box.maxX - box.minX) * 1.05);
  const double h = Side((box.maxY - box.minY) * 1.05);
  const double scale = std::min(v.ViewWidth / w, v.ViewHeight / h);
  return SetWindow(v, z, scale, (box.minX + box.maxX) / 2, (box.minY + box.maxY) / 2);
}

bool WheelZoom(ViewValues& v, ZoomState& z, double x, double y, double m, double w, double h) {
  if (!HasArea(w, h) || !UsableScale(m) || !UsableScale(v.ViewScale)) return false;
  const double factor = std::clamp(z.factor * m, kMinZoom, kMaxZoom);
  // The step that is left after clamping: factor 80000 with m = 2 stops at 100000, so m becomes
  // 1.25. At a bound m is 1 and nothing changes.
  m = factor / z.factor;
  if (!UsableScale(m) || m == 1 || !UsableScale(v.ViewScale * m)) return false;
  v.ViewWidth = w;
  v.ViewHeight = h;
  // Must be read before the scale and edges change, since the conversion uses the old window.
  const double wx = PixelToWorldX(v, x);
  const double wy = PixelToWorldY(v, y);
  const double cx0 = (v.ViewMinX + v.ViewMaxX) / 2;
  const double cy0 = (v.ViewMinY + v.ViewMaxY) / 2;
  const double hw = (v.ViewMaxX - v.ViewMinX) / 2 / m;
  const double hh = (v.ViewMaxY - v.ViewMinY) / 2 / m;
  // Moves the centre towards the cursor just enough to hold its point still. With centre 100, wx =
  // 140 and m = 2 the shift is 20: the point is then 20 from the new centre instead of 40, at
  // double scale the same pixel.
  const double shiftX = wx - cx0 - (wx - cx0) / m;
  const double shiftY = wy - cy0 - (wy - cy0) / m;
  v.ViewScale *= m;
  v.ViewMinX = cx0 - hw + shiftX;
  v.ViewMaxX = cx0 + hw + shiftX;
  v.ViewMinY = cy0 - hh + shiftY;
  v.ViewMaxY = cy0 + hh + shiftY;
  z.factor = factor;
  z.px = v.ViewMinX - CentreX(v) + v.ViewWidth / 2 / v.ViewScale;
  z.py = v.ViewMinY - CentreY(v) + v.ViewHeight / 2 / v.ViewScale;
  return true;
}

void ResizeWindow(ViewValues& v, double w, double h) {
  v.ViewWidth = w;
  v.ViewHeight = h;
  // Without a usable scale only the size is stored, as the edges would need a division by it.
  if (!UsableScale(v.ViewScale)) return;
  v.ViewMaxX = v.ViewWidth / v.ViewScale + v.ViewMinX;
  v.ViewMaxY = v.ViewHeight / v.ViewScale + v.ViewMinY;
}

double PixelToWorldX(const ViewValues& v, double x) { return x / v.ViewScale + v.ViewMinX; }
// Pixel rows count down from the top edge, so they are subtracted from ViewMaxY; like
// PixelToWorldX this needs a non-zero scale.
double PixelToWorldY(const ViewValues& v, double y) { return v.ViewMaxY - y / v.ViewScale; }

// Codes 0 and 5 to 7 have no case and so get the default size too.
PaperSize PaperSizeOfCode(int code) {
  switch (code) {
    case 1:
      return {841, 594};
    case 2:
      return {594, 420};
    case 3:
      return {420, 297};
    case 4:
      return {297, 210};
    case 8:
      return {1682, 1189};
    case 9:
      return {2378, 1682};
    case 10:
      return {3364, 2378};
    case 11:
      return {4756, 3364};
    case 12:
      return {10000, 7073};
    case 13:
      return {50000, 35366};
    case 14:
      return {100000, 70732};
    default:
      return {1189, 841};
  }
}

void PaperSizeOf(const JwwDocument& doc, double& pw, double& ph) {
  const PaperSize s = PaperSizeOfCode(doc.fileHeader.nZumen);
  pw = s.width;
  ph = s.height;
}

void PaperSizeOf(const JwcDocument& doc, double& pw, double& ph) {
  const PaperSize s = PaperSizeOfCode(doc.fileHeader.psize);
  pw = s.width;
  ph = s.height;
}

// For code 4 a JWW drawing gives -148.5, -105 to 148.5, 105 and a JWC drawing 0, 0 to 297, 210.
std::optional<ExtentBox> PaperRect(const Document& doc) {
  double pw = 0, ph = 0;
  if (const auto* jww = std::get_if<JwwDocument>(&doc.data())) {
    PaperSizeOf(*jww, pw, ph);
    return ExtentBox{-pw / 2, -ph / 2, pw / 2, ph / 2};
  }
  if (const auto* jwc = std::get_if<JwcDocument>(&doc.data())) {
    PaperSizeOf(*jwc, pw, ph);
    return ExtentBox{0, 0, pw, ph};
  }
  if (const auto* jws = std::get_if<JwsDocument>(&doc.data())) {
    // The stored corners are passed on in their order, without sorting them into minimum and
    // maximum.
    return ExtentBox{jws->fileHeader.Mx1, jws->fileHeader.My1, jws->fileHeader.Mx2, jws->fileHeader.My2};
  }
  return std::nullopt;
}

}  // namespace renvola
