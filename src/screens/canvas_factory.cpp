/*
 * Makes game canvases; each takes a copy of the flash setting, so changing it later leaves
 * existing canvases as they were.
 */
#include "screens/canvas_factory.h"

#include "world/my_canvas.h"

namespace screens {

namespace {
bool reduceFlashesForNewCanvases = false;
}

Canvas* createGameCanvas() {
  MyCanvas::setStateDispatch(&dispatchState);
  auto* canvas = new MyCanvas();
  canvas->reduceFlashes = reduceFlashesForNewCanvases;
  return canvas;
}

void setReduceFlashes(bool on) { reduceFlashesForNewCanvases = on; }

}  // namespace screens
