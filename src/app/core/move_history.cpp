#include "app/core/move_history.h"

namespace renvola {

void MoveHistory::Move(Document& doc, const LayerMove& move, const MoveOptions& options) {
  if (saved_ && *saved_ > done_) saved_.reset();
  steps_.resize(done_);
  steps_.emplace_back();
  doc.MoveLayers(move, options, &steps_.back());
  ++done_;
}

std::optional<LayerMove> MoveHistory::Undo(Document& doc) {
  if (!CanUndo()) return std::nullopt;
  --done_;
  doc.UndoMove(steps_[done_]);
  return steps_[done_].move;
}

std::optional<LayerMove> MoveHistory::Redo(Document& doc) {
  if (!CanRedo()) return std::nullopt;
  // The document is as it was before this move, so the move changes the
  // same elements again; it records them afresh.
  MoveRecord& step = steps_[done_];
  doc.MoveLayers(LayerMove(step.move), MoveOptions(step.options), &step);
  ++done_;
  return step.move;
}

void MoveHistory::Clear() {
  steps_.clear();
  done_ = 0;
  saved_ = 0;
}

std::size_t MoveHistory::Bytes() const {
  std::size_t bytes = steps_.capacity() * sizeof(MoveRecord);
  for (const MoveRecord& step : steps_) {
    bytes += step.changed.Bytes();
    bytes += (step.sourceName.capacity() + step.targetName.capacity()) * sizeof(char16_t);
    for (const auto* names : {&step.sourceLayerNames, &step.targetLayerNames}) {
      bytes += names->capacity() * sizeof(std::u16string);
      for (const std::u16string& name : *names) bytes += name.capacity() * sizeof(char16_t);
    }
  }
  return bytes;
}

}  // namespace renvola
