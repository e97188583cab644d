// The drawing target of every picture: a raster canvas with a pen, a brush, a
// raster mode and a font, and a fill path for float polygons and pictures.
// Coordinates are pixels, x to the right and y downwards. Pen and brush colours
// are Windows colour values (red in the low byte), as the drawing files store
// them; polygon fills take an ARGB value (0xAARRGGBB).
//
// Pixel rules every implementation keeps:
// - A line from (x1, y1) to (x2, y2) covers its pixels from the first point up
//   to but not including the last, the same pixels whichever way it runs. A
//   polyline is its segments drawn in turn, so an inner vertex is drawn once.
//   A pen wider than one pixel has round ends and round joins.
// - Rectangle (l, t, r, b) outlines columns l..r-1 and rows t..b-1 with the pen
//   and fills the inside with the brush unless the brush is hollow.
// - FillRect (l, t, r, b) fills columns l..r-1 and rows t..b-1 with the brush.
// - In Xor mode lines and outlines combine with the target by exclusive or, so
//   drawing the same thing twice restores the target.
// - FillPolygon fills by the alternate (even-odd) rule without an outline.
// - Nothing is anti-aliased.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace renvola {

// Windows colour value: red in bits 0..7, green 8..15, blue 16..23.
using WinColor = std::uint32_t;

enum class PenStyle { Solid, Dash, Dot, DashDot, DashDotDot, None };

enum class BrushStyle { Solid, Horizontal, Vertical, ForwardDiagonal, BackwardDiagonal, Cross, DiagonalCross, Hollow };

enum class RasterMode { Copy, Xor };

struct CanvasPen {
  WinColor color = 0;
  int width = 1;  // pixels; 0 and 1 both give the one-pixel pen
  PenStyle style = PenStyle::Solid;
};

struct CanvasBrush {
  WinColor color = 0xFFFFFF;
  BrushStyle style = BrushStyle::Solid;
};

// A logical font as a Windows program describes it.
struct LogicalFont {
  int height = 0;       // cell height in pixels
  int width = 0;        // average character width in pixels; 0 keeps the face's own proportions
  int escapement = 0;   // angle of the text line in tenths of a degree, counter-clockwise on screen
  int orientation = 0;  // carried; the text line angle is the escapement
  int weight = 400;     // 400 normal, 700 bold
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  std::uint8_t charSet = 1;  // 1 default, 77 for a character beyond the basic plane
  std::u16string faceName;   // at most 31 characters; empty leaves the face to the platform
};

struct CanvasPoint {
  int x = 0, y = 0;
};

struct CanvasPointF {
  float x = 0, y = 0;
};

struct CanvasRectF {
  float x = 0, y = 0, width = 0, height = 0;
};

// An arc of an ellipse in pixels: the image of the unit circle's arc from
// angle 0 to sweep (radians, counter-clockwise in the unit circle's own frame)
// under (x, y) -> c + U x + V y. A point is an arc without axes or sweep.
struct CanvasArc {
  double cx = 0, cy = 0;
  double ux = 0, uy = 0, vx = 0, vy = 0;
  double sweep = 0;
};

// A part of a picture in its own pixels.
struct PictureRect {
  int x = 0, y = 0, width = 0, height = 0;
};

// A decoded picture file, made by the canvas that draws it.
class CanvasPicture {
 public:
  virtual ~CanvasPicture() = default;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
};

class Canvas {
 public:
  virtual ~Canvas() = default;

  void SetPen(const CanvasPen& pen) { pen_ = pen; }
  void SetPenColor(WinColor color) { pen_.color = color; }
  const CanvasPen& Pen() const { return pen_; }
  void SetBrush(const CanvasBrush& brush) { brush_ = brush; }
  void SetBrushColor(WinColor color) { brush_.color = color; }
  void SetBrushStyle(BrushStyle style) { brush_.style = style; }
  const CanvasBrush& Brush() const { return brush_; }
  void SetMode(RasterMode mode) { mode_ = mode; }
  RasterMode Mode() const { return mode_; }
  void SetFont(const LogicalFont& font) { font_ = font; }
  const LogicalFont& Font() const { return font_; }
  // The font to change field by field: a text changes the size and angle for
  // every character and keeps the face.
  LogicalFont& FontToChange() { return font_; }

  void MoveTo(int x, int y) { pos_ = {x, y}; }
  // Line with the pen from the current position, which then moves to (x, y).
  void LineTo(int x, int y) {
    DrawLine(pos_, {x, y});
    pos_ = {x, y};
  }

  virtual void Rectangle(int l, int t, int r, int b) = 0;
  virtual void Polyline(std::span<const CanvasPoint> points) = 0;
  virtual void FillRect(int l, int t, int r, int b) = 0;
  virtual void FillPolygon(std::span<const CanvasPointF> points, std::uint32_t argb) = 0;

  // Curves, for a canvas that keeps them (a vector page): the arc with the
  // pen, or the outline of the pieces in turn (each joined to the last by a
  // straight line, the last to the first) filled by the alternate rule
  // without an outline. A canvas that answers false is given the arc as a
  // polyline or a polygon of its chords instead.
  virtual bool Arc(const CanvasArc& /*arc*/) { return false; }
  virtual bool FillArcs(std::span<const CanvasArc> /*outline*/, std::uint32_t /*argb*/) { return false; }

  // Writes the text in the current font with its cell's top-left corner at
  // (x, y), turned by the escapement about that corner, on a transparent
  // background.
  virtual void TextOut(int x, int y, const std::u16string& text, WinColor color) = 0;

  // Decodes a picture file; null when the file cannot be read or decoded.
  virtual std::unique_ptr<CanvasPicture> LoadPicture(const std::u16string& path) = 0;
  // Draws the source part of the picture stretched into the target rectangle,
  // the whole turned by angleDeg degrees (clockwise on screen) about the pivot.
  virtual void DrawPicture(const CanvasPicture& picture, const CanvasRectF& target, const PictureRect& source,
                           float angleDeg, CanvasPointF pivot) = 0;

 protected:
  virtual void DrawLine(CanvasPoint from, CanvasPoint to) = 0;

 private:
  CanvasPen pen_;
  CanvasBrush brush_;
  RasterMode mode_ = RasterMode::Copy;
  LogicalFont font_;
  CanvasPoint pos_;
};

}  // namespace renvola
