// A tiny PNG made here: 24 × 24 pixels, 8-bit RGB, every row with filter 0,
// compressed with zlib; and gzip packing for binding it into a drawing.
#include <zlib.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "samples.h"

namespace renvola::samples {

namespace {

void PutBigEndian(Bytes& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// One chunk: length, type, data, CRC of type and data.
void PutChunk(Bytes& out, const char* type, const Bytes& data) {
  PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t typeAt = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  const uLong crc = crc32(0L, out.data() + typeAt, static_cast<uInt>(out.size() - typeAt));
  PutBigEndian(out, static_cast<std::uint32_t>(crc));
}

// Deflates with zlib (windowBits 15) or gzip (31) framing.
Bytes Deflate(const Bytes& data, int windowBits) {
  z_stream zs{};
  deflateInit2(&zs, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
  Bytes out(deflateBound(&zs, static_cast<uLong>(data.size())) + 32);
  zs.next_in = const_cast<Bytef*>(data.data());
  zs.avail_in = static_cast<uInt>(data.size());
  zs.next_out = out.data();
  zs.avail_out = static_cast<uInt>(out.size());
  deflate(&zs, Z_FINISH);
  out.resize(zs.total_out);
  deflateEnd(&zs);
  return out;
}

}  // namespace

Bytes LogoPng() {
  constexpr int kSize = 24;
  Bytes raw;
  for (int y = 0; y < kSize; ++y) {
    raw.push_back(0);  // filter: none
    for (int x = 0; x < kSize; ++x) {
      const bool frame = x == 0 || y == 0 || x == kSize - 1 || y == kSize - 1;
      const bool disc = std::hypot(x - 11.5, y - 11.5) < 8.0;
      const std::uint8_t rgb[3] = {static_cast<std::uint8_t>(frame ? 0x20 : disc ? 0xD0 : 0xFF),
                                   static_cast<std::uint8_t>(frame ? 0x40 : disc ? 0x20 : 0xFF),
                                   static_cast<std::uint8_t>(frame ? 0xC0 : disc ? 0x20 : 0xFF)};
      raw.insert(raw.end(), rgb, rgb + 3);
    }
  }
  Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes header;
  PutBigEndian(header, kSize);
  PutBigEndian(header, kSize);
  header.insert(header.end(), {8, 2, 0, 0, 0});  // depth 8, RGB, deflate, filter 0, no interlace
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", Deflate(raw, 15));
  PutChunk(png, "IEND", {});
  return png;
}

Bytes Gzip(const Bytes& data) { return Deflate(data, 16 + 15); }

}  // namespace renvola::samples
