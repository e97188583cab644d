#include "app/core/japanese_wrap.h"

#include <algorithm>
#include <string_view>

namespace renvola {

namespace {

constexpr std::u16string_view kNoBreakBefore =
    u"、。，．・：；？！ー～…‥）」』】〕〉》］｝ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ々ゝゞヽヾ"
    u",.:;!?)]}%";
constexpr std::u16string_view kNoBreakAfter = u"（「『【〔〈《［｛([{";
constexpr std::u16string_view kPhraseEnd = u"、。，．！？）」』】〕〉》］｝";

bool In(std::u16string_view set, char16_t c) { return set.find(c) != std::u16string_view::npos; }

bool IsHiragana(char16_t c) { return c >= 0x3041 && c <= 0x309F; }
bool IsKatakana(char16_t c) { return (c >= 0x30A0 && c <= 0x30FF) || (c >= 0xFF66 && c <= 0xFF9F); }
bool IsKanji(char16_t c) { return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || c == u'々'; }
bool IsBlank(char16_t c) { return c == u' ' || c == u'\u3000'; }
// Latin letters, digits and the signs that join them into one word, a number or a path.
bool IsLatinWord(char16_t c) { return c > u' ' && c < 0x7F; }

// A new word starts at b after a: the end of a run of kana.
bool StartsWord(char16_t a, char16_t b) {
  if (!IsHiragana(a) || In(kNoBreakBefore, b)) return false;
  return IsKanji(b) || IsKatakana(b) || IsLatinWord(b) || In(kNoBreakAfter, b);
}

enum class Break { kNone, kAllowed, kGood };

// Whether a line may end between a and b.
Break BreakBetween(char16_t a, char16_t b) {
  if (In(kNoBreakAfter, a) || In(kNoBreakBefore, b)) return Break::kNone;
  if (IsLatinWord(a) && IsLatinWord(b)) return Break::kNone;
  if (In(kPhraseEnd, a) || IsBlank(b) || In(kNoBreakAfter, b) || StartsWord(a, b)) return Break::kGood;
  return Break::kAllowed;
}

// One paragraph, without line breaks of its own.
std::u16string WrapParagraph(std::u16string_view text, int maxColumns) {
  std::u16string out;
  std::size_t start = 0;
  while (start < text.size()) {
    int columns = 0, goodColumns = 0;
    std::size_t end = start, good = 0, allowed = 0;  // 0: none found on this line
    while (end < text.size() && columns + CharacterColumns(text[end]) <= maxColumns) {
      if (end > start) {
        const Break b = BreakBetween(text[end - 1], text[end]);
        if (b == Break::kGood) good = end, goodColumns = columns;
        if (b != Break::kNone) allowed = end;
      }
      columns += CharacterColumns(text[end]);
      ++end;
    }
    if (end == text.size()) {
      out.append(text.substr(start));
      break;
    }
    // The break may also fall just after the last character that fits.
    const Break atEnd = BreakBetween(text[end - 1], text[end]);
    if (atEnd == Break::kGood) good = end, goodColumns = columns;
    if (atEnd != Break::kNone) allowed = end;
    // A phrase boundary is preferred unless it would leave the line less than a third full.
    std::size_t cut = good && (goodColumns * 3 >= maxColumns || !allowed) ? good : allowed ? allowed : end;
    if (cut == start) cut = start + 1;  // one character wider than the line
    out.append(text.substr(start, cut - start));
    out.push_back(u'\n');
    start = cut;
    while (start < text.size() && IsBlank(text[start])) ++start;
  }
  return out;
}

}  // namespace

int CharacterColumns(char16_t c) {
  if (c >= 0xFF61 && c <= 0xFF9F) return 1;  // half-width katakana
  return c >= 0x1100 ? 2 : 1;
}

std::u16string WrapJapanese(const std::u16string& text, int maxColumns) {
  maxColumns = std::max(maxColumns, 2);
  std::u16string out;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find(u'\n', start);
    out += WrapParagraph(std::u16string_view(text).substr(start, end == std::u16string::npos ? end : end - start),
                         maxColumns);
    if (end == std::u16string::npos) break;
    out.push_back(u'\n');
    start = end + 1;
  }
  return out;
}

}  // namespace renvola
