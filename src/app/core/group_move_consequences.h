// What a group move means beyond re-homing its elements and moving its group
// name, told in the question asked before it: two groups of different scales
// and what that does to the real size, and the source's layer names that stay
// behind (or the target's that are replaced). Both the window and renvola-cli
// describe a move this way; the options themselves are MoveOptions.
#pragma once

#include <string>

#include "app/core/document.h"
#include "app/core/thumbnail_captions.h"

namespace renvola {

struct GroupMoveConsequences {
  bool scaleCanMove = false;       // the format keeps group scales (MoveOptions::withScale acts)
  bool layerNamesCanMove = false;  // the format keeps layer names (MoveOptions::withLayerNames acts)
  bool scalesDiffer = false;       // both groups have a scale, and they differ
  bool sourceLayersNamed = false;  // a layer of the source group has a name
  bool targetLayersNamed = false;  // a layer of the target group has a name
  // The lines for the question, each ended by CR LF; empty when there is nothing to say.
  std::u16string text;
};

GroupMoveConsequences DescribeGroupMove(const Document& doc, int srcGroup, int dstGroup,
                                        const NumberSeparators& separators);

// The layer names of a group that are not empty or blank, the first three
// joined by "、" and " ほか" after them when there are more; "" when none has a name.
std::u16string NamedLayersText(const Document& doc, int group);

}  // namespace renvola
