// The options of `renvola-cli render FILE OUT.png ...`.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/core/view_window.h"

namespace renvola::cli {

// What OUT's extension asks for: a picture, or a sheet of paper as PDF or SVG.
enum class RenderOutput { kPng, kPdf, kSvg };

struct RenderOptions {
  RenderOutput output = RenderOutput::kPng;
  int width = 1280, height = 960;  // pixels of the picture (of the whole sheet with --thumbnails)
  int group = -1, layer = -1;      // one group's or layer's selection; -1 draws the whole drawing
  bool thumbnails = false;         // the 16 group thumbnails with their captions
  bool black = false;              // black background
  bool detail = false;             // detailed display mode: line types, widths, pictures
  // PDF and SVG:
  std::optional<PaperSize> sheet;  // another sheet than the drawing's paper, the content scaled to fit
  bool fit = false;                // the extents fitted to the sheet instead of the paper at true scale
  // PNG, PDF and SVG: only this window of the drawing (mm, as info's extents), fitted to the picture or sheet.
  std::optional<ExtentBox> view;
  // For previews (the thumbnail command) and paper:
  bool white = false;         // white background even for a drawing that keeps a black one
  int budgetMs = -1;          // the drawing stops after so many milliseconds; -1 draws to the end
  bool needsContent = false;  // no picture of a file of which nothing could be read
};

// Largest side of a picture: 16384 pixels, so that a sheet stays within what
// one image of 32-bit pixels can hold.
constexpr int kMaxRenderSide = 16384;

// Parses the arguments after "render" into file, out and options; an empty
// text when they are sound, else what is wrong.
std::string ParseRenderArgs(const std::vector<std::string>& args, std::string& file, std::string& out,
                            RenderOptions& options);

}  // namespace renvola::cli
