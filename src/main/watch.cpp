#include "main/watch.h"

#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>

#include "formats/validate.h"
#include "main/watch_child.h"
#include "main/watch_sources.h"
#include "world/reload/reload.h"

namespace vantor_main {

namespace {

// Often enough that a saved file shows in the game well within a second, rarely enough to
// cost nothing: a look is a few hundred file times.
constexpr auto kLookEvery = std::chrono::milliseconds(100);

void say(const std::string& line) { std::fprintf(stderr, "vantor: %s\n", line.c_str()); }

std::string sameFolder(const std::string& path) {
  std::error_code ec;
  const std::filesystem::path canonical = std::filesystem::weakly_canonical(path, ec);
  return ec ? path : canonical.string();
}

// The first line of a builder's output without its program name, with how many more follow.
std::string firstError(const std::string& output) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < output.size()) {
    std::size_t end = output.find('\n', start);
    if (end == std::string::npos) end = output.size();
    std::string line = output.substr(start, end - start);
    if (line.rfind("vantor-pack: ", 0) == 0) line = line.substr(13);
    if (!line.empty()) lines.push_back(line);
    start = end + 1;
  }
  if (lines.empty()) return "the pack builder failed without a word";
  if (lines.size() == 1) return lines[0];
  return lines[0] + " (and " + std::to_string(lines.size() - 1) + " more)";
}

class Watcher {
 public:
  explicit Watcher(const WatchPlan& plan) : plan_(plan) {
    if (!plan_.contentDir.empty()) sources_ = sourcesSeen_ = lookAt(plan_.contentDir);
    data_ = dataSeen_ = lookAt(plan_.dataDir);
  }

  // One look at both folders, and the build under way.
  void step() {
    if (child_.running()) {
      if (!child_.poll()) return;
      finishBuild();
      if (queue_.empty()) takeData(true);
    }
    if (!queue_.empty()) {
      startBuild();
      return;
    }
    if (!plan_.contentDir.empty()) lookAtSources();
    if (queue_.empty()) takeData(false);
    if (!queue_.empty()) startBuild();
  }

 private:
  // Sources are built once they have stayed the same over one look, so an editor that
  // writes a file in pieces is built once, whole.
  void lookAtSources() {
    FolderLook now = lookAt(plan_.contentDir);
    const bool settled = now == sourcesSeen_;
    sourcesSeen_ = now;
    if (!settled || now == sources_) return;
    for (const std::string& step : stepsFor(changedFiles(sources_, now))) queue_.push_back(step);
    sources_ = std::move(now);
  }

  void startBuild() {
    step_ = queue_.front();
    queue_.erase(queue_.begin());
    std::string error;
    if (!child_.start({plan_.packProgram, "--content", plan_.contentDir, "--out", plan_.dataDir,
                       "--only", step_},
                      error)) {
      setError("build " + step_, error);
    }
  }

  void finishBuild() {
    if (child_.succeeded()) {
      clearError("build " + step_);
    } else {
      setError("build " + step_, firstError(child_.output()));
    }
  }

  // A data file is taken once it has stayed the same over one look (the builder's own are
  // whole once it has ended). One the whole-pack check finds fault with is kept back.
  void takeData(bool builderDone) {
    FolderLook now = lookAt(plan_.dataDir);
    const bool settled = builderDone || now == dataSeen_;
    dataSeen_ = now;
    if (!settled || now == data_) return;
    std::vector<std::string> changed;
    const std::vector<std::string>& read = formats::packFiles();
    for (const std::string& name : changedFiles(data_, now)) {
      if (std::find(read.begin(), read.end(), name) != read.end()) changed.push_back(name);
    }
    data_ = std::move(now);
    if (changed.empty()) return;
    std::vector<std::string> problems;
    formats::validatePack(plan_.dataDir, problems);
    std::vector<std::string> good;
    for (const std::string& name : changed) {
      auto fault = std::find_if(problems.begin(), problems.end(),
                                [&](const std::string& p) { return p.rfind(name + ":", 0) == 0; });
      if (fault != problems.end()) {
        setError("data " + name, *fault + " (the game keeps the last good " + name + ")");
      } else {
        clearError("data " + name);
        good.push_back(name);
      }
    }
    if (!good.empty()) world::requestReload(good);
  }

  void setError(const std::string& key, const std::string& line) {
    say(line);
    errors_[key] = line;
    showCaption();
  }

  void clearError(const std::string& key) {
    if (errors_.erase(key) != 0) showCaption();
  }

  // The screen has room for little: the caption names a source from the content folder.
  void showCaption() {
    if (errors_.empty()) {
      world::showReloadError("");
      return;
    }
    std::string line = errors_.begin()->second;
    const std::string folder = plan_.contentDir + "/";
    if (!plan_.contentDir.empty() && line.rfind(folder, 0) == 0) line = line.substr(folder.size());
    world::showReloadError(line);
  }

  WatchPlan plan_;
  FolderLook sources_, sourcesSeen_;
  FolderLook data_, dataSeen_;
  std::vector<std::string> queue_;
  std::string step_;
  ChildRun child_;
  // What does not build now, by what it is; the caption shows one of them.
  std::map<std::string, std::string> errors_;
};

struct Running {
  std::unique_ptr<Watcher> watcher;
  std::jthread thread;
};

Running& running() {
  static Running r;
  return r;
}

}  // namespace

bool planWatch(const std::string& dataDir, const std::string& contentDir,
               const std::string& programDir, const std::string& builtContentDir, WatchPlan& plan,
               std::string& error) {
  plan.dataDir = dataDir;
  plan.packProgram = programDir + "/vantor-pack";
  plan.contentDir.clear();
  std::error_code ec;
  if (!contentDir.empty()) {
    if (!std::filesystem::is_directory(contentDir, ec)) {
      error = "--content: no folder at '" + contentDir + "'";
      return false;
    }
    plan.contentDir = contentDir;
    if (access(plan.packProgram.c_str(), X_OK) != 0) {
      error = "--watch: no pack builder at " + plan.packProgram + " to build the sources with";
      return false;
    }
  } else if (!builtContentDir.empty() && std::filesystem::is_directory(builtContentDir, ec) &&
             sameFolder(dataDir) == sameFolder(programDir + "/../data") &&
             access(plan.packProgram.c_str(), X_OK) == 0) {
    plan.contentDir = builtContentDir;
  }
  return true;
}

void startWatching(const WatchPlan& plan) {
  Running& r = running();
  r.watcher = std::make_unique<Watcher>(plan);
  world::setReloadReporter(&say);
  if (plan.contentDir.empty()) {
    say("watching the data folder " + plan.dataDir + " (give --content DIR to build sources)");
  } else {
    say("watching the sources in " + plan.contentDir + " (built into " + plan.dataDir +
        ") and the data folder");
  }
  r.thread = std::jthread([watcher = r.watcher.get()](std::stop_token stop) {
    std::mutex lock;
    std::condition_variable_any wake;
    std::unique_lock<std::mutex> hold(lock);
    while (!stop.stop_requested()) {
      watcher->step();
      wake.wait_for(hold, stop, kLookEvery, [] { return false; });
    }
  });
}

void stopWatching() {
  Running& r = running();
  if (r.thread.joinable()) {
    r.thread.request_stop();
    r.thread.join();
  }
  r.watcher.reset();
  world::setReloadReporter(nullptr);
}

}  // namespace vantor_main
