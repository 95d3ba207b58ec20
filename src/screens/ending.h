#pragma once
// The ending states: the two scripted scenes (200 and 205) and the still pictures the
// motion scripts show (250 to 295).
class MyCanvas;

namespace screens {

// The score mode's total, eight places from x 116 at y 144 with the leading zeros left out.
void drawEndingScore(MyCanvas& c);

void enterStill(MyCanvas& c);
// One frame of a still: the picture alone, with the objects' scripts run but not drawn.
void runStill(MyCanvas& c);

}  // namespace screens
