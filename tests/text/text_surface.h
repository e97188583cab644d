// A drawing surface on a recording canvas for the text tests: a world window
// from (0, 0) at the given scale over a square target, drawing in black.
#pragma once

#include "render/recording_canvas.h"
#include "render/surface.h"
#include "render/view_values.h"

namespace renvola_test {

struct RecordingTextSurface {
  explicit RecordingTextSurface(double scale = 1, int size = 100) : g(rec, att) {
    renvola::ResetViewValues();
    renvola::View.ViewScale = scale;
    renvola::View.ViewWidth = renvola::View.ViewHeight = size;
    renvola::View.ViewMaxX = renvola::View.ViewMaxY = size / scale;
    g.Begin();
  }
  // The texts written, in order, as one string.
  std::u16string Written() const {
    std::u16string all;
    for (const RecordedText& t : rec.texts) all += t.text;
    return all;
  }
  RecordingCanvas rec;
  renvola::DisplayAttributes att;
  renvola::DrawingSurface g;
};

}  // namespace renvola_test
