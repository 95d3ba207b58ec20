#pragma once
// A text label in a system font. The rendered text is cached inside the engine by font,
// size, text and colour, so a label made anew every frame does not rasterise every frame.
#include <string>

#include "platform/engine/node.h"
#include "platform/engine/texture.h"

namespace engine {

class Label : public Node {
 public:
  // `fontName` ("arial" in the game) is not looked up: the pack's font stands for every name.
  // `size` in points: each font pixel is size / 12 target pixels, rounded up.
  static Label* createWithSystemFont(const std::string& text, const std::string& fontName,
                                     float size);
  ~Label() override;
  using Node::init;
  bool init(const std::string& text, const std::string& fontName, float size);

  void setTextColor(Color3B colour);
  Color3B textColor() const { return colour_; }
  const std::string& text() const { return text_; }
  float fontSize() const { return size_; }
  // The rendered text, or null when the pack has no font or the text is empty.
  Texture* texture();

 protected:
  void draw(const Transform& toTarget) override;

 private:
  void render();

  std::string text_;
  float size_ = 12.0f;
  Color3B colour_{255, 255, 255};
  Texture* texture_ = nullptr;
  bool dirty_ = true;
};

}  // namespace engine
