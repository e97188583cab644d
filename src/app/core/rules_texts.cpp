/*
 * Puts rule plans, refused names and refused rules files into Japanese text for display. PlanRows
 * makes a table row of each step, drawing on SlotWithName for the source, NameRefused for a name
 * that does not fit and ConflictNote for what the step runs into. PlanSummary and RulesApplied
 * give totals over the whole plan, while RulesFileRefused serves a file whose rules cannot be
 * used. The functions build new strings from their arguments and share no state.
 */
#include "app/core/rules_texts.h"

#include <cstdio>

#include "support/sjis.h"

namespace renvola::ui_text {

namespace {

// A separator goes before a digit when the digits from there on are a multiple of three: 1234567
// has 6 left at index 1 and 3 left at index 4, giving groups of 1, 3 and 3. The test i > 0 keeps
// one from leading 123456.
std::u16string Number(std::uint64_t n, const NumberSeparators& separators) {
  std::u16string digits = Utf8ToStr(std::to_string(n)), out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += separators.group;
    out.push_back(digits[i]);
  }
  return out;
}

// Without group separators, for line numbers, lengths and small counts.
std::u16string Decimal(std::size_t n) { return Utf8ToStr(std::to_string(n)); }

// A format that is none of the three tested reads as JWK.
std::u16string FormatWord(DocFormat format) {
  return Utf8ToStr(std::string(format == DocFormat::kJww   ? "JWW"
                               : format == DocFormat::kJws ? "JWS"
                               : format == DocFormat::kJwc ? "JWC"
                                                           : "JWK"));
}

std::u16string CodePoint(char32_t c) {
  char buf[16];
  // At least four digits, more when needed: a tab gives U+0009. The longest result, eight digits,
  // takes 11 of the 16 bytes with its end.
  std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(c));
  return Utf8ToStr(buf);
}

std::u16string Quoted(const std::u16string& name) { return u"「" + name + u"」"; }

// A blank name leaves the slot alone, without an empty pair of brackets.
std::u16string SlotWithName(NameSlot slot, const std::u16string& name) {
  return IsBlankName(name) ? SlotName(slot) : SlotName(slot) + u" " + Quoted(name);
}

std::u16string ConflictNote(const Conflict& c, NameSlot target, const NumberSeparators& separators) {
  switch (c.kind) {
    case ConflictKind::kTargetHoldsElements:
      return u"移動先に " + Number(c.elements, separators) + u" 要素があります";
    case ConflictKind::kTargetNamed:
      // Names the conflict's own slot, not the target: when a group brings its layer names, it is
      // a layer of the target group.
      return SlotName(c.slot) + u"の名前" + Quoted(c.name) + u"が置き換わります";
    case ConflictKind::kScalesDiffer:
      return u"縮尺が異なります（" + ScaleText(c.fromScale, separators) + u" → " + ScaleText(c.toScale, separators) +
             u"）：" +
             (c.targetElementsChange ? SlotName(target) + u"の要素の実寸が変わります"
                                     : u"移動する要素の実寸が変わります");
  }
  return u"";
}

std::u16string Joined(const std::vector<std::u16string>& parts) {
  std::u16string out;
  // The separator precedes each part once there is text, so one part stands alone and an empty
  // list gives an empty string.
  for (const std::u16string& p : parts) out += (out.empty() ? u"" : u"、") + p;
  return out;
}

}  // namespace

std::u16string SlotName(NameSlot slot) {
  if (slot.IsGroup()) return u"グループ " + HexNumber(slot.group);
  return u"レイヤ " + HexNumber(slot.group) + u"-" + HexNumber(slot.layer);
}

std::u16string NameRefused(const NameCheck& check, DocFormat format, NameSlot slot) {
  const std::u16string what = slot.IsGroup() ? u"グループ名" : u"レイヤ名";
  switch (check.problem) {
    case NameProblem::kNone:
      return u"";
    case NameProblem::kNoNames:
      return FormatWord(format) + u"形式のファイルはグループ名・レイヤ名を持ちません。";
    case NameProblem::kControlCharacter:
      return u"名前に制御文字（" + CodePoint(check.character) + u"）は使えません。";
    case NameProblem::kNoShiftJisForm:
      return u"名前の文字（" + CodePoint(check.character) + u"）はシフトJISで保存できません。";
    case NameProblem::kTooLong:
      // Length and limit share one unit, chosen by utf16Units: UTF-16 units or bytes.
      return u"名前が長すぎます（" + Decimal(check.length) + (check.utf16Units ? u" 文字" : u" バイト") + u"）。" +
             FormatWord(format) + u"形式の" + what + u"は " + Decimal(check.limit) +
             (check.utf16Units ? u" 文字" : u" バイト") + u"までです。";
  }
  return u"";
}

std::u16string RulesFileRefused(const RulesFile& file) {
  // An error with no line of its own, errorLine 0, gets no line prefix.
  std::u16string where = file.errorLine > 0 ? Decimal(static_cast<std::size_t>(file.errorLine)) + u" 行目：" : u"";
  // The value is put in brackets here, so an empty one still shows as 「」; the column gets them
  // only in the cases about column names.
  const std::u16string column = Utf8ToStr(file.column), value = Quoted(Utf8ToStr(file.value));
  std::u16string why;
  switch (file.error) {
    case RulesError::kNone:
      // Returns at once, so that no error gives no text at all; the other cases go on to the
      // shared heading at the end.
      return u"";
    case RulesError::kUnreadable:
      why = u"ファイルを読み込めません。";
      break;
    case RulesError::kNotUtf8:
      why = u"UTF-8 のテキストではありません。「CSV UTF-8」形式で保存して下さい。";
      break;
    case RulesError::kUnclosedQuote:
      why = u"引用符（\"）が閉じていません。";
      break;
    case RulesError::kNoHeader:
      why = u"ファイルが空です。1 行目に列名（kind, group, layer, name …）を書いて下さい。";
      break;
    case RulesError::kUnknownColumn:
      why = u"列名" + Quoted(column) + u"は使えません。";
      break;
    case RulesError::kRepeatedColumn:
      why = u"列名" + Quoted(column) + u"が 2 回あります。";
      break;
    case RulesError::kNoKindColumn:
      why = u"列「kind」がありません。";
      break;
    case RulesError::kExtraFields:
      why = u"見出しにない列に値" + value + u"があります。";
      break;
    case RulesError::kBadKind:
      why = u"kind の値" + value + u"は group か layer で指定して下さい。";
      break;
    case RulesError::kBadNumber:
      why = column + u" の値" + value + u"は 0～F の 16 進数 1 桁で指定して下さい。";
      break;
    case RulesError::kBadYesNo:
      why = column + u" の値" + value + u"は yes か no で指定して下さい。";
      break;
    case RulesError::kNothingToMatch:
      why = u"group、layer、name のどれも指定されていません。";
      break;
    case RulesError::kLayerOnGroupRule:
      why = column + u" は layer の規則にだけ指定できます。";
      break;
    case RulesError::kTargetIncomplete:
      why = u"layer の規則には to_group と to_layer を両方指定して下さい。";
      break;
    case RulesError::kOptionOnLayerRule:
      why = column + u" は group の規則にだけ指定できます。";
      break;
    case RulesError::kNoEffect:
      why = u"移動先（to_group）も新しい名前（new_name）もありません。";
      break;
  }
  return u"ルールファイルを使えません。\n" + where + why;
}

// Gives one row for each step in the plan's order, including those that do nothing, so that every
// rule can be found in the table.
std::vector<PlanRow> PlanRows(const RulePlan& plan, DocFormat format, const NumberSeparators& separators) {
  std::vector<PlanRow> rows;
  for (const RuleStep& step : plan.steps) {
    PlanRow row;
    row.line = Decimal(static_cast<std::size_t>(step.ruleLine));
    row.troubled = step.Troubled();
    // A step can count as acting and still change nothing: a move onto itself without a new name,
    // or a rename to the name already there, which PlanRule has dropped.
    row.acts = step.Acts() && (step.move || step.newName);
    switch (step.outcome) {
      case RuleOutcome::kNoMatch:
        row.note = u"該当なし";
        break;
      case RuleOutcome::kNoNames:
        row.note = FormatWord(format) + u"形式は名前を持たないため該当なし";
        break;
      case RuleOutcome::kAmbiguous: {
        // The first three, so that a pattern matching every layer keeps the table readable.
        std::vector<std::u16string> matched;
        for (std::size_t i = 0; i < step.matches.size() && i < 3; ++i) matched.push_back(SlotName(step.matches[i]));
        row.source = Joined(matched);
        // With 5 matches the row lists three and adds that there are 2 more.
        if (step.matches.size() > 3) row.source += u" ほか " + Decimal(step.matches.size() - 3);
        row.note = u"複数に一致するため何もしません";
        break;
      }
      case RuleOutcome::kNameRefused:
        // A match is certain to exist here, as PlanRule checks the name only after finding exactly
        // one.
        row.source = SlotWithName(step.matches.front(), step.sourceName);
        row.newName = step.newName.value_or(u"");
        // The slot passed is the one to be named, and it decides whether the text speaks of a
        // group name or a layer name.
        row.note = NameRefused(step.nameCheck, format, step.renamed);
        break;
      case RuleOutcome::kInPlace:
      case RuleOutcome::kApplied: {
        row.source = SlotWithName(step.matches.front(), step.sourceName);
        // A move shows its target and element count, a move onto itself shows that it is already
        // there, and a plain rename leaves both columns empty.
        if (step.move) {
          row.target = SlotName(step.renamed);
          row.elements = Number(step.elements, separators);
        } else if (step.outcome == RuleOutcome::kInPlace) {
          row.target = u"（移動済み）";
        }
        row.newName = step.newName.value_or(u"");
        std::vector<std::u16string> notes;
        // What the group carries along comes first, then the conflicts in the order they were
        // noted.
        if (step.options.withScale) notes.push_back(u"縮尺も移動");
        if (step.options.withLayerNames) notes.push_back(u"レイヤ名も移動");
        for (const Conflict& c : step.conflicts) notes.push_back(ConflictNote(c, step.renamed, separators));
        row.note = Joined(notes);
        break;
      }
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

std::u16string PlanSummary(const RulePlan& plan, const NumberSeparators& separators) {
  int troubled = 0;
  // Counts steps, not conflicts: a step with three conflicts adds 1.
  for (const RuleStep& step : plan.steps) troubled += step.Troubled() ? 1 : 0;
  std::u16string text = u"移動 " + Decimal(static_cast<std::size_t>(plan.Moves())) + u"（要素 " +
                        Number(plan.ElementsMoved(), separators) + u"）、名前の変更 " +
                        Decimal(static_cast<std::size_t>(plan.Renames()));
  // The part about troubled steps is left out when there are none.
  if (troubled > 0) text += u"、注意 " + Decimal(static_cast<std::size_t>(troubled));
  return text;
}

// The numbers come from the plan, not from a tally kept while it was applied, so the text is right
// only once ApplyPlan has run on that plan.
std::u16string RulesApplied(const RulePlan& plan) {
  return u"ルールを適用しました（移動 " + Decimal(static_cast<std::size_t>(plan.Moves())) + u"、名前の変更 " +
         Decimal(static_cast<std::size_t>(plan.Renames())) + u"）。";
}

}  // namespace renvola::ui_text
