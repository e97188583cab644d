// The texts around the thumbnails: the captions of group and layer cells, the
// caption of a layer window and its status line with the group's counts.
// Numbers shown to the user take the locale's separators, which the window
// program passes in, so these stay free of any locale.
#pragma once

#include <cstdint>
#include <string>

#include "app/core/document.h"

namespace renvola {

// The separators of the user's locale: between groups of three integer
// digits, and before the decimals.
struct NumberSeparators {
  std::u16string group = u",";
  std::u16string decimal = u".";
};

// FormatNumber with the decimals given and the locale's separators: "1,234.500".
std::u16string LocaleNumber(int decimals, double value, const NumberSeparators& separators);

// Upper-case hexadecimal digits of a group or layer number (one digit for 0..15).
std::u16string HexNumber(int n);

// A group scale with three decimals: "1/" + s for s of 1 or more, s + "/1"
// with the reciprocal for s between 0 and 1. A scale that is no positive
// number (a damaged file) shows as stored after "1/", instead of dividing by it.
std::u16string ScaleText(double scale, const NumberSeparators& separators);

// "[A] 1/100.000 平面": the group as a hexadecimal digit, then the scale and
// the name for JWW drawings and JWC drawings; symbols end after "] ".
std::u16string GroupCaption(DocFormat format, int group, double scale, const std::u16string& name,
                            const NumberSeparators& separators);

// "(3)  壁": the layer as a hexadecimal digit, then a blank and the name for
// JWW drawings and JWC drawings; symbols end after ") ".
std::u16string LayerCaption(DocFormat format, int layer, const std::u16string& name);

// The caption of a layer window showing the group whose cell has this caption.
std::u16string LayerWindowCaption(const std::u16string& groupCaption);

// The status line of a layer window: the group's own elements and, in
// parentheses, those placed on it through blocks.
std::u16string GroupCountStatus(std::uint64_t elements, std::uint64_t blockElements);

}  // namespace renvola
