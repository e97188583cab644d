// DrawingSurface, the drawing surface of one paint: it maps world millimetres to the
// pixels of a canvas through the shared view values, clips in world
// coordinates, picks pens from the display attributes and draws the world
// primitives that the entity drawing is built from. Lines, points, boxes and
// polylines go through the canvas pen in whole pixels; solids go through the
// polygon fill with the fill colour fillColor.
//
// World primitives answer 0 drawn, 1 not drawn (wholly outside the window),
// 2 drawn as a single pixel or not at all because it is 2 pixels or smaller,
// 3 too few points or an unknown kind.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "render/block_transform.h"
#include "render/canvas.h"
#include "render/display_attributes.h"
#include "render/draw_steps.h"
#include "render/geometry.h"
#include "render/view_values.h"

namespace renvola {

// How finely arcs, circles and ellipses are flattened into chords: by their
// size on screen (as few of the 72 chords as keep every chord within a quarter
// pixel of the curve; every point drawn is one of the 72 chords' points), or
// for vector pages always into all 72, where the canvas takes an arc that lies
// wholly in the view as the curve itself (Canvas::Arc and FillArcs) and
// recognises the others again from the points of the 72 chords.
enum class ArcChords { kBySize, kAll72 };

// The question StopRequested asks ("is Esc held?"); the window program installs
// one, everywhere else nothing is installed and drawing never stops. It is
// asked on the thread that installed it: the chunks of a parallel drawing ask
// their shared stop flag instead, which that thread sets.
void SetStopPredicate(std::function<bool()> stop);
bool StopPredicateSays();

class DrawingSurface {
 public:
  // Create: stores the canvas (not owned) and the display attributes to draw
  // with; the fill path opens with Begin.
  DrawingSurface(Canvas& canvas, const DisplayAttributes& att);
  // Destroy.
  ~DrawingSurface();
  DrawingSurface(const DrawingSurface&) = delete;
  DrawingSurface& operator=(const DrawingSurface&) = delete;

  Canvas& canvas;
  const DisplayAttributes& attributes;
  // Device pixels per logical pixel of the screen drawn for (1 for files):
  // the few marks sized in pixels (reference points, the smallest point
  // markers, a symbol's base point and its pen) keep their size on screens
  // that scale; a line of one pixel stays one device pixel.
  double pixelRatio = 1;
  // The world length of so many logical pixels, and a pen width of so many.
  double LogicalPixels(double pixels) const;
  int LogicalPenWidth(int pixels) const;
  std::uint32_t fillColor = 0xFF000000;  // ARGB colour of solid fills
  // The work folder of the bound images (UTF-8, ending in a separator): a
  // picture named by a path of another machine is looked for there after the
  // drawing's own folder. Set by the entity drawing of a document.
  std::string pictureFolder;

  ArcChords arcChords = ArcChords::kBySize;
  // The entity visits this paint draws (all of them unless a chunk of a parallel drawing).
  DrawSteps steps;
  // Set, the stop question asks this flag instead of the stop predicate.
  const std::atomic<bool>* stopFlag = nullptr;

  // Dash continuation: where the last dashed piece ended in its pattern.
  int dashLayer = -1, dashLineType = -1;
  double dashEndX = 0, dashEndY = 0;
  int dashSegment = 0;
  double dashSegmentDone = 0;  // length of that segment already drawn

  // Shared point buffers; the counts, not the vector sizes, are authoritative.
  // A caller fills worldPoints before DrawWorldPolyline or FillWorldPolygon; those two fill
  // pixelPoints before DrawPixelPolyline or FillPixelPolygon. A primitive that fills worldPoints
  // itself empties it again before it returns.
  std::vector<WorldPoint> worldPoints;
  int worldPointsN = 0;
  std::vector<CanvasPointF> pixelPoints;
  int pixelPointsN = 0;
  void AddWorldPoint(double x, double y);
  void AddWorldPoint(const WorldPoint& p) { AddWorldPoint(p.X, p.Y); }
  void ClearWorldPoints() { worldPointsN = 0; }
  void AddPixelPoint(double x, double y);
  void ClearPixelPoints() { pixelPointsN = 0; }

  // Black one-pixel solid pen, opaque black fill colour; opens the fill path.
  void Begin();
  // Closes the fill path: solids are not drawn until the next Begin.
  void End();
  bool StopRequested() const;

  // Fills (0, 0)–(ViewWidth, ViewHeight) with the colour, then leaves a hollow brush.
  void ClearTo(WinColor col);
  // Hollow brush; pen of the colour, width in pixels and style (1 dash, 2 dot,
  // 3 dash-dot, 4 dash-dot-dot, 5 none, else solid); the fill colour follows.
  void SetPixelPen(WinColor col, int typ, int wid);
  // Brush of the colour and style (1 solid, 2 horizontal, 3 vertical, 4 forward
  // diagonal, 5 backward diagonal, 6 cross, 7 diagonal cross, else hollow); the
  // fill colour becomes the same colour.
  void SetPixelBrush(WinColor col, int typ);
  // Pen for an entity of layer slot lay and pen number col: gray on a
  // display-only layer, the background colour on a hidden one, else the pen's
  // colour, or the single colour when that mode is on. In detailed display mode
  // the width is wid mm at the view scale, held to 1..400 pixels; otherwise one
  // pixel. typ is not used: dashing is drawn piece by piece. A non-zero overrideColor
  // (ARGB) then overrides pen, brush and fill colour.
  void SetEntityPen(int lay, int col, int typ, double wid, std::uint32_t overrideColor = 0);

  // Screen primitives; coordinates are rounded to whole pixels (ties to even).
  void DrawPixelPoint(double x, double y);
  void DrawPixelLine(double x1, double y1, double x2, double y2);
  // Rectangle when both extents exceed 2 pixels, else a line along the one
  // that does, else a pixel.
  void DrawPixelBox(double x1, double y1, double x2, double y2);
  void DrawPixelPolyline();
  void FillPixelPolygon();

  // World primitives.
  void WorldToPixel(double x1, double y1, double& x2, double& y2) const {
    const PixelGrid& grid = View.Grid;
    if (grid.set) {
      // The pixel of the grid's first view, kept to 2^-20 of a pixel (adding
      // and taking away 1.5 · 2^32 rounds so below 2^31 pixels), so that
      // taking the whole shift away is exact: every view of the grid rounds it alike.
      constexpr double kRound = 6442450944.0;
      x2 = (((x1 - grid.minX) * View.ViewScale + kRound) - kRound) - grid.shiftX;
      y2 = (((grid.height - (y1 - grid.minY) * View.ViewScale) + kRound) - kRound) - grid.shiftY;
      return;
    }
    x2 = (x1 - View.ViewMinX) * View.ViewScale;
    y2 = View.ViewHeight - (y1 - View.ViewMinY) * View.ViewScale;
  }
  int DrawWorldPoint(double x, double y);
  int DrawWorldLine(double x1, double y1, double x2, double y2);
  // Box with corner (x1, y1) and the opposite corner (x2, y2), turned by a about (x1, y1).
  int DrawWorldTurnedBox(double x1, double y1, double x2, double y2, double a);
  // Ellipses of radius r and r·h across, tilted by a, in the chords that
  // arcChords chooses; arcs from parameter angle sa over da.
  int DrawWorldEllipse(double cx, double cy, double r, double h, double a);
  int DrawWorldEllipseArc(double cx, double cy, double r, double h, double a, double sa, double da);
  int DrawPlacedEllipse(double cx, double cy, double r, double h, double a, const BlockTransform& bt);
  int DrawPlacedEllipseArc(double cx, double cy, double r, double h, double a, double sa, double da,
                           const BlockTransform& bt);
  int DrawWorldPolyline();
  int FillWorldPolygon();
  int FillWorldCircle(double cx, double cy, double r);
  // Arc-shaped solids: sty 101 filled (zf 100 whole ellipse, 0 sector, 5 arc
  // closed by its chord, else arc closed at the meeting point of its end
  // tangents), 111 outline (zf 100 whole ellipse, else arc), 105 and 106 ring
  // sector with inner radius zf (106 keeps the ring's width across).
  int DrawArcSolid(int sty, double cx, double cy, double r, double h, double a, double sa, double da, double zf);
  int DrawPlacedArcSolid(int sty, double cx, double cy, double r, double h, double a, double sa, double da, double zf,
                         const BlockTransform& bt);

  // Point markers and pictures placed by image texts. A picture is drawn
  // stretched into its rectangle when that is more than 4 pixels each way,
  // else, or when it cannot be decoded, as its outline. DrawWorldPicture keeps the
  // picture's aspect (the height follows the width); DrawTrimmedPicture shows the part
  // trimmed by drx, dry (left and bottom edge as fractions of the picture) and
  // drr (width as a fraction), turned by dan degrees about (x1, y1).
  int DrawPointMarker(double x, double y, int kf, int pc, double a, double ba, int lay, int col, int wd,
                      std::uint32_t overrideColor);
  int DrawWorldPicture(double x1, double y1, double x2, double y2, int Fm, const std::u16string& fn);
  int DrawTrimmedPicture(double x1, double y1, double x2, double y2, double drx, double dry, double drr, double dan,
                         const std::u16string& fn);

  // Text: one character cell, a run of characters along a direction, and a
  // whole text entity between its start and end point (layout markers, macros
  // and inline escapes). 0 drawn as text, 1 too large or outside, 2 blank or
  // too small (a point or a line stands in for it).
  int DrawTextCell(double x, double y, double h, double w, double a, int Fm, const std::u16string& s);
  int DrawTextRun(double xx, double yy, double ang, double h, double w, double sp, int Ftyp, const std::u16string& f,
                  const std::u16string& s);
  int DrawTextEntity(double x1, double y1, double x2, double y2, double h, double w, double sp, int Ftyp,
                     const std::u16string& f, const std::u16string& s);

  // Dashing in detailed display mode: the line types' patterns are walked in
  // world millimetres and the pen-down pieces drawn with DrawWorldLine. RestartDashing starts
  // every pattern afresh; a dashed line that starts where the last one of the
  // same layer and type ended continues its pattern.
  void RestartDashing();
  int DrawDashedLine(int lay, int typ, double x1, double y1, double x2, double y2);
  int DrawDashedEllipseArc(int lay, int typ, double cx, double cy, double r, double h, double a, double sa, double da);
  int DrawPlacedDashedEllipseArc(int lay, int typ, double cx, double cy, double r, double h, double a, double sa,
                                 double da, const BlockTransform& bt);

 private:
  double PixelLength(double x1, double y1, double x2, double y2) const;
  // Sum of the pixel lengths of the visible parts of the edges between the
  // first n world points, as far as it takes to pass 2 pixels; -1 when no
  // edge is visible.
  double VisiblePixelLength(int n) const;
  void FlushPixelPolyline();
  // Every stride-th of the 73 points at parameter angles start + k · da / 72.
  void AddEllipsePoints(double cx, double cy, double r, double h, double a, double start, double da, int stride,
                        const BlockTransform* bt);
  // The stride through the 73 points of the 72 chords that the arc of sweep
  // da needs at its size on screen; 1 draws every chord.
  int ArcStride(double r, double h, double a, double da, const BlockTransform* bt) const;
  // The arc in pixels as the canvas is handed it as a curve: on a vector page
  // (all 72 chords), lying wholly in the view, at least 2 pixels across and
  // along, and at most one turn; none otherwise.
  std::optional<CanvasArc> CurveInView(double cx, double cy, double r, double h, double a, double sa, double da,
                                       const BlockTransform* bt) const;
  // The arc with the pen, or the filled outline of the pieces (arcs, points
  // as arcs without axes), as curves when the canvas takes them; false when
  // it is to be given the chords.
  bool ArcAsCurve(double cx, double cy, double r, double h, double a, double sa, double da, const BlockTransform* bt);
  bool FillAsCurves(std::span<const CanvasArc> outline);
  std::optional<CanvasArc> PointInView(const WorldPoint& p) const;
  // SolidArc's shapes as curves, when they can be.
  bool SolidArcAsCurves(int sty, double cx, double cy, double r, double h, double a, double sa, double da, double zf,
                        bool whole, const BlockTransform* bt);
  int EllipseArc(double cx, double cy, double r, double h, double a, double sa, double da, const BlockTransform* bt);
  int SolidArc(int sty, double cx, double cy, double r, double h, double a, double sa, double da, double zf,
               const BlockTransform* bt);
  int DashedEllipseArc(int lay, int typ, double cx, double cy, double r, double h, double a, double sa, double da,
                       const BlockTransform* bt);
  // DrawTextCell with the cosine and sine of the angle a, which a run of
  // characters shares.
  int TextCell(double x, double y, double h, double w, double a, double cosA, double sinA, int Fm,
               const std::u16string& s);
  // The line type's pattern when it shows as one at this scale; null when the
  // type is solid or its period or gaps would close up on screen.
  const LineTypeAttributes* VisibleDashing(int typ) const;
  int WavyOrDashed(int lay, int typ, double x1, double y1, double x2, double y2, const LineTypeAttributes& dashing);

  bool fillOpen_ = false;
  std::vector<CanvasPointF> fillPts_;
  std::vector<CanvasPoint> polyPts_;
};

}  // namespace renvola
