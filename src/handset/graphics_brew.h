#pragma once
// The handset drawing context: a colour, a font, a translation and a clip, and calls that
// draw images, rectangles and text at handset coordinates. Without a target it draws onto
// the screen through the frame's global pool; with one it owns the pool of that texture.
#include <cstdint>
#include <memory>

#include "handset/font.h"
#include "handset/image.h"
#include "handset/render2_manager.h"
#include "handset/sprite.h"
#include "handset/string.h"
#include "platform/engine/render_texture.h"

class GraphicsBrew {
 public:
  // Anchor flags: which point of the picture (x, y) names. Left and top shift nothing.
  static constexpr int AnchorHCenter = 1;
  static constexpr int AnchorVCenter = 2;
  static constexpr int AnchorLeft = 4;
  static constexpr int AnchorRight = 8;
  static constexpr int AnchorTop = 16;
  static constexpr int AnchorBottom = 32;
  static constexpr int AnchorTopLeft = AnchorTop | AnchorLeft;
  // Flip codes.
  static constexpr std::uint16_t FlipNone = 0;
  static constexpr std::uint16_t FlipBoth = 2;
  static constexpr std::uint16_t FlipVertical = 4;
  static constexpr std::uint16_t FlipHorizontal = 6;

  explicit GraphicsBrew(engine::RenderTexture* renderTarget);
  GraphicsBrew(const GraphicsBrew&) = delete;
  GraphicsBrew& operator=(const GraphicsBrew&) = delete;
  virtual ~GraphicsBrew() = default;

  // Narrows the clip to its intersection with the rectangle.
  virtual void clipRect(int x, int y, int w, int h);
  // Replaces the clip (kept inside the screen).
  virtual void setClip(int x, int y, int w, int h);
  virtual void drawImage(const vantor::Image& image, int x, int y, int anchorFlags);
  virtual void drawSpriteSet(const vantor::SpriteSet& set);
  virtual void fillRect(int x, int y, int w, int h);
  // Fills (w + 1) x (h + 1): the screens draw a box's border this way, then its inside.
  virtual void drawRect(int x, int y, int w, int h);
  // `align` 0 centres the text on the screen whatever x is.
  virtual void drawString(const vantor::String& text, int x, int y, int align, int size);
  // `value` is a handset colour value.
  virtual void clear(std::uint32_t value);
  // Paints the four bands outside the clip with 0xRRGGBB; the clip's only effect.
  virtual void trimming(std::uint32_t rgb);
  virtual void rollbackClip();
  virtual void drawImage(const vantor::Image& image, int x, int y, int w, int h, int sx, int sy,
                         int anchorFlags);
  virtual void drawFlippedImage(const vantor::Image& image, int x, int y, std::uint16_t flipCode,
                                int anchorFlags);
  virtual void drawFlippedImage(const vantor::Image& image, int x, int y, int w, int h, int sx,
                                int sy, std::uint16_t flipCode, int anchorFlags);

  void _init();
  void update() {}
  void updateRender();
  void renderclear();
  // Makes the target fully transparent at once.
  void cleanRender();
  void _setupIDisplay();
  void setColor(std::uint32_t rgb);
  // Blends the current colour over the rectangle at `alpha` out of 255.
  void tintRect(int x, int y, int w, int h, std::uint8_t alpha);
  void drawStringClip(const vantor::String& text, int x, int y, int clipLeft, int clipTop,
                      int clipWidth, int clipHeight);
  int getFontWidth() const;
  int getFontHeight() const { return font.height(); }
  // The current colour as a handset colour value.
  std::uint32_t colourValue() const;

  std::uint16_t width = 240;
  std::uint16_t height = 240;
  std::uint32_t colour = 0;
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  vantor::Font font;
  std::int32_t translateX = 0;
  std::int32_t translateY = 0;
  std::uint8_t clipDirty = 0;
  std::int32_t clipRight = 0;
  std::int32_t clipBottom = 0;
  std::int16_t clipX = 0;
  std::int16_t clipY = 0;
  std::int16_t clipW = 0;
  std::int16_t clipH = 0;
  std::int16_t savedClipX = 0;
  std::int16_t savedClipY = 0;
  std::int16_t savedClipW = 0;
  std::int16_t savedClipH = 0;
  engine::RenderTexture* target;
  std::unique_ptr<kelp_lib::Lib_Render2_Manager> pool;

 protected:
  static void _anchor(int& x, int& y, int w, int h, int anchorFlags);
  void saveClip();
};
