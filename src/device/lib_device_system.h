#pragma once
// Frame rate, vibration and the end of the application.
namespace kelp_lib {

class Lib_DeviceSystem {
 public:
  // The director's frame interval becomes 1 / fps seconds (in single precision).
  static void setFps(int fps);
  static void setVibrator(int duration);
  static bool isVibrator();
  static void ApplicationEnd();
};

}  // namespace kelp_lib
