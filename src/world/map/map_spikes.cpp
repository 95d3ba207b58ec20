/*
 * Hands back the result of safeFromSpikes unchanged, so true means safe.
 */
#include "world/map/tile_attributes.h"
#include "world/my_canvas.h"

bool MyCanvas::ChkToge(int x, int y) { return world::safeFromSpikes(*this, x, y); }
