#pragma once
// What the program hands to the applet as its canvas factory.
class Canvas;

namespace screens {

Canvas* createGameCanvas();

}  // namespace screens
