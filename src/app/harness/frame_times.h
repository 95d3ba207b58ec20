#pragma once
// --frame-times: what vantor-bench reads from one run. Each frame is timed from just before
// the engine's update to just after the present, inside the process, so the start-up and
// the harness's own work stay out of it. For the pacing, each present's moment on the
// system's monotonic clock (shared with the benchmark) and the frame interval in force, and
// for each key press read from the window the moment of the present of the first frame
// whose update saw it.
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace app {

class FrameTimes {
 public:
  void frameStarts();
  // The frame is drawn; the loop waited `waitedMs` for its moment, which is not its cost.
  void framePresents(double waitedMs);
  void frameEnds();
  // Writes the frames, then the floor's frames and palette swaps, timed now. False when
  // the file cannot be written.
  bool write(const std::string& path);

 private:
  std::chrono::steady_clock::time_point start_;
  std::chrono::steady_clock::time_point firstEnd_;
  std::vector<double> frames_;
  double waitedMs_ = 0.0;
  struct Present {
    long long ns;
    double intervalMs;
  };
  std::vector<Present> presents_;
  std::vector<long long> keysShown_;
  std::uint64_t keysSeen_ = 0;
  std::uint64_t keysBefore_ = 0;
};

}  // namespace app
