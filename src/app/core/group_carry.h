// What a group move carries besides its elements and its group name, by its
// options (MoveOptions): the source group's scale onto the target group, and
// the source group's 16 layer names onto the target's. Each format keeps what
// it has: JWW both, JWS the scales, JWC both, JWK neither; where a format
// keeps nothing of the kind the option changes nothing.
#pragma once

#include "app/core/document.h"
#include "app/core/layer_move.h"

namespace renvola {

// Done after the format's own move. record, when given, is the one that move
// filled; it receives the options and what they changed.
void CarryGroupExtras(AnyDocument& doc, const LayerMove& move, const MoveOptions& options, MoveRecord* record);
// Takes back what CarryGroupExtras changed for the record, before the format's undo.
void UndoGroupExtras(AnyDocument& doc, const MoveRecord& record);

// Whether the format keeps group scales and layer names for the options to carry.
bool KeepsGroupScales(DocFormat format);
bool KeepsLayerNames(DocFormat format);

}  // namespace renvola
