/*
 * Builds the question for each kind of move by joining fixed text with the group and layer
 * numbers, closing with the same confirmation line.
 */
#include "app/core/move_prompt.h"

#include "app/core/thumbnail_captions.h"
#include "support/text_ops.h"

namespace renvola {

namespace {

constexpr char16_t kNewLine[] = u"\r\n";
constexpr char16_t kConfirm[] = u"よろしいですか？";

}  // namespace

std::u16string GroupMoveQuestion(int srcGroup, int dstGroup, std::u16string_view notes) {
  // The notes go in unchanged just before the confirmation, so they must bring their own line
  // ends; when empty, they add no line.
  return JoinTexts({u"レイヤグループ[", HexNumber(srcGroup), u"]の図形を", kNewLine, u"レイヤグループ[",
                    HexNumber(dstGroup), u"]へ移動します。", kNewLine, notes, kConfirm});
}

std::u16string LayerMoveQuestion(int group, int srcLayer, int dstLayer) {
  // The group stands once in the heading line, as both layers belong to it.
  return JoinTexts({u"－　レイヤグループ[", HexNumber(group), u"]　－", kNewLine, u"レイヤ[", HexNumber(srcLayer),
                    u"]の図形を", kNewLine, u"レイヤ[", HexNumber(dstLayer), u"]へ移動します。", kNewLine, kConfirm});
}

std::u16string CrossGroupLayerMoveQuestion(int srcGroup, int srcLayer, int dstGroup, int dstLayer) {
  return JoinTexts({u"レイヤ[", HexNumber(srcGroup), u"]－[", HexNumber(srcLayer), u"]の図形を", kNewLine, u"レイヤ[",
                    HexNumber(dstGroup), u"]－[", HexNumber(dstLayer), u"]へ移動します。", kNewLine, kConfirm});
}

}  // namespace renvola
