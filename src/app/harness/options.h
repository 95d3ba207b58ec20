#pragma once
// The command line. Every flag is described once, in the table in options.cpp, and --help
// is printed from that table.
#include <string>
#include <vector>

#include "platform/engine/geometry.h"

namespace app {

// FILE[@FRAME]: a picture or dump taken after frame `frame`, or after the last frame (-1).
struct FrameTarget {
  std::string file;
  long long frame = -1;
};

struct Options {
  std::string dataDir;
  std::string saveDir;
  int scale = 0;
  bool fullscreen = false;
  bool integerScale = false;
  bool scaleModeSet = false;
  bool reduceFlashes = false;
  bool pauseOnFocusLoss = true;
  std::string pad = "auto";
  bool headless = false;
  long long frames = -1;   // -1: until the window closes (headless: see runner)
  std::string frameTimes;  // --frame-times: where the per-frame times go
  bool seedSet = false;
  unsigned seed = 0;
  std::string inputFile;
  bool verify = false;
  std::string recordFile;
  std::vector<FrameTarget> screenshots;  // the whole design area
  std::vector<FrameTarget> screenShots;  // the 240 x 240 game screen
  std::vector<FrameTarget> dumps;
  bool deviceScreenSet = false;
  engine::Size deviceScreen;
  bool printFit = false;
  bool printKeys = false;
  bool printMan = false;
  bool warpSet = false;
  int warpStage = 0;
  int warpMap = -1;
  bool atSet = false;
  int atX = 0;
  int atY = 0;
  bool watch = false;
  std::string contentDir;  // --content: the sources --watch rebuilds the data folder from
  bool validateData = false;
  bool help = false;
  bool version = false;
};

// False with a one-line reason in `error` for an unknown flag or a bad value.
bool parseOptions(const std::vector<std::string>& args, Options& out, std::string& error);
std::string helpText();
std::string versionText();
// The manual page vantor(6), in roff, written from the same flag table as the help.
std::string manualPage();

}  // namespace app
