// What the tests that draw the samples in process share: a GUI application
// for the fonts, the sample drawings and the real ones beside the
// repository, and a fixture that resets the shared values after each test.
#pragma once

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <filesystem>
#include <vector>

#include "jww/document_values.h"
#include "render/view_values.h"

namespace renvola::golden {

inline void EnsureGuiApp() {
  if (QGuiApplication::instance()) return;
  static int argc = 1;
  static char name[] = "golden_tests";
  static char* argv[] = {name, nullptr};
  new QGuiApplication(argc, argv);
}

// The bundled samples of the formats asked for (by extension), then the real JWW drawings.
inline std::vector<std::filesystem::path> SampleDrawings(std::initializer_list<const char*> samples) {
  namespace fs = std::filesystem;
  std::vector<fs::path> files;
  for (const char* name : samples) files.push_back(fs::path(RENVOLA_SOURCE_DIR) / "samples" / name);
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(RENVOLA_REAL_SAMPLES, ec))
    if (entry.path().extension() == ".jww") files.push_back(entry.path());
  return files;
}

// A test of both display modes (the parameter: detailed).
class DrawingTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override { EnsureGuiApp(); }
  void TearDown() override {
    ResetViewValues();
    ResetDocValues();
  }
};

}  // namespace renvola::golden
