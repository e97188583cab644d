/*
 * Builds the menu of a thumbnail and runs what the user picks from it. The move targets are worked
 * out from the captions and element totals of 16 cells. Triggering an entry only stores a function
 * in chosen, which is called after the menu has closed.
 */
#include "app/thumbnail_menu.h"

#include <QAction>
#include <QMenu>

#include "app/core/document.h"
#include "app/thumbnail_drawing.h"

namespace renvola {

namespace {

// A caption as a menu text: "&" is shown, not taken as the mnemonic's mark.
QString MenuText(const std::u16string& text) {
  // "A&B" becomes "A&&B", which Qt shows as "A&B".
  return QString::fromStdU16String(text).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// A negative group makes the cells the 16 groups, otherwise they are the layers of that group.
// Both lists are filled in cell order, so an index in either is the cell's number.
std::vector<MoveTarget> TargetsOf(const Document& doc, int group, int source) {
  const DocumentCounts counts = doc.Counts();
  std::vector<std::u16string> captions;
  std::vector<std::uint64_t> elements;
  for (int cell = 0; cell < 16; ++cell) {
    const QString caption = group < 0 ? GroupLabelText(doc, cell) : LayerLabelText(doc, group, cell);
    captions.push_back(caption.toStdU16String());
    elements.push_back(group < 0 ? ElementTotal(counts, cell, -1) : ElementTotal(counts, group, cell));
  }
  return MoveTargetsOf(source, captions, elements);
}

}  // namespace

std::vector<MoveTarget> GroupMoveTargets(const Document& doc, int source) { return TargetsOf(doc, -1, source); }

std::vector<MoveTarget> LayerMoveTargets(const Document& doc, int group, int source) {
  return TargetsOf(doc, group, source);
}

void BuildThumbnailMenu(QMenu& menu, const ThumbnailMenuContent& content, std::function<void()>& chosen) {
  QMenu* targets = menu.addMenu(QString::fromUtf16(kMoveTargetsMenu));
  targets->setObjectName(QStringLiteral("MoveTargets"));
  for (const MoveTargetSection& section : content.moveTargets) {
    if (!section.heading.isEmpty()) targets->addSection(MenuText(section.heading.toStdU16String()));
    for (const MoveTarget& target : section.targets) {
      QAction* action = targets->addAction(MenuText(target.text));
      // chosen is held by reference and must outlive the menu's use; choose and cell are copied.
      QObject::connect(action, &QAction::triggered, &menu, [&chosen, choose = section.choose, cell = target.cell] {
        chosen = [choose, cell] { choose(cell); };
      });
    }
  }
  // An empty function leaves out the entry together with its separator.
  if (content.rename) {
    menu.addSeparator();
    // The text after the tab is shown in the shortcut column.
    QAction* rename = menu.addAction(QStringLiteral("名前の変更(&N)...\tF2"));
    rename->setObjectName(QStringLiteral("Rename"));
    QObject::connect(rename, &QAction::triggered, &menu, [&chosen, run = content.rename] { chosen = run; });
  }
}

void ExecThumbnailMenu(QWidget* parent, QPoint screen, const ThumbnailMenuContent& content) {
  QMenu menu(parent);
  menu.setObjectName(QStringLiteral("ThumbnailMenu"));
  // Stays empty when the menu is dismissed, and nothing runs then.
  std::function<void()> chosen;
  BuildThumbnailMenu(menu, content, chosen);
  menu.exec(screen);
  // Run once the menu has closed, so that the move's question is not asked inside it.
  if (chosen) chosen();
}

}  // namespace renvola
