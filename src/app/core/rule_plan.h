// What a rules file does to one document, worked out before anything is
// changed: each rule in order meets the groups and layers as the rules before
// it left them, and its step says what it matched, what it would move and
// rename, with how many elements, and what it runs into. ApplyPlan then makes
// the steps on the document.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/core/document.h"
#include "app/core/layer_move.h"
#include "app/core/layer_names.h"
#include "app/core/layer_rules.h"

namespace renvola {

// The part of a document the rules look at and change: names, scales and
// each layer's own elements.
struct LayerState {
  bool keepsNames = false;
  std::array<std::u16string, 16> groupNames;
  std::array<std::u16string, 256> layerNames;
  std::array<std::optional<double>, 16> scales;
  std::array<std::uint64_t, 256> elements{};

  static LayerState Of(const Document& doc);
  std::u16string Name(NameSlot slot) const;
  std::uint64_t Elements(NameSlot slot) const;  // of a group: all its layers'
};

enum class RuleOutcome {
  kApplied,      // matched one group or layer; moved and/or renamed
  kInPlace,      // matched the target itself: nothing to move (a new name is still given)
  kNoMatch,      // nothing matched
  kAmbiguous,    // more than one group or layer matched; nothing done
  kNoNames,      // a rule by name or a new name in a file that keeps no names (JWS, JWK); nothing done
  kNameRefused,  // the new name does not fit the format (see nameCheck); nothing done
};

enum class ConflictKind {
  kTargetHoldsElements,  // the target has elements of its own, which the moved ones join
  kTargetNamed,          // the target's name (or a layer name of a target group) is replaced
  kScalesDiffer,         // the moved elements, or the target's own, change their real size
};

struct Conflict {
  ConflictKind kind = ConflictKind::kTargetHoldsElements;
  std::uint64_t elements = 0;         // kTargetHoldsElements: the target's own
  std::u16string name;                // kTargetNamed: the name replaced
  NameSlot slot;                      // kTargetNamed: whose name
  double fromScale = 0, toScale = 0;  // kScalesDiffer: the source's and target's scales
  bool targetElementsChange = false;  // kScalesDiffer: the scale moves with the group onto the target's own elements
};

struct RuleStep {
  int ruleIndex = 0;  // from 0, in the order of the file
  int ruleLine = 0;
  RuleOutcome outcome = RuleOutcome::kNoMatch;
  std::vector<NameSlot> matches;          // what matched: one, or all of an ambiguous rule
  std::optional<LayerMove> move;          // kApplied with a target
  MoveOptions options;                    // what a group move carries along
  std::uint64_t elements = 0;             // moved
  std::u16string sourceName;              // the matched group's or layer's name before the rule
  std::optional<std::u16string> newName;  // given to renamed
  NameSlot renamed;                       // the target of a move, else the matched slot
  NameCheck nameCheck;                    // kNameRefused
  std::vector<Conflict> conflicts;

  bool Acts() const { return outcome == RuleOutcome::kApplied || outcome == RuleOutcome::kInPlace; }
  // A conflict, an ambiguous match or a refused name: what --strict refuses.
  bool Troubled() const {
    return !conflicts.empty() || outcome == RuleOutcome::kAmbiguous || outcome == RuleOutcome::kNameRefused;
  }
};

struct RulePlan {
  std::vector<RuleStep> steps;
  LayerState after;  // the names, scales and counts once the steps are made

  int Moves() const;
  std::uint64_t ElementsMoved() const;
  int Renames() const;
  bool Troubled() const;
};

RulePlan PlanRules(const std::vector<LayerRule>& rules, const Document& doc);

}  // namespace renvola
