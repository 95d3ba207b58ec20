/*
 * Forwards to a GraphicsBrew with the top-left anchor or a clip origin of (0, 0) filled in, and
 * skips the draw when the image handle is empty.
 */
#include "handset/graphics_helpers.h"

namespace {
constexpr int BandWidth = 272;
}  // namespace

void drawImageTopLeft(GraphicsBrew& g, const vantor::Image& image, int x, int y) {
  if (image) g.drawImage(image, x, y, GraphicsBrew::AnchorTopLeft);
}

void drawImageBand(GraphicsBrew& g, const vantor::Image& image, int x, int y, int h, int sy) {
  if (image) g.drawImage(image, x, y, BandWidth, h, 0, sy, GraphicsBrew::AnchorTopLeft);
}

void setClipToWidth(GraphicsBrew& g, int w) { g.setClip(0, 0, w, 240); }

void setClipToHalf(GraphicsBrew& g, int w, int h) { g.setClip(0, 0, w >> 1, h >> 1); }
