// Making the steps of a rule plan on the document it was planned for.
#pragma once

#include <vector>

#include "app/core/document.h"
#include "app/core/document_changes.h"
#include "app/core/rule_plan.h"

namespace renvola {

// The moves (with their options) and renames of the plan's steps, in order;
// steps that do nothing (no match, ambiguous, refused) are passed over.
// changes, when given, has what was changed appended, to be taken back as one step.
void ApplyPlan(Document& doc, const RulePlan& plan, std::vector<DocumentChange>* changes = nullptr);

}  // namespace renvola
