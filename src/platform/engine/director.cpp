/*
 * Owns the window or headless screen and carries each frame and input event through it. createView
 * starts SDL's video, makes the screen and wraps its SDL renderer; composeFrame then runs the
 * scheduler and draws the scene, and presentFrame shows the result. pollEvents turns mouse, finger
 * and key events into design coordinates and key codes for the dispatcher, keeping the window's
 * own keys back. Drawing and input take their scale and offsets from the same View::fit, so a
 * touch lands on what was drawn there. Teardown has a fixed order, because textures and renderer
 * depend on the view beneath them.
 */
#include "platform/engine/director.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/engine/files.h"
#include "platform/engine/node.h"
#include "platform/engine/png.h"
#include "platform/engine/ref.h"
#include "platform/engine/renderer.h"
#include "platform/engine/screenshot_path.h"
#include "platform/engine/sdl_keys.h"
#include "platform/engine/touch_slots.h"
#include "platform/engine/view_fit.h"
#include "platform/engine/view_lifetime.h"
#include "platform/engine/window_bounds.h"

namespace engine {

namespace {

// Used when a view is created before any design size has been set.
constexpr Size kDefaultDesign{1280.0f, 720.0f};
constexpr Color4F kBlack{0, 0, 0, 1};
// Room left around a default window for the desktop's decorations.
constexpr int kWindowMargin = 64;

// Rounds up and gives at least 1, so no screen or window gets an empty side: 359.2 becomes 360,
// and 0 becomes 1.
int whole(float v) { return std::max(1, int(std::ceil(v))); }

// The display a remembered place puts the window's centre on, or -1 when it lies on none
// now (a monitor unplugged since).
int displayHolding(int x, int y, int w, int h) {
  // The centre decides, not the corner: a 400 wide window at x 1900 has its centre at 2100, past a
  // first display 1920 wide.
  const SDL_Point centre{x + w / 2, y + h / 2};
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(i, &bounds) == 0 && SDL_PointInRect(&centre, &bounds)) return i;
  }
  return -1;
}

}  // namespace

// The SDL objects of one view and the settings it was created with. It is made only after SDL's
// video has started, since its destructor stops that again.
struct Director::View {
  bool headless = false;
  int scale = 0;
  bool integerScale = false;
  Size wholePixels;
  float wholeUnit = 1.0f;
  bool pauseOnFocusLoss = true;
  Size deviceScreen;
  SDL_Window* window = nullptr;
  SDL_Surface* surface = nullptr;  // the headless screen
  SDL_Renderer* sdl = nullptr;
  bool foreground = true;
  // The last windowed size and place, kept while the window is fullscreen (zero when it
  // started fullscreen with no place of its own), and the size it goes back to.
  Director::WindowPlacement windowed;
  int windowedWidth = 0;
  int windowedHeight = 0;

  internal::TouchSlots touches;

  ~View() {
    // The renderer goes before the surface or window it draws into. Null checks let this run on a
    // half-built view, so the early returns in createView need no cleanup of their own.
    if (sdl != nullptr) SDL_DestroyRenderer(sdl);
    if (surface != nullptr) SDL_FreeSurface(surface);
    if (window != nullptr) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  Size outputSize() const {
    int w = 0;
    int h = 0;
    // Headless, the size is that of the surface; with a window it is the renderer's output in
    // pixels. Without either it is 0 by 0.
    if (surface != nullptr) {
      w = surface->w;
      h = surface->h;
    } else if (sdl != nullptr) {
      SDL_GetRendererOutputSize(sdl, &w, &h);
    }
    return {float(w), float(h)};
  }

  internal::ViewFit fit(Size design) const {
    if (!integerScale) return internal::fitDesign(outputSize(), design);
    // The configured grid is used only when both its sides are positive; otherwise the design
    // itself is the grid, at one unit per pixel.
    const bool sized = wholePixels.width > 0.0f && wholePixels.height > 0.0f;
    return internal::fitDesign(
        outputSize(), design,
        sized ? internal::PixelGrid{wholeUnit, wholePixels} : internal::PixelGrid{1.0f, design});
  }

  // Window coordinates (which differ from pixels on a high-density display) to pixels.
  Vec2 windowToPixels(float x, float y) const {
    if (window == nullptr) return {x, y};
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window, &w, &h);
    const Size out = outputSize();
    // In a window 1280 units wide with 2560 pixels of output, x 100 becomes 200. A side reported
    // as zero is passed through unscaled, which avoids dividing by it.
    return {w > 0 ? x * out.width / float(w) : x, h > 0 ? y * out.height / float(h) : y};
  }
};

Director& Director::instance() {
  static Director director;
  return director;
}

Director::Director() = default;

Director::~Director() { destroyView(); }

bool Director::hasView() const { return view_ != nullptr; }

namespace {

bool isSet(const char* variable) {
  const char* value = SDL_getenv(variable);
  return value != nullptr && *value != '\0';
}

bool startHeadlessVideo(std::string& error) {
  // The override priority beats a driver named in the environment. The hint is reset once SDL has
  // started, so that a later windowed start is not held to the dummy driver.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
  const int failed = SDL_InitSubSystem(SDL_INIT_VIDEO);
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (failed == 0) return true;
  error = std::string("cannot start SDL's video: ") + SDL_GetError();
  return false;
}

// A window needs a real display. SDL would otherwise settle for its invisible drivers
// when there is none, and a game nobody can see would run on.
bool startWindowedVideo(std::string& error) {
  const bool driverChosen = isSet("SDL_VIDEODRIVER");
  const bool desktop = isSet("DISPLAY") || isSet("WAYLAND_DISPLAY");
  // With no desktop, only the console can show a window; asking the desktop drivers
  // anyway fills the terminal with their complaints.
  if (!driverChosen && !desktop) SDL_SetHint(SDL_HINT_VIDEODRIVER, "kmsdrm");
  const int failed = SDL_InitSubSystem(SDL_INIT_VIDEO);
  if (!driverChosen && !desktop) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  // An empty `why` stands for success from here on. The error is read at once, before another SDL
  // call can replace it.
  std::string why = failed != 0 ? SDL_GetError() : "";
  if (failed == 0 && !driverChosen) {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver != nullptr &&
        (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
      // SDL did start here, so the start is undone before failure is reported; the caller can then
      // treat every failure as video not running.
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      why = "only SDL's invisible video driver is available";
    }
  }
  if (why.empty()) return true;
  error = "no display available (" + why + "); run with --headless to play without a window";
  return false;
}

bool makeHeadlessScreen(Size design, SDL_Surface*& surface, SDL_Renderer*& sdl,
                        std::string& error) {
  // The bytes lie in memory as R, G, B, A, which lets readScreen copy rows as they are.
  surface = SDL_CreateRGBSurfaceWithFormat(0, whole(design.width), whole(design.height), 32,
                                           SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) {
    error = std::string("cannot make the headless screen: ") + SDL_GetError();
    return false;
  }
  sdl = SDL_CreateSoftwareRenderer(surface);
  if (sdl == nullptr) {
    error = std::string("cannot make the software renderer: ") + SDL_GetError();
    // A failure leaves both pointers null, so the owner's destructor has nothing to free a second
    // time.
    SDL_FreeSurface(surface);
    surface = nullptr;
    return false;
  }
  return true;
}

// A GL driver that itself draws on the processor (Mesa's llvmpipe and its kin) spends more
// on its threads and copies than SDL's own software renderer spends on the whole frame,
// which here is a small picture magnified once at a low frame rate.
bool glDrawsInSoftware(SDL_Renderer* sdl) {
  SDL_RendererInfo info{};
  // The prefix also matches SDL's "opengles" and "opengles2". For other renderers, or when the
  // driver's name cannot be had, the answer is false and the accelerated renderer stays.
  if (SDL_GetRendererInfo(sdl, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) {
    return false;
  }
  using GetString = const unsigned char* (*)(unsigned int);
  constexpr unsigned int kGlRenderer = 0x1F01;
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const auto* name = getString != nullptr ? getString(kGlRenderer) : nullptr;
  if (name == nullptr) return false;
  const std::string renderer = reinterpret_cast<const char*>(name);
  for (const char* software : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"}) {
    if (renderer.find(software) != std::string::npos) return true;
  }
  return false;
}

// The default window: the design size, shrunk (keeping its shape) to fit the display.
void defaultWindowSize(Size design, int& w, int& h) {
  float factor = 1.0f;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > kWindowMargin &&
      usable.h > kWindowMargin) {
    // The tightest of the three limits wins, and 1 stops it growing. For a 1280 by 720 design on a
    // usable area of 704 by 1000, the width gives 640 / 1280 = 0.5, so the window is 640 by 360.
    factor = std::min({1.0f, float(usable.w - kWindowMargin) / design.width,
                       float(usable.h - kWindowMargin) / design.height});
  }
  w = whole(design.width * factor);
  h = whole(design.height * factor);
}

}  // namespace

bool Director::createView(const ViewConfig& config, std::string& error) {
  // An existing view is kept and the new settings are ignored; destroyView has to come first for
  // them to count.
  if (view_ != nullptr) return true;
  if (!(config.headless ? startHeadlessVideo(error) : startWindowedVideo(error))) return false;
  // The view stays local until everything has worked. An early return below destroys it, which
  // also stops the video just started, and leaves the director without a view.
  auto view = std::make_unique<View>();
  view->headless = config.headless;
  view->scale = std::max(0, config.scale);
  view->integerScale = config.integerScale;
  view->wholePixels = config.wholePixels;
  view->wholeUnit = config.wholeUnit;
  view->pauseOnFocusLoss = config.pauseOnFocusLoss;
  view->deviceScreen = config.deviceScreen;
  const Size design = designSet_ ? design_ : kDefaultDesign;
  if (config.headless) {
    if (!makeHeadlessScreen(design, view->surface, view->sdl, error)) return false;
  } else {
    int w = 0;
    int h = 0;
    // A fixed scale comes first, then a remembered size, then the default fitted to the display.
    if (view->scale > 0) {
      w = whole(design.width * float(view->scale));
      h = whole(design.height * float(view->scale));
    } else if (config.windowWidth > 0 && config.windowHeight > 0) {
      w = config.windowWidth;
      h = config.windowHeight;
    } else {
      defaultWindowSize(design, w, h);
    }
    int x = SDL_WINDOWPOS_CENTERED;
    int y = SDL_WINDOWPOS_CENTERED;
    // The remembered position is used only if a display still holds the window's centre; -1 leaves
    // the window centred.
    const int display =
        config.windowPositionSet ? displayHolding(config.windowX, config.windowY, w, h) : -1;
    if (display >= 0) {
      x = config.windowX;
      y = config.windowY;
    }
    // A remembered window is opened wholly on the screen of now: a smaller screen, or a
    // fullscreen size kept by mistake, would hang it past the edges.
    SDL_Rect usable;
    // A window with a fixed scale is exempt, as shrinking it would break the scale. With no
    // remembered display the first one's bounds are used.
    if (view->scale == 0 && SDL_GetDisplayUsableBounds(std::max(0, display), &usable) == 0) {
      const internal::WindowBounds kept = internal::keepOnScreen(
          {x, y, w, h}, {usable.x, usable.y, usable.w, usable.h}, display >= 0);
      x = kept.x;
      y = kept.y;
      w = kept.width;
      h = kept.height;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (config.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    view->window = SDL_CreateWindow(config.title.c_str(), x, y, w, h, flags);
    // A start in fullscreen notes the place to go back to, in the order width, height, x, y.
    // Without a real position `windowed` stays zero, and only the size below is remembered.
    if (config.fullscreen && x != int(SDL_WINDOWPOS_CENTERED)) view->windowed = {w, h, x, y};
    view->windowedWidth = w;
    view->windowedHeight = h;
    if (view->window == nullptr) {
      error = std::string("cannot open a window (") + SDL_GetError() +
              "); run with --headless to play without a display";
      return false;
    }
    view->sdl = SDL_CreateRenderer(
        view->window, -1,
        SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    // Unless the player named a renderer (SDL_RENDER_DRIVER), a GL that draws in software
    // gives way to SDL's software renderer, paced by the frame loop's own sleeps.
    if (view->sdl != nullptr && !isSet(SDL_HINT_RENDER_DRIVER) && glDrawsInSoftware(view->sdl)) {
      // SDL allows one renderer per window, so this one must go before another is made. The null
      // pointer then leads into the software fallback below.
      SDL_DestroyRenderer(view->sdl);
      view->sdl = nullptr;
      // Nor may the window's own surface reach the screen through that GL.
      SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    }
    if (view->sdl == nullptr) {
      view->sdl =
          SDL_CreateRenderer(view->window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (view->sdl == nullptr) {
      error = std::string("cannot draw into the window (") + SDL_GetError() +
              "); run with --headless to play without a display";
      return false;
    }
  }
  // Renderer works through the view's SDL renderer, so it must be dropped before the view;
  // destroyView and setDesignResolutionSize both keep to that.
  renderer_ = std::make_unique<Renderer>(view->sdl);
  view_ = std::move(view);
  return true;
}

// Goes through the same start as a windowed createView and undoes it, so a missing display can be
// reported before anything is opened. When the start fails there is nothing left to stop.
bool Director::checkDisplay(std::string& error) {
  if (!startWindowedVideo(error)) return false;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return true;
}

void Director::destroyView() {
  if (view_ == nullptr) return;
  if (scene_ != nullptr) {
    Scene* scene = scene_;
    // The pointer is cleared before the release, so code run by the scene's end does not find a
    // scene that is going away.
    scene_ = nullptr;
    scene->release();
  }
  // Labels and textures let go while the SDL renderer still exists; then the Renderer goes, and
  // the view last.
  internal::clearLabelCache();
  internal::detachAllTextures();
  renderer_.reset();
  view_.reset();
  // The design size is forgotten as well, so a later createView uses the default unless the size
  // is set again.
  design_ = {};
  designSet_ = false;
  frames_ = 0;
  animating_ = true;
  ended_ = false;
}

Size Director::frameSize() const {
  if (view_ == nullptr) return {};
  // A configured device screen replaces the real output size when both its sides are positive.
  if (view_->deviceScreen.width > 0.0f && view_->deviceScreen.height > 0.0f) {
    return view_->deviceScreen;
  }
  return view_->outputSize();
}

Size Director::visibleSize() const { return designSet_ ? design_ : frameSize(); }

Vec2 Director::visibleOrigin() const { return {0.0f, 0.0f}; }

void Director::setDesignResolutionSize(float width, float height, ResolutionPolicy) {
  // Written as negated comparisons so that NaN is refused along with zero and negative sizes.
  if (!(width > 0.0f) || !(height > 0.0f)) return;
  design_ = {width, height};
  designSet_ = true;
  if (view_ == nullptr) return;
  if (view_->headless) {
    const Size out = view_->outputSize();
    // An unchanged size keeps the renderer, and with it the textures already made.
    if (int(out.width) == whole(width) && int(out.height) == whole(height)) return;
    // The software renderer draws into one surface for life, so a new screen size needs a
    // new renderer; textures made before this point are lost with the old one.
    internal::clearLabelCache();
    internal::detachAllTextures();
    renderer_.reset();
    SDL_DestroyRenderer(view_->sdl);
    SDL_FreeSurface(view_->surface);
    // Nulled at once: if the new screen cannot be made, the view's destructor runs below and must
    // not free these again.
    view_->sdl = nullptr;
    view_->surface = nullptr;
    std::string error;
    if (!makeHeadlessScreen(design_, view_->surface, view_->sdl, error)) {
      SDL_LogError(SDL_LOG_CATEGORY_VIDEO, "%s", error.c_str());
      view_.reset();
      return;
    }
    renderer_ = std::make_unique<Renderer>(view_->sdl);
  } else if (view_->scale > 0) {
    // Only a window with a fixed scale follows the design size. Any other keeps its size, and
    // composeFrame works out a new fit for it.
    SDL_SetWindowSize(view_->window, whole(width * float(view_->scale)),
                      whole(height * float(view_->scale)));
  }
}

Vec2 Director::windowToDesign(float x, float y) const {
  const Size design = visibleSize();
  // Design coordinates grow upwards, window ones downwards: in a 720 high design, y 20 becomes
  // 700.
  if (view_ == nullptr) return {x, design.height - y};
  return internal::outputToDesign(view_->fit(design), design, x, y);
}

void Director::runWithScene(Scene* scene) {
  if (scene == scene_) return;
  // The new scene is retained before the old one is released, in case the old one held the last
  // reference to it. The same scene set again returns above, so it is not retained twice.
  if (scene != nullptr) scene->retain();
  if (scene_ != nullptr) scene_->release();
  scene_ = scene;
}

namespace {

// Paints the bars around the design area, so nothing drawn outside it shows.
void coverBars(Renderer& renderer, Size out, const internal::ViewFit& fit, Size design) {
  const int left = int(fit.offsetX);
  const int top = int(fit.offsetY);
  // The far edges are rounded from offset plus scaled size. With scale 1.5 and offsets 0 and 60, a
  // 1280 by 720 design in 1920 by 1200 gets bars at y 0 to 60 and 1140 to 1200; the side bars come
  // out empty.
  const int right = int(std::lround(fit.offsetX + design.width * fit.scale));
  const int bottom = int(std::lround(fit.offsetY + design.height * fit.scale));
  const int w = int(out.width);
  const int h = int(out.height);
  const internal::PixelBox bars[] = {
      {0, 0, w, top}, {0, bottom, w, h}, {0, 0, left, h}, {right, 0, w, h}};
  for (const internal::PixelBox& bar : bars) renderer.fillPixels(bar, kBlack);
}

}  // namespace

void Director::drawFrame() {
  composeFrame();
  presentFrame();
}

void Director::composeFrame() {
  // Cleared first, so that without a view presentFrame does not show or count an older frame.
  hasComposed_ = false;
  if (view_ == nullptr) return;
  // Scheduled work runs before drawing, so the frame shows its results. That work may also destroy
  // the view, which is why it is checked again below.
  if (animating_) scheduler_.update(float(interval_));
  if (view_ != nullptr) {
    const Size out = view_->outputSize();
    const Size design = visibleSize();
    const internal::ViewFit fit = view_->fit(design);
    renderer_->setWindowFit(fit.scale, fit.offsetX, fit.offsetY, design.height);
    SDL_Renderer* sdl = view_->sdl;
    SDL_SetRenderTarget(sdl, nullptr);
    renderer_->beginWindowFrame(int(out.width), int(out.height));
    renderer_->fillPixels({0, 0, int(out.width), int(out.height)}, kBlack);
    if (scene_ != nullptr) scene_->visit();
    // The bars go on after the scene, to cover what strays outside, and before the frame is
    // finished, to be part of the plan.
    coverBars(*renderer_, out, fit, design);
    composed_ = renderer_->finishWindowFrame();
  }
  // Set even if the view vanished during the update, so presentFrame still drains the pool and
  // counts the frame.
  hasComposed_ = true;
}

void Director::presentFrame() {
  if (!hasComposed_) return;
  // One composed frame is presented once; a second call without composeFrame does nothing.
  hasComposed_ = false;
  if (view_ != nullptr) present(composed_);
  // Drained only after presenting, so objects put in the pool while composing last until the frame
  // is out.
  AutoreleasePool::instance().drain();
  ++frames_;
}

void Director::present(const internal::WindowPlan& drawn) {
  SDL_Renderer* sdl = view_->sdl;
  // A window drawn in memory shows only what changed (nothing, when nothing did); anything
  // else is shown whole, as its back buffer is not kept.
  if (view_->window == nullptr || !renderer_->drawsInMemory() ||
      drawn.shown == internal::WindowPlan::Shown::Whole) {
    SDL_RenderPresent(sdl);
    return;
  }
  // SDL queues its drawing commands; they have to reach the window's surface before part of it is
  // copied to the screen.
  SDL_RenderFlush(sdl);
  if (drawn.shown == internal::WindowPlan::Shown::Nothing) return;
  // The plan holds two corners, while SDL wants a corner and a size: x0 10 and x1 50 give a width
  // of 40.
  const SDL_Rect area{drawn.area.x0, drawn.area.y0, drawn.area.x1 - drawn.area.x0,
                      drawn.area.y1 - drawn.area.y0};
  // The window's surface in pixels may differ from its size in window units; a part that
  // cannot be shown on its own is shown with the rest.
  if (SDL_UpdateWindowSurfaceRects(view_->window, &area, 1) != 0) SDL_RenderPresent(sdl);
}

// Times the least a frame can cost here: a clear, one magnified picture and a present, with no
// scene. The result is in milliseconds per frame, and empty when there is no view or the picture
// cannot be made.
std::vector<double> Director::floorFrameTimes(int width, int height, int scale, int count) {
  std::vector<double> times;
  if (view_ == nullptr) return times;
  SDL_Renderer* sdl = view_->sdl;
  SDL_Texture* screen =
      SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
  if (screen == nullptr) return times;
  SDL_SetTextureBlendMode(screen, SDL_BLENDMODE_NONE);
  SDL_SetRenderTarget(sdl, screen);
  SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
  SDL_RenderClear(sdl);
  SDL_SetRenderTarget(sdl, nullptr);
  const Size design = visibleSize();
  const internal::ViewFit fit = internal::fitDesign(view_->outputSize(), design);
  const float w = float(width * scale) * fit.scale;
  const float h = float(height * scale) * fit.scale;
  // Centres the picture in the fitted design area. A design 1280 wide at fit 1.5 covers 1920
  // pixels; a picture 320 wide at scale 3 covers 1440, which leaves 240 on each side.
  const SDL_Rect area{int(std::lround(fit.offsetX + (design.width * fit.scale - w) / 2)),
                      int(std::lround(fit.offsetY + (design.height * fit.scale - h) / 2)),
                      int(std::lround(w)), int(std::lround(h))};
  times.reserve(std::size_t(std::max(0, count)));
  for (int i = 0; i < count; ++i) {
    const auto start = std::chrono::steady_clock::now();
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    SDL_RenderClear(sdl);
    SDL_RenderCopy(sdl, screen, nullptr, &area);
    SDL_RenderPresent(sdl);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    times.push_back(took.count());
  }
  SDL_DestroyTexture(screen);
  // The window now shows the test picture, so what the renderer remembers of it no longer holds.
  renderer_->forgetWindow();
  return times;
}

// Empties the queue and returns false once a quit or close was seen; events after that one are
// still handled.
bool Director::pollEvents() {
  bool open = true;
  SDL_Event e;
  while (SDL_PollEvent(&e) != 0) {
    // Checked for each event, as a handler called for an earlier one may have destroyed the view.
    if (view_ == nullptr) continue;
    View& view = *view_;
    auto toDesign = [&](float px, float py) {
      const Vec2 p = view.windowToPixels(px, py);
      return windowToDesign(p.x, p.y);
    };
    auto fingerAt = [&](const SDL_TouchFingerEvent& f) {
      // SDL gives finger positions as fractions of the window, so they scale straight to pixels:
      // 0.5 across 1920 is 960. Mouse positions go through windowToPixels instead.
      const Size out = view.outputSize();
      return windowToDesign(f.x * out.width, f.y * out.height);
    };
    auto setForeground = [&](bool foreground) {
      // Only a change is passed on: a minimise followed by a lost focus calls the callback once.
      if (foreground == view.foreground) return;
      view.foreground = foreground;
      if (!foreground) {
        // Nothing stays held while the player is away.
        dispatcher_.releaseAll();
        // With the slots empty, a motion or release that arrives late finds no slot and is not
        // dispatched.
        view.touches.clear();
      }
      if (onForegroundChange) onForegroundChange(foreground);
    };
    switch (e.type) {
      case SDL_QUIT:
        open = false;
        break;
      case SDL_WINDOWEVENT:
        // Resized, moved, uncovered or refocused: the next frame is drawn and shown whole.
        if (renderer_ != nullptr) renderer_->forgetWindow();
        switch (e.window.event) {
          case SDL_WINDOWEVENT_CLOSE:
            open = false;
            break;
          case SDL_WINDOWEVENT_MINIMIZED:
            setForeground(false);
            break;
          case SDL_WINDOWEVENT_FOCUS_LOST:
            if (view.pauseOnFocusLoss) setForeground(false);
            break;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_FOCUS_GAINED:
            setForeground(true);
            break;
          default:
            break;
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
        // SDL also reports touches as mouse events; those are skipped, or a finger would count
        // twice. The finger cases skip mouse-made touches for the same reason.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        if (view.touches.pressMouse() < 0) break;
        dispatcher_.dispatchTouch(EventDispatcher::Phase::Began, 0,
                                  toDesign(float(e.button.x), float(e.button.y)));
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        if (view.touches.mouseSlot() < 0) break;
        dispatcher_.dispatchTouch(EventDispatcher::Phase::Moved, 0,
                                  toDesign(float(e.motion.x), float(e.motion.y)));
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        // A release with no accepted press behind it is dropped, for example after the slots were
        // cleared by a loss of focus.
        if (view.touches.releaseMouse() < 0) break;
        dispatcher_.dispatchTouch(EventDispatcher::Phase::Ended, 0,
                                  toDesign(float(e.button.x), float(e.button.y)));
        break;
      case SDL_FINGERDOWN: {
        if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
        const int slot = view.touches.pressFinger(e.tfinger.fingerId);
        if (slot < 0) break;  // a sixth finger is not seen
        dispatcher_.dispatchTouch(EventDispatcher::Phase::Began, slot, fingerAt(e.tfinger));
        break;
      }
      case SDL_FINGERMOTION: {
        if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
        const int slot = view.touches.fingerSlot(e.tfinger.fingerId);
        if (slot < 0) break;
        dispatcher_.dispatchTouch(EventDispatcher::Phase::Moved, slot, fingerAt(e.tfinger));
        break;
      }
      case SDL_FINGERUP: {
        if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
        const int slot = view.touches.releaseFinger(e.tfinger.fingerId);
        if (slot < 0) break;
        dispatcher_.dispatchTouch(EventDispatcher::Phase::Ended, slot, fingerAt(e.tfinger));
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        // Repeats are dropped before the count, so a held key is one press. The window's own keys
        // are counted too.
        if (e.key.repeat != 0) break;
        if (e.type == SDL_KEYDOWN) ++keyPresses_;
        if (handleWindowKey(e.key.keysym.sym, e.key.keysym.mod, e.type == SDL_KEYDOWN)) break;
        const KeyCode code = internal::keyFromSDL(e.key.keysym.sym);
        if (code != key::None) dispatcher_.dispatchKey(code, e.type == SDL_KEYDOWN);
        break;
      }
      default:
        break;
    }
  }
  return open;
}

bool Director::readScreen(Bitmap& out) const {
  // Emptied first, so a failed read does not leave an older picture with the caller.
  out = Bitmap{};
  if (view_ == nullptr) return false;
  const Size design = visibleSize();
  const int w = whole(design.width);
  const int h = whole(design.height);
  SDL_Renderer* sdl = view_->sdl;
  if (view_->headless) {
    // The software screen is exactly the design area and keeps the last frame.
    SDL_Surface* screen = view_->surface;
    out.width = screen->w;
    out.height = screen->h;
    out.rgba.resize(std::size_t(screen->w) * std::size_t(screen->h) * 4);
    SDL_LockSurface(screen);
    // Copied row by row, because a surface's pitch may be larger than its width times four.
    for (int y = 0; y < screen->h; ++y) {
      std::memcpy(out.rgba.data() + std::size_t(y) * std::size_t(screen->w) * 4,
                  static_cast<const std::uint8_t*>(screen->pixels) + std::size_t(y) * screen->pitch,
                  std::size_t(screen->w) * 4);
    }
    SDL_UnlockSurface(screen);
    return true;
  }
  // A window's back buffer is not kept after presenting, so the scene is composed again,
  // unscaled, into a picture of its own.
  SDL_Texture* picture =
      SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
  if (picture == nullptr) return false;
  SDL_SetRenderTarget(sdl, picture);
  SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
  SDL_RenderClear(sdl);
  // One design unit becomes one pixel with no offset, so the picture has the design's size
  // whatever the window's.
  renderer_->setWindowFit(1.0f, 0.0f, 0.0f, design.height);
  if (scene_ != nullptr) scene_->visit();
  out.width = w;
  out.height = h;
  out.rgba.resize(std::size_t(w) * std::size_t(h) * 4);
  // Reads the current render target, so it has to come before the target is set back to the
  // window.
  const bool ok =
      SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), w * 4) == 0;
  SDL_SetRenderTarget(sdl, nullptr);
  SDL_DestroyTexture(picture);
  const internal::ViewFit fit = view_->fit(design);
  // The window's fit is put back, as the scene was just drawn with another one.
  renderer_->setWindowFit(fit.scale, fit.offsetX, fit.offsetY, design.height);
  if (!ok) out = Bitmap{};
  return ok;
}

bool Director::readWindow(Bitmap& out) const {
  out = Bitmap{};
  // Works only for a window drawn in memory, whose pixels outlast presenting. Unlike readScreen it
  // returns the output as it stands, at window size and with the bars.
  if (view_ == nullptr || view_->window == nullptr || !renderer_->drawsInMemory()) return false;
  const Size size = view_->outputSize();
  out.width = int(size.width);
  out.height = int(size.height);
  out.rgba.resize(std::size_t(out.width) * std::size_t(out.height) * 4);
  SDL_SetRenderTarget(view_->sdl, nullptr);
  if (SDL_RenderReadPixels(view_->sdl, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(),
                           out.width * 4) != 0) {
    out = Bitmap{};
    return false;
  }
  return true;
}

bool Director::handleWindowKey(int sym, unsigned mods, bool down) {
  const bool enter = sym == SDLK_RETURN || sym == SDLK_KP_ENTER;
  // Alt may be let go before Enter, and the release then no longer carries it. The flag set by the
  // press catches that release, so the game does not see half a key stroke.
  if (enter && !down && enterSwallowed_) {
    enterSwallowed_ = false;
    return true;
  }
  const bool altEnter = enter && (mods & KMOD_ALT) != 0;
  if (sym != SDLK_F11 && sym != SDLK_F12 && !altEnter) return false;
  // Releases of the window's keys are consumed as well, but only the press acts.
  if (!down) return true;
  if (altEnter) enterSwallowed_ = true;
  if (sym == SDLK_F12) {
    const std::string path = saveScreenshot();
    if (path.empty()) {
      std::fprintf(stderr, "vantor: the screenshot could not be saved\n");
    } else {
      std::fprintf(stderr, "vantor: screenshot saved to %s\n", path.c_str());
    }
  } else if (!setFullscreen(!isFullscreen())) {
    std::fprintf(stderr, "vantor: the window cannot change to or from fullscreen: %s\n",
                 SDL_GetError());
  }
  return true;
}

bool Director::setFullscreen(bool on) {
  if (view_ == nullptr || view_->window == nullptr) return false;
  View& view = *view_;
  const bool was = isFullscreen();
  if (on && !was) {
    // Taken before the switch, since once fullscreen the window reports the screen's size.
    windowPlacement(view.windowed);
    view.windowedWidth = view.windowed.width;
    view.windowedHeight = view.windowed.height;
  }
  if (SDL_SetWindowFullscreen(view.window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    return false;
  }
  // Back in a window, it takes the size and place it had before. With no window manager to
  // do that, SDL would go on reporting the screen's size as the window's, and that size
  // would be kept for the next start.
  if (!on && was && view.windowedWidth > 0 && view.windowedHeight > 0) {
    SDL_SetWindowSize(view.window, view.windowedWidth, view.windowedHeight);
    // A zero width means the game started fullscreen with no known place, so only the size is
    // restored.
    if (view.windowed.width > 0)
      SDL_SetWindowPosition(view.window, view.windowed.x, view.windowed.y);
  }
  return true;
}

bool Director::isFullscreen() const {
  // SDL's desktop fullscreen flag contains this bit, so the test covers both kinds of fullscreen.
  return view_ != nullptr && view_->window != nullptr &&
         (SDL_GetWindowFlags(view_->window) & SDL_WINDOW_FULLSCREEN) != 0;
}

bool Director::windowPlacement(WindowPlacement& out) const {
  if (view_ == nullptr || view_->window == nullptr) return false;
  if (isFullscreen()) {
    // In fullscreen the remembered window is reported with the flag set, so a caller that stores
    // it keeps the windowed size and not the screen's.
    out = view_->windowed;
    out.fullscreen = true;
    return true;
  }
  out = {};
  SDL_GetWindowSize(view_->window, &out.width, &out.height);
  SDL_GetWindowPosition(view_->window, &out.x, &out.y);
  return true;
}

void Director::setWindowTitle(const std::string& title) {
  if (view_ != nullptr && view_->window != nullptr)
    SDL_SetWindowTitle(view_->window, title.c_str());
}

std::string Director::windowTitle() const {
  if (view_ == nullptr || view_->window == nullptr) return "";
  return SDL_GetWindowTitle(view_->window);
}

// Returns the path written, or "" when reading the screen, making the folder or writing the file
// fails.
std::string Director::saveScreenshot() const {
  Bitmap picture;
  if (!readScreen(picture)) return "";
  const std::string folder =
      screenshotFolder(std::getenv("XDG_PICTURES_DIR"), FileUtils::findWritableDirectory(""));
  if (!FileUtils::createDirectories(folder)) return "";
  const auto now = std::chrono::system_clock::now();
  const auto millis =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
  // The milliseconds within the second go in separately: 12345678 ms since the epoch passes 678.
  const std::string path =
      folder + screenshotName(std::chrono::system_clock::to_time_t(now), int(millis % 1000));
  return writePNG(path, picture) ? path : "";
}

// Needs a view: the pointer is null before createView and after destroyView.
Renderer& Director::renderer() { return *renderer_; }

}  // namespace engine
