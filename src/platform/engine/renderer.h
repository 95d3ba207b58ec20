#pragma once
// Draws into the current target: the window's design area or a render texture. Target
// space has its origin at the bottom-left with y up. For the window, y is turned over
// and the design area fitted into the window; a render texture stores rows bottom-up,
// so target y is its storage row.
#include <memory>
#include <span>
#include <vector>

#include "platform/engine/geometry.h"
#include "platform/engine/texture.h"
#include "platform/engine/window_plan.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;
struct SDL_FRect;

namespace engine {

class Renderer {
 public:
  explicit Renderer(SDL_Renderer* sdl);
  ~Renderer();

  void pushTarget(Texture* target);
  void popTarget();
  Texture* currentTarget() const { return targets_.empty() ? nullptr : targets_.back(); }
  void clear(Color4F colour);

  // `src` in texture pixels from the top-left of the storage; the picture's top-left
  // texel goes to target point (left, top) and its bottom-right to (right, bottom), so a
  // mirrored quad is given by swapping the edges.
  void drawTexture(const Texture& texture, Rect src, float left, float top, float right,
                   float bottom, Color4F tint);
  // A convex polygon in target space.
  void fillPolygon(const std::vector<Vec2>& points, Color4F colour);
  // A box of window pixels filled, not blended (the clear under a frame, the bars around it).
  void fillPixels(internal::PixelBox box, Color4F colour);

  // What is drawn into the window between these two is one frame. Where the window's pixels
  // stay in memory between frames (SDL's software renderer), the draws are kept until the
  // frame ends, compared with the last frame's, and only the part that changed is drawn;
  // elsewhere they are drawn as they come. The plan says what was drawn, to be shown.
  void beginWindowFrame(int width, int height);
  internal::WindowPlan finishWindowFrame();
  // The window's pixels no longer show the last frame (resized, uncovered, drawn over), so
  // the next frame is drawn whole.
  void forgetWindow() { windowKnown_ = false; }

  // How the design area sits in the window (set by the director).
  void setWindowFit(float scale, float offsetX, float offsetY, float designHeight);
  SDL_Renderer* handle() const { return sdl_; }
  // SDL's software renderer: every target lies in memory, so reading one back is cheap.
  bool drawsInMemory() const { return software_; }

 private:
  Vec2 toPixels(Vec2 p) const;
  void applyTarget();
  // SDL's software renderer blends a magnified copy through its generic per-pixel code,
  // many times slower than a plain stretch followed by a plain blend, which is what it does
  // itself for a mirrored copy and gives the same pixels. This does that through a scratch
  // target; false when it cannot (the copy is then made directly).
  bool blendMagnified(SDL_Texture* handle, const SDL_Rect& from, const SDL_FRect& piece);

  // A draw into the window kept for the end of the frame, with what it takes to make it.
  struct WindowOp {
    enum class Kind { Copy, Polygon, Pixels };
    Kind kind = Kind::Copy;
    internal::WindowDraw draw;
    Texture* texture = nullptr;  // retained until the frame ends
    Rect src;
    float left = 0, top = 0, right = 0, bottom = 0;
    Color4F colour;
    std::vector<Vec2> points;
    internal::PixelBox box;
  };
  // True when this draw into the window is only kept; false when it is to be drawn now.
  bool keep(WindowOp op);
  void make(const WindowOp& op);
  // What is drawn into a target is written down there; a target that a kept window draw
  // shows is about to change, so what the window has kept is drawn at once.
  void targetChanging();
  void noteTargetDraw(std::span<const std::uint32_t> words);
  void noteTargetClear(std::uint32_t colour);
  void drawKeptNow();

  SDL_Renderer* sdl_;
  bool software_ = false;
  SDL_Texture* scratch_ = nullptr;
  int scratchWide_ = 0;
  int scratchHigh_ = 0;
  std::vector<Texture*> targets_;
  bool keeping_ = false;      // a window frame is being kept
  bool making_ = false;       // kept draws are being made
  bool madeEarly_ = false;    // this frame's draws so far were made as they came
  bool windowKnown_ = false;  // the window's pixels show the last frame's draws
  internal::PixelBox window_;
  std::vector<WindowOp> kept_;
  std::vector<internal::WindowDraw> lastFrame_;
  std::vector<std::uint32_t> polygonWords_;
  float scale_ = 1.0f;
  float offsetX_ = 0.0f;
  float offsetY_ = 0.0f;
  float designHeight_ = 720.0f;
};

}  // namespace engine
