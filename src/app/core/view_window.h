// The world window of the "ALL" page: the fit of the drawing extents to a
// panel, the zoom factor and pan offset that the window is kept as between
// redraws, and the window each gesture asks for. Pure arithmetic over the
// shared view values, so both programs and the tests share it.
//
// The window is kept as factor (zoom relative to the fitted view) and px, py
// (offset of the window centre from the centre of the extents, in mm). A
// gesture computes its new scale and centre; SetWindow stores them back as
// factor, px, py, and the next FitWindow recomputes the window from them.
#pragma once

#include <optional>

#include "app/core/document.h"
#include "render/view_values.h"

namespace renvola {

constexpr double kMinZoom = 1e-6;
constexpr double kMaxZoom = 100000;

struct ZoomState {
  double factor = 1.0;  // zoom relative to the fitted view, kept within kMinZoom..kMaxZoom
  double px = 0, py = 0;
};

// Pixels per mm at which the extents fill 90 % of a w × h target; a side of
// the extents of 1e-14 or less counts as 1e-14. 0 for a target without area.
double FittedScale(const ViewValues& v, double w, double h);

// The window of RedrawAll for a w × h panel: the fitted scale times factor (held
// within its bounds first), centred on the extents' centre moved by px, py.
// A panel without area changes nothing and answers false: nothing can be
// fitted or drawn into it.
bool FitWindow(ViewValues& v, ZoomState& z, double w, double h);

// A gesture's result: the window of the scale centred on (cx, cy), stored as
// factor, px, py relative to the current scale and factor. False and nothing changed
// when the view has no size or the scale is not a positive finite number.
bool SetWindow(ViewValues& v, ZoomState& z, double scale, double cx, double cy);

// The view of a world window (as the extents) fitted whole into w x h
// pixels without a margin, centred on it; the zoom says how it stands to the
// fitted view of the extents. False and nothing changed when the panel has
// no area or the window cannot be shown at a usable scale.
bool ShowWorldWindow(ViewValues& v, ZoomState& z, const ExtentBox& window, double w, double h);

// The full view: the fitted window again.
void ResetZoom(ZoomState& z);

// Pan so that the world point (x, y) becomes the centre at the same zoom.
void PanTo(const ViewValues& v, ZoomState& z, double x, double y);

// The rectangle between two world corners fills the view (no margin); a side
// of 0.001 mm or less counts as 0.001.
bool ZoomRect(ViewValues& v, ZoomState& z, double x1, double y1, double x2, double y2);

// Half the current scale whatever the rectangle's size, centred on the rectangle.
bool ZoomOut(ViewValues& v, ZoomState& z, double x1, double y1, double x2, double y2);

// The box fitted with a 5 % margin and centred.
bool FitBox(ViewValues& v, ZoomState& z, const ExtentBox& box);

// Zoom by the factor m about the panel pixel (x, y): the world point under it
// stays under it. The factor is held so that factor stays within its bounds: at
// a bound the wheel stops zooming, and the picture always matches factor. The
// panel's size w × h becomes the view size. False when nothing changed.
bool WheelZoom(ViewValues& v, ZoomState& z, double x, double y, double m, double w, double h);

// A resized panel keeps the window's left and bottom edges and the scale.
void ResizeWindow(ViewValues& v, double w, double h);

// Pixel to world, as the gestures convert their points.
double PixelToWorldX(const ViewValues& v, double x);
double PixelToWorldY(const ViewValues& v, double y);

// The paper code of a header in millimetres, width first; an unknown code is A0.
struct PaperSize {
  double width = 0, height = 0;
};
PaperSize PaperSizeOfCode(int code);
void PaperSizeOf(const JwwDocument& doc, double& pw, double& ph);
void PaperSizeOf(const JwcDocument& doc, double& pw, double& ph);

// The rectangle the paper view frames: the paper of a JWW drawing centred on
// the origin, of a JWC drawing from the origin, the frame stored in a JWS
// symbol; none for a JWK symbol (the full view stands in).
std::optional<ExtentBox> PaperRect(const Document& doc);

}  // namespace renvola
