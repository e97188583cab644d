#include "render/qt/qt_text_fonts.h"

#include <QFontMetricsF>
#include <algorithm>
#include <map>
#include <tuple>

namespace renvola {

const std::array<FaceMapping, 9> kJapaneseFaces = {{
    {"ＭＳ ゴシック", "IPAGothic"},
    {"MS Gothic", "IPAGothic"},
    {"ＭＳ 明朝", "IPAMincho"},
    {"MS Mincho", "IPAMincho"},
    {"ＭＳ Ｐゴシック", "IPAPGothic"},
    {"MS PGothic", "IPAPGothic"},
    {"MS UI Gothic", "IPAPGothic"},
    {"ＭＳ Ｐ明朝", "IPAPMincho"},
    {"MS PMincho", "IPAPMincho"},
}};

namespace {

const QString kFallbackFamily = QStringLiteral("IPAGothic");
// Fonts beyond this size are drawn at it (a text cell never gets near).
constexpr int kMaxPixelSize = 10000;
// A few hundred fonts at most in an ordinary drawing; a hostile one cannot grow the cache without bound.
constexpr std::size_t kMaxCachedFonts = 2048;

using FontKey = std::tuple<std::u16string, int, int, bool, bool, bool>;

}  // namespace

// Face names are compared as Windows compares them, ignoring letter case.
QString IpaFamilyFor(const std::u16string& faceName) {
  const QString face = QString::fromUtf16(faceName.data(), static_cast<qsizetype>(faceName.size()));
  for (const FaceMapping& m : kJapaneseFaces)
    if (face.compare(QString::fromUtf8(m.windowsFace), Qt::CaseInsensitive) == 0)
      return QString::fromLatin1(m.ipaFamily);
  return kFallbackFamily;
}

const TextFont& TextFontFor(const LogicalFont& lf) {
  // One cache per thread: a font is used only on the thread that made it.
  thread_local std::map<FontKey, TextFont> cache;
  const int height = std::clamp(lf.height < 0 ? -static_cast<long long>(lf.height) : lf.height, 0LL,
                                static_cast<long long>(kMaxPixelSize));
  const FontKey key{lf.faceName, height, lf.weight, lf.italic, lf.underline, lf.strikeOut};
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  if (cache.size() >= kMaxCachedFonts) cache.clear();

  QFont font(IpaFamilyFor(lf.faceName));
  // Height 0 keeps the face's default size.
  if (height > 0) font.setPixelSize(height);
  font.setWeight(static_cast<QFont::Weight>(std::clamp(lf.weight, 1, 1000)));
  font.setItalic(lf.italic);
  font.setUnderline(lf.underline);
  font.setStrikeOut(lf.strikeOut);
  font.setStyleStrategy(QFont::NoAntialias);
  const QFontMetricsF metrics(font);
  return cache.emplace(key, TextFont{font, metrics.ascent(), QRawFont::fromFont(font)}).first->second;
}

}  // namespace renvola
