/*
 * Works out what a group move would do to scales and layer names, before anything is moved, and
 * puts it into Japanese sentences for the user. DescribeGroupMove first asks what the format can
 * carry, then compares the two groups, and adds a sentence only for what applies. The document is
 * only read, and the text stays empty when there is nothing to tell.
 */
#include "app/core/group_move_consequences.h"

#include <cmath>
#include <optional>

#include "app/core/group_carry.h"
#include "support/numbers.h"
#include "support/text_ops.h"

namespace renvola {

namespace {

constexpr char16_t kNewLine[] = u"\r\n";

std::u16string GroupText(int group) { return JoinTexts({u"レイヤグループ[", HexNumber(group), u"]"}); }

// How many times larger the elements become in real size when they keep
// their paper size and go from the source's scale to the target's:
// "5", "0.2", "2.5" (three decimals at most, the locale's separators).
std::u16string RealSizeFactor(double source, double target, const NumberSeparators& separators) {
  // Going from scale 100 to 500 gives 500 / 100 = 5. Written as 5.000, it loses its three zeros
  // and then the bare separator, leaving 5; 2.500 stops at 2.5.
  std::u16string text = LocaleNumber(3, target / source, separators);
  for (std::size_t n = 3; n > 0 && text.ends_with(u"0"); --n) text.pop_back();
  // The separator comes from the locale and may be longer than one character, so its whole length
  // is cut.
  if (text.ends_with(separators.decimal)) text.resize(text.size() - separators.decimal.size());
  return text;
}

// The JWW writer stores an empty name as one blank; a name of blanks names nothing.
bool IsBlankName(const std::u16string& name) { return name.find_first_not_of(u" \u3000") == std::u16string::npos; }

// Zero must be ruled out because RealSizeFactor divides by the source scale; the finite test also
// drops NaN.
bool UsableScale(const std::optional<double>& scale) { return scale && std::isfinite(*scale) && *scale > 0; }

std::u16string ScaleLines(const Document& doc, int src, int dst, const NumberSeparators& separators) {
  // Dereferenced without a test: call this only when both groups have a usable scale, as
  // scalesDiffer ensures.
  const double source = *doc.GroupScale(src), target = *doc.GroupScale(dst);
  return JoinTexts({u"縮尺が異なります：[",
                    HexNumber(src),
                    u"] ",
                    ScaleText(source, separators),
                    u"、[",
                    HexNumber(dst),
                    u"] ",
                    ScaleText(target, separators),
                    u"。",
                    kNewLine,
                    u"縮尺を移さないと、図形は用紙上の大きさのまま、実寸が",
                    RealSizeFactor(source, target, separators),
                    u"倍になります。",
                    kNewLine,
                    u"縮尺も移すと、",
                    GroupText(dst),
                    u"の縮尺は",
                    ScaleText(source, separators),
                    u"になります。",
                    kNewLine});
}

}  // namespace

std::u16string NamedLayersText(const Document& doc, int group) {
  std::u16string text;
  int named = 0;
  for (int layer = 0; layer < 16; ++layer) {
    const std::u16string name = doc.LayerName(group, layer);
    if (IsBlankName(name)) continue;
    // The fourth named layer ends the list: names A, B, C and D give the first three and then the
    // words for "and others". Blank layers are skipped before counting, so they use up none of the
    // three places.
    if (++named > 3) return text + u" ほか";
    if (named > 1) text += u"、";
    text += name;
  }
  return text;
}

GroupMoveConsequences DescribeGroupMove(const Document& doc, int srcGroup, int dstGroup,
                                        const NumberSeparators& separators) {
  GroupMoveConsequences c;
  c.scaleCanMove = KeepsGroupScales(doc.format());
  c.layerNamesCanMove = KeepsLayerNames(doc.format());
  if (c.scaleCanMove) {
    const std::optional<double> source = doc.GroupScale(srcGroup), target = doc.GroupScale(dstGroup);
    // Stays false when either scale is missing or unusable, so no factor is worked out from it.
    c.scalesDiffer = UsableScale(source) && UsableScale(target) && *source != *target;
  }
  // A format without layer names gives empty texts here, which turns off both flags and both
  // sentences below.
  const std::u16string sourceNames = c.layerNamesCanMove ? NamedLayersText(doc, srcGroup) : u"";
  const std::u16string targetNames = c.layerNamesCanMove ? NamedLayersText(doc, dstGroup) : u"";
  c.sourceLayersNamed = !sourceNames.empty();
  c.targetLayersNamed = !targetNames.empty();

  if (c.scalesDiffer) c.text += ScaleLines(doc, srcGroup, dstGroup, separators);
  // These names stay behind on the source group unless the option to carry them is chosen.
  if (c.sourceLayersNamed) {
    c.text += JoinTexts({u"レイヤ名を移さないと、", GroupText(srcGroup), u"のレイヤ名（", sourceNames, u"）は[",
                         HexNumber(srcGroup), u"]に残ります。", kNewLine});
  }
  // Does not depend on the source having names: carrying overwrites the target's names even with
  // empty ones, so they would be lost in that case too.
  if (c.targetLayersNamed) {
    c.text += JoinTexts({u"レイヤ名を移すと、", GroupText(dstGroup), u"のレイヤ名（", targetNames, u"）は[",
                         HexNumber(srcGroup), u"]のレイヤ名に置き換わります。", kNewLine});
  }
  return c;
}

}  // namespace renvola
