#pragma once
// --frame-times: what vantor-bench reads from one headless run. Each frame is timed from
// just before the engine's update to just after the present, inside the process, so the
// start-up and the harness's own work stay out of it.
#include <chrono>
#include <string>
#include <vector>

namespace app {

class FrameTimes {
 public:
  void frameStarts();
  void frameEnds();
  // Writes the frames, then the floor's frames and palette swaps, timed now. False when
  // the file cannot be written.
  bool write(const std::string& path);

 private:
  std::chrono::steady_clock::time_point start_;
  std::chrono::steady_clock::time_point firstEnd_;
  std::vector<double> frames_;
};

}  // namespace app
