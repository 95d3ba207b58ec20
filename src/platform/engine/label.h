#pragma once
// A text label in a system font. The rendered text is cached inside the engine by font,
// size, text and colour, so a label made anew every frame does not rasterise every frame.
#include <string>

#include "platform/engine/node.h"
#include "platform/engine/texture.h"

namespace engine {

class Label : public Node {
 public:
  // `fontName` "arial" (or any name) is the system sans-serif font.
  static Label* createWithSystemFont(const std::string& text, const std::string& fontName,
                                     float size);
  ~Label() override;
  using Node::init;
  bool init(const std::string& text, const std::string& fontName, float size);

  void setTextColor(Color3B colour);
  Color3B textColor() const { return colour_; }
  const std::string& text() const { return text_; }
  float fontSize() const { return size_; }
  // The rendered text, or null when no font could be opened.
  Texture* texture();
  void setAliasTexParameters() { nearest_ = true; }

 protected:
  void draw(const Transform& toTarget) override;

 private:
  void render();

  std::string text_;
  float size_ = 12.0f;
  Color3B colour_{255, 255, 255};
  Texture* texture_ = nullptr;
  bool dirty_ = true;
  bool nearest_ = false;
};

// Where the system font is read from: VANTOR_FONT, then the installed Liberation Sans.
std::string systemFontPath();

}  // namespace engine
