// The question before a group move on screen: the question's text with a
// question icon, a check box for each option the format offers ("縮尺も移す",
// "レイヤ名も移す"), and Yes and No, titled "Renvola" like every message box.
#pragma once

#include <QString>

#include "app/prompts.h"

class QWidget;

namespace renvola {

inline constexpr char16_t kCarryScaleCheck[] = u"縮尺も移す(&S)";
inline constexpr char16_t kCarryLayerNamesCheck[] = u"レイヤ名も移す(&L)";

// True for Yes, the choice's options then as the check boxes were left.
bool RunGroupMoveDialog(QWidget* parent, const QString& text, GroupMoveChoice& choice);

}  // namespace renvola
