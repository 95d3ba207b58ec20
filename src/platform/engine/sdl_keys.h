/*
 * Turns an SDL key symbol into an engine key code: letters, digits and F1 to F12 by their offset
 * in a range, the others through a switch that ends in key::None.
 */
#pragma once
// SDL's key symbols to the engine's key codes. Private to the engine: includes SDL.
#include <SDL.h>

#include "platform/engine/events.h"

namespace engine::internal {

inline KeyCode keyFromSDL(SDL_Keycode sym) {
  // SDLK_c lies two past SDLK_a and gives key::A + 2, so the engine's letter codes must be
  // consecutive.
  if (sym >= SDLK_a && sym <= SDLK_z) return key::A + int(sym - SDLK_a);
  if (sym >= SDLK_0 && sym <= SDLK_9) return key::Digit0 + int(sym - SDLK_0);
  if (sym >= SDLK_F1 && sym <= SDLK_F12) return key::F1 + int(sym - SDLK_F1);
  switch (sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return key::Back;
    case SDLK_BACKSPACE:
      return key::Backspace;
    case SDLK_TAB:
      return key::Tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return key::Enter;
    case SDLK_SPACE:
      return key::Space;
    case SDLK_LEFT:
      return key::Left;
    case SDLK_RIGHT:
      return key::Right;
    case SDLK_UP:
      return key::Up;
    case SDLK_DOWN:
      return key::Down;
    default:
      return key::None;
  }
}

}  // namespace engine::internal
