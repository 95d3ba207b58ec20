#pragma once
// Screen geometry shared by the whole game, and the fit of the design resolution.
#include "platform/engine/geometry.h"

namespace kelp_lib {

class Lib_Display {
 public:
  enum FitType { FitWidth = 0, FitHeight = 1 };

  static Lib_Display* getInstance();

  // The size that keeps the design width (FitWidth) or height (FitHeight) and takes the
  // rest from the director's visible size. Single-precision throughout, as the original.
  engine::Size calcFitDesignResolutionSize(float width, float height, int type, float scale);
  // The same rule for a given visible size (the director's is read by the form above).
  static engine::Size calcFit(engine::Size visible, float width, float height, int type,
                              float scale);
  // Launch steps 5 to 7: the design resolution for a screen of `frame` pixels.
  static engine::Size fitDesignResolution(engine::Size frame);

  engine::Size frameSize;
  engine::Size visibleSize;
  engine::Vec2 visibleOrigin;
};

}  // namespace kelp_lib
