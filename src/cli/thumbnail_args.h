// `renvola-cli thumbnail [--size N] [--budget MS] FILE OUT.png`: the preview a
// file manager shows of a drawing, as its thumbnailer entry asks for it.
#pragma once

#include <string>
#include <vector>

#include "cli/render_args.h"

namespace renvola::cli {

constexpr int kThumbnailSize = 256;       // pixels of each side unless --size says otherwise
constexpr int kThumbnailBudgetMs = 2000;  // drawing time before the picture is written as it stands

// Parses the arguments after "thumbnail" into file, out and the render options
// of a preview: the ALL view fitted into N x N on white, detailed mode off,
// drawing stopped after the budget, no picture of a file nothing could be read
// of. An empty text when they are sound, else what is wrong.
std::string ParseThumbnailArgs(const std::vector<std::string>& args, std::string& file, std::string& out,
                               RenderOptions& options);

}  // namespace renvola::cli
