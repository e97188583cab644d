// Arcs and round fills on a vector page go to the canvas as curves where the
// whole curve lies in the view: the curves run through the very points of the
// 72 chords the same shapes are flattened into. Elsewhere, and on screen, the
// canvas is given the chords.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "render/qt/paper_canvas.h"
#include "render/recording_canvas.h"
#include "render/surface.h"
#include "render/view_values.h"

namespace renvola {
namespace {

using renvola_test::RecordingCanvas;

constexpr double kPi = std::numbers::pi;

struct CurveRow {
  const char* name;
  std::function<int(DrawingSurface&)> draw;
  const char* asCurve;   // what a canvas that takes curves is given
  const char* asChords;  // what a canvas that does not is given, once or in pieces
};

void PrintTo(const CurveRow& r, std::ostream* os) { *os << r.name; }

// A block placed turned by 30°, scaled by 1.5 and moved.
const BlockTransform kTurned{
    120, 40, 1.5 * std::cos(kPi / 6), -1.5 * std::sin(kPi / 6), 1.5 * std::sin(kPi / 6), 1.5 * std::cos(kPi / 6), 1.0};

// The shape drawn on a square view of 400 pixels at one pixel a millimetre.
RecordingCanvas Draw(const CurveRow& r, bool takesCurves, ArcChords chords = ArcChords::kAll72) {
  RecordingCanvas rec;
  rec.takesCurves = takesCurves;
  DisplayAttributes att;
  DrawingSurface g(rec, att);
  g.arcChords = chords;
  ResetViewValues();
  View.ViewScale = 1;
  View.ViewWidth = View.ViewHeight = 400;
  View.ViewMaxX = View.ViewMaxY = 400;
  g.Begin();
  EXPECT_EQ(r.draw(g), 0);
  return rec;
}

// The points of the pieces at the 72 chords' steps; a piece without a sweep is its one point.
std::vector<CanvasPointF> ChordPoints(const std::vector<CanvasArc>& pieces) {
  std::vector<CanvasPointF> points;
  for (const CanvasArc& a : pieces) {
    if (a.sweep == 0) {
      points.push_back({static_cast<float>(a.cx), static_cast<float>(a.cy)});
      continue;
    }
    for (int k = 0; k <= 72; ++k) {
      const double t = a.sweep * k / 72;
      points.push_back({static_cast<float>(a.cx + a.ux * std::cos(t) + a.vx * std::sin(t)),
                        static_cast<float>(a.cy + a.uy * std::cos(t) + a.vy * std::sin(t))});
    }
  }
  return points;
}

class ArcCurves : public ::testing::TestWithParam<CurveRow> {};

TEST_P(ArcCurves, CurvesWhereTheyLieInTheViewThroughThePointsOfTheChords) {
  const CurveRow& r = GetParam();
  const RecordingCanvas chords = Draw(r, false);
  ASSERT_FALSE(chords.calls.empty());
  for (const std::string& call : chords.calls) EXPECT_EQ(call, r.asChords);
  // On screen a canvas that could take curves is given the chords all the same.
  EXPECT_EQ(Draw(r, true, ArcChords::kBySize).calls, Draw(r, false, ArcChords::kBySize).calls);
  const RecordingCanvas curves = Draw(r, true);
  if (std::string(r.asCurve) == r.asChords) {
    EXPECT_EQ(curves.calls, chords.calls);
    return;
  }
  ASSERT_EQ(curves.calls, std::vector<std::string>{r.asCurve});
  if (curves.calls[0] == "Arc") {
    const std::vector<CanvasPointF> along = ChordPoints({curves.arcs[0]});
    ASSERT_EQ(chords.polylines[0].size(), along.size());
    for (std::size_t k = 0; k < along.size(); ++k) {
      EXPECT_NEAR(along[k].x, chords.polylines[0][k].x, 0.5) << k;
      EXPECT_NEAR(along[k].y, chords.polylines[0][k].y, 0.5) << k;
    }
  } else if (curves.calls[0] == "FillArcs") {
    const std::vector<CanvasPointF> along = ChordPoints(curves.fills[0]);
    const std::vector<CanvasPointF>& polygon = chords.polygons[0];
    // The polygon may give its first point again at the end.
    ASSERT_TRUE(polygon.size() == along.size() || polygon.size() == along.size() + 1) << polygon.size();
    for (std::size_t k = 0; k < along.size(); ++k) {
      EXPECT_NEAR(along[k].x, polygon[k].x, 1e-3) << k;
      EXPECT_NEAR(along[k].y, polygon[k].y, 1e-3) << k;
    }
    EXPECT_EQ(curves.polygonColors, chords.polygonColors);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ArcCurves,
    ::testing::Values(
        CurveRow{"TiltedEllipseArc",
                 [](DrawingSurface& g) { return g.DrawWorldEllipseArc(200, 200, 100, 0.5, 0.3, 1, 4); }, "Arc",
                 "Polyline"},
        CurveRow{"ArcTheOtherWay", [](DrawingSurface& g) { return g.DrawWorldEllipseArc(200, 200, 90, 1, 0, 2, -1.5); },
                 "Arc", "Polyline"},
        CurveRow{"WholeEllipse", [](DrawingSurface& g) { return g.DrawWorldEllipse(200, 200, 100, 0.6, kPi / 3); },
                 "Arc", "Polyline"},
        CurveRow{"ArcOfATurnedBlock",
                 [](DrawingSurface& g) { return g.DrawPlacedEllipseArc(50, 80, 40, 0.7, 0.2, 0.5, 3, kTurned); }, "Arc",
                 "Polyline"},
        CurveRow{"FilledCircle", [](DrawingSurface& g) { return g.FillWorldCircle(200, 200, 50); }, "FillArcs",
                 "FillPolygon"},
        CurveRow{"SolidEllipse",
                 [](DrawingSurface& g) { return g.DrawArcSolid(101, 200, 200, 100, 0.5, 0.4, 0, 0, 100); }, "FillArcs",
                 "FillPolygon"},
        CurveRow{"SolidSector", [](DrawingSurface& g) { return g.DrawArcSolid(101, 200, 200, 100, 1, 0, 0.3, 2, 0); },
                 "FillArcs", "FillPolygon"},
        CurveRow{"SolidChord", [](DrawingSurface& g) { return g.DrawArcSolid(101, 200, 200, 100, 1, 0, 0.3, 2, 5); },
                 "FillArcs", "FillPolygon"},
        CurveRow{"SolidTangentCorner",
                 [](DrawingSurface& g) { return g.DrawArcSolid(101, 200, 200, 100, 1, 0, 0.3, kPi / 2, -1); },
                 "FillArcs", "FillPolygon"},
        CurveRow{"SectorOfATurnedBlock",
                 [](DrawingSurface& g) { return g.DrawPlacedArcSolid(101, 50, 80, 40, 1, 0, 0.3, 2, 0, kTurned); },
                 "FillArcs", "FillPolygon"},
        CurveRow{"Ring105", [](DrawingSurface& g) { return g.DrawArcSolid(105, 200, 200, 100, 0.8, 0.2, 0.5, 3, 60); },
                 "FillArcs", "FillPolygon"},
        CurveRow{"Ring106", [](DrawingSurface& g) { return g.DrawArcSolid(106, 200, 200, 100, 0.8, 0.2, 0.5, 3, 60); },
                 "FillArcs", "FillPolygon"},
        CurveRow{"OutlineArc", [](DrawingSurface& g) { return g.DrawArcSolid(111, 200, 200, 100, 1, 0, 0.3, 2, 0); },
                 "Arc", "Polyline"},
        // Cut by the view's edge, too small, winding more than once round or
        // with an inner edge of no size: the chords in every case.
        CurveRow{"ArcAcrossTheEdge",
                 [](DrawingSurface& g) { return g.DrawWorldEllipseArc(380, 200, 50, 1, 0, 0, kPi); }, "Polyline",
                 "Polyline"},
        CurveRow{"CircleOfAPixelAndAHalf", [](DrawingSurface& g) { return g.DrawWorldEllipse(200, 200, 1.5, 1, 0); },
                 "Polyline", "Polyline"},
        CurveRow{"ArcOfOneAndAHalfTurns",
                 [](DrawingSurface& g) { return g.DrawWorldEllipseArc(200, 200, 100, 1, 0, 0, 3 * kPi); }, "Polyline",
                 "Polyline"},
        CurveRow{"SectorWithItsCornerOutside",
                 [](DrawingSurface& g) { return g.DrawArcSolid(101, 200, 200, 100, 1, 0, 0, 3, -1); }, "FillPolygon",
                 "FillPolygon"},
        CurveRow{"RingWithoutInnerEdge",
                 [](DrawingSurface& g) { return g.DrawArcSolid(105, 200, 200, 100, 1, 0, 0.5, 3, 0.5); }, "FillPolygon",
                 "FillPolygon"}),
    [](const auto& info) { return std::string(info.param.name); });

// What the paper canvas writes, as an SVG page states it.
std::string PaperPage(const std::function<void(PaperCanvas&)>& draw) {
  QBuffer page;
  page.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&page);
  svg.setResolution(2540);
  svg.setSize(QSize(1000, 1000));
  QPainter painter(&svg);
  {
    PaperCanvas canvas(painter);
    draw(canvas);
  }
  painter.end();
  return page.buffer().toStdString();
}

TEST(PaperCanvasCurves, ArcsAreCurvesOnWholePixelsAndAnUprightSolidRectangleIsARectangle) {
  const std::string arc = PaperPage([](PaperCanvas& c) {
    EXPECT_TRUE(c.Arc(CanvasArc{500.3, 400.7, 123.4, 0, 0, -77.7, 2.5}));
  });
  // Qt writes an arc as cubic curves, a quarter turn or less each.
  std::smatch path;
  ASSERT_TRUE(std::regex_search(arc, path, std::regex(R"re( d="([^"]*)")re"))) << arc;
  const std::string d = path[1];
  EXPECT_EQ(std::count(d.begin(), d.end(), 'C'), 2) << d;
  EXPECT_EQ(d.find('.'), std::string::npos) << d;

  const std::string ring = PaperPage([](PaperCanvas& c) {
    const CanvasArc outline[] = {{500, 500, 300, 0, 0, -300, 3},
                                 {500, 500, -100 * 0.99, -100 * 0.141, -100 * 0.141, 100 * 0.99, -3}};
    EXPECT_TRUE(c.FillArcs(outline, 0xFF00FF00));
  });
  ASSERT_TRUE(std::regex_search(ring, path, std::regex(R"re( d="([^"]*)")re"))) << ring;
  const std::string rd = path[1];
  EXPECT_EQ(std::count(rd.begin(), rd.end(), 'C'), 4) << rd;
  EXPECT_NE(ring.find("#00ff00"), std::string::npos);

  const std::string solid = PaperPage([](PaperCanvas& c) {
    const CanvasPointF corners[] = {{10.5f, 20.25f}, {110.5f, 20.25f}, {110.5f, 70}, {10.5f, 70}, {10.5f, 20.25f}};
    c.FillPolygon(corners, 0xFF808080);
  });
  EXPECT_NE(solid.find("<rect"), std::string::npos) << solid;
}

}  // namespace
}  // namespace renvola
