// PNG encoding of an opaque picture: 8-bit RGB, no interlace, every row
// unfiltered, deflated in run-length mode. Drawings are mostly background, so
// runs carry nearly all of the compression, and the rows are deflated in strips
// on several threads: each strip ends on a byte boundary with an empty stored
// block, so that the strips joined make one zlib stream (the Adler-32 sums of
// the strips combined).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace renvola {

// Rows of 32-bit pixels 0xAARRGGBB in host order (the alpha byte ignored).
struct Rgb32Rows {
  int width = 0;
  int height = 0;
  const std::uint8_t* bits = nullptr;  // the first row
  std::size_t bytesPerLine = 0;
};

// The bytes of the PNG file; empty for a picture without pixels. A picture's
// pixels must fit in 2^31 bytes, as a QImage's do. threads < 1 uses every core.
std::vector<std::uint8_t> EncodePng(const Rgb32Rows& rows, int threads = 0);

}  // namespace renvola
