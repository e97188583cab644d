// The dialog of "ルールを適用...": the plan of the rules file for the open
// drawing, one row per rule, rows with a conflict marked, and the question
// whether to apply it as one step.
#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/core/rules_texts.h"
#include "app/qt_prompts.h"

namespace renvola {

bool QtPrompts::ConfirmPlan(QWidget* parent, const PlanTable& table) {
  QDialog dialog(parent);
  dialog.setWindowTitle(QString::fromStdU16String(ui_text::kRulesTitle));
  auto* file = new QLabel(table.rulesFile, &dialog);
  file->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto* grid = new QTableWidget(static_cast<int>(table.rows.size()), static_cast<int>(table.columns.size()), &dialog);
  grid->setHorizontalHeaderLabels(table.columns);
  grid->verticalHeader()->hide();
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  for (int r = 0; r < grid->rowCount(); ++r) {
    const QStringList& row = table.rows[static_cast<std::size_t>(r)];
    const bool marked = table.marked[static_cast<std::size_t>(r)];
    for (int c = 0; c < grid->columnCount(); ++c) {
      auto* item = new QTableWidgetItem(row.value(c));
      item->setToolTip(row.value(c));
      if (marked) item->setBackground(QColor(255, 228, 196));
      grid->setItem(r, c, item);
    }
  }
  // Long matches and notes wrap inside their column instead of pushing the others out of sight.
  grid->setWordWrap(true);
  grid->resizeColumnsToContents();
  for (int c = 0; c < grid->columnCount(); ++c) {
    const bool note = c == grid->columnCount() - 1;
    grid->setColumnWidth(c, std::min(grid->columnWidth(c), note ? 380 : 240));
  }
  grid->horizontalHeader()->setStretchLastSection(true);
  auto* summary = new QLabel(table.summary, &dialog);
  auto* buttons = new QDialogButtonBox(&dialog);
  QPushButton* apply = buttons->addButton(QStringLiteral("適用(&A)"), QDialogButtonBox::AcceptRole);
  buttons->addButton(QStringLiteral("キャンセル"), QDialogButtonBox::RejectRole);
  apply->setEnabled(table.canApply);
  apply->setDefault(table.canApply);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(file);
  layout->addWidget(grid, 1);
  layout->addWidget(summary);
  layout->addWidget(buttons);
  dialog.resize(900, 360);
  dialog.show();  // the rows take their wrapped height once the columns have their widths
  grid->resizeRowsToContents();
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace renvola
