#pragma once
// What the program hands to the applet as its canvas factory.
class Canvas;
class MyCanvas;

namespace screens {

// A new game canvas, with the screens' state dispatch registered first.
Canvas* createGameCanvas();
// Whether the canvases made from now on soften the full-screen flashes.
void setReduceFlashes(bool on);
// The state dispatch: the handler of the canvas's current state.
void dispatchState(MyCanvas& canvas);

}  // namespace screens
