// Which sheet a document is printed or exported on and where its world lies on
// it. A JWW or JWC drawing is drawn at true scale on its own paper, the
// rectangle of the paper view, so that world millimetres are the sheet's
// millimetres. Symbols, and any drawing asked to fit, have their extents fitted
// to the sheet as the full view fits them to a window, with a margin of 5 %
// each side. Another sheet named by the user takes the same content scaled to
// fit, turned to lie as the content does.
#pragma once

#include <optional>
#include <string_view>

#include "app/core/document.h"
#include "app/core/view_window.h"
#include "render/paper_layout.h"

namespace renvola {

struct PaperOptions {
  std::optional<PaperSize> sheet;  // another sheet than the drawing's paper, the content scaled to fit
  bool fitExtents = false;         // the extents fitted to the sheet instead of the paper at true scale
  bool turnSheet = true;           // the sheet turned to lie as the content does; else as given (a printer's)
};

// A sheet by its name, ignoring letter case: A0 to A5, B4 and B5 (the
// Japanese B series) and Letter, landscape (width first).
std::optional<PaperSize> SheetOfName(std::string_view name);

// The names SheetOfName knows, for messages: "A0, A1, ...".
const char* SheetNames();

// The sheet and the world window on it for the document with these extents.
PaperLayout ChoosePaper(const Document& doc, const ExtentBox& extents, const PaperOptions& options);

// The sheet ChoosePaper chooses (turned to lie as the window does), showing
// a window of the world (as the extents) fitted whole without a margin;
// options.fitExtents plays no part.
PaperLayout ChooseWindowPaper(const Document& doc, const ExtentBox& extents, const ExtentBox& window,
                              const PaperOptions& options);

// The sheet fitted around the document's paper as ChoosePaper lays it out
// with no other sheet asked: the drawing's paper, or A4 for a symbol.
PaperSize DefaultSheet(const Document& doc, const ExtentBox& extents);

}  // namespace renvola
