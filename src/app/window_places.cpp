#include "app/window_places.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "app/settings_save.h"

namespace renvola {

namespace {

// While a window manager may still be framing a newly shown window, a frame
// that differs from the one assumed resizes the inside to keep the outer place.
constexpr qint64 kFramingTime = 3000;

WindowPlace PlaceOf(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

FrameMargins MarginsOf(const QWidget& w) {
  const QRect inside = w.geometry(), outer = w.frameGeometry();
  return {inside.left() - outer.left(), inside.top() - outer.top(), outer.right() - inside.right(),
          outer.bottom() - inside.bottom()};
}

std::vector<ScreenRect> AvailableScreens() {
  std::vector<ScreenRect> screens;
  for (const QScreen* screen : QGuiApplication::screens()) {
    const QRect r = screen->availableGeometry();
    screens.push_back({r.x(), r.y(), r.width(), r.height()});
  }
  return screens;
}

ScreenRect PrimaryScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return {0, 0, 1024, 768};
  const QRect r = screen->availableGeometry();
  return {r.x(), r.y(), r.width(), r.height()};
}

}  // namespace

WindowPlaces::WindowPlaces(QWidget& main, QWidget& layerA, QWidget& layerB, std::string statesFile)
    : windows_{Kept{&main, {}, {}, {}}, Kept{&layerA, {}, {}, {}}, Kept{&layerB, {}, {}, {}}},
      statesFile_(std::move(statesFile)) {
  for (Kept& kept : windows_) kept.window->installEventFilter(this);
}

void WindowPlaces::Restore(Settings& settings, const Settings& designed) {
  states_ = settings.fromFile ? LoadWindowStates(statesFile_) : WindowStates{};
  const StartPlaces first = FirstStartPlaces(PrimaryScreen(), designed.layerA, designed.layerB);
  const std::vector<ScreenRect> screens = AvailableScreens();
  WindowPlace* places[] = {&settings.main, &settings.layerA, &settings.layerB};
  const WindowPlace firstPlaces[] = {first.main, first.layerA, first.layerB};
  const FrameMargins margins[] = {states_.mainFrame, states_.layerAFrame, states_.layerBFrame};
  for (std::size_t i = 0; i < windows_.size(); ++i) {
    WindowPlace& place = *places[i];
    place = settings.fromFile && LargeEnough(place) ? OntoNearestScreen(place, screens) : firstPlaces[i];
    windows_[i].outer = place;
    windows_[i].assumed = margins[i];
    Place(windows_[i]);
  }
  if (!states_.mainMaximized) return;
  // The place it goes back to is the inside, which Qt keeps when it maximises.
  const WindowPlace inside = InsideOf(windows_[0].outer, windows_[0].assumed);
  windows_[0].window->setGeometry(inside.left, inside.top, inside.width, inside.height);
  windows_[0].window->setWindowState(Qt::WindowMaximized);
}

void WindowPlaces::Place(Kept& kept) {
  // Qt's move places the frame, its resize sizes the inside.
  const WindowPlace inside = InsideOf(kept.outer, kept.assumed);
  kept.window->move(kept.outer.left, kept.outer.top);
  kept.window->resize(inside.width, inside.height);
}

bool WindowPlaces::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize) {
    for (Kept& kept : windows_) {
      if (kept.window != watched) continue;
      if (type == QEvent::Show && !kept.shownAt.isValid()) kept.shownAt.start();
      FollowFrame(kept);
    }
  }
  return QObject::eventFilter(watched, event);
}

void WindowPlaces::FollowFrame(Kept& kept) {
  if (!kept.shownAt.isValid()) return;
  const FrameMargins margins = MarginsOf(*kept.window);
  // Before the window manager has framed the window Qt knows no frame; a
  // resize then would also move the inside onto the frame's place.
  if (margins == kept.assumed || margins == FrameMargins{}) return;
  kept.assumed = margins;
  // A maximised window is sized by the window manager; later frames are the user's.
  if (kept.window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return;
  if (kept.shownAt.elapsed() > kFramingTime) return;
  const WindowPlace inside = InsideOf(kept.outer, margins);
  kept.window->resize(inside.width, inside.height);
}

void WindowPlaces::Store(Settings& settings) {
  WindowPlace* places[] = {&settings.main, &settings.layerA, &settings.layerB};
  FrameMargins* margins[] = {&states_.mainFrame, &states_.layerAFrame, &states_.layerBFrame};
  for (std::size_t i = 0; i < windows_.size(); ++i) {
    const Kept& kept = windows_[i];
    if (!kept.shownAt.isValid()) continue;
    const FrameMargins frame = MarginsOf(*kept.window);
    *margins[i] = frame;
    const bool maximised = kept.window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
    // A maximised window keeps the place it goes back to.
    *places[i] =
        maximised ? OuterOf(PlaceOf(kept.window->normalGeometry()), frame) : PlaceOf(kept.window->frameGeometry());
  }
  states_.mainMaximized = windows_[0].window->isMaximized();
  SaveWholeFile(statesFile_, FormatWindowStates(states_));
}

}  // namespace renvola
