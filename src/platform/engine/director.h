#pragma once
// The director: one window (or a headless surface), the design resolution fitted into it,
// the running scene, the frame loop at the interval the game sets, and the pieces every
// node reaches (scheduler, event dispatcher).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/events.h"
#include "platform/engine/geometry.h"
#include "platform/engine/scheduler.h"
#include "platform/engine/texture.h"
#include "platform/engine/window_plan.h"

namespace engine {

class Scene;
class Renderer;

enum class ResolutionPolicy { ShowAll };

struct ViewConfig {
  bool headless = false;  // SDL's dummy video driver and a software surface, no window
  int scale = 0;          // whole-number scale of the design area; 0 fits the window
  bool fullscreen = false;
  // The picture at the centre of the design area shown at a whole multiple of its pixels
  // (the largest that fits, at least one), so every pixel of it is as big as every other;
  // `wholePixels` is its size, one of its pixels to `wholeUnit` design units. With no size
  // the design area itself is the picture, a pixel to a unit.
  bool integerScale = false;
  Size wholePixels;
  float wholeUnit = 1.0f;
  bool pauseOnFocusLoss = true;
  Size deviceScreen;  // when set, the screen size the display fit is told about
  // The window as the player left it last time (0: the default size; a place that lies on
  // no display now is not used).
  int windowWidth = 0;
  int windowHeight = 0;
  bool windowPositionSet = false;
  int windowX = 0;
  int windowY = 0;
  std::string title = "Vantor";
};

class Director {
 public:
  static Director& instance();

  // Opens the window or the headless surface. False, with a reason in `error`, when no
  // display is available or SDL refuses.
  bool createView(const ViewConfig& config, std::string& error);
  // Whether a window could open (a real display is there), asked before anything else
  // starts, so that a start without one ends on one clear line. Leaves SDL's video stopped.
  static bool checkDisplay(std::string& error);
  bool hasView() const;
  // Closes the view and forgets the scene (for tests that open several views).
  void destroyView();

  void setDisplayStats(bool on) { displayStats_ = on; }
  void setAnimationInterval(double seconds) { interval_ = seconds; }
  double animationInterval() const { return interval_; }
  void stopAnimation() { animating_ = false; }
  void startAnimation() { animating_ = true; }
  bool isAnimating() const { return animating_; }

  // The screen frame in pixels (the device-screen setting when given).
  Size frameSize() const;
  // The visible part of the design area (the frame size before a design size is set).
  Size visibleSize() const;
  Vec2 visibleOrigin() const;
  void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
  Size designResolutionSize() const { return design_; }
  // Window pixel to design point, through the letterboxed fit (y up).
  Vec2 windowToDesign(float x, float y) const;

  void runWithScene(Scene* scene);
  Scene* runningScene() const { return scene_; }
  void end() { ended_ = true; }
  bool hasEnded() const { return ended_; }

  // One frame: the scheduler's update (unless the loop is stopped), the scene drawn and
  // presented, the autorelease pool drained.
  void drawFrame();
  // The same in two steps, so that a paced loop can show the frame at its moment however
  // long drawing it took: composeFrame() updates and draws, presentFrame() shows what was
  // drawn and drains the pool.
  void composeFrame();
  void presentFrame();
  std::uint64_t framesDrawn() const { return frames_; }
  // The cheapest frame that shows the same design area: clear, one opaque nearest-neighbour
  // copy of a `width` x `height` screen magnified `scale` times at the centre of the design
  // area, present. Draws `count` of them and returns each one's time in milliseconds; the
  // benchmark compares the game's frames with these.
  std::vector<double> floorFrameTimes(int width, int height, int scale, int count);

  // Reads window events and feeds them to the dispatcher and to `windowEvent` (focus and
  // minimise). Returns false when the window was closed.
  bool pollEvents();
  // Key presses read from the window so far (not counting a held key's repeats).
  std::uint64_t keyPresses() const { return keyPresses_; }
  std::function<void(bool foreground)> onForegroundChange;

  // The composed picture of the whole design area, as last presented.
  bool readScreen(Bitmap& out) const;
  // The window's own pixels as last shown, bars and all: only a window drawn in memory keeps
  // them after a present (false otherwise).
  bool readWindow(Bitmap& out) const;

  // Desktop fullscreen on or off (F11, Alt+Enter); false when the window refuses.
  bool setFullscreen(bool on);
  bool isFullscreen() const;
  // The window's size and place when not fullscreen (in fullscreen: as it was before, or
  // zero size when it started fullscreen). False without a window.
  struct WindowPlacement {
    int width = 0;
    int height = 0;
    int x = 0;
    int y = 0;
    bool fullscreen = false;
  };
  bool windowPlacement(WindowPlacement& out) const;
  // The window's title bar; nothing happens without a window.
  void setWindowTitle(const std::string& title);
  std::string windowTitle() const;
  // The design area as a PNG in the screenshot folder (F12); the path written, or "".
  std::string saveScreenshot() const;

  Scheduler& scheduler() { return scheduler_; }
  EventDispatcher& eventDispatcher() { return dispatcher_; }
  Renderer& renderer();

 private:
  Director();
  ~Director();
  struct View;
  std::unique_ptr<View> view_;
  std::unique_ptr<Renderer> renderer_;
  Scheduler scheduler_;
  EventDispatcher dispatcher_;
  Scene* scene_ = nullptr;
  Size design_;
  bool designSet_ = false;
  double interval_ = 1.0 / 60.0;
  bool animating_ = true;
  bool ended_ = false;
  bool displayStats_ = false;
  std::uint64_t frames_ = 0;
  std::uint64_t keyPresses_ = 0;
  // An Enter pressed with Alt toggled the window, so its release is not the game's either.
  bool enterSwallowed_ = false;
  bool handleWindowKey(int sym, unsigned mods, bool down);
  void present(const internal::WindowPlan& drawn);
  internal::WindowPlan composed_;
  bool hasComposed_ = false;
};

}  // namespace engine
