/*
 * Creates the folder if needed and writes through QSaveFile, which replaces the old file only at
 * commit; the settings are formatted to text and take the same way.
 */
#include "app/settings_save.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace renvola {

void SaveWholeFile(const std::string& path, const std::string& text) {
  const QString file = QString::fromStdString(path);
  QDir().mkpath(QFileInfo(file).absolutePath());
  QSaveFile out(file);
  if (!out.open(QIODevice::WriteOnly)) return;
  // A short write counts as a failure too.
  if (out.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size())) {
    out.cancelWriting();
    return;
  }
  out.commit();
}

void SaveSettings(const std::string& path, const Settings& settings, const std::u16string& curFileName) {
  SaveWholeFile(path, FormatSettings(settings, curFileName));
}

}  // namespace renvola
