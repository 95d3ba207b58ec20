/*
 * Answers with the shared tile test; true means clear of spikes.
 */
#include "world/my_canvas.h"
#include "world/tile_attributes.h"

bool MyCanvas::ChkToge(int x, int y) { return world::safeFromSpikes(*this, x, y); }
