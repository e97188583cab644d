/*
 * Keeps the edits as a list of steps split at done_: those before it are made, those from it on
 * are undone. An edit asks NewStep for an empty step and has its changes recorded there, while
 * Undo and Redo replay a step and shift done_ by one.
 */
#include "app/core/move_history.h"

#include "app/core/rule_apply.h"

namespace renvola {

std::vector<DocumentChange>& MoveHistory::NewStep() {
  // Saved after 3 steps and undone to 1, a new edit drops the saved state. Without the reset, two
  // edits would make done_ 3 again and pass for saved.
  if (saved_ && *saved_ > done_) saved_.reset();
  steps_.resize(done_);
  ++done_;
  ++changes_;
  return steps_.emplace_back();
}

void MoveHistory::Move(Document& doc, const LayerMove& move, const MoveOptions& options) {
  MoveRecorded(doc, move, options, NewStep());
}

void MoveHistory::Rename(Document& doc, NameSlot slot, const std::u16string& name) {
  RenameRecorded(doc, slot, name, NewStep());
}

void MoveHistory::Apply(Document& doc, const RulePlan& plan) {
  std::vector<DocumentChange>& step = NewStep();
  ApplyPlan(doc, plan, &step);
  step.shrink_to_fit();
}

TakenStep MoveHistory::Taken(const std::vector<DocumentChange>& step) {
  if (step.size() == 1) {
    if (const auto* move = std::get_if<MoveRecord>(&step.front())) return {move->move};
  }
  return {};
}

std::optional<TakenStep> MoveHistory::Undo(Document& doc) {
  if (!CanUndo()) return std::nullopt;
  // Lowered first, so that done_ is the index of the step to take back.
  --done_;
  ++changes_;
  UndoChanges(doc, steps_[done_]);
  return Taken(steps_[done_]);
}

std::optional<TakenStep> MoveHistory::Redo(Document& doc) {
  if (!CanRedo()) return std::nullopt;
  // The document is as it was before this step, so its moves change the
  // same elements again; they record them afresh.
  RedoChanges(doc, steps_[done_]);
  ++changes_;
  return Taken(steps_[done_++]);
}

void MoveHistory::Clear() {
  steps_.clear();
  done_ = 0;
  ++changes_;
  saved_ = 0;
}

std::size_t MoveHistory::Bytes() const {
  std::size_t bytes = steps_.capacity() * sizeof(std::vector<DocumentChange>);
  for (const std::vector<DocumentChange>& step : steps_) bytes += ChangeBytes(step);
  return bytes;
}

}  // namespace renvola
