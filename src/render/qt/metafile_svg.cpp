/*
 * Runs one of two command-line converters on the metafile, has it write an SVG into a temporary
 * folder and returns that file's bytes, or an empty array once a step fails.
 */
#include "render/qt/metafile_svg.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "render/picture_file.h"

namespace renvola {

QByteArray MetafileToSvg(const QString& path, bool enhanced) {
  QTemporaryDir folder;  // created with owner-only access, removed with its content
  if (!folder.isValid()) return {};
  const QString svg = folder.filePath(QStringLiteral("picture.svg"));
  QProcess converter;
  converter.setWorkingDirectory(folder.path());
  converter.setStandardOutputFile(QProcess::nullDevice());
  converter.setStandardErrorFile(QProcess::nullDevice());
  if (enhanced)
    converter.start(QStringLiteral("emf2svg-conv"), {QStringLiteral("-i"), path, QStringLiteral("-o"), svg});
  else
    converter.start(QStringLiteral("wmf2svg"), {QStringLiteral("-o"), svg, path});
  if (!converter.waitForStarted()) return {};
  if (!converter.waitForFinished(kMetafileConvertTimeoutMs)) {
    converter.kill();
    // kill() does not wait; this gives the child time to end before the folder is removed.
    converter.waitForFinished();
    return {};
  }
  // The exit code means something only after a normal exit, so a crash is ruled out first.
  if (converter.exitStatus() != QProcess::NormalExit || converter.exitCode() != 0) return {};
  if (!IsReadablePictureFile(svg.toStdString())) return {};
  QFile file(svg);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

}  // namespace renvola
