#include "app/drawing_pass.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMetaObject>
#include <algorithm>
#include <functional>
#include <vector>

#include "render/surface.h"

namespace renvola {

namespace {

// The innermost running pass.
DrawingPass*& CurrentPass() {
  static DrawingPass* pass = nullptr;
  return pass;
}

// A close carried over from a pass that has ended, until the window is closed.
bool& ClosePending() {
  static bool pending = false;
  return pending;
}

std::vector<const QObject*>& CloseCommands() {
  static std::vector<const QObject*> commands;
  return commands;
}

bool IsUserInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::Close:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::Drop:
    case QEvent::DragEnter:
    case QEvent::DragMove:
      return true;
    default:
      return false;
  }
}

}  // namespace

DrawingPass::DrawingPass(const QWidget* owner) : owner_(owner), outer_(CurrentPass()) {
  CurrentPass() = this;
  QCoreApplication::instance()->installEventFilter(this);
  SetStopPredicate([this] { return Stop(); });
}

DrawingPass::~DrawingPass() {
  QCoreApplication::instance()->removeEventFilter(this);
  CurrentPass() = outer_;
  SetStopPredicate(outer_ != nullptr ? std::function<bool()>([outer = outer_] { return outer->Stop(); }) : nullptr);
  // The close asked for during the pass, now that no handler runs in the
  // middle of a drawing; passes started meanwhile stop at once.
  if (!closeAsked_) return;
  ClosePending() = true;
  QMetaObject::invokeMethod(
      closeAsked_.data(),
      [window = closeAsked_] {
        ClosePending() = false;
        if (window) window->close();
      },
      Qt::QueuedConnection);
}

bool DrawingPass::CloseAsked() const { return closeAsked_ || ClosePending(); }

void DrawingPass::LetThrough(const QObject* closeCommand) { CloseCommands().push_back(closeCommand); }

bool DrawingPass::Running() { return CurrentPass() != nullptr; }

bool DrawingPass::Interrupt(const QWidget* owner) {
  DrawingPass* pass = CurrentPass();
  if (pass == nullptr || pass->owner_ != owner) return false;
  pass->interrupted_ = true;
  return true;
}

void DrawingPass::KeepResponsive() {
  if (sincePump_.isValid() && sincePump_.elapsed() < 30) return;
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  sincePump_.start();
}

bool DrawingPass::Stop() {
  // The first question already looks at the queue, so an Esc pressed just
  // before a short drawing still counts.
  KeepResponsive();
  return escPressed_ || interrupted_ || CloseAsked();
}

bool DrawingPass::eventFilter(QObject* watched, QEvent* event) {
  if (!IsUserInput(event->type())) return QObject::eventFilter(watched, event);
  // The window system's close goes on to the widget, which is then caught
  // below; a close command runs and closes its window the same way.
  if (event->type() == QEvent::Close && !watched->isWidgetType()) return false;
  if (event->type() == QEvent::Shortcut &&
      std::find(CloseCommands().begin(), CloseCommands().end(), watched) != CloseCommands().end())
    return false;
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) escPressed_ = true;
  // A close is put off until the pass is over; it stops the drawing meanwhile.
  auto* window = qobject_cast<QWidget*>(watched);
  if (event->type() == QEvent::Close && window != nullptr && window->isWindow()) closeAsked_ = window;
  event->ignore();
  return true;
}

}  // namespace renvola
