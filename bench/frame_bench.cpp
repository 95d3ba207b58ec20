// vantor-bench: runs the built game headless in a few scenes, each a few times, and reports
// what a frame costs there against the floor (the cheapest frame of the same design area
// through our engine, timed in the same process), the start-up, the peak memory and the
// palette swap of the player picture. Frames are timed inside the game (--frame-times), so
// its start and exit stay out of them. Compare runs on the same machine; the ratios are
// what carries across machines.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

extern char** environ;

namespace {

struct Scene {
  const char* name;
  std::vector<std::string> args;
  const char* script;  // input script text, or null
  const char* replay;  // a committed replay under the source folder, or null
  long first;          // the first frame measured (counting from 1)
  long frames;         // the frames the run lasts
};

// The boot shows the logo and goes into the attract demo about 70 frames in, which runs
// until about frame 560; OK at frame 100 leaves it for the title menu. The busy stage and
// the boss fight are committed replays: stage 4 from its start through its boss, with
// enemies and shots on screen most of the way, and stage 5's boss from its beam-in.
const char* const kTitleScript = "100 pad ok down\n102 pad ok up\n";
const std::vector<Scene>& scenes() {
  static const std::vector<Scene> all = {
      {"title", {}, kTitleScript, nullptr, 150, 1650},
      {"demo", {}, nullptr, nullptr, 80, 530},
      {"stage", {"--warp", "0"}, nullptr, nullptr, 30, 1530},
      {"busy", {}, nullptr, "tests/e2e/stages/stage4.txt", 30, 2080},
      {"boss", {}, nullptr, "tests/e2e/stages/boss5.txt", 30, 715},
  };
  return all;
}

// A windowed run is measured for this long once it has settled into the scene.
constexpr int kWindowedSeconds = 20;
struct WindowedScene {
  const char* name;
  std::vector<std::string> args;
  const char* script;
  int settleSeconds;  // the title menu comes up about 10 s in, at the logo's 10 frames a second
};
const std::vector<WindowedScene>& windowedScenes() {
  static const std::vector<WindowedScene> all = {
      {"title", {}, kTitleScript, 12},
      {"play", {"--warp", "0"}, nullptr, 3},
  };
  return all;
}

constexpr long kMemoryFrames = 3000;

struct Run {
  std::vector<double> frames;  // the measured frames only
  std::vector<double> floor;
  std::vector<double> swaps;
  double startupMs = 0;
  long peakKiB = 0;
};

double percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const std::size_t at = std::min(v.size() - 1, std::size_t(p * double(v.size() - 1) + 0.5));
  return v[at];
}

bool readTimes(const std::string& path, long first, std::int64_t spawnNs, Run& out) {
  std::ifstream in(path);
  if (!in) return false;
  std::string kind;
  long frame = 0;
  while (in >> kind) {
    if (kind == "first-frame-end-ns") {
      long long ns = 0;
      in >> ns;
      out.startupMs = double(ns - spawnNs) / 1e6;
      continue;
    }
    double ms = 0;
    in >> ms;
    if (kind == "frame" && ++frame >= first) out.frames.push_back(ms);
    if (kind == "floor") out.floor.push_back(ms);
    if (kind == "swap") out.swaps.push_back(ms);
  }
  return !out.frames.empty() && !out.floor.empty();
}

bool spawn(const std::vector<std::string>& args, char** env, pid_t& pid) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  return posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), env) == 0;
}

void addInput(std::vector<std::string>& args, const char* script, const char* replay,
              const std::filesystem::path& dir) {
  if (script != nullptr) {
    const std::string path = (dir / "script.txt").string();
    std::ofstream(path) << script;
    args.push_back("--input");
    args.push_back(path);
  }
  if (replay != nullptr) {
    args.push_back("--input");
    args.push_back(std::string(VANTOR_SOURCE_DIR) + "/" + replay);
  }
}

bool runOnce(const std::string& game, const Scene& scene, long frames, long first,
             const std::filesystem::path& dir, Run& out) {
  std::filesystem::remove_all(dir / "save");
  const std::string times = (dir / "times.txt").string();
  std::vector<std::string> args = {game,
                                   "--headless",
                                   "--seed",
                                   "1",
                                   "--frames",
                                   std::to_string(frames),
                                   "--save-dir",
                                   (dir / "save").string(),
                                   "--frame-times",
                                   times};
  args.insert(args.end(), scene.args.begin(), scene.args.end());
  addInput(args, scene.script, scene.replay, dir);
  const std::int64_t spawnNs = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                   std::chrono::steady_clock::now().time_since_epoch())
                                   .count();
  pid_t pid = 0;
  if (!spawn(args, environ, pid)) return false;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    return false;
  }
  out.peakKiB = usage.ru_maxrss;
  return readTimes(times, first, spawnNs, out);
}

// The processor time a process and all its threads have used so far, in seconds.
double cpuSeconds(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::size_t nameEnd = text.rfind(')');
  if (nameEnd == std::string::npos) return -1;
  // After the name: the state, then ten more fields before the user and system times.
  std::istringstream fields(text.substr(nameEnd + 1));
  std::vector<std::string> field;
  for (std::string f; fields >> f;) field.push_back(f);
  if (field.size() < 13) return -1;
  return (std::stod(field[11]) + std::stod(field[12])) / double(sysconf(_SC_CLK_TCK));
}

// The display the windowed runs use: the desktop's own, or an X server of our own without a
// screen (Xvfb), which picks a free display number and tells it through a pipe. Its screen
// is a common desktop's, on which the default window is the design size.
struct Display {
  std::string name;
  pid_t server = 0;
};

bool openDisplay(Display& display) {
  const char* own = std::getenv("DISPLAY");
  if (own != nullptr && *own != '\0') {
    display.name = own;
    return true;
  }
  int fds[2];
  if (pipe(fds) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  const std::vector<std::string> args = {"Xvfb",      "-displayfd", std::to_string(fds[1]),
                                         "-screen",   "0",          "1920x1080x24",
                                         "-nolisten", "tcp"};
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const bool started =
      posix_spawnp(&display.server, "Xvfb", &actions, nullptr, argv.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  std::string number;
  pollfd ready{fds[0], POLLIN, 0};
  char c = 0;
  while (started && poll(&ready, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') {
    number += c;
  }
  close(fds[0]);
  if (number.empty()) {
    if (started) kill(display.server, SIGTERM);
    display.server = 0;
    return false;
  }
  display.name = ":" + number;
  // The number comes as the server starts listening; a moment more lets it settle.
  std::this_thread::sleep_for(std::chrono::seconds(1));
  return true;
}

void closeDisplay(Display& display) {
  if (display.server <= 0) return;
  kill(display.server, SIGTERM);
  waitpid(display.server, nullptr, 0);
  display.server = 0;
}

// The share of one core a windowed run takes over kWindowedSeconds at the game's own frame
// rate, once it has settled into the scene; negative when the run failed.
double windowedShare(const std::string& game, const WindowedScene& scene,
                     const std::string& display, const std::filesystem::path& dir) {
  std::filesystem::remove_all(dir / "save");
  std::vector<std::string> args = {game,
                                   "--seed",
                                   "1",
                                   "--frames",
                                   "100000000",
                                   "--save-dir",
                                   (dir / "save").string(),
                                   "--no-pause-on-focus-loss"};
  args.insert(args.end(), scene.args.begin(), scene.args.end());
  addInput(args, scene.script, nullptr, dir);
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    if (entry.rfind("SDL_VIDEODRIVER=", 0) != 0 && entry.rfind("DISPLAY=", 0) != 0) {
      env.push_back(entry);
    }
  }
  env.push_back("DISPLAY=" + display);
  std::vector<char*> envp;
  for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  pid_t pid = 0;
  if (!spawn(args, envp.data(), pid)) return -1;
  std::this_thread::sleep_for(std::chrono::seconds(scene.settleSeconds));
  int status = 0;
  if (waitpid(pid, &status, WNOHANG) == pid) return -1;  // it ended by itself: no window
  const double cpuBefore = cpuSeconds(pid);
  const auto before = std::chrono::steady_clock::now();
  std::this_thread::sleep_for(std::chrono::seconds(kWindowedSeconds));
  const double cpuAfter = cpuSeconds(pid);
  const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - before;
  kill(pid, SIGTERM);  // SDL turns it into a quit, and the game ends as when closed
  waitpid(pid, &status, 0);
  if (cpuBefore < 0 || cpuAfter < 0) return -1;
  return (cpuAfter - cpuBefore) / wall.count();
}

std::string firstLine(const char* path, const char* key) {
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind(key, 0) == 0) {
      const std::size_t colon = line.find(':');
      if (colon != std::string::npos) return line.substr(line.find_first_not_of(" \t", colon + 1));
    }
  }
  return "unknown";
}

std::string jsonString(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    out += (c == '\t' || c == '\n') ? ' ' : c;
  }
  return out + "\"";
}

struct SceneFigures {
  std::string name;
  double median = 0, p99 = 0, floorMedian = 0, floorP99 = 0, ratio = 0;
  double ratioLow = 0, ratioHigh = 0;  // the spread of the ratio over the runs
};

}  // namespace

int main(int argc, char** argv) {
  int runs = 3;
  std::string game = std::string(VANTOR_BIN_DIR) + "/vantor";
  std::string jsonPath;
  bool windowed = true;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
      runs = std::max(1, std::atoi(argv[++i]));
    } else if (std::strcmp(argv[i], "--game") == 0 && i + 1 < argc) {
      game = argv[++i];
    } else if (std::strcmp(argv[i], "--json") == 0 && i + 1 < argc) {
      jsonPath = argv[++i];
    } else if (std::strcmp(argv[i], "--no-window") == 0) {
      windowed = false;
    } else if (std::strcmp(argv[i], "--help") == 0) {
      std::printf(
          "usage: vantor-bench [--runs N] [--game PATH] [--json FILE] [--no-window]\n"
          "  Runs the game headless in the title, the attract demo, a quiet stage, a busy\n"
          "  stage and a boss fight, N times each (default 3), and prints each frame's median\n"
          "  and 99th percentile against the floor timed in the same process, the start-up\n"
          "  to the first frame, the peak memory over %ld frames and the palette swap of the\n"
          "  player picture. Then it runs the game in a window (under an Xvfb of its own\n"
          "  when there is no display) at the title and in play for %d s each, and prints\n"
          "  the share of one core each takes.\n"
          "  --json FILE also writes the figures and the machine they came from.\n"
          "  --no-window leaves out the windowed runs.\n",
          kMemoryFrames, kWindowedSeconds);
      return 0;
    } else {
      std::fprintf(stderr, "vantor-bench: unknown argument '%s'\n", argv[i]);
      return 2;
    }
  }
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  char dirTemplate[] = "/tmp/vantor-bench-XXXXXX";
  if (mkdtemp(dirTemplate) == nullptr) {
    std::fprintf(stderr, "vantor-bench: cannot make a temporary folder\n");
    return 1;
  }
  const std::filesystem::path dir = dirTemplate;
  auto fail = [&](const char* what) {
    std::fprintf(stderr, "vantor-bench: the game did not run cleanly (%s, %s)\n", what,
                 game.c_str());
    std::filesystem::remove_all(dir);
    return 1;
  };

  std::vector<SceneFigures> figures;
  for (const Scene& scene : scenes()) {
    std::vector<double> frames, floor, ratios;
    for (int r = 0; r < runs; ++r) {
      Run run;
      if (!runOnce(game, scene, scene.frames, scene.first, dir, run)) return fail(scene.name);
      frames.insert(frames.end(), run.frames.begin(), run.frames.end());
      floor.insert(floor.end(), run.floor.begin(), run.floor.end());
      ratios.push_back(percentile(run.frames, 0.5) / percentile(run.floor, 0.5));
    }
    SceneFigures f;
    f.name = scene.name;
    f.median = percentile(frames, 0.5);
    f.p99 = percentile(frames, 0.99);
    f.floorMedian = percentile(floor, 0.5);
    f.floorP99 = percentile(floor, 0.99);
    f.ratio = f.median / f.floorMedian;
    f.ratioLow = *std::min_element(ratios.begin(), ratios.end());
    f.ratioHigh = *std::max_element(ratios.begin(), ratios.end());
    figures.push_back(f);
  }

  // Start-up, memory and the palette swap come from plain boots of the full length.
  std::vector<double> startups, swaps;
  long peakKiB = 0;
  const Scene boot{"boot", {}, nullptr, nullptr, 1, kMemoryFrames};
  for (int r = 0; r < runs; ++r) {
    Run run;
    if (!runOnce(game, boot, boot.frames, boot.first, dir, run)) return fail("boot");
    startups.push_back(run.startupMs);
    swaps.insert(swaps.end(), run.swaps.begin(), run.swaps.end());
    peakKiB = std::max(peakKiB, run.peakKiB);
  }
  // The windowed runs: their processor time over wall time, threads and all.
  std::vector<std::pair<std::string, double>> shares;
  Display display;
  const bool haveDisplay = windowed && openDisplay(display);
  for (const WindowedScene& scene : windowedScenes()) {
    if (!haveDisplay) break;
    const double share = windowedShare(game, scene, display.name, dir);
    if (share < 0) {
      closeDisplay(display);
      return fail(scene.name);
    }
    shares.emplace_back(scene.name, share);
  }
  closeDisplay(display);
  std::filesystem::remove_all(dir);
  const double startup = percentile(startups, 0.5);
  const double startupLow = *std::min_element(startups.begin(), startups.end());
  const double startupHigh = *std::max_element(startups.begin(), startups.end());
  const double peakMiB = double(peakKiB) / 1024.0;
  const double swapMedian = percentile(swaps, 0.5);
  const double swapP99 = percentile(swaps, 0.99);

  double load[3] = {0, 0, 0};
  getloadavg(load, 3);
  std::printf("%-8s %10s %10s %10s %10s %8s %15s\n", "scene", "median ms", "p99 ms", "floor ms",
              "floor p99", "ratio", "ratio per run");
  for (const SceneFigures& f : figures) {
    std::printf("%-8s %10.3f %10.3f %10.3f %10.3f %8.2f %7.2f - %5.2f\n", f.name.c_str(), f.median,
                f.p99, f.floorMedian, f.floorP99, f.ratio, f.ratioLow, f.ratioHigh);
  }
  std::printf("start-up to the first frame  %.1f ms (median of %d; %.1f - %.1f)\n", startup, runs,
              startupLow, startupHigh);
  std::printf("peak memory over %ld frames %.1f MiB\n", kMemoryFrames, peakMiB);
  std::printf("palette swap                 %.4f ms median, %.4f ms p99\n", swapMedian, swapP99);
  for (const auto& [name, share] : shares) {
    std::printf("windowed %-8s %d s       %.1f%% of one core\n", name.c_str(), kWindowedSeconds,
                share * 100);
  }
  if (shares.empty()) {
    std::printf("windowed runs                not measured (%s)\n",
                windowed ? "no display, and Xvfb would not start" : "--no-window");
  }
  std::printf("runs per scene %d; load average at the end %.2f %.2f %.2f on %u threads\n", runs,
              load[0], load[1], load[2], std::thread::hardware_concurrency());

  if (jsonPath.empty()) return 0;
  utsname host{};
  uname(&host);
  std::ostringstream json;
  json << "{\n  \"machine\": {\"cpu\": " << jsonString(firstLine("/proc/cpuinfo", "model name"))
       << ", \"threads\": " << std::thread::hardware_concurrency() << ", \"system\": "
       << jsonString(std::string(host.sysname) + " " + host.release + " " + host.machine)
       << ", \"loadAverage\": [" << load[0] << ", " << load[1] << ", " << load[2] << "]},\n"
       << "  \"runsPerScene\": " << runs << ",\n  \"scenes\": [\n";
  for (std::size_t i = 0; i < figures.size(); ++i) {
    const SceneFigures& f = figures[i];
    json << "    {\"name\": " << jsonString(f.name) << ", \"medianMs\": " << f.median
         << ", \"p99Ms\": " << f.p99 << ", \"floorMedianMs\": " << f.floorMedian
         << ", \"floorP99Ms\": " << f.floorP99 << ", \"ratio\": " << f.ratio
         << ", \"ratioPerRun\": [" << f.ratioLow << ", " << f.ratioHigh << "]}"
         << (i + 1 < figures.size() ? ",\n" : "\n");
  }
  json << "  ],\n  \"startupMs\": " << startup << ",\n  \"peakMiB\": " << peakMiB
       << ",\n  \"paletteSwapMedianMs\": " << swapMedian << ",\n  \"paletteSwapP99Ms\": " << swapP99
       << ",\n  \"windowedSeconds\": " << kWindowedSeconds << ",\n  \"windowedCoreShare\": {";
  for (std::size_t i = 0; i < shares.size(); ++i) {
    json << (i > 0 ? ", " : "") << jsonString(shares[i].first) << ": " << shares[i].second;
  }
  json << "}\n}\n";
  std::ofstream out(jsonPath);
  out << json.str();
  if (!out) {
    std::fprintf(stderr, "vantor-bench: cannot write %s\n", jsonPath.c_str());
    return 1;
  }
  return 0;
}
