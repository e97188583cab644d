/*
 * Escapes or cleans UTF-16 text first and converts it to UTF-8 last, so the byte limit of extended
 * data is applied to the finished bytes.
 */
#include "dxf/dxf_strings.h"

#include "support/sjis.h"

namespace renvola::dxf {

namespace {

std::u16string CaretEncoded(const std::u16string& text, bool mtext) {
  std::u16string out;
  out.reserve(text.size());
  for (const char16_t c : text) {
    // The added blank keeps a typed "^J" from reading back as a line feed: it becomes "^ J".
    if (c == u'^') {
      out += u"^ ";
    } else if (c < 0x20) {
      out += u'^';
      out += static_cast<char16_t>(c + 64);
    } else if (mtext && (c == u'\\' || c == u'{' || c == u'}')) {
      out += u'\\';
      out += c;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

std::string TextValue(const std::u16string& text) { return StrToUtf8Bytes(CaretEncoded(text, false)); }

std::string MTextValue(const std::u16string& text) { return StrToUtf8Bytes(CaretEncoded(text, true)); }

std::string ExtendedDataString(const std::u16string& text) {
  constexpr std::size_t kMaxBytes = 255;
  std::string value = TextValue(text);
  if (value.size() <= kMaxBytes) return value;
  // value[end] is the first byte dropped; with a three-byte character at 254 to 256 it is a
  // continuation byte, so end steps back to 254.
  std::size_t end = kMaxBytes;
  while (end > 0 && (static_cast<unsigned char>(value[end]) & 0xC0) == 0x80) --end;  // not inside a character
  value.resize(end);
  return value;
}

std::string TableName(const std::u16string& name) {
  static const std::u16string kForbidden = u"<>/\\\":;?*|=`";
  std::u16string clean;
  for (const char16_t c : name) clean += (c < 0x20 || kForbidden.find(c) != std::u16string::npos) ? u'_' : c;
  const auto first = clean.find_first_not_of(u" \u3000");
  // Nothing but blanks, half or full width, gives an empty name; NameBlocks then falls back to
  // "BLOCK".
  if (first == std::u16string::npos) return {};
  const auto last = clean.find_last_not_of(u" \u3000");
  return StrToUtf8Bytes(clean.substr(first, last - first + 1));
}

}  // namespace renvola::dxf
