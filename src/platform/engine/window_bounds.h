#pragma once
// A remembered window put back on the screen it is opened on: a screen smaller than the
// one it was left on, or a panel added since, would otherwise hide part of it.
#include <algorithm>

namespace engine::internal {

struct WindowBounds {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const WindowBounds&, const WindowBounds&) = default;
};

// No larger than `usable`; with `placed`, moved the least way that puts it wholly inside.
inline WindowBounds keepOnScreen(WindowBounds want, WindowBounds usable, bool placed) {
  if (usable.width <= 0 || usable.height <= 0) return want;
  want.width = std::clamp(want.width, 1, usable.width);
  want.height = std::clamp(want.height, 1, usable.height);
  if (placed) {
    want.x = std::clamp(want.x, usable.x, usable.x + usable.width - want.width);
    want.y = std::clamp(want.y, usable.y, usable.y + usable.height - want.height);
  }
  return want;
}

}  // namespace engine::internal
