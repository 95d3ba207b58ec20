#include "device/lib_device_system.h"

#include "platform/engine/director.h"
#include "platform/host/bridge.h"

namespace kelp_lib {

void Lib_DeviceSystem::setFps(int fps) {
  // A rate of 0 or below would stop time altogether; the game never asks for one.
  if (fps <= 0) return;
  engine::Director::instance().setAnimationInterval(1.0f / float(fps));
}

void Lib_DeviceSystem::setVibrator(int duration) {
  int ignored = 0;
  host::Bridge::instance().callStatic(host::kActivityClass, "setVibrator", "(I)V", {duration},
                                      ignored);
}

bool Lib_DeviceSystem::isVibrator() {
  int result = 0;
  host::Bridge::instance().callStatic(host::kActivityClass, "isVibrator", "()Z", {}, result);
  return result != 0;
}

void Lib_DeviceSystem::ApplicationEnd() { engine::Director::instance().end(); }

}  // namespace kelp_lib
