/*
 * Stateless helpers on UTF-16 text, with positions and lengths counted in 16-bit units rather than
 * characters. Case mapping goes through ICU one character at a time and the hexadecimal form
 * through UTF-8; the rest is plain searching and slicing. Starts and word numbers out of range
 * give clamped or empty results.
 */
#include "support/text_ops.h"

#include <unicode/ustring.h>

#include <algorithm>

#include "support/half_width.h"
#include "support/sjis.h"

namespace renvola {
namespace {

using CaseMap = int32_t (*)(UChar*, int32_t, const UChar*, int32_t, const char*, UErrorCode*);

// Maps one character (a surrogate pair counting as one) at a time, so that a
// mapping that would change the length can be refused for that character
// alone. The root rules are those of a Japanese locale: no Turkish dotted i.
std::u16string MapCase(const std::u16string& text, CaseMap map) {
  std::u16string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t len = SurrogateKind(text, static_cast<std::ptrdiff_t>(i)) == 1 ? 2 : 1;
    UChar mapped[8];
    UErrorCode err = U_ZERO_ERROR;
    const int32_t n =
        map(mapped, 8, reinterpret_cast<const UChar*>(text.data() + i), static_cast<int32_t>(len), "", &err);
    // A failed call also keeps the original character, so out grows by len on either branch.
    if (U_SUCCESS(err) && n == static_cast<int32_t>(len)) {
      out.append(reinterpret_cast<const char16_t*>(mapped), len);
    } else {
      out.append(text, i, len);
    }
    i += len;
  }
  return out;
}

}  // namespace

std::u16string UpperText(const std::u16string& text) { return MapCase(text, u_strToUpper); }

std::u16string LowerText(const std::u16string& text) { return MapCase(text, u_strToLower); }

std::u16string JoinTexts(std::initializer_list<std::u16string_view> parts) {
  std::size_t size = 0;
  for (const std::u16string_view part : parts) size += part.size();
  std::u16string joined;
  joined.reserve(size);
  for (const std::u16string_view part : parts) joined += part;
  return joined;
}

int TextIndexOf(const std::u16string& what, const std::u16string& text) {
  if (what.empty()) return -1;
  const std::size_t pos = text.find(what);
  return pos == std::u16string::npos ? -1 : static_cast<int>(pos);
}

std::u16string TextMid(const std::u16string& text, int start) {
  const std::size_t from = static_cast<std::size_t>(std::max(start, 0));
  return from < text.size() ? text.substr(from) : std::u16string();
}

std::u16string TextMid(const std::u16string& text, int start, int count) {
  if (count <= 0) return {};
  const std::size_t from = static_cast<std::size_t>(std::max(start, 0));
  // substr shortens a count that reaches past the end, so only the start needs a check.
  return from < text.size() ? text.substr(from, static_cast<std::size_t>(count)) : std::u16string();
}

std::u16string NthWord(const std::u16string& text, int n) {
  if (n < 1) return {};
  std::size_t begin = 0;
  for (int word = 1;; ++word) {
    const std::size_t end = text.find(u' ', begin);
    // Without a further space end is npos, and npos - begin still covers the rest of the text. For
    // "a", two spaces and "b", n = 2 finds begin and end both at 2: an empty word.
    if (word == n || end == std::u16string::npos) return text.substr(begin, end - begin);
    begin = end + 1;
  }
}

int SplitPath(const std::u16string& path, PathParts& parts) {
  // Components are built by appending, so text left from an earlier call must go first.
  for (auto& part : parts) part.clear();
  std::size_t k = 0;
  for (std::size_t i = 0; i < path.size(); ++i) {
    const char16_t c = path[i];
    if (c != u'\\' && c != u'/') {
      parts[k].push_back(c);
      continue;
    }
    // Only an equal neighbour is skipped: a backslash followed by a slash starts two components,
    // as do three slashes in a row.
    if (i + 1 < path.size() && path[i + 1] == c) ++i;  // a doubled separator counts once
    if (k + 1 < kPathParts) {
      ++k;
    } else {
      parts[k].clear();
    }
  }
  return static_cast<int>(k);
}

std::u16string TextToHex(const std::u16string& text) {
  static constexpr char16_t kDigits[] = u"0123456789ABCDEF";
  std::u16string out;
  for (char byte : StrToUtf8Bytes(text)) {
    // Where char is signed, a byte above 0x7F would be negative and index before kDigits.
    const auto b = static_cast<unsigned char>(byte);
    if (b == 0) break;
    out.push_back(kDigits[b >> 4]);
    out.push_back(kDigits[b & 0x0F]);
  }
  return out;
}

}  // namespace renvola
