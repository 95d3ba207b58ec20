#pragma once
// The two forms of the screen after a stage: the weapon won (state 120) and the continue
// or game over after a loss (state 210). They share one frame; these are the weapon-get
// form's own steps.

class MyCanvas;

namespace screens {

void enterWeaponGet(MyCanvas& c);
// One frame of the weapon-get screen's own drawing and timing; true when its time is up.
bool weaponGetFrame(MyCanvas& c);

}  // namespace screens
