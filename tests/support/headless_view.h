#pragma once
// Opens the headless view that pixel tests draw into, at the default 1280 x 720 design size,
// unless one is open already. Fails the calling test when SDL refuses it.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/director.h"

namespace testing_support {

inline void ensureHeadlessView() {
  engine::Director& director = engine::Director::instance();
  if (director.hasView()) return;
  engine::ViewConfig config;
  config.headless = true;
  std::string error;
  ASSERT_TRUE(director.createView(config, error)) << error;
  director.setDesignResolutionSize(1280, 720, engine::ResolutionPolicy::ShowAll);
}

}  // namespace testing_support
