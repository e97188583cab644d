#include "render/qt/qt_picture.h"

#include <QFileInfo>
#include <QImageReader>

#include "render/picture_file.h"
#include "render/qt/metafile_svg.h"

namespace renvola {

int QtPicture::Width() const { return svg_ ? svg_->defaultSize().width() : image_.width(); }

int QtPicture::Height() const { return svg_ ? svg_->defaultSize().height() : image_.height(); }

void QtPicture::Draw(QPainter& p, const QRectF& target, const QRect& source) const {
  if (!svg_) {
    p.drawImage(target, image_, source);
    return;
  }
  // The source part in the SVG's own units: its view box scaled to the default size.
  const QRectF box = svg_->viewBoxF();
  const double sx = box.width() / Width(), sy = box.height() / Height();
  svg_->setViewBox(
      QRectF(box.x() + source.x() * sx, box.y() + source.y() * sy, source.width() * sx, source.height() * sy));
  svg_->render(&p, target);
  svg_->setViewBox(box);
}

std::unique_ptr<QtPicture> LoadQtPicture(const QString& path) {
  if (!IsReadablePictureFile(path.toStdString())) return nullptr;
  const QString ext = QFileInfo(path).suffix().toLower();
  if (ext == QStringLiteral("wmf") || ext == QStringLiteral("emf")) {
    std::unique_ptr<QSvgRenderer> svg = MetafileToSvg(path, ext == QStringLiteral("emf"));
    return svg ? std::make_unique<QtPicture>(std::move(svg)) : nullptr;
  }
  QImageReader reader(path);
  reader.setAllocationLimit(kPictureAllocationLimitMb);
  reader.setAutoTransform(false);
  QImage image = reader.read();
  if (image.isNull()) return nullptr;
  return std::make_unique<QtPicture>(std::move(image));
}

}  // namespace renvola
