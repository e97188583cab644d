// Making the steps of a rule plan on the document it was planned for.
#pragma once

#include "app/core/document.h"
#include "app/core/rule_plan.h"

namespace renvola {

// The moves and renames of the plan's steps, in order; steps that do nothing
// (no match, ambiguous, refused) are passed over.
void ApplyPlan(Document& doc, const RulePlan& plan);

}  // namespace renvola
