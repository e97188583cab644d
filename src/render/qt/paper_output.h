// One sheet of paper drawn through the drawing surface: onto any painter (a
// printer's), or written as a PDF or SVG file. The caller's draw function
// draws on the surface; the view values are those of the sheet while it runs
// and are restored afterwards, so that a window's view stays as it was.
#pragma once

#include <QPainter>
#include <functional>
#include <string>

#include "render/display_attributes.h"
#include "render/paper_layout.h"
#include "render/surface.h"

namespace renvola {

using PaperDrawing = std::function<void(DrawingSurface&)>;

// Draws the sheet with a painter begun on a paper device whose origin is the
// sheet's top-left corner. False when the drawing was stopped (Esc) before
// its end: View.DrawInterrupted was left set.
bool PaintPaper(QPainter& painter, const PaperLayout& layout, const DisplayAttributes& att, const PaperDrawing& draw);

enum class PaperFormat { kPdf, kSvg };
enum class PaperWrite { kWritten, kStopped, kFailed };

// Writes the sheet as a one-page file of its size, titled. The file is
// written beside the path and renamed over it only when complete, so that a
// failed or stopped write leaves no file and an existing one as it was.
PaperWrite WritePaperFile(const std::string& path, PaperFormat format, const std::u16string& title,
                          const PaperLayout& layout, const DisplayAttributes& att, const PaperDrawing& draw);

}  // namespace renvola
