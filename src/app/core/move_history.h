// The edits of one open document, to undo and redo: moves, renames and the
// plans of rules files, each one step. Each step holds only what it changed
// (see DocumentChange), never a copy of the drawing, and the history knows
// whether the document is back at its saved state.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "app/core/document.h"
#include "app/core/document_changes.h"
#include "app/core/layer_move.h"
#include "app/core/rule_plan.h"

namespace renvola {

// What an undo or redo took back or made again: the move of a step of one
// move, whose two groups are all that changed; none for a step of renames or
// of a plan, after which everything shown is to be drawn again.
struct TakenStep {
  std::optional<LayerMove> move;
};

class MoveHistory {
 public:
  // Makes the move and keeps it, options and all, as the step to undo; the
  // steps undone before it can no longer be redone.
  void Move(Document& doc, const LayerMove& move, const MoveOptions& options = {});
  // A new name for a group or layer (checked with CheckName), as one step.
  void Rename(Document& doc, NameSlot slot, const std::u16string& name);
  // The moves and renames of a plan made for the document as it is, as one step.
  void Apply(Document& doc, const RulePlan& plan);
  // Takes back the last step made; none when there is nothing to undo.
  std::optional<TakenStep> Undo(Document& doc);
  // Makes the last step undone again; none when there is nothing to redo.
  std::optional<TakenStep> Redo(Document& doc);
  bool CanUndo() const { return done_ > 0; }
  bool CanRedo() const { return done_ < steps_.size(); }

  // A document opened or closed: no steps, and the state now is the saved one.
  void Clear();
  // The document was written: its state now is the saved one.
  void MarkSaved() { saved_ = done_; }
  // The moves made since are all undone, or the ones undone all redone.
  bool AtSavedState() const { return saved_ == done_; }

  // Counts every step made, undone or redone and every Clear: a picture
  // drawn at one count shows the document as it is while the count stays.
  std::uint64_t Changes() const { return changes_; }

  // The memory the steps take, for the benchmark.
  std::size_t Bytes() const;

 private:
  // A new step at the end, dropping the steps undone before it.
  std::vector<DocumentChange>& NewStep();
  static TakenStep Taken(const std::vector<DocumentChange>& step);

  std::vector<std::vector<DocumentChange>> steps_;
  std::size_t done_ = 0;  // steps_[0, done_) are made
  std::uint64_t changes_ = 0;
  // The number of steps made when the document was last saved; none once
  // the steps of that state were dropped.
  std::optional<std::size_t> saved_ = 0;
};

}  // namespace renvola
