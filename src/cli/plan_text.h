// The English lines renvola-cli prints for a rule plan and for names refused.
#pragma once

#include <string>
#include <vector>

#include "app/core/document.h"
#include "app/core/layer_names.h"
#include "app/core/rule_plan.h"

namespace renvola::cli {

// "group 2 \"詳細図\"", "layer 1-3 \"寸法\"", "group 4" (no name).
std::string SlotText(NameSlot slot, const std::u16string& name);

// Why a name is refused, after the name: "is 18 Shift-JIS bytes long; a JWC
// drawing holds 16 in a group name" and alike.
std::string NameProblemText(const NameCheck& check, DocFormat format, NameSlot slot);

// One line per step: "rule 1 (line 2): group 2 \"詳細図\" onto group 7, 1234
// elements; conflict: ..." and alike.
std::string StepText(const RuleStep& step, DocFormat format);

// The lines of the steps that did not go cleanly: no match, ambiguous, no
// names, a refused name, conflicts.
std::vector<std::string> PlanWarnings(const RulePlan& plan, DocFormat format);

}  // namespace renvola::cli
