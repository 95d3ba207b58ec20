#pragma once
// The layer every engine node of the game is added to.
#include "platform/engine/node.h"

namespace kelp_lib {

struct Lib_GameManager {
  static engine::Layer* game_layer;
};

}  // namespace kelp_lib
