/*
 * Gives the applet one virtual run() to call each frame and the game a fixed set of key numbers,
 * while the size and rate getters return constants.
 */
#pragma once
// The handset-style canvas base: the key codes the game reads, and a frame counter the game
// itself never calls.
#include <cstdint>

class Canvas {
 public:
  Canvas() = default;
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  virtual ~Canvas() = default;
  virtual void run() = 0;

  void _countFPS(int nowMs);
  // Fixed, and independent of the count _countFPS keeps.
  int getRealFPS() const { return 12; }
  int getWidth() const { return 100; }
  int getHeight() const { return 100; }
  static void _onTimer(Canvas&) {}

  // The codes are distinct and run from 1 to 22, so 0 matches no key.
  std::uint8_t keySelect = 17;
  std::uint8_t keyUp = 15;
  std::uint8_t keyDown = 16;
  std::uint8_t keyLeft = 14;
  std::uint8_t keyRight = 13;
  std::uint8_t keyNum0 = 1;
  std::uint8_t keyNum1 = 2;
  std::uint8_t keyNum2 = 3;
  std::uint8_t keyNum3 = 4;
  std::uint8_t keyNum4 = 5;
  std::uint8_t keyNum5 = 6;
  std::uint8_t keyNum6 = 7;
  std::uint8_t keyNum7 = 8;
  std::uint8_t keyNum8 = 9;
  std::uint8_t keyNum9 = 10;
  std::uint8_t keyStar = 11;
  std::uint8_t keyPound = 12;
  std::uint8_t keyBack = 20;
  std::uint8_t keyMenu = 21;
  std::uint8_t keyExtra1 = 22;
  std::uint8_t keyExtra2 = 18;
  std::uint8_t keyExtra3 = 19;

  // Frames since fpsWindowStart: 100 frames over 5500 ms become 18, and the window then starts
  // 1000 ms back.
  std::int32_t fpsFrames = 0;
  std::int32_t fpsWindowStart = 0;
};
