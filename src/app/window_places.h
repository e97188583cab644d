// The three windows put where they were left: each at its outer place from
// the settings file, its inside sized by the frame margins last seen, and
// sized once more when the window manager's frame turns out to differ, so
// that the frame comes back as it was stored, with or without a window
// manager. Places off every screen come onto the nearest one; without a
// settings file the first-start places are used.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <array>
#include <string>

#include "app/core/settings_file.h"
#include "app/core/window_places.h"

class QWidget;

namespace renvola {

class WindowPlaces final : public QObject {
 public:
  // statesFile: the file beside the settings file with what it lacks.
  WindowPlaces(QWidget& main, QWidget& layerA, QWidget& layerB, std::string statesFile);

  // Places the windows by the settings, which then hold the places used (a
  // place too small to be one gives the first-start place, the layer windows
  // in their designed sizes); the main window is set to come up maximised if
  // it was left so.
  void Restore(Settings& settings, const Settings& designed);
  // The places as they are now into the settings (a layer window never shown
  // keeps its place), and the states beside them written.
  void Store(Settings& settings);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Kept {
    QWidget* window;
    WindowPlace outer;      // the outer place it should have
    FrameMargins assumed;   // the margins its inside was sized by
    QElapsedTimer shownAt;  // since the window was first shown
  };

  void Place(Kept& kept);
  void FollowFrame(Kept& kept);

  std::array<Kept, 3> windows_;  // main, layer window A, layer window B
  std::string statesFile_;
  WindowStates states_;
};

}  // namespace renvola
