// A canvas that records what is drawn on it, for tests that check which
// primitives a drawing routine chose rather than their pixels.
#pragma once

#include <string>
#include <vector>

#include "render/canvas.h"

namespace renvola_test {

struct RecordedLine {
  renvola::CanvasPoint from, to;
  renvola::CanvasPen pen;
};

struct RecordedText {
  int x = 0, y = 0;  // top-left corner of the cell
  std::u16string text;
  renvola::LogicalFont font;
  renvola::WinColor color = 0;
};

class RecordingCanvas final : public renvola::Canvas {
 public:
  std::vector<RecordedLine> lines;                           // LineTo, and each segment of a polyline
  std::vector<std::vector<renvola::CanvasPoint>> polylines;  // whole polylines
  std::vector<std::vector<renvola::CanvasPointF>> polygons;  // polygon fills
  std::vector<std::uint32_t> polygonColors;
  std::vector<std::string> calls;   // kinds in order
  std::vector<RecordedText> texts;  // TextOut with the font it used
  // Set, the canvas takes arcs and round fills as curves, as a vector page does.
  bool takesCurves = false;
  std::vector<renvola::CanvasArc> arcs;                // Arc
  std::vector<std::vector<renvola::CanvasArc>> fills;  // FillArcs

  void Rectangle(int l, int t, int r, int b) override {
    calls.push_back("Rectangle " + std::to_string(l) + "," + std::to_string(t) + "," + std::to_string(r) + "," +
                    std::to_string(b));
  }
  void Polyline(std::span<const renvola::CanvasPoint> points) override {
    calls.push_back("Polyline");
    polylines.emplace_back(points.begin(), points.end());
    for (std::size_t i = 1; i < points.size(); ++i) lines.push_back({points[i - 1], points[i], Pen()});
  }
  void FillRect(int l, int t, int r, int b) override {
    calls.push_back("FillRect " + std::to_string(l) + "," + std::to_string(t) + "," + std::to_string(r) + "," +
                    std::to_string(b));
  }
  void FillPolygon(std::span<const renvola::CanvasPointF> points, std::uint32_t argb) override {
    calls.push_back("FillPolygon");
    polygons.emplace_back(points.begin(), points.end());
    polygonColors.push_back(argb);
  }
  bool Arc(const renvola::CanvasArc& arc) override {
    if (!takesCurves) return false;
    calls.push_back("Arc");
    arcs.push_back(arc);
    return true;
  }
  bool FillArcs(std::span<const renvola::CanvasArc> outline, std::uint32_t argb) override {
    if (!takesCurves) return false;
    calls.push_back("FillArcs");
    fills.emplace_back(outline.begin(), outline.end());
    polygonColors.push_back(argb);
    return true;
  }
  void TextOut(int x, int y, const std::u16string& text, renvola::WinColor color) override {
    calls.push_back("TextOut");
    texts.push_back({x, y, text, Font(), color});
  }
  std::unique_ptr<renvola::CanvasPicture> LoadPicture(const std::u16string&) override { return nullptr; }
  void DrawPicture(const renvola::CanvasPicture&, const renvola::CanvasRectF&, const renvola::PictureRect&, float,
                   renvola::CanvasPointF) override {
    calls.push_back("DrawPicture");
  }

 protected:
  void DrawLine(renvola::CanvasPoint from, renvola::CanvasPoint to) override {
    calls.push_back("Line");
    lines.push_back({from, to, Pen()});
  }
};

}  // namespace renvola_test
