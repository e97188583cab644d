#include "app/core/rule_apply.h"

namespace renvola {

void ApplyPlan(Document& doc, const RulePlan& plan) {
  for (const RuleStep& step : plan.steps) {
    if (!step.Acts()) continue;
    if (step.move) doc.MoveLayers(*step.move);
    if (step.newName) SetName(doc, step.renamed, *step.newName);
  }
}

}  // namespace renvola
