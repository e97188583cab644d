#include "render/qt/thin_line.h"

#include <algorithm>
#include <cstdlib>

namespace renvola {

namespace {

// Products of two coordinate differences need more than 64 bits.
using Wide = __int128;

// ceil(n / d) for d > 0.
std::int64_t CeilDiv(Wide n, Wide d) { return static_cast<std::int64_t>(n >= 0 ? (n + d - 1) / d : -((-n) / d)); }

}  // namespace

void DrawThinLine(const PixelBuffer& buf, int x1, int y1, int x2, int y2, std::uint32_t rgb, bool xorMode) {
  const std::int64_t dx = std::int64_t{x2} - x1, dy = std::int64_t{y2} - y1;
  if ((dx == 0 && dy == 0) || buf.width <= 0 || buf.height <= 0) return;
  if (std::llabs(dx) <= 1 && std::llabs(dy) <= 1) {
    // One step: only the first point, the pixel a tiny entity is drawn as.
    if (x1 < 0 || y1 < 0 || x1 >= buf.width || y1 >= buf.height) return;
    std::uint32_t& px = buf.bits[static_cast<std::int64_t>(y1) * buf.stride + x1];
    px = xorMode ? px ^ (rgb & 0xFFFFFFu) : 0xFF000000u | rgb;
    return;
  }
  const bool xMajor = std::llabs(dx) >= std::llabs(dy);
  // Major and minor coordinates of both ends, ordered so that the walk starts
  // at the smaller major coordinate whatever the direction given.
  std::int64_t m0 = xMajor ? x1 : y1, n0 = xMajor ? y1 : x1;
  std::int64_t m1 = xMajor ? x2 : y2, n1 = xMajor ? y2 : x2;
  bool reversed = false;
  if (m1 < m0) {
    std::swap(m0, m1);
    std::swap(n0, n1);
    reversed = true;
  }
  const std::int64_t D = m1 - m0;              // > 0
  const std::int64_t A = std::llabs(n1 - n0);  // <= D
  const int nStep = n1 >= n0 ? 1 : -1;
  const std::int64_t excluded = reversed ? 0 : D;  // step of the given last point
  const std::int64_t majorSize = xMajor ? buf.width : buf.height;
  const std::int64_t minorSize = xMajor ? buf.height : buf.width;

  // Minor offset at step t: round(t·A/D) with halves down, ceil((2tA − D) / 2D).
  auto offset = [&](std::int64_t t) { return CeilDiv(Wide{2} * t * A - D, Wide{2} * D); };
  std::int64_t tLo = 0, tHi = D;
  const bool inside = m0 >= 0 && m1 < majorSize && std::min(n0, n1) >= 0 && std::max(n0, n1) < minorSize;
  if (!inside) {
    tLo = std::max<std::int64_t>(0, -m0);
    tHi = std::min<std::int64_t>(D, majorSize - 1 - m0);
    // The offset never falls as t grows: find the steps whose minor coordinate
    // lies inside the buffer by bisection.
    const std::int64_t qLo = nStep > 0 ? -n0 : n0 - (minorSize - 1);
    const std::int64_t qHi = nStep > 0 ? minorSize - 1 - n0 : n0;
    if (tLo > tHi || offset(tLo) > qHi || offset(tHi) < qLo) return;
    // As the offset grows by at most 1 a step, the first step at or above qLo
    // is also at or below qHi.
    std::int64_t lo = tLo, hi = tHi;
    while (lo < hi) {  // first t with offset >= qLo
      const std::int64_t mid = lo + (hi - lo) / 2;
      if (offset(mid) >= qLo)
        hi = mid;
      else
        lo = mid + 1;
    }
    tLo = lo;
    hi = tHi;
    while (lo < hi) {  // last t with offset <= qHi
      const std::int64_t mid = lo + (hi - lo + 1) / 2;
      if (offset(mid) <= qHi)
        lo = mid;
      else
        hi = mid - 1;
    }
    tHi = lo;
  }

  // A line inside the buffer starts at its first point (offset 0, rem D).
  std::int64_t q = inside ? 0 : offset(tLo);
  std::int64_t rem =
      inside ? D : static_cast<std::int64_t>(Wide{q} * 2 * D - (Wide{2} * tLo * A - D));  // 0 <= rem < 2D
  // From pixel to pixel: a step along the longer axis, and one along the
  // shorter whenever the offset grows.
  const std::int64_t stride = buf.stride;
  const std::int64_t majorStep = xMajor ? 1 : stride, minorStep = (xMajor ? stride : 1) * nStep;
  const std::int64_t m = m0 + tLo, n = n0 + nStep * q;
  std::int64_t at = xMajor ? n * stride + m : m * stride + n;  // the pixel's index in the buffer
  const auto walk = [&](auto plot) {
    for (std::int64_t t = tLo; t <= tHi; ++t) {
      if (t != excluded) plot(buf.bits[at]);
      at += majorStep;
      rem -= 2 * A;
      if (rem < 0) {
        rem += 2 * D;
        at += minorStep;
      }
    }
  };
  if (xorMode) {
    const std::uint32_t flip = rgb & 0xFFFFFFu;
    walk([flip](std::uint32_t& px) { px ^= flip; });
  } else {
    const std::uint32_t opaque = 0xFF000000u | rgb;
    walk([opaque](std::uint32_t& px) { px = opaque; });
  }
}

}  // namespace renvola
