#pragma once
// The handset's screen as the game asks about it.

namespace vantor {

struct System {
  static int getWidth() { return 240; }
  static int getHeight() { return 240; }
  static int getColorDepth() { return 24; }
};

}  // namespace vantor
