// Test-side helpers for pixel tests on the Qt canvas.
#pragma once

#include <QGuiApplication>
#include <QImage>
#include <set>
#include <utility>

namespace renvola_test {

// Fonts need a GUI application; one is made on first use and lives for the run.
inline void EnsureGuiApp() {
  if (QGuiApplication::instance()) return;
  static int argc = 1;
  static char name[] = "render_tests";
  static char* argv[] = {name, nullptr};
  new QGuiApplication(argc, argv);
}

inline QImage WhiteImage(int w, int h) {
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(Qt::white);
  return img;
}

using PixelSet = std::set<std::pair<int, int>>;

// Every pixel that is not the given background colour.
inline PixelSet InkedPixels(const QImage& img, QRgb background = qRgb(255, 255, 255)) {
  PixelSet s;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if ((img.pixel(x, y) & 0xFFFFFF) != (background & 0xFFFFFF)) s.insert({x, y});
  return s;
}

}  // namespace renvola_test
