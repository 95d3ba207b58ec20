#pragma once
// The display state every graphics context shares, and handset colour values: red in bits
// 8-15, green in 16-23, blue in 24-31.
#include <cstdint>

#include "platform/engine/geometry.h"

// The last colour and alpha given to _IDISPLAY_SetColor, and the engine colour made from
// the colour (the alpha is remembered only).
extern std::uint32_t push_rgb;
extern std::int32_t push_alpha;
extern engine::Color4F color_rgba;

namespace handset_colour {

// 0xRRGGBB as the game writes it, to a handset colour value.
inline std::uint32_t fromRGB(std::uint32_t rgb) {
  return ((rgb >> 16) & 0xFF) << 8 | ((rgb >> 8) & 0xFF) << 16 | (rgb & 0xFF) << 24;
}
inline std::uint32_t fromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return std::uint32_t(r) << 8 | std::uint32_t(g) << 16 | std::uint32_t(b) << 24;
}
inline std::uint8_t red(std::uint32_t value) { return (value >> 8) & 0xFF; }
inline std::uint8_t green(std::uint32_t value) { return (value >> 16) & 0xFF; }
inline std::uint8_t blue(std::uint32_t value) { return (value >> 24) & 0xFF; }
// Opaque, each component over 255.
inline engine::Color4F toEngine(std::uint32_t value) {
  return {red(value) / 255.0f, green(value) / 255.0f, blue(value) / 255.0f, 1.0f};
}

}  // namespace handset_colour
