// `renvola-cli render FILE OUT.png|.pdf|.svg [options]`: the drawing as the
// program shows it, written as a PNG picture or as a PDF or SVG page.
#pragma once

#include <string>

#include "cli/render_args.h"

namespace renvola::cli {

// The exit status: 0, 1 when the file was read only in part (the picture shows
// what was read), 2 when it was refused, 3 when the picture could not be written.
int RunRender(const std::string& file, const std::string& out, const RenderOptions& options);

}  // namespace renvola::cli
