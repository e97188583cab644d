// The window program's texts for renaming and for rules files: why a name is
// refused, why a rules file cannot be used, and the rows of the plan table.
#pragma once

#include <string>
#include <vector>

#include "app/core/document.h"
#include "app/core/layer_names.h"
#include "app/core/layer_rules.h"
#include "app/core/rule_plan.h"
#include "app/core/thumbnail_captions.h"

namespace renvola::ui_text {

inline constexpr char16_t kRenameTitle[] = u"名前の変更";
inline constexpr char16_t kRenamed[] = u"名前を変更しました。";
inline constexpr char16_t kRulesTitle[] = u"ルールを適用";
inline constexpr char16_t kRulesFilter[] = u"ルールファイル(*.csv) (*.csv)";
inline constexpr char16_t kRulesNotApplied[] = u"ルールは適用しませんでした。";
inline constexpr char16_t kNothingToApply[] = u"このファイルに適用する変更はありません。";

// "グループ 2", "レイヤ 1-3".
std::u16string SlotName(NameSlot slot);

// "名前が長すぎます（18 バイト）。JWC形式のグループ名は 16 バイトまでです。" and alike.
std::u16string NameRefused(const NameCheck& check, DocFormat format, NameSlot slot);

// "ルールファイルを読み込めません。\n4 行目：to_group「G」は 0～F の 16 進数 1 桁で指定して下さい。" and alike.
std::u16string RulesFileRefused(const RulesFile& file);

// One row of the plan table: the rule's line, what it matched, where it
// goes, how many elements, the name it gives, and what it runs into.
struct PlanRow {
  std::u16string line, source, target, elements, newName, note;
  bool troubled = false;  // a conflict, an ambiguous match or a refused name
  bool acts = false;      // the step moves or renames something
};
std::vector<PlanRow> PlanRows(const RulePlan& plan, DocFormat format, const NumberSeparators& separators);

// "移動 2（要素 1,234）、名前の変更 1、注意 1" for the foot of the table.
std::u16string PlanSummary(const RulePlan& plan, const NumberSeparators& separators);
// "ルールを適用しました（移動 2、名前の変更 1）。"
std::u16string RulesApplied(const RulePlan& plan);

}  // namespace renvola::ui_text
