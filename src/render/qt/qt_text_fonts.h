// The fonts of drawing texts on Qt. Drawings name Windows faces; each Japanese
// face maps to the IPA font made to stand in for it, and any other face falls
// back to IPAGothic, so that Japanese glyphs are never lost to a Latin-only
// font. The faces' character cell is one em: full-width characters one em
// wide, half-width ones half an em.
#pragma once

#include <QFont>
#include <QRawFont>
#include <QString>
#include <array>
#include <string>

#include "render/canvas.h"

namespace renvola {

// The IPA family for a face name ("ＭＳ ゴシック", "MS Mincho", ...).
QString IpaFamilyFor(const std::u16string& faceName);

// Every Windows face name with its IPA family.
struct FaceMapping {
  const char* windowsFace;  // UTF-8
  const char* ipaFamily;
};
extern const std::array<FaceMapping, 9> kJapaneseFaces;

struct TextFont {
  QFont font;     // pixel size = the cell height, no anti-aliasing
  double ascent;  // from the cell's top to the baseline, pixels
  QRawFont raw;   // the same face and size, for glyphs drawn without a text layout
};

// The font of a logical font's face, height and style (not its width and
// angle, which the painter's transform applies). Fonts are made once and kept:
// a drawing asks for the same few fonts for every character.
const TextFont& TextFontFor(const LogicalFont& lf);

}  // namespace renvola
