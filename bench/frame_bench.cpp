// vantor-bench: runs the game headless and uncapped several times and reports the time a
// frame takes and the peak memory of the process. Compare runs of the same build on the
// same machine; the numbers mean nothing across machines.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Sample {
  double msPerFrame = 0;
  long peakKiB = 0;
};

bool runOnce(const std::vector<std::string>& args, long frames, Sample& out) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    return false;
  }
  std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
  out.msPerFrame = elapsed.count() / double(frames);
  out.peakKiB = usage.ru_maxrss;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  long frames = 1200;
  int runs = 5;
  std::string game = std::string(VANTOR_BIN_DIR) + "/vantor";
  std::vector<std::string> extra;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
      frames = std::max(1L, std::atol(argv[++i]));
    } else if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
      runs = std::max(1, std::atoi(argv[++i]));
    } else if (std::strcmp(argv[i], "--game") == 0 && i + 1 < argc) {
      game = argv[++i];
    } else if (std::strcmp(argv[i], "--help") == 0) {
      std::printf(
          "usage: vantor-bench [--frames N] [--runs N] [--game PATH] [-- GAME-OPTIONS]\n"
          "  Runs the game headless N frames, several times; prints the median time a\n"
          "  frame takes and the largest peak memory.\n");
      return 0;
    } else if (std::strcmp(argv[i], "--") == 0) {
      extra.assign(argv + i + 1, argv + argc);
      break;
    } else {
      std::fprintf(stderr, "vantor-bench: unknown argument '%s'\n", argv[i]);
      return 2;
    }
  }
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::vector<std::string> args = {game,
                                   "--headless",
                                   "--uncapped",
                                   "--seed",
                                   "1",
                                   "--frames",
                                   std::to_string(frames),
                                   "--save-dir",
                                   "/tmp/vantor-bench-save"};
  args.insert(args.end(), extra.begin(), extra.end());
  std::vector<Sample> samples;
  for (int r = 0; r < runs; ++r) {
    Sample s;
    if (!runOnce(args, frames, s)) {
      std::fprintf(stderr, "vantor-bench: the game did not run cleanly (%s)\n", game.c_str());
      return 1;
    }
    samples.push_back(s);
  }
  std::sort(samples.begin(), samples.end(),
            [](const Sample& a, const Sample& b) { return a.msPerFrame < b.msPerFrame; });
  long peak = 0;
  for (const Sample& s : samples) peak = std::max(peak, s.peakKiB);
  std::printf("frames per run     %ld\nruns               %d\n", frames, runs);
  std::printf("ms per frame       %.3f (median), %.3f (best)\n",
              samples[samples.size() / 2].msPerFrame, samples.front().msPerFrame);
  std::printf("peak memory        %.1f MiB\n", double(peak) / 1024.0);
  return 0;
}
