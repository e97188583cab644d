// The caption above a thumbnail: one line that never runs into the next
// cell. A caption wider than its cell is cut with "…" at the cell's width,
// a few pixels short of it so that neighbouring captions stay apart, at
// every scale factor; text() keeps the whole caption, shown as a tool tip.
#pragma once

#include <QLabel>

namespace renvola {

class CaptionLabel final : public QLabel {
 public:
  explicit CaptionLabel(QWidget* parent = nullptr) : QLabel(parent) {}

  // The text as drawn: the caption, or its start and "…".
  QString ShownText() const;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace renvola
