// The Edit menu's "ルールを適用...": a rules file chosen, its plan for the
// open drawing shown in a table (what moves where, conflicts marked), and on
// confirmation applied as one undo step.
#include <QFileInfo>

#include "app/core/layer_rules.h"
#include "app/core/rule_plan.h"
#include "app/core/rules_texts.h"
#include "app/core/ui_texts.h"
#include "app/layer_group_page.h"
#include "app/main_window.h"
#include "app/thumbnail_drawing.h"
#include "support/file_helpers.h"

namespace renvola {

namespace {

QString Text(const std::u16string& text) { return QString::fromStdU16String(text); }

// Each row's six texts follow the order of the columns, and marked gets one entry per row, so the
// two vectors stay in step. One row that acts is enough to make the table applicable.
PlanTable TableOf(const RulePlan& plan, DocFormat format, const QString& rulesFile) {
  PlanTable table;
  table.rulesFile = rulesFile;
  table.columns = {QStringLiteral("行"),     QStringLiteral("対象"),       QStringLiteral("移動先"),
                   QStringLiteral("要素数"), QStringLiteral("新しい名前"), QStringLiteral("注意")};
  for (const ui_text::PlanRow& row : ui_text::PlanRows(plan, format, LocaleSeparators())) {
    table.rows.push_back(
        {Text(row.line), Text(row.source), Text(row.target), Text(row.elements), Text(row.newName), Text(row.note)});
    table.marked.push_back(row.troubled);
    table.canApply = table.canApply || row.acts;
  }
  table.summary = Text(ui_text::PlanSummary(plan, LocaleSeparators()));
  if (!table.canApply) table.summary += QStringLiteral("　") + Text(ui_text::kNothingToApply);
  return table;
}

}  // namespace

// Runs as a chain of steps, each of which can end the command: no drawing open, no file chosen, a
// rules file refused, or a plan not confirmed. The session is told to apply the plan only after
// all of them have passed.
void MainWindow::ApplyRulesWithDialog() {
  Document* doc = session_.document();
  if (doc == nullptr) {
    ShowStatus(Text(ui_text::kOpenFirst));
    return;
  }
  FileDialogRequest request;
  request.folder = QString::fromStdString(ExtractDir(session_.FileName()));
  request.filters = {Text(ui_text::kRulesFilter), QStringLiteral("All Files(*.*) (*)")};
  const QString chosen = prompts_.OpenFileName(this, request);
  if (chosen.isEmpty()) return;
  const RulesFile rules = ReadRulesFile(chosen.toStdString());
  if (!rules.ok()) {
    prompts_.Message(this, Prompts::Icon::kError,
                     Text(ui_text::RulesFileRefused(rules)) + QStringLiteral("\n") + chosen);
    return;
  }
  const RulePlan plan = PlanRules(rules.rules, *doc);
  // A Yes alone is not enough: the table is shown first, then a plan whose moves and renames add
  // up to 0 is treated like a refusal. No moves and 2 renames give 2 and are applied.
  if (!prompts_.ConfirmPlan(this, TableOf(plan, doc->format(), chosen)) || plan.Moves() + plan.Renames() == 0) {
    ShowStatus(Text(ui_text::kRulesNotApplied));
    return;
  }
  session_.ApplyRules(plan);
  // The flag is true only when the group page is the tab in front.
  layerGroupPage_->ShowNamesChanged(tabs_->currentWidget() == layerGroupPage_);
  ShowDocumentState();
  ShowStatus(Text(ui_text::RulesApplied(plan)));
}

}  // namespace renvola
