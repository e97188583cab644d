/*
 * Makes the spoken name of a thumbnail and the list of cells its content can move to, both from
 * the captions and element counts the caller passes in.
 */
#include "app/core/move_targets.h"

#include "support/text_ops.h"

namespace renvola {

namespace {

// The caption without its leading "[2] " or "(3) ": the scale and the name.
std::u16string_view AfterNumber(std::u16string_view caption) {
  // Either bracket ends the number: in "[2] 1/20" it is at index 2, so 3 characters go and then
  // the space. A caption without one is returned whole.
  const std::size_t close = caption.find_first_of(u"])");
  if (close == std::u16string_view::npos) return caption;
  caption.remove_prefix(close + 1);
  while (!caption.empty() && caption.front() == u' ') caption.remove_prefix(1);
  while (!caption.empty() && caption.back() == u' ') caption.remove_suffix(1);
  return caption;
}

}  // namespace

std::u16string ThumbnailAccessibleName(ThumbnailKind kind, int number, std::u16string_view caption,
                                       std::uint64_t elements, const NumberSeparators& separators) {
  std::u16string name = JoinTexts({kind == ThumbnailKind::kGroup ? u"グループ " : u"レイヤ ", HexNumber(number), u" "});
  const std::u16string_view rest = AfterNumber(caption);
  // Skipped for a caption of a number alone, which would otherwise leave two spaces in a row.
  if (!rest.empty()) name += JoinTexts({rest, u" "});
  return name + LocaleNumber(0, static_cast<double>(elements), separators) + u" 要素";
}

std::vector<MoveTarget> MoveTargetsOf(int source, const std::vector<std::u16string>& captions,
                                      const std::vector<std::uint64_t>& elements) {
  std::vector<MoveTarget> targets;
  // Stops at the shorter list, so both indexes stay in range. A source outside the grid, such as
  // -1, leaves out no cell.
  for (std::size_t cell = 0; cell < captions.size() && cell < elements.size(); ++cell) {
    if (static_cast<int>(cell) == source) continue;
    const bool empty = elements[cell] == 0;
    targets.push_back({static_cast<int>(cell), empty ? captions[cell] + u"（空）" : captions[cell], empty});
  }
  return targets;
}

}  // namespace renvola
