// The "ALL" page's navigation besides the two-button gestures: panning by a
// drag of the middle button or by the arrow keys, the wheel's direction, and
// the status text of the cursor's place in the drawing and the zoom.
#pragma once

#include <optional>
#include <string>

#include "app/core/thumbnail_captions.h"
#include "app/core/view_window.h"

namespace renvola {

// The drawing follows a drag of (dx, dy) device pixels (y downwards): the
// window moves the other way at the same zoom.
void PanByPixels(const ViewValues& v, ZoomState& z, double dx, double dy);

// The factor of one wheel step: wheel up zooms out by the factor, down zooms
// in, the other way round when reversed.
double WheelStepFactor(bool wheelUp, double factor, bool reversed);

// "X 123.45  Y -6.78 mm  倍率 2.00": the cursor's world point (paper
// millimetres) with two decimals, none when the cursor is off the drawing,
// and the zoom relative to the full view.
std::u16string ViewStatusText(std::optional<double> x, std::optional<double> y, double zoom,
                              const NumberSeparators& separators);

}  // namespace renvola
