#pragma once
// Steps of the scripted scenes (the attract demo, the endings); the steps they share with
// the screens around play are in screen_steps.h.
#include "screens/screen_steps.h"

class MyCanvas;

namespace screens {

// Sets `mapNo` and builds the map into the layers.
void buildMap(MyCanvas& c, int map);
// Empties object slots 1 to objectLimit - 1.
void clearSceneObjects(MyCanvas& c);

}  // namespace screens
