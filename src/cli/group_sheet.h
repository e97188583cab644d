// The "LayerGroup" page as a picture: 16 group thumbnails in a 4 × 4 grid,
// each under its caption, all in the full view of the drawing.
#pragma once

#include <QImage>

#include "app/core/document.h"
#include "render/display_attributes.h"

namespace renvola::cli {

// Height in pixels of the caption above each thumbnail.
constexpr int kCaptionHeight = 13;

// The sheet for a page of width × height pixels. A page too low for the
// captions grows so that every thumbnail keeps 4 pixels of height.
QImage DrawGroupSheet(const Document& doc, const DisplayAttributes& att, int width, int height);

}  // namespace renvola::cli
