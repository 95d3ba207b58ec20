#pragma once
// Which part of the window a frame must draw again, given what it draws and what the frame
// before drew. The window's pixels stay in memory between frames (SDL's software renderer),
// so where every draw is the same as last time the pixels are already right.
#include <cstdint>
#include <vector>

namespace engine::internal {

// Pixels [x0, x1) x [y0, y1) of the window; empty when x0 >= x1 or y0 >= y1.
struct PixelBox {
  int x0 = 0;
  int y0 = 0;
  int x1 = 0;
  int y1 = 0;
  bool empty() const { return x0 >= x1 || y0 >= y1; }
  friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

PixelBox unite(const PixelBox& a, const PixelBox& b);
PixelBox intersect(const PixelBox& a, const PixelBox& b);
bool contains(const PixelBox& outer, const PixelBox& inner);

// One draw into the window, as far as the plan needs it.
struct WindowDraw {
  std::vector<std::uint32_t> words;  // equal words draw equal pixels
  PixelBox reach;                    // every pixel it may touch
  PixelBox covers;                   // pixels it sets whatever lay below (may be empty)
  // Drawn with a clip, it gives the same pixels inside the clip as drawn whole (a fill or
  // a copy that is not magnified); a stretched copy may sample differently when cut.
  bool cuttable = false;
};

struct WindowPlan {
  enum class Shown { Nothing, Part, Whole };
  Shown shown = Shown::Whole;
  PixelBox area;           // what is drawn again and shown
  std::vector<int> draws;  // the draws to make, in order, clipped to `area` when a part
};

// `before` is what the window's pixels show now; with `known` false they show nothing
// known and the whole window is drawn. Draws hidden under a later draw that covers them
// are left out either way.
WindowPlan planWindow(const std::vector<WindowDraw>& before, const std::vector<WindowDraw>& now,
                      PixelBox window, bool known);

}  // namespace engine::internal
