/*
 * Puts rule plans, their conflicts and refused names into English without keeping any state. Small
 * helpers word a slot, a scale or a character; StepText joins them into one line for a step, and
 * PlanWarnings picks the steps worth a line. The texts are fragments that fit together, so a
 * changed wording must still read well after the words put before it.
 */
#include "cli/plan_text.h"

#include <cstdio>

#include "support/sjis.h"

namespace renvola::cli {

namespace {

const char kHex[] = "0123456789ABCDEF";

std::string Quoted(const std::u16string& text) {
  std::string quoted(1, '"');  // appended, not added up: g++ 12 warns falsely on "\"" + s
  quoted.append(StrToUtf8Bytes(text)).push_back('"');
  return quoted;
}

// Groups and layers are shown as hexadecimal digits: group 10, layer 3 gives "layer A-3". The
// masks keep the index inside kHex whatever the slot holds.
std::string SlotNumber(NameSlot slot) {
  if (slot.IsGroup()) return std::string("group ") + kHex[slot.group & 15];
  return std::string("layer ") + kHex[slot.group & 15] + "-" + kHex[slot.layer & 15];
}

// %g keeps six significant digits and drops trailing zeros: 100.0 gives "1:100", 2.5 gives
// "1:2.5".
std::string ScaleText(double scale) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "1:%g", scale);
  return buf;
}

// Pads to four digits and takes more when needed: a tab gives U+0009.
std::string CodePoint(char32_t c) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(c));
  return buf;
}

// A name conflict tells its own slot; the other kinds speak of target, the slot the step moves
// onto.
std::string ConflictText(const Conflict& c, NameSlot target) {
  switch (c.kind) {
    case ConflictKind::kTargetHoldsElements:
      return SlotNumber(target) + " holds " + std::to_string(c.elements) + " elements of its own";
    case ConflictKind::kTargetNamed:
      return "the name " + Quoted(c.name) + " of " + SlotNumber(c.slot) + " is replaced";
    case ConflictKind::kScalesDiffer:
      return "the scales differ (" + ScaleText(c.fromScale) + " onto " + ScaleText(c.toScale) + "): " +
             (c.targetElementsChange ? "the elements of " + SlotNumber(target) + " change their real size"
                                     : "the moved elements change their real size");
  }
  return "";
}

}  // namespace

std::string SlotText(NameSlot slot, const std::u16string& name) {
  return IsBlankName(name) ? SlotNumber(slot) : SlotNumber(slot) + " " + Quoted(name);
}

// Continues a sentence whose subject the caller has written already. kNone gives an empty text, so
// check.problem has to be tested before.
std::string NameProblemText(const NameCheck& check, DocFormat format, NameSlot slot) {
  const std::string what = slot.IsGroup() ? "a group name" : "a layer name";
  switch (check.problem) {
    case NameProblem::kNone:
      return "";
    case NameProblem::kNoNames:
      return std::string("cannot be given: a ") + FormatDescription(format) + " keeps no group or layer names";
    case NameProblem::kControlCharacter:
      return "holds a control character (" + CodePoint(check.character) + "); a name is one line of text";
    case NameProblem::kNoShiftJisForm:
      // One char16_t cannot hold a code point above U+FFFF, so U+FFFD is quoted in its place and
      // the number in brackets tells the real character.
      return "holds " +
             Quoted(std::u16string(1, static_cast<char16_t>(check.character < 0x10000 ? check.character : 0xFFFD))) +
             " (" + CodePoint(check.character) + "), which Shift-JIS cannot write";
    case NameProblem::kTooLong:
      return "is " + std::to_string(check.length) + (check.utf16Units ? " UTF-16 units" : " Shift-JIS bytes") +
             " long; a " + FormatDescription(format) + " holds " + std::to_string(check.limit) + " in " + what;
  }
  return "";
}

// Outcomes that did nothing return inside the switch, except kInPlace, which shares the text below
// with kApplied. ruleIndex counts from 0 and is shown from 1.
std::string StepText(const RuleStep& step, DocFormat format) {
  std::string text = "rule " + std::to_string(step.ruleIndex + 1) + " (line " + std::to_string(step.ruleLine) + "): ";
  switch (step.outcome) {
    case RuleOutcome::kNoMatch:
      return text + "no match";
    case RuleOutcome::kNoNames:
      return text + "matches nothing: a " + FormatDescription(format) + " keeps no group or layer names";
    case RuleOutcome::kAmbiguous: {
      text += "ambiguous, nothing done: it matches";
      constexpr std::size_t kNamed = 8;  // a pattern may match all 256 layers
      for (std::size_t i = 0; i < step.matches.size() && i < kNamed; ++i) {
        text += (i == 0 ? " " : ", ") + SlotNumber(step.matches[i]);
      }
      // With 20 matches, eight are named and "and 12 more" follows.
      if (step.matches.size() > kNamed) text += " and " + std::to_string(step.matches.size() - kNamed) + " more";
      return text;
    }
    case RuleOutcome::kNameRefused:
      return text + "nothing done: the new name " + Quoted(step.newName.value_or(u"")) + " " +
             NameProblemText(step.nameCheck, format, step.renamed);
    case RuleOutcome::kInPlace:
    case RuleOutcome::kApplied:
      break;
  }
  // front() needs at least one match, so a plan must give one to each kInPlace or kApplied step.
  const NameSlot source = step.matches.front();
  text += SlotText(source, step.sourceName);
  if (step.move) {
    text += " onto " + SlotNumber(step.renamed) + ", " + std::to_string(step.elements) + " elements";
    if (step.options.withScale) text += ", with its scale";
    if (step.options.withLayerNames) text += ", with its layer names";
  } else if (step.outcome == RuleOutcome::kInPlace) {
    text += " is on its target already";
  }
  // A move reads "group 2 onto group 7, 5 elements, named ...", a plain rename "group 2 renamed
  // ...".
  if (step.newName) text += (step.move ? ", named " : " renamed ") + Quoted(*step.newName);
  if (!step.move && !step.newName) text += ": nothing to do";
  for (const Conflict& c : step.conflicts) text += "; conflict: " + ConflictText(c, step.renamed);
  return text;
}

// Lines keep the order of the steps; an empty result means that each step acted without a
// conflict.
std::vector<std::string> PlanWarnings(const RulePlan& plan, DocFormat format) {
  std::vector<std::string> lines;
  for (const RuleStep& step : plan.steps) {
    if (!step.Acts() || !step.conflicts.empty()) lines.push_back(StepText(step, format));
  }
  return lines;
}

}  // namespace renvola::cli
