#include "app/settings_save.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace renvola {

void SaveSettings(const std::string& path, const Settings& settings, const std::u16string& curFileName) {
  const QString file = QString::fromStdString(path);
  QDir().mkpath(QFileInfo(file).absolutePath());
  const std::string text = FormatSettings(settings, curFileName);
  QSaveFile out(file);
  if (!out.open(QIODevice::WriteOnly)) return;
  if (out.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size())) {
    out.cancelWriting();
    return;
  }
  out.commit();
}

}  // namespace renvola
