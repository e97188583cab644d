/*
 * Works out what layer rules would do by running them on a LayerState, a copy of the document's
 * names, scales and element counts; the document itself is only read. PlanRules takes the copy and
 * hands it to PlanRule for each rule in order. PlanRule finds the match, checks a new name, notes
 * the conflicts and only then changes the copy, so that conflicts are judged on the state before
 * the move and later rules see its result.
 */
#include "app/core/rule_plan.h"

#include <algorithm>
#include <utility>

namespace renvola {

namespace {

// Sixteen layers to a group: group 2, layer 3 has index 2 * 16 + 3 = 35.
std::size_t LayerIndex(int group, int layer) { return static_cast<std::size_t>(group * 16 + layer); }

// A rule by name sees a blank name as no name.
bool NameMatches(const LayerRule& rule, const std::u16string& name) {
  // An empty pattern accepts any name, so a rule by numbers alone passes here.
  return rule.name.empty() || rule.name.Matches(IsBlankName(name) ? u"" : name);
}

// What a rule matches in the state: every group or layer that passes its numbers and name.
std::vector<NameSlot> Matches(const LayerRule& rule, const LayerState& state) {
  std::vector<NameSlot> found;
  for (int g = 0; g < 16; ++g) {
    // A number the rule leaves out restricts nothing: a layer rule without a group looks through
    // the layers of all sixteen.
    if (rule.group && *rule.group != g) continue;
    if (!rule.isLayerRule) {
      if (NameMatches(rule, state.groupNames[static_cast<std::size_t>(g)])) found.push_back(NameSlot::Group(g));
      continue;
    }
    for (int l = 0; l < 16; ++l) {
      if (rule.layer && *rule.layer != l) continue;
      if (NameMatches(rule, state.layerNames[LayerIndex(g, l)])) found.push_back(NameSlot::Layer(g, l));
    }
  }
  return found;
}

// The target's name is replaced by another (an empty name replaces it too).
void NoteNameReplaced(RuleStep& step, NameSlot slot, const std::u16string& before, const std::u16string& after) {
  // Replacing a blank name loses nothing, and an equal one changes nothing, so neither is a
  // conflict.
  if (IsBlankName(before) || before == after) return;
  Conflict c;
  c.kind = ConflictKind::kTargetNamed;
  c.name = before;
  c.slot = slot;
  step.conflicts.push_back(std::move(c));
}

// Needs the state as it is before MoveInState, and step.elements already set, as the scale check
// reads it.
void NoteConflicts(RuleStep& step, const LayerState& state, NameSlot source, NameSlot target) {
  if (const std::uint64_t own = state.Elements(target); own > 0) {
    Conflict c;
    c.kind = ConflictKind::kTargetHoldsElements;
    c.elements = own;
    step.conflicts.push_back(c);
  }
  // The name that arrives is the rule's new one if given, else the source's own, which moves
  // along.
  NoteNameReplaced(step, target, state.Name(target), step.newName.value_or(state.Name(source)));
  if (step.options.withLayerNames) {
    for (int l = 0; l < 16; ++l) {
      NoteNameReplaced(step, NameSlot::Layer(target.group, l), state.layerNames[LayerIndex(target.group, l)],
                       state.layerNames[LayerIndex(source.group, l)]);
    }
  }
  const auto from = state.scales[static_cast<std::size_t>(source.group)];
  const auto to = state.scales[static_cast<std::size_t>(target.group)];
  if (!from || !to || *from == *to) return;
  // A group that carries its scale keeps the real size of its own elements
  // but changes that of the target's; otherwise the moved ones change.
  const bool carried = step.options.withScale && source.IsGroup();
  // No conflict when the side that would change size is empty, such as a group carrying its scale
  // onto a group without elements.
  if (carried ? state.Elements(target) == 0 : step.elements == 0) return;
  Conflict c;
  c.kind = ConflictKind::kScalesDiffer;
  c.fromScale = *from;
  c.toScale = *to;
  c.targetElementsChange = carried;
  step.conflicts.push_back(c);
}

// The state after the move: names, scale and counts as the move engine leaves them.
void MoveInState(LayerState& s, const RuleStep& step, NameSlot source, NameSlot target) {
  // Counts add up while names are replaced, and the source is left empty: 5 elements moved onto 3
  // give 8 at the target and 0 at the source.
  if (source.IsGroup()) {
    for (int l = 0; l < 16; ++l) {
      s.elements[LayerIndex(target.group, l)] += std::exchange(s.elements[LayerIndex(source.group, l)], 0);
      if (step.options.withLayerNames && s.keepsNames) {
        s.layerNames[LayerIndex(target.group, l)] = std::exchange(s.layerNames[LayerIndex(source.group, l)], u"");
      }
    }
    // The scale is copied, not exchanged: the source group keeps its own.
    if (step.options.withScale)
      s.scales[static_cast<std::size_t>(target.group)] = s.scales[static_cast<std::size_t>(source.group)];
    if (s.keepsNames) {
      s.groupNames[static_cast<std::size_t>(target.group)] =
          std::exchange(s.groupNames[static_cast<std::size_t>(source.group)], u"");
    }
    return;
  }
  const std::size_t from = LayerIndex(source.group, source.layer), to = LayerIndex(target.group, target.layer);
  s.elements[to] += std::exchange(s.elements[from], 0);
  if (s.keepsNames) s.layerNames[to] = std::exchange(s.layerNames[from], u"");
}

void RenameInState(LayerState& s, NameSlot slot, const std::u16string& name) {
  if (slot.IsGroup()) {
    s.groupNames[static_cast<std::size_t>(slot.group)] = name;
  } else {
    s.layerNames[LayerIndex(slot.group, slot.layer)] = name;
  }
}

// Plans one rule on the state the earlier rules left, and updates that state if the rule acts. The
// early returns all come before the first change, so a rule that is not carried out leaves no
// trace for the next ones.
RuleStep PlanRule(const LayerRule& rule, int index, LayerState& state, const Document& doc) {
  RuleStep step;
  step.ruleIndex = index;
  step.ruleLine = rule.line;
  step.options = rule.options;
  step.newName = rule.newName;
  // Tested before matching, so that a rule needing names is reported as such and not as one
  // without a match.
  if (!state.keepsNames && (!rule.name.empty() || rule.newName)) {
    step.outcome = RuleOutcome::kNoNames;
    return step;
  }
  step.matches = Matches(rule, state);
  if (step.matches.empty()) {
    step.outcome = RuleOutcome::kNoMatch;
    return step;
  }
  if (step.matches.size() > 1) {
    step.outcome = RuleOutcome::kAmbiguous;
    return step;
  }
  const NameSlot source = step.matches.front();
  // Read now, because the move below blanks the source's name in the state.
  step.sourceName = state.Name(source);
  const NameSlot target = !rule.IsMove()     ? source
                          : rule.isLayerRule ? NameSlot::Layer(*rule.toGroup, *rule.toLayer)
                                             : NameSlot::Group(*rule.toGroup);
  step.renamed = target;
  if (rule.newName) {
    // Checked before anything moves: a refused name cancels the move of the same rule as well.
    step.nameCheck = CheckName(doc, target, *rule.newName);
    if (!step.nameCheck.ok()) {
      step.outcome = RuleOutcome::kNameRefused;
      return step;
    }
  }
  // A rule that only renames also has its target equal to its source, but counts as applied; in
  // place is kept for moves.
  step.outcome = rule.IsMove() && target == source ? RuleOutcome::kInPlace : RuleOutcome::kApplied;
  if (target != source) {
    step.move = source.IsGroup() ? LayerMove::Group(source.group, target.group)
                                 : LayerMove::Layer(source.group, source.layer, target.group, target.layer);
    // Must be counted before MoveInState, which sets the source's counts to 0.
    step.elements = state.Elements(source);
    NoteConflicts(step, state, source, target);
    MoveInState(state, step, source, target);
  }
  // A new name that is the name the slot has by then changes nothing.
  if (step.newName && state.Name(target) == *step.newName) step.newName.reset();
  // Comes after MoveInState, so the new name replaces the one the move brought to the target.
  if (step.newName) RenameInState(state, target, *step.newName);
  return step;
}

}  // namespace

LayerState LayerState::Of(const Document& doc) {
  LayerState s;
  s.keepsNames = KeepsNames(doc);
  const DocumentCounts counts = doc.Counts();
  for (int g = 0; g < 16; ++g) {
    s.groupNames[static_cast<std::size_t>(g)] = doc.GroupName(g);
    s.scales[static_cast<std::size_t>(g)] = doc.GroupScale(g);
    for (int l = 0; l < 16; ++l) {
      s.layerNames[LayerIndex(g, l)] = doc.LayerName(g, l);
      s.elements[LayerIndex(g, l)] = counts.sums.Sum(g, l).elements;
    }
  }
  return s;
}

std::u16string LayerState::Name(NameSlot slot) const {
  return slot.IsGroup() ? groupNames[static_cast<std::size_t>(slot.group)]
                        : layerNames[LayerIndex(slot.group, slot.layer)];
}

std::uint64_t LayerState::Elements(NameSlot slot) const {
  // A group has no count of its own; it is the sum over its sixteen layers.
  if (!slot.IsGroup()) return elements[LayerIndex(slot.group, slot.layer)];
  std::uint64_t sum = 0;
  for (int l = 0; l < 16; ++l) sum += elements[LayerIndex(slot.group, l)];
  return sum;
}

int RulePlan::Moves() const {
  // No test of Acts is needed, since PlanRule sets move only on a step that is applied.
  return static_cast<int>(
      std::count_if(steps.begin(), steps.end(), [](const RuleStep& s) { return s.move.has_value(); }));
}

std::uint64_t RulePlan::ElementsMoved() const {
  std::uint64_t n = 0;
  // Steps without a move add 0. Elements moved on by a second rule count twice: 5 taken from A to
  // B and then from B to C give 10.
  for (const RuleStep& s : steps) n += s.elements;
  return n;
}

int RulePlan::Renames() const {
  // Acts is needed here because a step that was refused or found no match still holds the rule's
  // new name.
  return static_cast<int>(
      std::count_if(steps.begin(), steps.end(), [](const RuleStep& s) { return s.Acts() && s.newName.has_value(); }));
}

bool RulePlan::Troubled() const {
  return std::any_of(steps.begin(), steps.end(), [](const RuleStep& s) { return s.Troubled(); });
}

RulePlan PlanRules(const std::vector<LayerRule>& rules, const Document& doc) {
  RulePlan plan;
  // The result doubles as the working state: every PlanRule call below changes it in place.
  plan.after = LayerState::Of(doc);
  for (std::size_t i = 0; i < rules.size(); ++i)
    plan.steps.push_back(PlanRule(rules[i], static_cast<int>(i), plan.after, doc));
  return plan;
}

}  // namespace renvola
