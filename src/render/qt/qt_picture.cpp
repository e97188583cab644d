#include "render/qt/qt_picture.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QPaintEngine>
#include <deque>
#include <mutex>

#include "render/picture_file.h"
#include "render/qt/metafile_svg.h"
#include "support/file_io.h"

namespace renvola {

namespace {

// A picture file as decoded: pixels, or the SVG document of a metafile; both
// empty when it could not be decoded.
struct Decoded {
  QImage image;
  QByteArray svg;
};

Decoded Decode(const QString& path) {
  const QString ext = QFileInfo(path).suffix().toLower();
  if (ext == QStringLiteral("wmf") || ext == QStringLiteral("emf"))
    return {QImage(), MetafileToSvg(path, ext == QStringLiteral("emf"))};
  // The bytes come through the readers' own open, which never waits on a
  // file that was swapped for a pipe after it was looked at; the file name's
  // extension is the first guess of the kind, the content the next.
  std::vector<std::uint8_t> bytes;
  if (!ReadFileBytes(path.toStdString(), bytes)) return {};
  QByteArray data(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
  bytes = {};
  QBuffer buffer(&data);
  QImageReader reader(&buffer, ext.toLatin1());
  reader.setAllocationLimit(kPictureAllocationLimitMb);
  reader.setAutoTransform(false);
  return {reader.read(), QByteArray()};
}

// The last pictures decoded, failures included, so that a redraw or the
// sixteen thumbnails of a page neither decode a picture nor run a converter
// again. A file that changes (size or time) is decoded afresh.
class PictureCache {
 public:
  Decoded Get(const QString& path) {
    const QFileInfo info(path);
    const Key key{info.absoluteFilePath(), info.size(), info.lastModified().toMSecsSinceEpoch()};
    {
      std::lock_guard lock(mutex_);
      for (const Entry& e : entries_)
        if (e.key == key) return e.decoded;
    }
    Decoded decoded = Decode(path);
    if (decoded.image.sizeInBytes() > kLargestKept) return decoded;
    std::lock_guard lock(mutex_);
    entries_.push_front({key, decoded});
    if (entries_.size() > kEntries) entries_.pop_back();
    return decoded;
  }

 private:
  struct Key {
    QString path;
    qint64 size, time;
    bool operator==(const Key&) const = default;
  };
  struct Entry {
    Key key;
    Decoded decoded;
  };
  static constexpr std::size_t kEntries = 8;
  static constexpr qsizetype kLargestKept = 64 * 1024 * 1024;  // bytes of pixels
  std::mutex mutex_;
  std::deque<Entry> entries_;
};

PictureCache& Cache() {
  static PictureCache cache;
  return cache;
}

}  // namespace

int QtPicture::Width() const { return svg_ ? svg_->defaultSize().width() : image_.width(); }

int QtPicture::Height() const { return svg_ ? svg_->defaultSize().height() : image_.height(); }

void QtPicture::Draw(QPainter& p, const QRectF& target, const QRect& source) const {
  if (!svg_) {
    // Qt's SVG writer embeds the whole image whatever part is asked for: hand it the part alone.
    if (p.paintEngine() && p.paintEngine()->type() == QPaintEngine::SVG && source != image_.rect())
      p.drawImage(target, image_.copy(source));
    else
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
  const Decoded decoded = Cache().Get(path);
  if (!decoded.svg.isEmpty()) {
    auto svg = std::make_unique<QSvgRenderer>(decoded.svg);
    if (!svg->isValid() || svg->defaultSize().isEmpty()) return nullptr;
    return std::make_unique<QtPicture>(std::move(svg));
  }
  if (decoded.image.isNull()) return nullptr;
  return std::make_unique<QtPicture>(decoded.image);
}

}  // namespace renvola
