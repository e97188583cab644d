// One-pixel lines written straight into a 32-bit pixel buffer, as the Windows
// canvas draws them: the pixels from the first point up to but not including
// the last, the same pixels whichever way the line runs.
#pragma once

#include <cstdint>

namespace renvola {

struct PixelBuffer {
  std::uint32_t* bits = nullptr;
  int stride = 0;  // pixels from one row to the next
  int width = 0, height = 0;
};

// Steps along the longer axis one pixel at a time; the other coordinate is the
// line's value rounded to the nearest pixel, a tie going towards the end with
// the smaller coordinate on the longer axis. Pixels outside the buffer are
// skipped without being stepped through. colour is 0xRRGGBB; in xor mode it is
// combined with the pixel by exclusive or, otherwise it replaces the pixel.
void DrawThinLine(const PixelBuffer& buf, int x1, int y1, int x2, int y2, std::uint32_t rgb, bool xorMode);

}  // namespace renvola
