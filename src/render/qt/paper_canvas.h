// The canvas on paper: a PDF or SVG file or a printer, through a QPainter
// begun on it. Its pixels are hundredths of a millimetre of the sheet
// (kPaperPixelsPerMm), mapped onto the device by the painter's transform, so
// that everything stays vector: lines and polylines are paths, solids filled
// paths, texts real text in the IPA fonts, pictures images. Arcs and round
// fills are written as curves, and so is a polyline that is a flattened arc
// of a circle or an ellipse (render/qt/arc_fit.h). The control points of a
// curve are rounded to whole canvas pixels, as the points of lines are: a
// page writes a whole number in half the bytes.
//
// Paper has no raster: a pen of width 0 or 1 is the thinnest line a printer
// shows well, 0.13 mm; a wider pen is its width in hundredths of a
// millimetre; lines have round ends and joins; xor mode draws as copy mode.
#pragma once

#include <QPainter>

#include "render/canvas.h"
#include "render/qt/svg_text_runs.h"
#include "render/qt/text_run_batch.h"

namespace renvola {

// Width of a thin pen on paper, in canvas pixels (0.13 mm).
inline constexpr double kPaperHairline = 13;

class PaperCanvas final : public Canvas {
 public:
  // The painter must be active; its transform is set from the device's
  // resolution, with the origin at the sheet's top-left corner. Texts are
  // glyphs straight from the font (the fastest for a PDF page or a
  // printer), written on a PDF page in glyph runs of one font and colour
  // (render/qt/text_run_batch.h), or with textRuns runs of characters that
  // an SVG page keeps as text.
  explicit PaperCanvas(QPainter& painter, SvgTextRuns* textRuns = nullptr);
  // Writes the last text run.
  ~PaperCanvas() override;

  void Rectangle(int l, int t, int r, int b) override;
  void Polyline(std::span<const CanvasPoint> points) override;
  void FillRect(int l, int t, int r, int b) override;
  void FillPolygon(std::span<const CanvasPointF> points, std::uint32_t argb) override;
  bool Arc(const CanvasArc& arc) override;
  bool FillArcs(std::span<const CanvasArc> outline, std::uint32_t argb) override;
  void TextOut(int x, int y, const std::u16string& text, WinColor color) override;
  std::unique_ptr<CanvasPicture> LoadPicture(const std::u16string& path) override;
  void DrawPicture(const CanvasPicture& picture, const CanvasRectF& target, const PictureRect& source, float angleDeg,
                   CanvasPointF pivot) override;

 protected:
  void DrawLine(CanvasPoint from, CanvasPoint to) override;

 private:
  // The painter with the canvas pen and no brush.
  QPainter& PenPainter();
  // The painter with no pen and a brush of the colour (0xAARRGGBB).
  QPainter& FillPainter(std::uint32_t argb);

  // Writes the text run gathered so far, before anything else is drawn.
  void FlushTexts();

  QPainter& painter_;
  SvgTextRuns* textRuns_;
  const bool pdfRuns_;  // the page is a PDF page (a file or a printer)
  TextRunBatch pdfTexts_;
};

}  // namespace renvola
