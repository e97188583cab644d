/*
 * Builds the captions from smaller pieces: HexNumber and ScaleText feed the cell captions, and a
 * finished group caption is the input of LayerWindowCaption. One format test decides for groups
 * and layers alike whether anything follows the number.
 */
#include "app/core/thumbnail_captions.h"

#include "support/numbers.h"
#include "support/sjis.h"
#include "support/text_ops.h"

namespace renvola {

namespace {

bool HasScaleAndNames(DocFormat format) { return format == DocFormat::kJww || format == DocFormat::kJwc; }

}  // namespace

std::u16string LocaleNumber(int decimals, double value, const NumberSeparators& separators) {
  const std::u16string plain = FormatNumber(decimals, value);
  std::u16string out;
  // Both separators are replaced in one pass over the plain text, so swapped ones do not collide:
  // with "." for groups and "," for decimals, 1,234.500 becomes 1.234,500.
  for (const char16_t c : plain) {
    if (c == u',') {
      out += separators.group;
    } else if (c == u'.') {
      out += separators.decimal;
    } else {
      out += c;
    }
  }
  return out;
}

std::u16string HexNumber(int n) {
  static constexpr char16_t kDigits[] = u"0123456789ABCDEF";
  char16_t digits[8];
  std::size_t first = sizeof digits / sizeof digits[0];
  // Unsigned division lets a negative number end as well: -1 gives FFFFFFFF, which just fills the
  // eight digits.
  unsigned u = static_cast<unsigned>(n);
  do {
    digits[--first] = kDigits[u % 16];
    u /= 16;
  } while (u != 0);
  return std::u16string(digits + first, digits + sizeof digits / sizeof digits[0]);
}

std::u16string ScaleText(double scale, const NumberSeparators& separators) {
  // A scale of 0.5 gives 2.000/1 and one of 100 gives 1/100.000.
  if (scale > 0 && scale < 1) return JoinTexts({LocaleNumber(3, 1 / scale, separators), u"/1"});
  return JoinTexts({u"1/", LocaleNumber(3, scale, separators)});
}

std::u16string GroupCaption(DocFormat format, int group, double scale, const std::u16string& name,
                            const NumberSeparators& separators) {
  const std::u16string number = JoinTexts({u"[", HexNumber(group), u"] "});
  if (!HasScaleAndNames(format)) return number;
  return JoinTexts({number, ScaleText(scale, separators), u" ", name});
}

std::u16string LayerCaption(DocFormat format, int layer, const std::u16string& name) {
  const std::u16string number = JoinTexts({u"(", HexNumber(layer), u") "});
  if (!HasScaleAndNames(format)) return number;
  // The number already ends in a blank, so two blanks stand before the name.
  return JoinTexts({number, u" ", name});
}

std::u16string LayerWindowCaption(const std::u16string& groupCaption) {
  return JoinTexts({u"Renvola - LayerGroup:", groupCaption});
}

std::u16string GroupCountStatus(std::uint64_t elements, std::uint64_t blockElements) {
  return JoinTexts({u"レイヤグループ内要素数：", Utf8ToStr(std::to_string(elements)), u" (",
                    Utf8ToStr(std::to_string(blockElements)), u")"});
}

}  // namespace renvola
