// The ALL page's picture at once after a wheel step or a pan: the last
// picture drawn, moved and scaled to the new view over the background,
// shown while the sharp picture is drawn.
#pragma once

#include <QColor>
#include <QImage>

#include "render/view_values.h"

namespace renvola {

// A picture of the new view's size; null when the views cannot be related.
QImage PreviewOfView(const QImage& last, const ViewValues& lastView, const ViewValues& view, QColor background);

}  // namespace renvola
