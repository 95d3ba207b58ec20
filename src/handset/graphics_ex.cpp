/*
 * Shifts the coordinates it is given left by `shift` and hands them to the GraphicsBrew call of
 * the same name, which does the drawing. Clips, image positions and regions, text positions and
 * translation steps go through scaled(); fillRect passes its numbers on unchanged. The shift
 * starts at 0, so the owner has to set it before the first scaled call.
 */
#include "handset/graphics_ex.h"

std::int32_t GraphicsEx::scaled(std::int32_t value) const {
  // A shift by a negative count, or by 32 or more, is undefined in C++, so both ends are handled
  // before shifting.
  if (shift >= 32) return 0;
  if (shift <= 0) return value;
  // The unsigned shift keeps negative coordinates well defined: -3 at shift 1 gives -6.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(value) << shift);
}

void GraphicsEx::clipRect(int x, int y, int w, int h) {
  GraphicsBrew::clipRect(scaled(x), scaled(y), scaled(w), scaled(h));
}

void GraphicsEx::setClip(int x, int y, int w, int h) {
  GraphicsBrew::setClip(scaled(x), scaled(y), scaled(w), scaled(h));
}

void GraphicsEx::drawImage(const vantor::Image& image, int x, int y, int anchorFlags) {
  GraphicsBrew::drawImage(image, scaled(x), scaled(y), anchorFlags);
}

void GraphicsEx::drawImage(const vantor::Image& image, int x, int y, int w, int h, int sx, int sy,
                           int anchorFlags) {
  GraphicsBrew::drawImage(image, scaled(x), scaled(y), scaled(w), scaled(h), scaled(sx), scaled(sy),
                          anchorFlags);
}

void GraphicsEx::fillRect(int x, int y, int w, int h) { GraphicsBrew::fillRect(x, y, w, h); }

void GraphicsEx::drawFlippedImage(const vantor::Image& image, int x, int y, std::uint16_t flipCode,
                                  int anchorFlags) {
  GraphicsBrew::drawFlippedImage(image, scaled(x), scaled(y), flipCode, anchorFlags);
}

void GraphicsEx::drawFlippedImage(const vantor::Image& image, int x, int y, int w, int h, int sx,
                                  int sy, std::uint16_t flipCode, int anchorFlags) {
  GraphicsBrew::drawFlippedImage(image, scaled(x), scaled(y), scaled(w), scaled(h), scaled(sx),
                                 scaled(sy), flipCode, anchorFlags);
}

void GraphicsEx::translate(int dx, int dy) {
  // The sums are kept in scaled units: from 0 at shift 1, two steps of 5 leave 20.
  translateX += scaled(dx);
  translateY += scaled(dy);
}

// The handset drew lines on this context; nothing the game shows needs one.
void GraphicsEx::drawLine(int, int, int, int) {}

void GraphicsEx::drawString(const vantor::String& text, int x, int y, int align) {
  GraphicsBrew::drawString(text, scaled(x), scaled(y), align, 12);
}
