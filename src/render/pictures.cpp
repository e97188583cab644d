// Pictures placed in a drawing by image texts, stretched, trimmed and turned
// into their world rectangle. The picture file is found and checked here; the
// canvas decodes and draws it.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "jww/document_values.h"
#include "render/clip.h"
#include "render/picture_file.h"
#include "render/surface.h"
#include "render/view_values.h"
#include "support/file_helpers.h"
#include "support/sjis.h"

namespace renvola {

namespace {

constexpr double kDeg = std::numbers::pi / 180;
constexpr WinColor kBlack = 0x000000, kWhite = 0xFFFFFF;

// A side of a placed picture must cover 2 to 1,000,000 pixels: smaller shows
// nothing, larger would overflow the conversion to pixels.
bool PixelSideOk(double mm) {
  const double px = mm * View.ViewScale;
  return px >= 2 && px <= 1e6;
}

// The rectangle's outline in a black one-pixel pen, turned by rad about (left, bottom).
void PictureOutline(DrawingSurface& g, double left, double bottom, double right, double top, double rad) {
  g.SetPixelPen(kBlack, 0, 1);
  g.SetPixelBrush(kWhite, 1);
  g.DrawWorldTurnedBox(left, bottom, right, top, rad);
}

// The file to load for an image text's name: empty for a name that is no
// picture kind or names no file.
std::string PicturePath(const DrawingSurface& g, const std::u16string& fn) {
  if (!IsPictureExtension(fn)) return {};
  return FindPictureFile(fn, ExtractDir(StrToUtf8Bytes(DocValues.CurFileName)), g.pictureFolder);
}

// The decoded picture, or null when it cannot be decoded or has no pixels.
std::unique_ptr<CanvasPicture> DecodePicture(DrawingSurface& g, const std::string& path) {
  std::unique_ptr<CanvasPicture> picture = g.canvas.LoadPicture(Utf8ToStr(path));
  if (picture && (picture->Width() <= 0 || picture->Height() <= 0)) picture.reset();
  return picture;
}

// A value of the trimming that is not a number counts as not given.
double TrimValue(double v, double fallback) { return std::isfinite(v) && v > 1e-14 ? v : fallback; }

}  // namespace

int DrawingSurface::DrawWorldPicture(double x1, double y1, double x2, double y2, int Fm, const std::u16string& fn) {
  const std::string path = PicturePath(*this, fn);
  if (path.empty()) return 3;
  const double width = std::fabs(x2 - x1);
  if (!PixelSideOk(width) || !PixelSideOk(std::fabs(y2 - y1))) return 2;
  const ClipWindow w = View.Window();
  if (ClipOutcode(x1, y1, w) & ClipOutcode(x2, y1, w) & ClipOutcode(x2, y2, w) & ClipOutcode(x1, y2, w)) return 1;
  const std::unique_ptr<CanvasPicture> picture = DecodePicture(*this, path);
  const double left = std::min(x1, x2), right = std::max(x1, x2);
  if (!picture) {
    PictureOutline(*this, left, std::min(y1, y2), right, std::max(y1, y2), 0);
    return 3;
  }
  // Mode 1: the height follows the width with the picture's aspect.
  double bottom = std::min(y1, y2), top = std::max(y1, y2);
  if (Fm == 1) {
    const double height = width * picture->Height() / picture->Width();
    bottom = y2 > y1 ? y1 : y1 - height;
    top = y2 > y1 ? y1 + height : y1;
    if (!PixelSideOk(height)) return 2;
  }
  double px1, py1, px2, py2;
  WorldToPixel(left, top, px1, py1);
  WorldToPixel(right, bottom, px2, py2);
  if (px2 - px1 > 4 && py2 - py1 > 4) {
    const CanvasRectF target{static_cast<float>(px1), static_cast<float>(py1), static_cast<float>(px2 - px1),
                             static_cast<float>(py2 - py1)};
    canvas.DrawPicture(*picture, target, {0, 0, picture->Width(), picture->Height()}, 0, {target.x, target.y});
  } else {
    PictureOutline(*this, left, bottom, right, top, 0);
  }
  return 0;
}

int DrawingSurface::DrawTrimmedPicture(double x1, double y1, double x2, double y2, double drx, double dry, double drr,
                                       double dan, const std::u16string& fn) {
  const std::string path = PicturePath(*this, fn);
  if (path.empty()) return 3;
  const double W = std::fabs(x2 - x1), H = std::fabs(y2 - y1);
  if (!PixelSideOk(W) || !PixelSideOk(H)) return 2;
  if (!std::isfinite(dan)) dan = 0;
  const double left = std::min(x1, x2), right = std::max(x1, x2);
  const double bottom = std::min(y1, y2), top = std::max(y1, y2);
  const ClipWindow w = View.Window();
  int common = ClipOutcode(left, bottom, w);
  for (const WorldPoint& p : {RotPointDeg(right, bottom, left, bottom, dan), RotPointDeg(right, top, left, bottom, dan),
                              RotPointDeg(left, top, left, bottom, dan)})
    common &= ClipOutcode(p.X, p.Y, w);
  if (common) return 1;
  const std::unique_ptr<CanvasPicture> picture = DecodePicture(*this, path);
  if (!picture) {
    PictureOutline(*this, left, bottom, right, top, dan * kDeg);
    return 3;
  }
  double px1, py1, px2, py2;
  WorldToPixel(left, top, px1, py1);
  WorldToPixel(right, bottom, px2, py2);
  if (!(px2 - px1 > 4 && py2 - py1 > 4)) {
    PictureOutline(*this, left, bottom, right, top, dan * kDeg);
    return 0;
  }
  // The trimmed part in picture pixels (y down from the picture's top), with
  // the aspect of the placed rectangle; computed in doubles and cut to the
  // picture, the target rectangle shrinking with it.
  const double pw = picture->Width(), ph = picture->Height(), r = H / W;
  drx = TrimValue(drx, 0);
  dry = TrimValue(dry, 0);
  drr = TrimValue(drr, 1);
  const double sx = pw * drx, sw = std::fabs(pw * drr), sh = std::fabs(drr * pw * r);
  const double sy = ph - pw * r * drr - ph * dry;
  const int ix0 = static_cast<int>(std::clamp(sx, 0.0, pw)), ix1 = static_cast<int>(std::clamp(sx + sw, 0.0, pw));
  const int iy0 = static_cast<int>(std::clamp(sy, 0.0, ph)), iy1 = static_cast<int>(std::clamp(sy + sh, 0.0, ph));
  if (ix1 <= ix0 || iy1 <= iy0 || !(sw > 0) || !(sh > 0)) return 0;
  const double tw = px2 - px1, th = py2 - py1;
  const CanvasRectF target{static_cast<float>(px1 + (ix0 - sx) / sw * tw),
                           static_cast<float>(py1 + (iy0 - sy) / sh * th), static_cast<float>((ix1 - ix0) / sw * tw),
                           static_cast<float>((iy1 - iy0) / sh * th)};
  const bool turned = std::fabs(dan) > 1e-12 && std::fabs(dan - 360) > 1e-12;
  double pivotX, pivotY;
  WorldToPixel(left, bottom, pivotX, pivotY);
  canvas.DrawPicture(*picture, target, {ix0, iy0, ix1 - ix0, iy1 - iy0}, turned ? static_cast<float>(-dan) : 0.0f,
                     {static_cast<float>(pivotX), static_cast<float>(pivotY)});
  return 0;
}

}  // namespace renvola
