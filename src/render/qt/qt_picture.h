// Pictures decoded for the Qt canvas: raster files through Qt's image readers,
// Windows metafiles (WMF, EMF) as SVG made by an outside converter.
#pragma once

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <memory>

#include "render/canvas.h"

namespace renvola {

class QtPicture final : public CanvasPicture {
 public:
  explicit QtPicture(QImage image) : image_(std::move(image)) {}
  explicit QtPicture(std::unique_ptr<QSvgRenderer> svg) : svg_(std::move(svg)) {}
  int Width() const override;
  int Height() const override;
  // Draws the source part (in the picture's pixels) stretched into the target.
  void Draw(QPainter& p, const QRectF& target, const QRect& source) const;

 private:
  QImage image_;
  std::unique_ptr<QSvgRenderer> svg_;
};

// Decodes the file, or null. The file must be a regular file of at most
// kMaxPictureFileBytes; a decoder never allocates more than
// kPictureAllocationLimitMb for one picture.
inline constexpr int kPictureAllocationLimitMb = 256;
std::unique_ptr<QtPicture> LoadQtPicture(const QString& path);

}  // namespace renvola
