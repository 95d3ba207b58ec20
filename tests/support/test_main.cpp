#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
  // Never touch a real display or sound card from a test.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
