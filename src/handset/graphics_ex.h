#pragma once
// The context of an off-screen image: every position and size is doubled (shifted left by
// `shift`) before it is drawn, so the game draws a 272 x 240 layer at handset scale.
#include <cstdint>

#include "handset/graphics_brew.h"

class GraphicsEx : public GraphicsBrew {
 public:
  explicit GraphicsEx(engine::RenderTexture* renderTarget) : GraphicsBrew(renderTarget) {}

  void clipRect(int x, int y, int w, int h) override;
  void setClip(int x, int y, int w, int h) override;
  void drawImage(const vantor::Image& image, int x, int y, int anchorFlags) override;
  void drawImage(const vantor::Image& image, int x, int y, int w, int h, int sx, int sy,
                 int anchorFlags) override;
  // Not scaled.
  void fillRect(int x, int y, int w, int h) override;
  void drawFlippedImage(const vantor::Image& image, int x, int y, std::uint16_t flipCode,
                        int anchorFlags) override;
  void drawFlippedImage(const vantor::Image& image, int x, int y, int w, int h, int sx, int sy,
                        std::uint16_t flipCode, int anchorFlags) override;
  virtual void translate(int dx, int dy);
  virtual void drawLine(int x1, int y1, int x2, int y2);
  using GraphicsBrew::drawString;
  virtual void drawString(const vantor::String& text, int x, int y, int align);

  // `value` shifted left by `shift` as 32 bits; 0 once the shift reaches 32.
  std::int32_t scaled(std::int32_t value) const;

  std::int32_t shift = 0;
};
