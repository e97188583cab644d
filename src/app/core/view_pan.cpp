/*
 * Turns drags and wheel steps into pan offsets and zoom factors and formats the status text; only
 * PanByPixels changes state, the offset in ZoomState.
 */
#include "app/core/view_pan.h"

#include "support/numbers.h"
#include "support/text_ops.h"

namespace renvola {

void PanByPixels(const ViewValues& v, ZoomState& z, double dx, double dy) {
  // Written so that NaN is refused too. At scale 2, dx = 10 lowers px by 5.
  if (!(v.ViewScale > 0)) return;
  z.px -= dx / v.ViewScale;
  z.py += dy / v.ViewScale;
}

double WheelStepFactor(bool wheelUp, double factor, bool reversed) {
  const bool zoomOut = wheelUp != reversed;
  return zoomOut ? 1 / factor : factor;
}

std::u16string ViewStatusText(std::optional<double> x, std::optional<double> y, double zoom,
                              const NumberSeparators& separators) {
  std::u16string text;
  if (x && y) {
    text = JoinTexts({u"X ", LocaleNumber(2, *x, separators), u"  Y ", LocaleNumber(2, *y, separators), u" mm  "});
  }
  // A zoom far below one keeps its first digits.
  const std::u16string factor = zoom >= 0.01 ? LocaleNumber(2, zoom, separators) : FloatToText(zoom);
  return text + u"倍率 " + factor;
}

}  // namespace renvola
