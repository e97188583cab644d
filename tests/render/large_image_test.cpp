// Pictures in huge pages against Qt's own: the same lines, format and pixels
// drawn, below the size of one huge page and above it, widths whose lines
// need padding included; the larger ones drawn in place, on memory aligned
// to a huge page.
#include "render/qt/large_image.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <cstdint>

namespace renvola {
namespace {

constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;

QImage Drawn(QImage image) {
  image.fill(0xFF102030u);
  QPainter p(&image);
  p.setPen(Qt::red);
  p.drawLine(0, 0, image.width() - 1, image.height() - 1);
  p.fillRect(image.width() / 3, image.height() / 3, 7, 5, Qt::green);
  p.end();
  return image;
}

TEST(LargeImage, DrawsAsAPictureOfQtsOwn) {
  const struct {
    int width, height;
    QImage::Format format;
  } cases[] = {
      {40, 30, QImage::Format_RGB32},                    // far below a huge page
      {1280, 960, QImage::Format_RGB32},                 // 4.7 MB
      {1281, 961, QImage::Format_ARGB32_Premultiplied},  // not a multiple of anything
      {1001, 1500, QImage::Format_RGB888},               // lines padded to four bytes
      {724, 724, QImage::Format_RGB32},                  // just over 2 MB
  };
  for (const auto& c : cases) {
    const QSize size(c.width, c.height);
    QImage large = LargeImage(size, c.format);
    ASSERT_FALSE(large.isNull()) << c.width << "x" << c.height;
    const auto* memory = large.constBits();
    const bool huge = large.sizeInBytes() >= static_cast<qsizetype>(kHugePage);
    EXPECT_EQ(huge, reinterpret_cast<std::uintptr_t>(memory) % kHugePage == 0) << c.width << "x" << c.height;
    large = Drawn(std::move(large));
    EXPECT_EQ(large.constBits(), memory) << "drawn in place";
    const QImage own(size, c.format);
    EXPECT_EQ(large.format(), c.format);
    EXPECT_EQ(large.bytesPerLine(), own.bytesPerLine()) << c.width << "x" << c.height;
    EXPECT_EQ(large, Drawn(own)) << c.width << "x" << c.height;
  }
}

TEST(LargeImage, NoPictureWithoutArea) {
  EXPECT_TRUE(LargeImage(QSize(0, 10), QImage::Format_RGB32).isNull());
  EXPECT_TRUE(LargeImage(QSize(10, -1), QImage::Format_RGB32).isNull());
  EXPECT_TRUE(LargeImage(QSize(10, 10), QImage::Format_Invalid).isNull());
}

}  // namespace
}  // namespace renvola
