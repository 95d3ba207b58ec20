#pragma once
// The handset display calls, each turned into one engine object in a render pool. A null
// pool means the frame's global pool.
#include <cstdint>

#include "handset/render2_manager.h"
#include "handset/string.h"
#include "platform/engine/geometry.h"
#include "platform/engine/texture.h"

struct IDISPLAY_Rect {
  std::int16_t x;
  std::int16_t y;
  std::int16_t dx;
  std::int16_t dy;
};

class IDISPLAY_WRapper {
 public:
  static constexpr std::uint32_t FillMode = 6;
  static constexpr int ScreenHeight = 240;

  static void _IDISPLAY_SetColor(void* display, int alpha, std::uint32_t rgb);
  static void _IDISPLAY_ClearScreen(void* display);
  // Fills the whole rectangle: with `fillColour` in mode 6, else with `frameColour`.
  static void _IDISPLAY_DrawRect(kelp_lib::Lib_Render2_Manager* pool, const IDISPLAY_Rect* r,
                                 std::uint32_t frameColour, std::uint32_t fillColour,
                                 std::uint32_t mode);
  // Blends `colour` over the rectangle at `alpha` out of 255.
  static void _IDISPLAY_TintRect(kelp_lib::Lib_Render2_Manager* pool, const IDISPLAY_Rect* r,
                                 std::uint32_t colour, std::uint8_t alpha);
  // Text in the overlay at three times the handset position and size.
  static void _IDISPLAY_DrawText(const vantor::String& text, int x, int y, int width, int size,
                                 engine::Vec2 anchor);
  static void _IDISPLAY_DrawClipText(const vantor::String& text, int x, int y, int width, int size,
                                     engine::Vec2 anchor, int clipX, int clipY, int clipW,
                                     int clipH);
  // The w x h region at (sx, sy) of `texture` (from its top-left) to handset (x, y).
  static void _IIMAGE_Draw(kelp_lib::Lib_Render2_Manager* pool, engine::Texture* texture, int x,
                           int y, int w, int h, int sx, int sy, bool flipX, bool flipY);
  // For a render texture's texture, whose rows are stored bottom-up.
  static void _IDISPLAY_BitBlt2(void* display, int x, int y, int w, int h, engine::Texture* texture,
                                int sx, int sy);
};
