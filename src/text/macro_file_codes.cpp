// File codes: the document's full path, its folders counted from the file
// upwards, its name with or without extension, words and leading characters
// of the name, and the file's date.
#include "support/file_helpers.h"
#include "support/numbers.h"
#include "support/sjis.h"
#include "support/text_ops.h"
#include "text/macro_codes.h"
#include "text/text_chars.h"

namespace renvola {

namespace {

bool IsPathPrefix(char16_t p) { return p == u'$' || p == u'&' || p == u'%'; }

// The name of the file: the last component of its path, split at backslashes
// and slashes alike (a drawing may name a Windows path).
std::u16string FileNameOf(const std::u16string& path) {
  PathParts parts;
  return parts[static_cast<std::size_t>(SplitPath(path, parts))];
}

std::u16string WithoutExtension(const std::u16string& name) { return Utf8ToStr(ChangeExt(StrToUtf8Bytes(name), "")); }

// Component k - n of the path, or the first component when k - n is negative.
std::u16string PathComponentAbove(const std::u16string& path, int n) {
  PathParts parts;
  const int k = SplitPath(path, parts);
  return parts[static_cast<std::size_t>(k - n < 0 ? 0 : k - n)];
}

// The first n characters, a surrogate pair counting as one.
std::u16string LeadingChars(const std::u16string& s, int n) {
  std::size_t i = 0;
  for (int taken = 0; taken < n && i < s.size(); ++taken) i += CharUnits(s, i);
  return s.substr(0, i);
}

int HexDigitValue(char16_t c) {
  if (c >= u'1' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  return 0;
}

}  // namespace

std::optional<std::u16string> FileCodeValue(const std::u16string& code, const std::u16string& fileName,
                                            const LocalDateTime& fileDate) {
  if (code.size() < 2) return std::nullopt;
  const char16_t prefix = code[0];
  const std::u16string letters = code.substr(1);
  if (IsPathPrefix(prefix) && letters == u"F") return fileName;
  if (IsPathPrefix(prefix) && letters.size() == 2 && letters[0] == u'F' && letters[1] >= u'1' && letters[1] <= u'9')
    return PathComponentAbove(fileName, letters[1] - u'0');
  if (code == u"_F") return SpacedDate(fileDate) + u" " + TwoDigitTime(fileDate);
  if (code == u"=F") return ZeroPaddedDate(fileDate) + u" " + TwoDigitTime(fileDate);
  if (code == u"_f") return SpacedDate(fileDate);
  if (code == u"=f") return ZeroPaddedDate(fileDate);
  if (code == u"%f") return FileNameOf(fileName);
  if (code == u"$f" || code == u"&f") return WithoutExtension(FileNameOf(fileName));
  if (code.starts_with(u"&fs")) {
    // A word of the name (1 to 9, the last word past the end), the whole name
    // (10 to 99999); any other number leaves the code as it stands.
    const int n = StrToIntZero(code.substr(3));
    if (n >= 1 && n <= 9) return NthWord(WithoutExtension(FileNameOf(fileName)), n);
    if (n >= 10 && n <= 99999) return WithoutExtension(FileNameOf(fileName));
    return code;
  }
  if (code.size() == 3 && code[0] == u'%' && code[1] == u'f' && HexDigitValue(code[2]) > 0)
    return LeadingChars(WithoutExtension(FileNameOf(fileName)), HexDigitValue(code[2]));
  return std::nullopt;
}

}  // namespace renvola
