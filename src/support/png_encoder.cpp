#include "support/png_encoder.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <thread>

namespace renvola {

namespace {

using Bytes = std::vector<std::uint8_t>;

// The fewest rows a strip is given: a thread for fewer costs more than it saves.
constexpr int kMinStripRows = 64;

void PutUint32(Bytes& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v >> 24));
  out.push_back(static_cast<std::uint8_t>(v >> 16));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
  out.push_back(static_cast<std::uint8_t>(v));
}

// A chunk: its length, type, data and the CRC-32 of type and data.
void PutChunk(Bytes& out, const char (&type)[5], const std::uint8_t* data, std::size_t size) {
  PutUint32(out, static_cast<std::uint32_t>(size));
  const std::size_t typeAt = out.size();
  out.insert(out.end(), type, type + 4);
  if (size > 0) out.insert(out.end(), data, data + size);
  uLong crc = crc32(0L, Z_NULL, 0);
  crc = crc32_z(crc, out.data() + typeAt, 4 + size);
  PutUint32(out, static_cast<std::uint32_t>(crc));
}

// One strip of rows: the filter byte 0 and the RGB bytes of each row, deflated
// raw; the last strip finishes the stream, the others flush to a byte boundary.
struct Strip {
  Bytes deflated;
  uLong adler = 0;
  std::size_t rawSize = 0;
  bool ok = false;
};

// Deflates the input z holds with the flush given, appending the output to
// out: only the bytes the stream takes are written, where a buffer of the
// stream's bound would be cleared first, megabytes for a big picture.
int Deflate(z_stream& z, int flush, Bytes& out) {
  std::array<std::uint8_t, 1 << 15> buffer;
  int result = Z_OK;
  do {
    z.next_out = buffer.data();
    z.avail_out = static_cast<uInt>(buffer.size());
    result = deflate(&z, flush);
    if (result == Z_STREAM_ERROR) return result;
    out.insert(out.end(), buffer.data(), buffer.data() + (buffer.size() - z.avail_out));
  } while (z.avail_out == 0);
  return result;
}

void DeflateStrip(const Rgb32Rows& rows, int first, int last, bool finish, Strip& strip) {
  z_stream z{};
  if (deflateInit2(&z, 1, Z_DEFLATED, -MAX_WBITS, 9, Z_RLE) != Z_OK) return;
  const std::size_t rowSize = 1 + 3 * static_cast<std::size_t>(rows.width);
  strip.rawSize = rowSize * static_cast<std::size_t>(last - first);
  // Row by row through a buffer of one row, which stays in the cache.
  Bytes row(rowSize);
  uLong adler = adler32(0L, Z_NULL, 0);
  bool ok = true;
  for (int y = first; y < last && ok; ++y) {
    const auto* pixel =
        reinterpret_cast<const std::uint32_t*>(rows.bits + rows.bytesPerLine * static_cast<std::size_t>(y));
    std::uint8_t* o = row.data();
    *o++ = 0;  // filter: none
    for (int x = 0; x < rows.width; ++x) {
      const std::uint32_t p = pixel[x];
      *o++ = static_cast<std::uint8_t>(p >> 16);
      *o++ = static_cast<std::uint8_t>(p >> 8);
      *o++ = static_cast<std::uint8_t>(p);
    }
    adler = adler32_z(adler, row.data(), rowSize);
    // A row of a QImage fits the 32-bit count.
    z.next_in = row.data();
    z.avail_in = static_cast<uInt>(rowSize);
    const bool lastRow = y + 1 == last;
    const int result = Deflate(z, !lastRow ? Z_NO_FLUSH : finish ? Z_FINISH : Z_SYNC_FLUSH, strip.deflated);
    ok = z.avail_in == 0 && (lastRow && finish ? result == Z_STREAM_END : result != Z_STREAM_ERROR);
  }
  strip.adler = adler;
  strip.ok = ok;
  deflateEnd(&z);
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const Rgb32Rows& rows, int threads) {
  if (rows.width <= 0 || rows.height <= 0 || !rows.bits) return {};
  if (threads < 1) threads = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
  const int stripCount = std::clamp(rows.height / kMinStripRows, 1, threads);
  std::vector<Strip> strips(static_cast<std::size_t>(stripCount));
  const auto firstRow = [&](int k) {
    return static_cast<int>(static_cast<std::int64_t>(rows.height) * k / stripCount);
  };
  {
    std::vector<std::jthread> workers;
    for (int k = 1; k < stripCount; ++k)
      workers.emplace_back(
          [&, k] { DeflateStrip(rows, firstRow(k), firstRow(k + 1), k + 1 == stripCount, strips[k]); });
    DeflateStrip(rows, firstRow(0), firstRow(1), stripCount == 1, strips[0]);
  }

  // The zlib stream: header (deflate, 32K window, fastest), the strips, the Adler-32 of all rows.
  Bytes stream{0x78, 0x01};
  uLong adler = adler32(0L, Z_NULL, 0);
  for (const Strip& s : strips) {
    if (!s.ok) return {};
    stream.insert(stream.end(), s.deflated.begin(), s.deflated.end());
    adler = adler32_combine(adler, s.adler, static_cast<z_off_t>(s.rawSize));
  }
  PutUint32(stream, static_cast<std::uint32_t>(adler));

  Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes header;
  PutUint32(header, static_cast<std::uint32_t>(rows.width));
  PutUint32(header, static_cast<std::uint32_t>(rows.height));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, no filter choice, no interlace
  PutChunk(png, "IHDR", header.data(), header.size());
  // Chunks of at most 1 MB of the stream each, as encoders commonly write them.
  constexpr std::size_t kChunk = 1 << 20;
  for (std::size_t at = 0; at < stream.size(); at += kChunk)
    PutChunk(png, "IDAT", stream.data() + at, std::min(kChunk, stream.size() - at));
  PutChunk(png, "IEND", nullptr, 0);
  return png;
}

}  // namespace renvola
