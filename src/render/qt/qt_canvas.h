// The canvas over a QImage, with the pixel rules of the Windows canvas (see
// render/canvas.h). One-pixel solid lines are written straight into the image;
// wider pens, fills, text and pictures go through a QPainter without
// anti-aliasing. The image is converted to a 32-bit format if it has another
// one, and must not be shared with another QImage while the canvas draws on it.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPointF>

#include "render/canvas.h"
#include "render/qt/thin_line.h"

namespace renvola {

struct GlyphMask;

class QtCanvas final : public Canvas {
 public:
  explicit QtCanvas(QImage& image);
  ~QtCanvas() override;

  void Rectangle(int l, int t, int r, int b) override;
  void Polyline(std::span<const CanvasPoint> points) override;
  void FillRect(int l, int t, int r, int b) override;
  void FillPolygon(std::span<const CanvasPointF> points, std::uint32_t argb) override;
  void TextOut(int x, int y, const std::u16string& text, WinColor color) override;
  std::unique_ptr<CanvasPicture> LoadPicture(const std::u16string& path) override;
  void DrawPicture(const CanvasPicture& picture, const CanvasRectF& target, const PictureRect& source, float angleDeg,
                   CanvasPointF pivot) override;

  // Maps the Windows face names of the Japanese fonts to the IPA fonts, which
  // share their layout (half-width Latin 0.5 em, kana and kanji 1 em). Done by
  // the first canvas; callable earlier.
  static void InstallFaceSubstitutions();

 protected:
  void DrawLine(CanvasPoint from, CanvasPoint to) override;

 private:
  bool ThinSolidPen() const;
  void ThinLine(CanvasPoint from, CanvasPoint to);
  // The pixels of a character's mask in the colour, the cell's top-left corner at (x, y).
  void CopyMask(const GlyphMask& mask, int x, int y, WinColor color);
  // The painter, begun on first use, with the canvas pen, no brush and the raster mode.
  QPainter& PenPainter();
  QPainter& Painter();
  // On a view moved on a pixel grid (render/view_grid.h) the painter draws
  // wide pens and fills at the points of the grid's first view (the given
  // point plus gridShift_), moved back by its transform: Qt rounds a point
  // on a pixel's edge by where it lies, so the same points give the same
  // pixels, moved, in every view of the grid.
  QPainter& GridPainter();

  QImage& image_;
  PixelBuffer pixels_;  // the image's own pixels, written straight
  QPainter painter_;
  QPointF gridShift_;
};

}  // namespace renvola
