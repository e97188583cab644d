// `renvola-cli render FILE OUT.pdf|OUT.svg`: the drawing on a sheet of paper,
// through the same drawing as the PNG picture, written as a vector page.
#pragma once

#include <string>

#include "app/core/document.h"
#include "cli/render_args.h"
#include "render/display_attributes.h"

namespace renvola::cli {

// Lays the document out on its sheet (true scale on a drawing's paper, or
// fitted) and writes the page; false when it could not be written, and then
// no file is left behind.
bool WritePaperPage(Document& doc, const DisplayAttributes& att, const RenderOptions& options, const std::string& file,
                    const std::string& out);

}  // namespace renvola::cli
