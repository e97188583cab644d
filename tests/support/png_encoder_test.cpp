#include "support/png_encoder.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace renvola {
namespace {

using Bytes = std::vector<std::uint8_t>;

std::uint32_t BigEndian(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
         static_cast<std::uint32_t>(p[2]) << 8 | p[3];
}

// What a reader of the file sees: the chunks in order (each CRC checked), the
// header's fields and the inflated image data.
struct ReadPng {
  std::vector<std::string> chunks;
  std::uint32_t width = 0, height = 0;
  Bytes header;
  Bytes stream;
};

ReadPng Parse(const Bytes& png) {
  ReadPng read;
  const Bytes signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  EXPECT_TRUE(png.size() >= 8 && std::equal(signature.begin(), signature.end(), png.begin()));
  for (std::size_t at = 8; at + 12 <= png.size();) {
    const std::uint32_t length = BigEndian(&png[at]);
    EXPECT_LE(at + 12 + length, png.size());
    if (at + 12 + length > png.size()) break;
    const std::string type(reinterpret_cast<const char*>(&png[at + 4]), 4);
    const std::uint8_t* data = &png[at + 8];
    EXPECT_EQ(BigEndian(data + length), crc32(0, &png[at + 4], 4 + length)) << type;
    read.chunks.push_back(type);
    if (type == "IHDR") read.header.assign(data, data + length);
    if (type == "IDAT") read.stream.insert(read.stream.end(), data, data + length);
    at += 12 + length;
  }
  if (read.header.size() == 13) {
    read.width = BigEndian(read.header.data());
    read.height = BigEndian(read.header.data() + 4);
  }
  return read;
}

Bytes Inflate(const Bytes& stream, std::size_t expected) {
  Bytes out(expected + 1);  // one more: a stream that holds too much does not fit exactly
  uLongf size = out.size();
  EXPECT_EQ(uncompress(out.data(), &size, stream.data(), stream.size()), Z_OK);
  out.resize(size);
  return out;
}

// A picture of the given size whose every pixel differs from its neighbours,
// with runs of one colour in the middle rows, padded rows and a set alpha byte.
struct Picture {
  int width, height;
  std::size_t bytesPerLine;
  std::vector<std::uint32_t> pixels;

  Picture(int w, int h, int padding) : width(w), height(h), bytesPerLine(4 * static_cast<std::size_t>(w + padding)) {
    pixels.resize(static_cast<std::size_t>(w + padding) * static_cast<std::size_t>(h), 0xDEADBEEF);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        pixels[static_cast<std::size_t>(y) * (w + padding) + x] =
            y % 3 == 1 ? 0xFFFFFFFF : 0xFF000000u | (static_cast<std::uint32_t>(x * 7919 + y * 104729) & 0xFFFFFF);
  }
  Rgb32Rows Rows() const { return {width, height, reinterpret_cast<const std::uint8_t*>(pixels.data()), bytesPerLine}; }
  // The rows as PNG stores them unfiltered: a 0 and R, G, B of each pixel.
  Bytes Expected() const {
    Bytes raw;
    for (int y = 0; y < height; ++y) {
      raw.push_back(0);
      for (int x = 0; x < width; ++x) {
        const std::uint32_t p = pixels[static_cast<std::size_t>(y) * (bytesPerLine / 4) + x];
        raw.insert(raw.end(), {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                               static_cast<std::uint8_t>(p)});
      }
    }
    return raw;
  }
};

struct EncodeCase {
  int width, height, padding, threads;
};

class PngEncoding : public testing::TestWithParam<EncodeCase> {};

TEST_P(PngEncoding, ReadsBackAsTheRowsWithValidChunks) {
  const EncodeCase c = GetParam();
  const Picture picture(c.width, c.height, c.padding);
  const ReadPng read = Parse(EncodePng(picture.Rows(), c.threads));
  ASSERT_GE(read.chunks.size(), 3u);
  EXPECT_EQ(read.chunks.front(), "IHDR");
  EXPECT_EQ(read.chunks.back(), "IEND");
  EXPECT_EQ(read.width, static_cast<std::uint32_t>(c.width));
  EXPECT_EQ(read.height, static_cast<std::uint32_t>(c.height));
  EXPECT_EQ(Bytes(read.header.begin() + 8, read.header.end()), (Bytes{8, 2, 0, 0, 0}));
  const Bytes expected = picture.Expected();
  EXPECT_EQ(Inflate(read.stream, expected.size()), expected);
}

INSTANTIATE_TEST_SUITE_P(Sizes, PngEncoding,
                         testing::Values(EncodeCase{1, 1, 0, 1},         // the smallest picture
                                         EncodeCase{3, 2, 1, 4},         // fewer rows than a strip: one strip
                                         EncodeCase{129, 200, 3, 2},     // two strips of uneven rows
                                         EncodeCase{64, 641, 0, 7},      // more strips than two, the last longer
                                         EncodeCase{700, 300, 0, 0},     // every core; IDAT in one chunk
                                         EncodeCase{1300, 900, 0, 3}));  // a stream of more than one IDAT chunk

TEST(PngEncoding, NothingForAPictureWithoutPixels) {
  const std::uint32_t pixel = 0;
  const auto* bits = reinterpret_cast<const std::uint8_t*>(&pixel);
  EXPECT_TRUE(EncodePng({0, 1, bits, 4}).empty());
  EXPECT_TRUE(EncodePng({1, 0, bits, 4}).empty());
  EXPECT_TRUE(EncodePng({1, 1, nullptr, 4}).empty());
}

}  // namespace
}  // namespace renvola
