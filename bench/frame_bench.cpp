// vantor-bench: runs the built game headless in a few scenes, each a few times, and reports
// what a frame costs there against the floor (the cheapest frame of the same design area
// through our engine, timed in the same process), the start-up, the peak memory and the
// palette swap of the player picture; then in a window, the share of a core it takes and
// how evenly it presents its frames and how soon a key shows. Frames are timed inside the game
// (--frame-times), so its start and exit stay out of them. Compare runs on the same machine; the
// ratios are what carries across machines.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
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
#include <cmath>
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

// The pacing run: play in a window for this long, a key pressed every half second or so.
constexpr int kPacingSeconds = 60;
constexpr int kPacingSettleSeconds = 3;
// A present is off when it comes more than this far from the frame interval after the last.
constexpr double kOffMs = 2.0;
// A key should be shown within a frame interval and this much more.
constexpr double kKeyPastIntervalMs = 5.0;

struct Present {
  long long ns = 0;
  double intervalMs = 0;  // the frame interval in force after the frame
};

struct Run {
  std::vector<double> frames;  // the measured frames only
  std::vector<double> floor;
  std::vector<double> swaps;
  std::vector<Present> presents;
  std::vector<long long> keysShown;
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
  long frame = 0;
  for (std::string text; std::getline(in, text);) {
    std::istringstream line(text);
    std::string kind;
    line >> kind;
    if (kind == "first-frame-end-ns") {
      long long ns = 0;
      line >> ns;
      out.startupMs = double(ns - spawnNs) / 1e6;
    } else if (kind == "present-ns") {
      Present p;
      line >> p.ns >> p.intervalMs;
      out.presents.push_back(p);
    } else if (kind == "key-shown-ns") {
      long long ns = 0;
      line >> ns;
      out.keysShown.push_back(ns);
    } else {
      double ms = 0;
      line >> ms;
      if (kind == "frame" && ++frame >= first) out.frames.push_back(ms);
      if (kind == "floor") out.floor.push_back(ms);
      if (kind == "swap") out.swaps.push_back(ms);
    }
  }
  return !out.frames.empty() && !out.floor.empty();
}

long long steadyNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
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
  const std::int64_t spawnNs = steadyNs();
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
struct BenchDisplay {
  std::string name;
  pid_t server = 0;
};

bool openDisplay(BenchDisplay& display) {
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

void closeDisplay(BenchDisplay& display) {
  if (display.server <= 0) return;
  kill(display.server, SIGTERM);
  waitpid(display.server, nullptr, 0);
  display.server = 0;
}

// Starts the game with this process's environment on `display`, in a window.
bool spawnWindowed(const std::vector<std::string>& args, const std::string& display, pid_t& pid) {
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
  return spawn(args, envp.data(), pid);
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
  pid_t pid = 0;
  if (!spawnWindowed(args, display, pid)) return -1;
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

// The game's window, found by the process id SDL puts on it (0 when there is none yet).
Window findWindow(::Display* x, Window under, pid_t pid) {
  const Atom pidAtom = XInternAtom(x, "_NET_WM_PID", True);
  if (pidAtom == None) return 0;
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long left = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(x, under, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &left,
                         &data) == Success &&
      data != nullptr) {
    const bool ours =
        format == 32 && count == 1 && pid_t(*reinterpret_cast<unsigned long*>(data)) == pid;
    XFree(data);
    if (ours) return under;
  }
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned int n = 0;
  if (XQueryTree(x, under, &root, &parent, &children, &n) == 0) return 0;
  Window found = 0;
  for (unsigned int i = 0; i < n && found == 0; ++i) found = findWindow(x, children[i], pid);
  if (children != nullptr) XFree(children);
  return found;
}

// A key event as the X server would deliver it; returns the moment it was sent.
long long sendKey(::Display* x, Window window, KeyCode code, bool down) {
  XEvent e{};
  e.xkey.type = down ? KeyPress : KeyRelease;
  e.xkey.display = x;
  e.xkey.window = window;
  e.xkey.root = DefaultRootWindow(x);
  e.xkey.subwindow = None;
  e.xkey.time = CurrentTime;
  e.xkey.x = e.xkey.y = e.xkey.x_root = e.xkey.y_root = 1;
  e.xkey.same_screen = True;
  e.xkey.keycode = code;
  const long long sent = steadyNs();
  XSendEvent(x, window, True, down ? KeyPressMask : KeyReleaseMask, &e);
  XFlush(x);
  return sent;
}

struct Pacing {
  double intervalMs = 0;  // the frame interval in force (the median of the frames')
  std::vector<double> gaps;
  std::vector<double> offBy;  // each gap's distance from the frame interval in force
  double offShare = 0;
  int keysSent = 0;
  std::vector<double> keyToPresent;
  // How far each key's wait went past the frame interval in force before its present.
  std::vector<double> keyPastInterval;
};

// Play in a window for kPacingSeconds with the jump key pressed every half second or so,
// at moments that fall all over the frame; the game writes when it presented each frame and
// which present first followed each key it read.
bool pacingRun(const std::string& game, const std::string& display,
               const std::filesystem::path& dir, Pacing& out) {
  std::filesystem::remove_all(dir / "save");
  const std::string times = (dir / "pacing.txt").string();
  const std::vector<std::string> args = {game,
                                         "--seed",
                                         "1",
                                         "--frames",
                                         "100000000",
                                         "--save-dir",
                                         (dir / "save").string(),
                                         "--no-pause-on-focus-loss",
                                         "--warp",
                                         "0",
                                         "--frame-times",
                                         times};
  ::Display* x = XOpenDisplay(display.c_str());
  if (x == nullptr) return false;
  pid_t pid = 0;
  if (!spawnWindowed(args, display, pid)) {
    XCloseDisplay(x);
    return false;
  }
  std::this_thread::sleep_for(std::chrono::seconds(kPacingSettleSeconds));
  int status = 0;
  const Window window = findWindow(x, DefaultRootWindow(x), pid);
  if (waitpid(pid, &status, WNOHANG) == pid || window == 0) {
    kill(pid, SIGTERM);
    waitpid(pid, &status, 0);
    XCloseDisplay(x);
    return false;
  }
  const KeyCode jump = XKeysymToKeycode(x, XK_z);
  const long long start = steadyNs();
  const long long end = start + kPacingSeconds * 1000000000LL;
  std::vector<long long> sent;
  for (int i = 0; steadyNs() < end - 1000000000LL; ++i) {
    sent.push_back(sendKey(x, window, jump, true));
    std::this_thread::sleep_for(std::chrono::milliseconds(80));
    sendKey(x, window, jump, false);
    std::this_thread::sleep_for(std::chrono::milliseconds(420 + (i * 37) % 59));
  }
  std::this_thread::sleep_for(std::chrono::nanoseconds(std::max(0LL, end - steadyNs())));
  kill(pid, SIGTERM);
  waitpid(pid, &status, 0);
  XCloseDisplay(x);
  Run run;
  if (!readTimes(times, 1, 0, run)) return false;

  std::vector<double> intervals;
  int off = 0;
  for (std::size_t i = 1; i < run.presents.size(); ++i) {
    const Present& was = run.presents[i - 1];
    const Present& is = run.presents[i];
    if (was.ns < start || is.ns > end) continue;
    const double gap = double(is.ns - was.ns) / 1e6;
    out.gaps.push_back(gap);
    // The interval the loop waits after a frame is the one in force when it was shown.
    intervals.push_back(was.intervalMs);
    out.offBy.push_back(std::abs(gap - was.intervalMs));
    if (out.offBy.back() > kOffMs) ++off;
  }
  if (out.gaps.empty()) return false;
  out.intervalMs = percentile(intervals, 0.5);
  out.offShare = double(off) / double(out.gaps.size());
  // Each key's present is the first one after it that comes before the next key.
  out.keysSent = int(sent.size());
  std::size_t shown = 0;
  for (std::size_t i = 0; i < sent.size(); ++i) {
    while (shown < run.keysShown.size() && run.keysShown[shown] < sent[i]) ++shown;
    if (shown == run.keysShown.size()) break;
    if (i + 1 < sent.size() && run.keysShown[shown] >= sent[i + 1]) continue;
    const long long at = run.keysShown[shown];
    const double waited = double(at - sent[i]) / 1e6;
    out.keyToPresent.push_back(waited);
    const auto present = std::lower_bound(run.presents.begin(), run.presents.end(), at,
                                          [](const Present& p, long long ns) { return p.ns < ns; });
    if (present != run.presents.begin() && present != run.presents.end()) {
      out.keyPastInterval.push_back(waited - std::prev(present)->intervalMs);
    }
    ++shown;
  }
  return true;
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
          "  the share of one core each takes, and plays %d s in a window pressing a key\n"
          "  every half second: the time between presents against the frame interval and\n"
          "  from each key to the present of the first frame that saw it.\n"
          "  --json FILE also writes the figures and the machine they came from.\n"
          "  --no-window leaves out the windowed runs.\n",
          kMemoryFrames, kWindowedSeconds, kPacingSeconds);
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
  BenchDisplay display;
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
  Pacing pacing;
  const bool paced = haveDisplay && pacingRun(game, display.name, dir, pacing);
  if (haveDisplay && !paced) {
    closeDisplay(display);
    return fail("pacing");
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
  const double gapMedian = percentile(pacing.gaps, 0.5);
  const double gapP99 = percentile(pacing.gaps, 0.99);
  const double offMedian = percentile(pacing.offBy, 0.5);
  const double offP99 = percentile(pacing.offBy, 0.99);
  const double keyMedian = percentile(pacing.keyToPresent, 0.5);
  const double keyP99 = percentile(pacing.keyToPresent, 0.99);
  const double keyMax = pacing.keyToPresent.empty() ? 0
                                                    : *std::max_element(pacing.keyToPresent.begin(),
                                                                        pacing.keyToPresent.end());
  const double keyPastMost =
      pacing.keyPastInterval.empty()
          ? 0
          : *std::max_element(pacing.keyPastInterval.begin(), pacing.keyPastInterval.end());
  const long keysLate = std::count_if(pacing.keyPastInterval.begin(), pacing.keyPastInterval.end(),
                                      [](double past) { return past > kKeyPastIntervalMs; });
  if (paced) {
    std::printf("windowed pacing %d s in play: %zu presents at a %.2f ms frame interval\n",
                kPacingSeconds, pacing.gaps.size() + 1, pacing.intervalMs);
    std::printf("  between presents   %.2f ms median, %.2f ms p99\n", gapMedian, gapP99);
    std::printf("  off the interval   %.2f ms median, %.2f ms p99; %.2f%% more than %.0f ms off\n",
                offMedian, offP99, pacing.offShare * 100, kOffMs);
    std::printf("  key to present     %.2f ms median, %.2f ms p99, %.2f ms most (%zu of %d keys)\n",
                keyMedian, keyP99, keyMax, pacing.keyToPresent.size(), pacing.keysSent);
    std::printf("  key past the frame interval by at most %.2f ms; %ld keys more than %.0f ms\n",
                keyPastMost, keysLate, kKeyPastIntervalMs);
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
  json << "}";
  if (paced) {
    json << ",\n  \"pacing\": {\"seconds\": " << kPacingSeconds
         << ", \"frameIntervalMs\": " << pacing.intervalMs
         << ", \"presentGapMedianMs\": " << gapMedian << ", \"presentGapP99Ms\": " << gapP99
         << ", \"offIntervalMedianMs\": " << offMedian << ", \"offIntervalP99Ms\": " << offP99
         << ", \"offMoreThan2MsShare\": " << pacing.offShare
         << ", \"keyToPresentMedianMs\": " << keyMedian << ", \"keyToPresentP99Ms\": " << keyP99
         << ", \"keyToPresentMaxMs\": " << keyMax << ", \"keyPastIntervalMaxMs\": " << keyPastMost
         << ", \"keysPast5Ms\": " << keysLate << ", \"keysShown\": " << pacing.keyToPresent.size()
         << ", \"keysSent\": " << pacing.keysSent << "}";
  }
  json << "\n}\n";
  std::ofstream out(jsonPath);
  out << json.str();
  if (!out) {
    std::fprintf(stderr, "vantor-bench: cannot write %s\n", jsonPath.c_str());
    return 1;
  }
  return 0;
}
