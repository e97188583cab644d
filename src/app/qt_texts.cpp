/*
 * Sets the default locale, then gives the application two translators that it owns as their
 * parent, so the application object must exist before the call.
 */
#include "app/qt_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace renvola {

void InstallJapaneseQtTexts() {
  QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
  auto* qtTexts = new QTranslator(QCoreApplication::instance());
  // A file that cannot be loaded is skipped, and the second translator is still tried.
  if (qtTexts->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(qtTexts);
  // Installed last, asked first; it holds only what qtbase_ja lacks.
  auto* ownTexts = new QTranslator(QCoreApplication::instance());
  if (ownTexts->load(QStringLiteral(":/translations/qt_extra_ja.qm"))) QCoreApplication::installTranslator(ownTexts);
}

}  // namespace renvola
