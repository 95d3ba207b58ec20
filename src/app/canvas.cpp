/*
 * After more than five seconds, turns the count into a rate, carried on as one second's frames.
 */
#include "app/canvas.h"

void Canvas::_countFPS(int nowMs) {
  ++fpsFrames;
  if (nowMs - fpsWindowStart > 5000) {
    fpsFrames = fpsFrames * 1000 / (nowMs - fpsWindowStart);
    fpsWindowStart = nowMs - 1000;
  }
}
