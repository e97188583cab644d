/*
 * Answers, by lookup in two fixed strings, how a character is treated in vertical writing.
 */
#include "text/vertical_chars.h"

#include <string_view>

namespace renvola {

namespace {

constexpr std::u16string_view kTurnedBack =
    u"【＜≪〈《（｛〔［「『｜―－‐＝＿￣』」］〕｝）》〉≫＞】"
    u"。、ー～≠≒";
constexpr std::u16string_view kShiftedAcross = u"．，°′″’”´゛゜";

bool IsOneOf(const std::u16string& c, std::u16string_view set) {
  // A surrogate pair has size 2 and an empty string 0, so neither is ever a member.
  return c.size() == 1 && set.find(c[0]) != std::u16string_view::npos;
}

}  // namespace

bool TurnsBackInVerticalWriting(const std::u16string& c) { return IsOneOf(c, kTurnedBack); }
bool ShiftsAcrossInVerticalWriting(const std::u16string& c) { return IsOneOf(c, kShiftedAcross); }

}  // namespace renvola
