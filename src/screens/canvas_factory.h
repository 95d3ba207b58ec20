#pragma once
// What the program hands to the applet as its canvas factory.
class Canvas;
class MyCanvas;

namespace screens {

// A new game canvas, with the screens' state dispatch registered first.
Canvas* createGameCanvas();
// The state dispatch: the handler of the canvas's current state.
void dispatchState(MyCanvas& canvas);

}  // namespace screens
