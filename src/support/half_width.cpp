#include "support/half_width.h"

#include <algorithm>
#include <array>

#include "support/sjis.h"

namespace renvola {
namespace {

constexpr bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
constexpr bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Length in units of the character at i: 2 for a surrogate pair, else 1.
std::size_t CharLength(const std::u16string& text, std::size_t i) {
  return (IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) ? 2 : 1;
}

// Full-width forms of U+FF61..U+FF9F in order; the two sound marks become
// "゛" and the degree sign "°".
constexpr std::u16string_view kFullWidthKana =
    u"。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノ"
    u"ハヒフヘホマミムメモヤユヨラリルレロワン゛°";

struct VoicedKana {
  char16_t base;
  char16_t mark;
  char16_t zenkaku;
};

constexpr std::array<VoicedKana, 26> kVoicedKana = {{
    {u'ｳ', u'ﾞ', u'ヴ'}, {u'ｶ', u'ﾞ', u'ガ'}, {u'ｷ', u'ﾞ', u'ギ'}, {u'ｸ', u'ﾞ', u'グ'}, {u'ｹ', u'ﾞ', u'ゲ'},
    {u'ｺ', u'ﾞ', u'ゴ'}, {u'ｻ', u'ﾞ', u'ザ'}, {u'ｼ', u'ﾞ', u'ジ'}, {u'ｽ', u'ﾞ', u'ズ'}, {u'ｾ', u'ﾞ', u'ゼ'},
    {u'ｿ', u'ﾞ', u'ゾ'}, {u'ﾀ', u'ﾞ', u'ダ'}, {u'ﾁ', u'ﾞ', u'ヂ'}, {u'ﾂ', u'ﾞ', u'ヅ'}, {u'ﾃ', u'ﾞ', u'デ'},
    {u'ﾄ', u'ﾞ', u'ド'}, {u'ﾊ', u'ﾞ', u'バ'}, {u'ﾋ', u'ﾞ', u'ビ'}, {u'ﾌ', u'ﾞ', u'ブ'}, {u'ﾍ', u'ﾞ', u'ベ'},
    {u'ﾎ', u'ﾞ', u'ボ'}, {u'ﾊ', u'ﾟ', u'パ'}, {u'ﾋ', u'ﾟ', u'ピ'}, {u'ﾌ', u'ﾟ', u'プ'}, {u'ﾍ', u'ﾟ', u'ペ'},
    {u'ﾎ', u'ﾟ', u'ポ'},
}};

static_assert(kFullWidthKana.size() == 0xFF9F - 0xFF61 + 1);

char16_t FullWidthOf(char16_t c) {
  switch (c) {
    case u' ':
      return u'　';
    case u'"':
      return u'”';
    case u'\'':
      return u'’';
    case u'\\':
      return u'￥';
    default:
      break;
  }
  if (c >= 0x21 && c <= 0x7E) return static_cast<char16_t>(c - 0x21 + 0xFF01);
  if (c >= 0xFF61 && c <= 0xFF9F) return kFullWidthKana[c - 0xFF61];
  return c;
}

// The width of text laid out on its Shift-JIS bytes.
double BytesWidth(const Bytes& bytes, double w, double sp) {
  double width = 0;
  std::size_t i = 0;
  while (i < bytes.size()) {
    const bool twoByte = IsSjisLeadByte(bytes[i]);
    width += twoByte ? w : w / 2;
    i += twoByte ? 2 : 1;
    // Spacing only between characters: none once the walk has reached the end.
    if (i < bytes.size()) width += twoByte ? sp : sp / 2;
  }
  return width;
}

}  // namespace

bool IsHalfWidth(const std::u16string& text) { return text.size() == 1 && IsHalfWidth(text[0]); }

int SurrogateKind(const std::u16string& text, std::ptrdiff_t index) {
  if (index < 0 || static_cast<std::size_t>(index) >= text.size()) return -1;
  const auto i = static_cast<std::size_t>(index);
  if (IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) return 1;
  if (IsLowSurrogate(text[i]) && i > 0 && IsHighSurrogate(text[i - 1])) return 2;
  return 0;
}

double SjisTextWidth(const std::u16string& text, double w, double sp) {
  // Unit by unit while every unit has a plain form, which adds up exactly as
  // the walk over the bytes does, without converting the text.
  double width = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const AnsiUnitForm form = AnsiFormOf(text[i]);
    if (form == AnsiUnitForm::kOther) return BytesWidth(StrToAnsiBytes(text), w, sp);
    const bool twoByte = form == AnsiUnitForm::kTwoByte;
    width += twoByte ? w : w / 2;
    if (i + 1 < text.size()) width += twoByte ? sp : sp / 2;
  }
  return width;
}

double TextUnits(const std::u16string& text, double w, double sp) {
  double width = 0;
  bool previousHalf = false;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t len = CharLength(text, i);
    if (i > 0) width += previousHalf ? sp / 2 : sp;
    const bool half = len == 1 && IsHalfWidth(text[i]);
    if (text[i] >= 0x20) width += half ? w / 2 : w;
    previousHalf = half;
    i += len;
  }
  return width;
}

int HalfWidthUnits(const std::u16string& text) {
  int units = 0;
  // The last unit is never counted; a pair whose low half is that last unit is.
  for (std::size_t i = 0; i + 1 < text.size();) {
    const std::size_t len = CharLength(text, i);
    if (text[i] >= 0x20) units += (len == 1 && IsHalfWidth(text[i])) ? 1 : 2;
    i += len;
  }
  return units;
}

std::u16string ToFullWidth(const std::u16string& text) {
  std::u16string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i + 1 < text.size()) {
      const char16_t base = text[i];
      const char16_t mark = text[i + 1];
      const auto voiced = std::find_if(kVoicedKana.begin(), kVoicedKana.end(),
                                       [&](const VoicedKana& v) { return v.base == base && v.mark == mark; });
      if (voiced != kVoicedKana.end()) {
        out.push_back(voiced->zenkaku);
        ++i;
        continue;
      }
    }
    out.push_back(FullWidthOf(text[i]));
  }
  return out;
}

bool OnlySpaces(const std::u16string& text) {
  return std::none_of(text.begin(), text.end(), [](char16_t c) { return c > 0x20 && c != u'　'; });
}

void CopyToCharArray(char16_t* dest, std::size_t n, const std::u16string& text) {
  if (dest == nullptr || n == 0) return;
  const std::size_t count = std::min(n - 1, text.size());
  std::copy_n(text.begin(), count, dest);
  dest[count] = 0;
}

}  // namespace renvola
