// The moves of one open document, to undo and redo. Each step holds only
// what its move changed (see MoveRecord), never a copy of the drawing, and
// the history knows whether the document is back at its saved state.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "app/core/document.h"
#include "app/core/layer_move.h"

namespace renvola {

class MoveHistory {
 public:
  // Makes the move and keeps it, options and all, as the step to undo; the
  // steps undone before it can no longer be redone.
  void Move(Document& doc, const LayerMove& move, const MoveOptions& options = {});
  // Takes back the last move made; the move, or none when there is nothing to undo.
  std::optional<LayerMove> Undo(Document& doc);
  // Makes the last move undone again; the move, or none when there is nothing to redo.
  std::optional<LayerMove> Redo(Document& doc);
  bool CanUndo() const { return done_ > 0; }
  bool CanRedo() const { return done_ < steps_.size(); }

  // A document opened or closed: no steps, and the state now is the saved one.
  void Clear();
  // The document was written: its state now is the saved one.
  void MarkSaved() { saved_ = done_; }
  // The moves made since are all undone, or the ones undone all redone.
  bool AtSavedState() const { return saved_ == done_; }

  // The memory the steps take, for the benchmark.
  std::size_t Bytes() const;

 private:
  std::vector<MoveRecord> steps_;
  std::size_t done_ = 0;  // steps_[0, done_) are made
  // The number of steps made when the document was last saved; none once
  // the steps of that state were dropped.
  std::optional<std::size_t> saved_ = 0;
};

}  // namespace renvola
