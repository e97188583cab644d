// The texts of a drag-and-drop move: the question asked before each of the
// three kinds of move (groups and layers as hexadecimal digits, lines joined
// by CR LF) and the status texts around it.
#pragma once

#include <string>
#include <string_view>

namespace renvola {

inline constexpr char16_t kMoveCancelledStatus[] = u"移動をキャンセルしました。";
inline constexpr char16_t kMovingStatus[] = u"レイヤ変換中です。";
inline constexpr char16_t kMoveDoneStatus[] = u"レイヤ変換完了しました。";

// A whole group onto another group, asked in three lines; the lines of notes
// (each ended by CR LF, see DescribeGroupMove) come before the last one.
std::u16string GroupMoveQuestion(int srcGroup, int dstGroup, std::u16string_view notes = {});

// A layer onto another layer of the same group, asked in four lines.
std::u16string LayerMoveQuestion(int group, int srcLayer, int dstLayer);

// A layer onto a layer of the group shown in the other layer window, asked
// in three lines naming both pairs.
std::u16string CrossGroupLayerMoveQuestion(int srcGroup, int srcLayer, int dstGroup, int dstLayer);

}  // namespace renvola
