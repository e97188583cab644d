// What an edit of the open document changed, change by change, so that a
// whole edit (a move, a rename, a rules plan) can be taken back and made
// again as one undo step: the records of its moves and the names it gave.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "app/core/document.h"
#include "app/core/layer_move.h"
#include "app/core/layer_names.h"

namespace renvola {

struct NameChange {
  NameSlot slot;
  std::u16string before, after;
};

using DocumentChange = std::variant<MoveRecord, NameChange>;

// Makes the move and appends its record.
void MoveRecorded(Document& doc, const LayerMove& move, const MoveOptions& options,
                  std::vector<DocumentChange>& changes);
// Gives the name (checked with CheckName) and appends the change.
void RenameRecorded(Document& doc, NameSlot slot, const std::u16string& name, std::vector<DocumentChange>& changes);

// Takes back the changes, the last first; they are the last edit made.
void UndoChanges(Document& doc, const std::vector<DocumentChange>& changes);
// Makes them again in order on the document as it was before them; the
// moves record what they change afresh.
void RedoChanges(Document& doc, std::vector<DocumentChange>& changes);

// The memory the changes take, for the benchmark.
std::size_t ChangeBytes(const std::vector<DocumentChange>& changes);

}  // namespace renvola
