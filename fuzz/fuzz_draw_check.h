// The drawing fuzz target: a file of any of the four formats, read as the
// window program opens it and drawn on small pictures, whole and as the 16
// group thumbnails. The display mode follows the input's length (odd:
// detailed), so that dashing, markers at size and pictures are drawn too.
// Crashes, hangs and undefined behaviour are reported by the sanitizers and
// the fuzzer; the check itself asks that every pass ran to its end.
#pragma once

#include <QGuiApplication>
#include <QImage>
#include <QString>

#include "app/core/document.h"
#include "app/core/document_draw.h"
#include "app/core/view_window.h"
#include "fuzz_checks.h"
#include "render/display_attributes.h"
#include "render/qt/qt_canvas.h"
#include "render/surface.h"
#include "render/view_values.h"

namespace renvola::fuzz {

// Fonts need a GUI application; one on the offscreen platform lives for the run.
inline void EnsureDrawingApplication() {
  if (QGuiApplication::instance()) return;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  static int argc = 1;
  static char name[] = "fuzz_draw_any";
  static char* argv[] = {name, nullptr};
  new QGuiApplication(argc, argv);
}

// Draws the view of a picture of w × h pixels; a fault when the pass stopped early.
template <class DrawPass>
std::string DrawInto(int w, int h, const DisplayAttributes& att, DrawPass draw, const char* what) {
  QImage image(w, h, QImage::Format_RGB32);
  QtCanvas canvas(image);
  DrawingSurface g(canvas, att);
  draw(g);
  return View.DrawInterrupted ? std::string(what) + " stopped before its end" : std::string();
}

inline std::string CheckDrawAny(const std::uint8_t* data, std::size_t size) {
  EnsureDrawingApplication();
  const std::string path = ScratchFile("draw.bin", data, size);
  for (const DocFormat format : {DocFormat::kJww, DocFormat::kJws, DocFormat::kJwc, DocFormat::kJwk}) {
    Document doc(format);
    if (doc.CheckFile(path).refusal != FileRefusal::kNone) continue;
    const bool detailed = size % 2 == 1;
    if (detailed && !doc.KeepBoundImages()) return "no folder for bound images";
    doc.ReadFile(path);
    ResetViewValues();
    DisplayAttributes att;
    att.SetShowAuxiliary(1);
    att.SetShowReferenceMarks(1);
    att.SetDetailedMode(detailed);
    SetUpDisplay(att, doc);
    doc.Extents();

    ZoomState full;
    FitWindow(View, full, 64, 48);
    std::string fault = DrawInto(
        64, 48, att, [&](DrawingSurface& g) { DrawAllPicture(g, doc); }, "whole drawing");
    FitWindow(View, full, 16, 12);
    for (int group = 0; group < 16 && fault.empty(); ++group) {
      fault = DrawInto(
          16, 12, att, [&](DrawingSurface& g) { DrawThumbnailPicture(g, doc, group, -1); }, "thumbnail");
    }
    return fault;
  }
  return {};
}

}  // namespace renvola::fuzz
