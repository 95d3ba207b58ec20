#pragma once
// Thin wrappers the screens share.
#include "handset/graphics_brew.h"
#include "handset/image.h"

// The whole picture with its top-left at (x, y).
void drawImageTopLeft(GraphicsBrew& g, const vantor::Image& image, int x, int y);
// A band 272 pixels wide and h high, from source row sy.
void drawImageBand(GraphicsBrew& g, const vantor::Image& image, int x, int y, int h, int sy);
void setClipToWidth(GraphicsBrew& g, int w);
// Half of w x h: on an off-screen context the doubling gives the whole area back.
void setClipToHalf(GraphicsBrew& g, int w, int h);
