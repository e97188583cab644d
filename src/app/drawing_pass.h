// One long drawing (or read) on the user-interface thread that stays
// responsive: while it runs, the drawing surface's stop question pumps the
// event queue at most every 30 ms so that the window repaints, an Esc press
// stops the drawing, and every other input (mouse, keys, wheel, menus) is
// swallowed, so that no handler runs in the middle of a drawing. A close is
// never swallowed: the window button, a close command (Ctrl+Q) or a signal
// stops the drawing, and every pass after it, until the window has been
// closed, which happens as soon as the pass is over. A resize of the widget the pass draws for interrupts it, so that
// the drawing starts afresh at the new size.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace renvola {

class DrawingPass final : public QObject {
 public:
  // Installs the event filter and the stop predicate for the lifetime of the
  // object; owner is the widget the pass draws for.
  explicit DrawingPass(const QWidget* owner);
  ~DrawingPass() override;
  DrawingPass(const DrawingPass&) = delete;
  DrawingPass& operator=(const DrawingPass&) = delete;

  // A pass runs now: its handlers must not start another or touch the picture.
  static bool Running();
  // The running pass draws for the owner: it stops at its next stop question.
  // True when there was one; the stopped drawing is to be started again.
  static bool Interrupt(const QWidget* owner);
  // This pass was interrupted so.
  bool Interrupted() const { return interrupted_; }
  // A window asked to close while this pass ran (or before it, not yet closed).
  bool CloseAsked() const;
  // The command runs during a pass, as it closes a window (the menu's 閉じる).
  static void LetThrough(const QObject* closeCommand);
  // Pumps the event queue at most every 30 ms (what the stop question does),
  // for work that asks no stop question, such as reading a file.
  void KeepResponsive();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool Stop();

  const QWidget* owner_;
  DrawingPass* outer_;  // the pass this one runs inside of, if any
  QElapsedTimer sincePump_;
  bool escPressed_ = false;
  bool interrupted_ = false;
  QPointer<QWidget> closeAsked_;  // a window asked to close while the pass ran
};

}  // namespace renvola
