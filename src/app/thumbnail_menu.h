// The menu of a thumbnail, opened by a right click without a drag, the Menu
// key or Shift+F10: "移動先" with the cells the thumbnail can be moved onto,
// each by its caption (number, scale, name) and marked when empty; in a layer
// window the layers of the other layer window's group follow under that
// group's caption. Choosing one runs the same confirmed move as a drop. The
// one place that builds the menu: further commands on a thumbnail go here.
#pragma once

#include <QPoint>
#include <QString>
#include <functional>
#include <vector>

#include "app/core/move_targets.h"

class QMenu;
class QWidget;

namespace renvola {

inline constexpr char16_t kMoveTargetsMenu[] = u"移動先";

// Targets of one grid; heading is empty for the thumbnail's own grid.
struct MoveTargetSection {
  QString heading;
  std::vector<MoveTarget> targets;
  std::function<void(int cell)> choose;
};

struct ThumbnailMenuContent {
  std::vector<MoveTargetSection> moveTargets;
  std::function<void()> rename;  // "名前の変更" of this thumbnail's group or layer; none: not offered
};

class Document;

// The groups a group can be moved onto, or the layers of a group that a layer
// can be moved onto (source -1: all 16, for the other layer window's group).
std::vector<MoveTarget> GroupMoveTargets(const Document& doc, int source);
std::vector<MoveTarget> LayerMoveTargets(const Document& doc, int group, int source);

// Fills the menu with the content's entries; choosing one sets chosen to what it runs.
void BuildThumbnailMenu(QMenu& menu, const ThumbnailMenuContent& content, std::function<void()>& chosen);

// Shows the menu at a screen point and, once it has closed, runs what was chosen.
void ExecThumbnailMenu(QWidget* parent, QPoint screen, const ThumbnailMenuContent& content);

}  // namespace renvola
