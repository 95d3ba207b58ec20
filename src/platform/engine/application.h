#pragma once
// The application base: the game derives from it, and the frame loop calls it when the
// app has launched and when it goes to the background (minimised or unfocused) and back.
namespace engine {

class Application {
 public:
  virtual ~Application() = default;
  virtual bool applicationDidFinishLaunching() = 0;
  virtual void applicationDidEnterBackground() = 0;
  virtual void applicationWillEnterForeground() = 0;
};

}  // namespace engine
