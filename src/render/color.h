// Conversions between the two colour forms of the program: ARGB values
// (0xAARRGGBB) held by the display attributes and used for polygon fills, and
// Windows colour values (red in the low byte) used by canvas pens and brushes
// and stored in the drawing files.
#pragma once

#include <cstdint>

#include "render/canvas.h"

namespace renvola {

constexpr std::uint32_t MakeARGB(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return 0xFF000000u + red * 65536u + green * 256u + blue;
}

constexpr WinColor RGBToColorRef(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return red + green * 256u + blue * 65536u;
}

constexpr void SplitARGB(std::uint32_t argb, std::uint8_t& alpha, std::uint8_t& red, std::uint8_t& green,
                         std::uint8_t& blue) {
  alpha = static_cast<std::uint8_t>(argb >> 24);
  red = static_cast<std::uint8_t>(argb >> 16);
  green = static_cast<std::uint8_t>(argb >> 8);
  blue = static_cast<std::uint8_t>(argb);
}

// The alpha of the result is always 0xFF.
constexpr std::uint32_t ColorRefToARGB(WinColor color) {
  return MakeARGB(static_cast<std::uint8_t>(color), static_cast<std::uint8_t>(color >> 8),
                  static_cast<std::uint8_t>(color >> 16));
}

// The alpha is dropped.
constexpr WinColor ARGBToColorRef(std::uint32_t argb) {
  return RGBToColorRef(static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8),
                       static_cast<std::uint8_t>(argb));
}

}  // namespace renvola
