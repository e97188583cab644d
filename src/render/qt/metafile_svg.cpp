#include "render/qt/metafile_svg.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "render/picture_file.h"

namespace renvola {

std::unique_ptr<QSvgRenderer> MetafileToSvg(const QString& path, bool enhanced) {
  QTemporaryDir folder;  // created with owner-only access, removed with its content
  if (!folder.isValid()) return nullptr;
  const QString svg = folder.filePath(QStringLiteral("picture.svg"));
  QProcess converter;
  converter.setWorkingDirectory(folder.path());
  converter.setProcessChannelMode(QProcess::MergedChannels);
  converter.setStandardOutputFile(QProcess::nullDevice());
  if (enhanced)
    converter.start(QStringLiteral("emf2svg-conv"), {QStringLiteral("-i"), path, QStringLiteral("-o"), svg});
  else
    converter.start(QStringLiteral("wmf2svg"), {QStringLiteral("-o"), svg, path});
  if (!converter.waitForStarted()) return nullptr;
  if (!converter.waitForFinished(kMetafileConvertTimeoutMs)) {
    converter.kill();
    converter.waitForFinished();
    return nullptr;
  }
  if (converter.exitStatus() != QProcess::NormalExit || converter.exitCode() != 0) return nullptr;
  if (!IsReadablePictureFile(svg.toStdString())) return nullptr;
  auto renderer = std::make_unique<QSvgRenderer>(svg);
  if (!renderer->isValid() || renderer->defaultSize().isEmpty()) return nullptr;
  return renderer;
}

}  // namespace renvola
