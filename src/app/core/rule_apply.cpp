/*
 * Carries out a plan step by step, through the recording calls when the caller collects changes
 * and directly otherwise.
 */
#include "app/core/rule_apply.h"

namespace renvola {

void ApplyPlan(Document& doc, const RulePlan& plan, std::vector<DocumentChange>* changes) {
  for (const RuleStep& step : plan.steps) {
    if (!step.Acts()) continue;
    if (step.move) {
      if (changes != nullptr) {
        MoveRecorded(doc, *step.move, step.options, *changes);
      } else {
        doc.MoveLayers(*step.move, step.options);
      }
    }
    // The rename follows the move, which may itself put another name on the target.
    if (step.newName) {
      if (changes != nullptr) {
        RenameRecorded(doc, step.renamed, *step.newName, *changes);
      } else {
        SetName(doc, step.renamed, *step.newName);
      }
    }
  }
}

}  // namespace renvola
