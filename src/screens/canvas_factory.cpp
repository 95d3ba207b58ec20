#include "screens/canvas_factory.h"

#include "world/my_canvas.h"

namespace screens {

Canvas* createGameCanvas() {
  MyCanvas::setStateDispatch(&dispatchState);
  return new MyCanvas();
}

}  // namespace screens
